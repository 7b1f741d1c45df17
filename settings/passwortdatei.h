#pragma once
// The school server's password, read from a password file by the program
// itself. libpq reads only a file of mode 0600 that belongs to the reading
// user; one file for every login of a machine (owned by root, readable by the
// pupils' group, mode 0640) is read here instead, and its password handed to
// libpq in memory, never on a command line and never logged.
#include <string>

namespace zw {

// The largest password file that is read.
inline constexpr size_t kMaxPasswordFileSize = 64 * 1024;

// The password of the first line of the file (libpq's format:
// host:port:database:user:password, "*" for any value, "\" before ":" and
// "\", lines beginning with "#" are comments) that matches the connection.
// Empty values take libpq's defaults: PGHOST, PGPORT, PGUSER, PGDATABASE,
// then "localhost" (also for Debian's socket folder), "5432", the user's
// login name and the user's name as database. Only a regular file of at most
// kMaxPasswordFileSize bytes is read; the bytes read are overwritten before
// the function returns. Empty when no line matches or the file is not read.
std::string PasswordFromFile(const std::string& path, std::string host, std::string port,
                             std::string dbname, std::string user);

// Overwrites a secret in memory (so that no copy stays behind when it is
// freed) and empties it.
void EraseSecret(std::string& secret);

}  // namespace zw
