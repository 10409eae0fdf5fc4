/*
 * Reads and writes whole files and handles paths through POSIX calls and std::filesystem, with
 * failures mostly given as std::error_code. ReadFile and WriteFileAtomically hold descriptors in
 * File, which closes them on any return, and use CheckRegular to refuse directories, pipes and
 * devices. The writer fills a new file beside the target and renames it once the content is
 * flushed.
 */
#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace zenthra {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// The system would silently cut a path at a zero byte, and so name another file.
bool IsUsable(std::string_view path) { return path.find('\0') == std::string_view::npos; }

class File {
 public:
  File(const fs::path& path, int flags)
      : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (IsOpen()) ::close(_descriptor);
  }

  bool IsOpen() const { return _descriptor >= 0; }
  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

std::error_code CheckRegular(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return {};
  return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory
                                                      : std::errc::invalid_argument);
}

// A write may take only part of the content: of 10 bytes, a return of 4 leaves 6 for the next
// round. An interrupted call is repeated.
std::error_code WriteAndFlush(const File& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file.Descriptor(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(written);
  }
  return ::fsync(file.Descriptor()) == 0 ? std::error_code() : LastError();
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void FlushDirectoryOf(const fs::path& path) {
  const File directory(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) ::fsync(directory.Descriptor());
}

}  // namespace

PathParts ZEMSplitPath(std::string_view path) {
  const fs::path whole(path);
  return {whole.parent_path().string(), whole.filename().string()};
}

// Only the last extension counts: "a.tar.gz" gives "gz". A name such as ".profile" has none, since
// its leading dot belongs to the stem.
std::string GetFileExtensionName(std::string_view path) {
  const std::string extension = fs::path(path).extension().string();
  return extension.empty() ? extension : extension.substr(1);
}

int ZEMFileAccess(std::string_view path, int mode) {
  return IsUsable(path) ? ::access(std::string(path).c_str(), mode) : -1;
}

std::error_code ZEMGetRealPath(std::string_view path, std::string& oPath) {
  if (!IsUsable(path)) return std::make_error_code(std::errc::invalid_argument);
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error) return error;
  // Only the parent is resolved, so the file may be missing, and a link in the last place stays a
  // link. oPath changes only on success.
  const fs::path directory = fs::canonical(absolute.parent_path(), error);
  if (!error) oPath = directory / absolute.filename();
  return error;
}

std::error_code ZEMCreateDirectory(std::string_view path) {
  if (!IsUsable(path)) return std::make_error_code(std::errc::invalid_argument);
  return ::mkdir(std::string(path).c_str(), S_IRWXU) == 0 ? std::error_code() : LastError();
}

std::string ZEMGetTempDirectory() {
  std::error_code error;
  const fs::path directory = fs::temp_directory_path(error);
  return error ? P_tmpdir : directory;
}

std::error_code ReadFile(std::string_view path, std::string& oContent) {
  if (!IsUsable(path)) return std::make_error_code(std::errc::invalid_argument);
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const File file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file.Descriptor(), &status) != 0) return LastError();
  if (const std::error_code error = CheckRegular(status)) return error;

  oContent.resize(status.st_size);
  std::size_t filled = 0;
  // The size is the one that fstat saw. If the file shrinks meanwhile, say from 100 bytes to 60,
  // read returns 0 early and the text is cut to 60.
  while (filled < oContent.size()) {
    const ssize_t count = ::read(file.Descriptor(), &oContent[filled], oContent.size() - filled);
    if (count < 0 && errno != EINTR) return LastError();
    if (count == 0) break;
    if (count > 0) filled += count;
  }
  oContent.resize(filled);
  return {};
}

std::error_code WriteFileAtomically(std::string_view path, std::string_view content) {
  if (!IsUsable(path)) return std::make_error_code(std::errc::invalid_argument);
  std::error_code error;
  // Links are resolved first, since rename would otherwise replace the link itself instead of the
  // file behind it.
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) return error;

  struct stat former {};
  const bool exists = ::stat(target.c_str(), &former) == 0;
  if (exists) error = CheckRegular(former);
  if (error) return error;
  // A rename needs write permission on the directory, not on the file, so a read-only target has
  // to be refused here.
  if (exists && ::access(target.c_str(), W_OK) != 0) return LastError();

  // O_EXCL refuses a name that exists, so a leftover is not overwritten and the next number is
  // tried. Staying in the target's directory keeps the rename within one file system.
  for (int attempt = 0;; ++attempt) {
    const fs::path beside = target.parent_path() / (".zenthra-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(attempt) + ".tmp");
    const File file(beside, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen() && errno == EEXIST) continue;
    if (!file.IsOpen()) return LastError();

    // Creation applies the umask, so the former permissions are set explicitly, and before the
    // rename makes the file visible under its final name.
    if (exists && ::fchmod(file.Descriptor(), former.st_mode & 0777) != 0) error = LastError();
    if (!error) error = WriteAndFlush(file, content);
    if (!error && std::rename(beside.c_str(), target.c_str()) != 0) error = LastError();
    if (error) {
      ::unlink(beside.c_str());
    } else {
      FlushDirectoryOf(target);
    }
    return error;
  }
}

}  // namespace zenthra
