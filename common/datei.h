#pragma once

#include <cstddef>
#include <string>

namespace zw {

// Writes `text` to `path` readable and writable by its owner only, whatever
// the umask: into a new file of a unique name beside it (made with O_EXCL
// and O_NOFOLLOW, so nothing planted there is followed or reused), flushed
// to the disk, then renamed over the old one, so a reader sees the old file
// or the new one, never half of it, even with two writers at once. With
// Folders::Make the missing folders are made, readable by their owner only
// (the program's data); with Folders::Existing (a file the user chose) a
// missing folder is a failure. False on any failure (the old file then stays
// and no temporary file is left).
enum class Folders { Make, Existing };
bool writeOwnerOnlyFile(const std::string& path, const std::string& text,
                        Folders folders = Folders::Make);

// Makes the folder and its missing parents with mode 0700 (whatever the
// umask); true when it exists as a folder afterwards.
bool makeOwnerOnlyFolder(const std::string& path);

enum class ReadStatus {
  Read,        // the whole file is in `content`
  Missing,     // no such file
  NotRegular,  // a folder, a FIFO, a device: not opened for reading
  TooLarge,    // more than the limit
  Failed,      // cannot be opened or read (rights, I/O)
};

// Reads a regular file of at most `maxBytes` bytes. Opening never waits for
// a writer (a FIFO), and nothing larger than the limit is read into memory.
ReadStatus readRegularFile(const std::string& path, size_t maxBytes, std::string& content);

}  // namespace zw
