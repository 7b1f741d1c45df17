#pragma once

#include <string>

namespace zw {

// Writes `text` to `path` readable and writable by its owner only: into a
// new file beside it, flushed to the disk, then moved over the old one, so a
// reader sees the old file or the new one, never half of it. Makes the
// folder when missing. False on any failure (the old file then stays).
bool writeOwnerOnlyFile(const std::string& path, const std::string& text);

}  // namespace zw
