/*
 * Takes an export from the save dialog to the disk. Control runs through callbacks: the dialog's
 * answer leads to writeExport, which ends either in `saved` or in an error box.
 */
#include "windows/export_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include "common/datei.h"
#include "platform/modal.h"

namespace zw {

void saveExportAs(QWidget* window, const QString& caption, const QString& suggestion,
                  const QString& filter, const QByteArray& content,
                  std::function<void(const QString& path)> saved) {
  QPointer<QWidget> alive(window);
  modal::saveFileName(window, caption, suggestion, filter,
                      [alive, content, saved = std::move(saved)](const QString& path) {
                        // The guarded pointer turns null when the window is destroyed while the
                        // dialog is open; then nothing is written.
                        if (!path.isEmpty() && alive) writeExport(alive, path, content, saved);
                      });
}

void writeExport(QWidget* window, const QString& path, const QByteArray& content,
                 std::function<void(const QString& path)> saved) {
  if (content.isEmpty() || !writeOwnerOnlyFile(QFile::encodeName(path).toStdString(),
                                               content.toStdString(), Folders::Existing)) {
    modal::message(window,
                   QCoreApplication::translate("Export",
                                               "Die Datei %1 konnte nicht geschrieben werden "
                                               "(keine Schreibberechtigung oder Datenträger voll).")
                       .arg(QDir::toNativeSeparators(path)));
    return;
  }
  // `saved` is optional: calling an empty std::function would throw.
  if (saved) saved(path);
}

}  // namespace zw
