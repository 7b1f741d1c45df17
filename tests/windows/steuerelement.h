#pragma once
// A window's control by its object name, for a test that drives the window
// as a user would: control<QPushButton>(fenster, "BEnde"). The window may be
// given as a reference, a pointer or a smart pointer. A control that is
// missing, of another type or whose name is given twice stops the test with
// the caller's line; nothing after it could be trusted. findControl<T>
// allows a control the window makes only when needed: none is nullptr.
#include <QList>
#include <QMenu>
#include <QObject>
#include <QWidget>
#include <QtGlobal>
#include <source_location>
#include <type_traits>

namespace zw::testhilfe {

namespace detail {

// The objects named `name` below `parent`: its children and theirs, without
// entering a window of their own (a menu, a popup of its window, is entered).
inline void collectNamed(const QObject* parent, const QString& name, QList<QObject*>& found) {
  for (QObject* child : parent->children()) {
    if (child->objectName() == name) found.append(child);
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget)) continue;
    collectNamed(child, name, found);
  }
}

template <class Window>
const QObject* rootOf(const Window& window) {
  if constexpr (std::is_pointer_v<Window>)
    return window;
  else if constexpr (requires { window.get(); })
    return window.get();
  else
    return &window;
}

}  // namespace detail

template <class T, class Window>
T* findControl(const Window& window, const char* name,
               std::source_location where = std::source_location::current()) {
  const QObject* root = detail::rootOf(window);
  if (!root) qFatal("%s:%u: no window to find \"%s\" in", where.file_name(), where.line(), name);
  QList<QObject*> found;
  detail::collectNamed(root, QString::fromUtf8(name), found);
  if (found.isEmpty()) return nullptr;
  if (found.size() > 1)
    qFatal("%s:%u: %s has %d controls named \"%s\"", where.file_name(), where.line(),
           root->metaObject()->className(), int(found.size()), name);
  T* result = dynamic_cast<T*>(found.front());
  if (!result)
    qFatal("%s:%u: \"%s\" of %s is a %s", where.file_name(), where.line(), name,
           root->metaObject()->className(), found.front()->metaObject()->className());
  return result;
}

template <class T, class Window>
T* control(const Window& window, const char* name,
           std::source_location where = std::source_location::current()) {
  T* result = findControl<T>(window, name, where);
  if (!result)
    qFatal("%s:%u: %s has no control named \"%s\"", where.file_name(), where.line(),
           detail::rootOf(window)->metaObject()->className(), name);
  return result;
}

}  // namespace zw::testhilfe
