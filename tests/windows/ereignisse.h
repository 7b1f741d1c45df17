#pragma once
// Lets the test's event loop run, without sleeping between its turns, until
// `fertig` holds or ms have passed. The computer's pointer steps are timer
// ticks of no length in the tests; QTest::qWaitFor would sleep 10 ms after
// each of them.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace zw::testhilfe {

inline bool ereignisseBis(const std::function<bool()>& fertig, int ms = 20000) {
  QElapsedTimer uhr;
  uhr.start();
  while (!fertig()) {
    if (uhr.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

}  // namespace zw::testhilfe
