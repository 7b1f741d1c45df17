// Time from exec to the first window mapped, measured from outside: MapNotify
// on the root window (SubstructureNotify) of the display in DISPLAY. Each
// program is started `runs` times in turn (side by side in one run), killed
// at its first map; the shared libraries it has loaded by then are counted
// from /proc/PID/maps.
//
//   startzeit RUNS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

double jetztMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int bibliothekenZaehlen(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> dateien;
  std::string zeile;
  while (std::getline(maps, zeile)) {
    const auto pfad = zeile.find('/');
    if (pfad == std::string::npos) continue;
    const std::string datei = zeile.substr(pfad);
    if (datei.find(".so") != std::string::npos) dateien.insert(datei);
  }
  return static_cast<int>(dateien.size());
}

struct Messung {
  double ms = -1;
  int bibliotheken = 0;
};

// Starts the program and waits (at most 10 s) for the first MapNotify below
// the root; the program is killed then.
Messung messen(xcb_connection_t* x, const std::vector<std::string>& befehl) {
  // Whatever is still queued belongs to an earlier start.
  while (xcb_generic_event_t* e = xcb_poll_for_event(x)) free(e);
  Messung m;
  const double start = jetztMs();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& a : befehl) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const int fd = xcb_get_file_descriptor(x);
  while (jetztMs() - start < 10000) {
    xcb_generic_event_t* e = xcb_poll_for_event(x);
    if (!e) {
      if (xcb_connection_has_error(x)) break;
      fd_set lesen;
      FD_ZERO(&lesen);
      FD_SET(fd, &lesen);
      timeval warten{0, 10000};
      select(fd + 1, &lesen, nullptr, nullptr, &warten);
      continue;
    }
    const bool map = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
    free(e);
    if (map) {
      m.ms = jetztMs() - start;
      m.bibliotheken = bibliothekenZaehlen(pid);
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "startzeit RUNS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...\n");
    return 2;
  }
  const int laeufe = std::max(1, std::atoi(argv[1]));
  std::vector<std::vector<std::string>> befehle(1);
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--") {
      befehle.emplace_back();
      continue;
    }
    befehle.back().push_back(argv[i]);
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "No X display (DISPLAY).\n");
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &maske);
  xcb_flush(x);

  std::vector<std::vector<Messung>> ergebnisse(befehle.size());
  // One warm-up start each (page cache), then the programs in turn.
  for (const auto& b : befehle) messen(x, b);
  for (int lauf = 0; lauf < laeufe; ++lauf)
    for (size_t i = 0; i < befehle.size(); ++i) ergebnisse[i].push_back(messen(x, befehle[i]));

  std::printf("%-40s %8s %8s %8s %6s %6s\n", "program", "min ms", "median", "max ms", "libs",
              "ratio");
  double basis = 0;
  for (size_t i = 0; i < befehle.size(); ++i) {
    std::vector<double> ms;
    int bibliotheken = 0;
    for (const Messung& m : ergebnisse[i])
      if (m.ms >= 0) {
        ms.push_back(m.ms);
        bibliotheken = m.bibliotheken;
      }
    std::string name;
    for (const std::string& a : befehle[i]) {
      if (!name.empty()) name.push_back(' ');
      const size_t schnitt = a.rfind('/');
      name.append(a, schnitt == std::string::npos ? 0 : schnitt + 1, std::string::npos);
    }
    if (ms.empty()) {
      std::printf("%-40s no window mapped\n", name.c_str());
      continue;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    if (i == 0) basis = median;
    std::printf("%-40s %8.1f %8.1f %8.1f %6d %6.2f\n", name.c_str(), ms.front(), median, ms.back(),
                bibliotheken, basis > 0 ? median / basis : 0.0);
  }
  xcb_disconnect(x);
  return 0;
}
