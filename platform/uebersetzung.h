#pragma once
// Qt's own texts in German: the context menu of edit fields, the standard
// buttons of dialogs and the file dialogs. The game's own texts are German
// already.
class QCoreApplication;

namespace zw {

// Installs Qt's German catalogue qtbase_de.qm from Qt's translations folder
// (on Debian from the package qt6-translations-l10n) for app, whatever the
// system's language. Returns false when the catalogue is missing or cannot be
// read; Qt's texts then stay English.
bool qtTexteDeutsch(QCoreApplication& app);

}  // namespace zw
