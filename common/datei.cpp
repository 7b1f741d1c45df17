/*
 * Replaces a file by writing a temporary one, flushing it and renaming it over the target. Once
 * the file is open, a failed step makes the later ones drop out through one flag, while closing
 * and removing the temporary file still happen.
 */
#include "common/datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zw {

bool writeOwnerOnlyFile(const std::string& path, const std::string& text) {
  std::error_code error;
  const std::filesystem::path p(path);
  // The error is not looked at here, since without the folder the open below fails.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), error);
  const std::string temporary = path + ".neu";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // An older file of that name may have had other rights.
  bool ok = ::fchmod(fd, 0600) == 0;
  size_t written = 0;
  while (ok && written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    if (n > 0) written += static_cast<size_t>(n);
  }
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

}  // namespace zw
