// Paths and files. Paths are UTF-8 with the host's separator.

#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/runtime/Export.h"

namespace zenthra {

struct PathParts {
  std::string directory;  ///< Without a closing separator, unless it is the root.
  std::string file;       ///< With its extension.
};

ZEM_EXPORT PathParts ZEMSplitPath(std::string_view path);

/// The extension without its dot, or an empty text.
ZEM_EXPORT std::string GetFileExtensionName(std::string_view path);

/// 0 when the file exists and grants `mode`, which is as for access(2).
ZEM_EXPORT int ZEMFileAccess(std::string_view path, int mode = 0);

/// The absolute path of a file, which need not exist yet in a directory that does.
[[nodiscard]] ZEM_EXPORT std::error_code ZEMGetRealPath(std::string_view path, std::string& oPath);

/// Makes a directory that only the user may enter. Anything at that path already is `file_exists`.
[[nodiscard]] ZEM_EXPORT std::error_code ZEMCreateDirectory(std::string_view path);

ZEM_EXPORT std::string ZEMGetTempDirectory();

/// Reads the whole of a regular file.
[[nodiscard]] ZEM_EXPORT std::error_code ReadFile(std::string_view path, std::string& oContent);

/// Replaces a file, all or nothing: the content is written beside it, flushed and renamed. The file
/// keeps its permissions, a symbolic link is written through, and a read-only file is refused.
[[nodiscard]] ZEM_EXPORT std::error_code WriteFileAtomically(std::string_view path,
                                                             std::string_view content);

}  // namespace zenthra
