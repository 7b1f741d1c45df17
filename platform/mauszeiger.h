#pragma once
// The mouse pointer as the computer player uses it: its screen position and
// the application-wide pointer shape.
#include <QPoint>
#include <optional>

namespace zw::mauszeiger {

// The application-wide shape; empty means the normal shape of each control.
using Form = std::optional<Qt::CursorShape>;
Form form();
void setzeForm(Form form);

QPoint position();
void setzePosition(QPoint p);

}  // namespace zw::mauszeiger
