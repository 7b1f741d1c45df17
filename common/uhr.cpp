/*
 * Reads the system clock in two forms, as local time of day and as a count since the epoch.
 */
#include "common/uhr.h"

#include <chrono>
#include <ctime>

namespace zw {

uint32_t millisekundenSeitMitternacht() {
  using namespace std::chrono;
  const auto jetzt = system_clock::now();
  const std::time_t t = system_clock::to_time_t(jetzt);
  std::tm lokal{};
  localtime_r(&t, &lokal);
  const auto ms = duration_cast<milliseconds>(jetzt.time_since_epoch()).count() % 1000;
  // 13:00:01.250 gives 46801 * 1000 + 250 = 46801250; the milliseconds come from the epoch count
  // because tm ends at seconds.
  return static_cast<uint32_t>(((lokal.tm_hour * 60 + lokal.tm_min) * 60 + lokal.tm_sec) * 1000 +
                               ms);
}

uint64_t uhrSeed() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace zw
