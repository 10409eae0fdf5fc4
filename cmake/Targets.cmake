# How every target of the project is compiled and linked.

include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(ZENTHRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need Clang: configure with the preset fuzz")
  endif()
  set(ZENTHRA_SANITIZE ON)
  # Everything reports its coverage to the fuzzer; only the targets link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ZENTHRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

set(ZENTHRA_PRECOMPILED_HEADERS
  <algorithm> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
  <unordered_set> <vector>)

# Sets `variable` to the source files in the given folders and below.
function(zenthra_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Adds the shared library Zenthra<name>, also known as Zenthra::<name>.
function(zenthra_add_library name)
  set(target Zenthra${name})
  add_library(${target} SHARED ${ARGN})
  add_library(Zenthra::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_definitions(${target} PRIVATE ZEM_FRAMEWORK_NAME="${target}")
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zenthra>)
  target_precompile_headers(${target} PRIVATE ${ZENTHRA_PRECOMPILED_HEADERS})
  # The dictionary points into a library for ever, so it is never unloaded. And a program may use
  # it by query alone, without naming a symbol, so the linker must not drop it.
  target_link_options(${target} PRIVATE LINKER:-z,nodelete INTERFACE LINKER:--no-as-needed)
endfunction()
