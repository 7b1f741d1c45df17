#pragma once
// A shared library loaded when it is first used instead of at the start: the
// program's start does not wait for the loader to map it and its
// dependencies. Calls go through functions of the same names that look up
// the library's own on their first call (see schulserver/libpq_loader.cpp).
#include <mutex>
#include <string>

namespace zw {

class LazyLibrary {
 public:
  // `soname` as the loader looks for it ("libpq.so.5").
  explicit LazyLibrary(const char* soname) : soname_(soname) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // Loads the library once (from any thread); false with the loader's
  // reason in `error` when it is missing or cannot be loaded.
  bool load(std::string& error);
  // The address of the library's function or variable `name`; a missing
  // library or name ends the program with a message on stderr (the caller
  // checked load() first where a failure can be reported).
  void* symbol(const char* name);
  // The function `name` of the type F (the declaration from the library's
  // header: decltype(::PQexec)).
  template <typename F>
  F* function(const char* name) {
    return reinterpret_cast<F*>(symbol(name));
  }
  const char* soname() const { return soname_; }

 private:
  const char* soname_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace zw
