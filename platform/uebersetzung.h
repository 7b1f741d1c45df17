#pragma once
// The language of everything the program shows. The program's texts are
// written in German; an English translation is built in. Qt's own texts (the
// context menu of edit fields, the standard buttons of dialogs, the file
// dialogs) follow: German from Qt's catalogue, English as Qt writes them.
#include <QStringList>
#include <string>

class QCoreApplication;

namespace zw {

enum class Sprache { Deutsch, Englisch };

// The language for a list of preferred languages as the system reports them
// ("en-US", "de", "C", …; the first is preferred most): the first that the
// program has texts in. German when none of them has.
Sprache spracheWaehlen(const QStringList& bevorzugt);

// The language the user's settings ask for (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as QLocale reads them).
Sprache systemSprache();

// Installs the program's texts in sprache and Qt's own texts in the same
// language, for the lifetime of app. The rules layer's texts reach these
// catalogues through the look-up each program installs in its main. Returns
// false when a catalogue is missing or cannot be read; those texts then stay
// as written (German for the program's, English for Qt's).
bool texteLaden(QCoreApplication& app, Sprache sprache);

// Looks text up in Qt's installed catalogues (UTF-8 in and out); the look-up
// each program's main gives the rules layer (setTranslateFunction).
std::string translateWithQt(const char* context, const char* text);

// Installs Qt's German catalogue qtbase_de.qm from Qt's translations folder
// (on Debian from the package qt6-translations-l10n) for app. Returns false
// when the catalogue is missing or cannot be read; Qt's texts then stay
// English.
bool qtTexteDeutsch(QCoreApplication& app);

}  // namespace zw
