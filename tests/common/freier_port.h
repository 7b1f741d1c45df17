#pragma once
// A free TCP port on 127.0.0.1 for a test's servers: bound to port 0 and
// released, so the system's choice is one no one listens on now.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace zw::testhilfe {

inline uint16_t freierPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t laenge = sizeof a;
  const bool gut = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                   ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) == 0;
  if (s >= 0) ::close(s);
  if (!gut) throw std::runtime_error("no free port on 127.0.0.1");
  return ntohs(a.sin_port);
}

}  // namespace zw::testhilfe
