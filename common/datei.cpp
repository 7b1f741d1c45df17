/*
 * Writes small files so that a reader never meets a half-written one, and reads regular files up
 * to a size limit. Writing goes through a fixed order: make the folder if asked, fill and sync a
 * temporary file beside the target, rename it, then sync the folder. The temporary file must share
 * the target's folder because rename cannot cross file systems. Reading checks the opened
 * descriptor before it takes any bytes.
 */
#include "common/datei.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace zw {

namespace {

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".". Since "/" and "." give themselves
// back, climbing from parent to parent comes to an end.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A name no other writer picks: 64 random bits in hexadecimal.
std::string uniqueSuffix() {
  unsigned char bytes[8] = {};
  size_t got = 0;
  while (got < sizeof bytes) {
    // May deliver fewer bytes than asked for, so the loop continues behind those already there.
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      // No random source: the clock and the process tell writers apart.
      const auto t = static_cast<unsigned long long>(
          std::chrono::steady_clock::now().time_since_epoch().count() ^ (::getpid() << 20));
      for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(t >> (8 * i));
      break;
    }
  }
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (unsigned char b : bytes) {
    // High half first: byte 0x3f becomes "3f", so 8 bytes make 16 characters.
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

bool writeAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, or the loop could spin without progress.
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool makeOwnerOnlyFolder(const std::string& path) {
  struct stat info {};
  if (path.empty()) return false;
  // stat follows links, so a link to a folder counts as one. A folder that already exists keeps
  // its mode.
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = folderOf(path);
  // Parents come first: for "a/b/c", "a" is made, then "a/b".
  if (parent != path && !makeOwnerOnlyFolder(parent)) return false;
  if (::mkdir(path.c_str(), 0700) != 0)
    return errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  // mkdir's mode is masked by the umask, which may take more than 077 away.
  ::chmod(path.c_str(), 0700);
  return true;
}

bool writeOwnerOnlyFile(const std::string& path, const std::string& text, Folders folders) {
  if (path.empty() || path.back() == '/') return false;
  const std::string folder = folderOf(path);
  if (folders == Folders::Make && !makeOwnerOnlyFolder(folder)) return false;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = path + ".neu-" + uniqueSuffix();
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a name already taken is worth another try; other errors would come again.
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  // The umask may have taken the owner's rights too.
  bool ok = ::fchmod(fd, 0600) == 0;
  if (ok) ok = writeAll(fd, text);
  // Must precede the rename, or a crash could leave the new name on a file whose data never
  // reached the disk.
  if (ok) ok = ::fsync(fd) == 0;
  // Closed even after an earlier failure, and a write error reported only here still prevents the
  // rename.
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

ReadStatus readRegularFile(const std::string& path, size_t maxBytes, std::string& content) {
  content.clear();
  // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  // ENOTDIR means that a part of the path before the last is not a folder, so no such file can
  // exist.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
  struct stat info {};
  ReadStatus status = ReadStatus::Read;
  if (::fstat(fd, &info) != 0) {
    status = ReadStatus::Failed;
  } else if (!S_ISREG(info.st_mode)) {
    status = ReadStatus::NotRegular;
  } else if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) {
    status = ReadStatus::TooLarge;
  } else {
    // One byte more than the size, to see a file that grew meanwhile.
    content.resize(static_cast<size_t>(info.st_size) + 1);
    size_t got = 0;
    for (;;) {
      if (got == content.size()) {
        // A full buffer may hide more data. With a limit of 150 and a size of 100, it grows from
        // 101 to 151 bytes; filling those proves the file too large.
        if (content.size() > maxBytes) break;
        content.resize(std::min(2 * content.size(), maxBytes + 1));
      }
      const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        status = ReadStatus::Failed;
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    content.resize(got);
    if (status == ReadStatus::Read && got > maxBytes) status = ReadStatus::TooLarge;
  }
  ::close(fd);
  // Callers get no partial text, even when some bytes were read before the failure.
  if (status != ReadStatus::Read) content.clear();
  return status;
}

}  // namespace zw
