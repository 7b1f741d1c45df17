#pragma once
// The Lernstand window reads the record off the window thread: a test waits
// until what it asked for is read and shown.
#include <QTest>

#include "windows/lernstand.h"

namespace zw::testhilfe {

// `f`: the window, by pointer or unique_ptr.
template <class Zeiger>
bool gelesen(const Zeiger& f) {
  const TLernstand* fenster = &*f;
  return QTest::qWaitFor([fenster] { return !fenster->laedt(); }, 20000);
}

}  // namespace zw::testhilfe
