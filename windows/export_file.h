#pragma once
// Every export the user saves (the Lernstand's table and report, the class
// overview, the practice sheet) goes through here.
#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace zw {

// Asks for the file in a save dialog over `window` (titled `caption`,
// suggesting `suggestion`, offering `filter`), then writes `content` there as
// writeExport does. Cancelling the dialog does nothing.
void saveExportAs(QWidget* window, const QString& caption, const QString& suggestion,
                  const QString& filter, const QByteArray& content,
                  std::function<void(const QString& path)> saved);

// Writes `content` to `path`: into a new file beside it, renamed over the
// old one once complete, readable and writable by the user only (the exports
// hold children's results). `saved` gets the path once the file is there; a
// failure (or empty `content`: the export could not be made) is told in a
// message box over `window` and leaves the old file as it was.
void writeExport(QWidget* window, const QString& path, const QByteArray& content,
                 std::function<void(const QString& path)> saved);

}  // namespace zw
