/*
 * Opens a shared library on first demand and resolves names in it; symbol() goes through load()
 * itself, so it needs no earlier call.
 */
#include "common/lazy_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace zw {

bool LazyLibrary::load(std::string& error) {
  std::call_once(once_, [this] {
    // RTLD_LOCAL: its names serve only the calls looked up here.
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* grund = dlerror();
      error_ = grund ? grund : soname_;
    }
  });
  // A failed dlopen also completes the call_once, so later calls don't retry and get the same
  // reason.
  error = error_;
  return handle_ != nullptr;
}

void* LazyLibrary::symbol(const char* name) {
  std::string error;
  void* f = load(error) ? dlsym(handle_, name) : nullptr;
  if (!f) {
    std::fprintf(stderr, "zahlenwabe: %s aus %s fehlt: %s\n", name, soname_,
                 error.empty() ? "nicht in der Bibliothek" : error.c_str());
    std::abort();
  }
  return f;
}

}  // namespace zw
