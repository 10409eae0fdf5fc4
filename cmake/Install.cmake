# What `cmake --install` gives: headers, libraries, the zenthra command and the CMake package.

include(CMakePackageConfigHelpers)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/Zenthra)

file(RELATIVE_PATH libraries_from_command ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(zenthra PROPERTIES INSTALL_RPATH $ORIGIN/${libraries_from_command})
set_target_properties(ZenthraBase PROPERTIES INSTALL_RPATH $ORIGIN)

install(TARGETS ZenthraPlatform ZenthraBase zenthra EXPORT Zenthra)
install(DIRECTORY platform ${library_folders} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zenthra
  FILES_MATCHING PATTERN *.h)

install(EXPORT Zenthra NAMESPACE Zenthra:: FILE ZenthraConfig.cmake DESTINATION ${package_directory})
write_basic_package_version_file(ZenthraConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZenthraConfigVersion.cmake DESTINATION ${package_directory})
