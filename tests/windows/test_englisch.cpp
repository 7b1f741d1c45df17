// The windows in English: no German left in what they show, every text fits
// where its German one fits, the accelerators stay apart where the German ones
// do, and the values of the texts with placeholders land in their places.
// Each window is driven through the same states twice, first in German, then
// with the English texts loaded; the two records are compared.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/programm.h"
#include "app/start.h"
#include "common/uebersetzbar.h"
#include "protocol/nachrichten.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/uebersetzung.h"
#include "tests/game/partiestellung.h"
#include "tests/windows/festeadresse.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/hintergrund.h"
#include "windows/korrektur.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

namespace {

// One shown text. Texts of one accelerator group must not share their
// accelerator; a text with a place checks that it fits there (the width and
// height its widget asks for against what it has).
struct Text {
  QString wo;
  QString text;
  QString gruppe;
  QSize noetig;
  QSize platz;
};

// What a window shows in one state.
struct Ansicht {
  QString name;
  std::vector<Text> texte;
};

// The letter after the single "&" ("&&" is a plain ampersand), 0 if none.
QChar kuerzel(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

int kuerzelAnzahl(const QString& text) {
  return static_cast<int>(text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&")));
}

// The smallest screen the program lays its windows out for.
constexpr QSize kKleinsterBildschirm{1024, 600};

// The windows of the program, as the program builds them, without the wiring
// of the rest of the program.
struct Fenster {
  Programm p;
  std::unique_ptr<TTitelbild> titel;
  testhilfe::FesteAdresse adresse{"rechner", "192.168.1.5"};
  std::unique_ptr<TEinstell> einstell;
  std::unique_ptr<Spielfenster> spiel;
  std::unique_ptr<Korrekturfenster> korrektur;
  std::unique_ptr<TSpielregeln> regeln;
  std::unique_ptr<TLernstand> lernstand;
  std::unique_ptr<TBackGr> hintergrund;

  explicit Fenster(const QString& lernstandDatei) {
    p.einstellungen.spieler1Name = "Anna";
    p.einstellungen.spieler2Name = "Ben";
    titel = std::make_unique<TTitelbild>(p);
    einstell = std::make_unique<TEinstell>(p);
    einstell->adressquelleSetzen(&adresse);
    spiel = std::make_unique<Spielfenster>(p, QSize(1280, 800));
    korrektur = std::make_unique<Korrekturfenster>();
    regeln = std::make_unique<TSpielregeln>();
    lernstand = std::make_unique<TLernstand>();
    lernstand->datei = lernstandDatei.toStdString();
    hintergrund = std::make_unique<TBackGr>();
  }
};

class Aufnahme {
 public:
  std::vector<Ansicht> ansichten;
  QStringList meldungen;

  // Everything fenster shows now. In a window without a layout every
  // control keeps the place it was given.
  void aufnehmen(const QString& name, QWidget* fenster) {
    Ansicht a{name, {}};
    const QString gruppe = QStringLiteral("%1 %2").arg(name, fenster->metaObject()->className());
    const bool fest = fenster->layout() == nullptr;
    auto text = [&a](const QString& wo, const QString& t, const QString& g = {}, QSize n = {},
                     QSize p = {}) {
      if (!t.isEmpty()) a.texte.push_back({wo, t, g, n, p});
    };
    // A place without a text of its own.
    auto raum = [&a](const QString& wo, QSize n, QSize p) {
      a.texte.push_back({wo, {}, {}, n, p});
    };
    text(QStringLiteral("Fenstertitel"), fenster->windowTitle());
    // The window grows with its texts, but not beyond a small screen.
    raum(QStringLiteral("Fenster"), fest ? fenster->size() : fenster->minimumSizeHint(),
         kKleinsterBildschirm);
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    int menue = 0;
    for (QWidget* w : alle) {
      const QString wo = QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
      text(wo + QStringLiteral(" Tooltip"), w->toolTip());
      text(wo + QStringLiteral(" Name"), w->accessibleName());
      text(wo + QStringLiteral(" Beschreibung"), w->accessibleDescription());
      const QSize platz = fest ? w->size() : QSize();
      if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text(wo, b->text(), gruppe, b->sizeHint(), platz);
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        text(wo, l->text(), gruppe, l->sizeHint(), l->wordWrap() ? QSize() : platz);
      } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        text(wo, g->title(), gruppe, g->minimumSizeHint(), platz);
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) text(wo, c->itemText(i));
      } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
        for (int i = 0; i < t->columnCount(); ++i) text(wo, t->horizontalHeaderItem(i)->text());
      } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) text(wo, l->item(i)->text());
      } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
        // All entries of the menu bar in one row, none folded away.
        raum(wo, m->sizeHint(), m->size());
        for (QAction* act : m->actions()) text(wo, act->text(), QStringLiteral("Menüleiste"));
      } else if (auto* m = qobject_cast<QMenu*>(w)) {
        const QString g = QStringLiteral("Menü %1").arg(++menue);
        for (QAction* act : m->actions()) {
          text(wo, act->text(), g);
          text(wo + QStringLiteral(" Tooltip"), act->toolTip());
        }
      }
    }
    for (const QString& m : meldungen) text(QStringLiteral("Meldung"), m);
    meldungen.clear();
    ansichten.push_back(std::move(a));
  }

  // Drives every window through the states that show different texts.
  void fensterDurchgehen(Fenster& f) {
    QStringList titel;
    QObject::connect(f.titel.get(), &TTitelbild::spielGewaehlt,
                     [&titel](const QString& t, int32_t) { titel << t; });
    for (QMenu* m : f.titel->findChildren<QMenu*>())
      for (QAction* act : m->actions())
        if (!act->menu()) act->trigger();
    meldungen << titel;
    f.titel->show();
    aufnehmen(QStringLiteral("Titelbild"), f.titel.get());

    TEinstell& e = *f.einstell;
    e.show();
    // "Ok" with the placeholder asks for the name (its text is taken too).
    e.OkButtonClick();
    aufnehmen(QStringLiteral("Einstellungen"), &e);
    e.SpielArtClick(3);
    e.ServerButtonClick();
    e.ConnectButtonClick();
    aufnehmen(QStringLiteral("Einstellungen Server"), &e);
    e.ClientButtonClick();
    aufnehmen(QStringLiteral("Einstellungen Client"), &e);
    e.nichtsGefunden();
    aufnehmen(QStringLiteral("Einstellungen nichts gefunden"), &e);
    control<QLineEdit>(e, "IPEdit")->clear();
    e.ConnectButtonClick();
    e.spielGefunden(QStringLiteral("Anna"), QStringLiteral("192.168.1.7"), true, true);
    e.SpieleListeDoppelklick(control<QListWidget>(e, "SpieleListe")->item(0));
    aufnehmen(QStringLiteral("Einstellungen gefunden"), &e);
    e.clientVerbunden();
    aufnehmen(QStringLiteral("Einstellungen verbunden"), &e);
    e.netzBeendet();
    aufnehmen(QStringLiteral("Einstellungen beendet"), &e);

    Spielfenster& s = *f.spiel;
    f.p.einstellungen.spielart = TSpielart::MenschGegenMensch;
    s.show();
    s.aktivieren();
    s.StatusZeigen();
    aufnehmen(QStringLiteral("Spiel"), &s);
    // A game against the computer: who plays is decided as it starts.
    f.p.einstellungen.spieler2Name = "PC";
    f.p.einstellungen.spielart = TSpielart::MenschGegenComputer;
    s.partie().starten(TSpielart::MenschGegenComputer);
    PartieStellung::aktSpieler(s.partie()) = Farbe::Pink;
    s.StatusZeigen();
    aufnehmen(QStringLiteral("Spiel gegen den Computer"), &s);

    f.korrektur->show();
    f.korrektur->setzeText(QStringLiteral("12 + 7 = 19"));
    aufnehmen(QStringLiteral("Korrektur"), f.korrektur.get());
    f.regeln->show();
    aufnehmen(QStringLiteral("Spielregeln"), f.regeln.get());
    f.lernstand->show();
    f.lernstand->lesen();
    QVERIFY(testhilfe::gelesen(f.lernstand));
    aufnehmen(QStringLiteral("Lernstand"), f.lernstand.get());
    aufnehmen(QStringLiteral("Hintergrund"), f.hintergrund.get());
  }
};

// The program's name and the texts that read the same in English.
const QStringList kGleich = {QStringLiteral("Zahlenwabe v0.1"),
                             QStringLiteral("BackGround"),
                             QStringLiteral("&Plus"),
                             QStringLiteral("Plus"),
                             QStringLiteral("Minus"),
                             QStringLiteral("&Info"),
                             QStringLiteral("Info"),
                             QStringLiteral("Status:"),
                             QStringLiteral("Status :"),
                             QStringLiteral("Pink")};

}  // namespace

class EnglischTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  QString altesVerzeichnis;
  Aufnahme deutsch;
  Aufnahme englisch;

  static void aufnehmen(Aufnahme& aufnahme, const QString& lernstandDatei) {
    modal::setMessageHandler([&aufnahme](const modal::Request& r) {
      aufnahme.meldungen << r.text;
      return modal::Answer::No;
    });
    Fenster f(lernstandDatei);
    aufnahme.fensterDurchgehen(f);
    modal::setMessageHandler({});
  }

  // Each text of the English record with its German one.
  template <typename F>
  void paarweise(F pruefe) {
    QCOMPARE(englisch.ansichten.size(), deutsch.ansichten.size());
    for (size_t i = 0; i < deutsch.ansichten.size(); ++i) {
      const Ansicht& de = deutsch.ansichten[i];
      const Ansicht& en = englisch.ansichten[i];
      QCOMPARE(en.texte.size(), de.texte.size());
      for (size_t k = 0; k < de.texte.size(); ++k) pruefe(de, de.texte[k], en.texte[k]);
    }
  }

  const Ansicht& englischeAnsicht(const QString& name) const {
    for (const Ansicht& a : englisch.ansichten)
      if (a.name == name) return a;
    qFatal("no view %s", qPrintable(name));
  }

  bool zeigt(const QString& ansicht, const QString& text) const {
    for (const Text& t : englischeAnsicht(ansicht).texte)
      if (t.text == text) return true;
    return false;
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    QVERIFY(dir.isValid());
    altesVerzeichnis = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString datei = dir.filePath(QStringLiteral("lernstand.zwl"));
    aufnehmen(deutsch, datei);
    QVERIFY(texteLaden(*QCoreApplication::instance(), Sprache::Englisch));
    // As the program's main does: the rules layer's texts through Qt.
    setTranslateFunction(&translateWithQt);
    aufnehmen(englisch, datei);
  }
  void cleanupTestCase() { QDir::setCurrent(altesVerzeichnis); }

  // No umlaut, no German word; a text that reads as in German is one that
  // reads the same in English.
  void keinDeutschMehr() {
    static const QRegularExpression deutsch(
        QStringLiteral("[äöüÄÖÜß]|\\b(und|der|die|das|nicht|Spiel|Spieler|Aufgabe|Einstellungen|"
                       "Abbrechen|Abbruch|Ende|Zahlen|bis|gegen|ist|von|Lernstand)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList fehler;
    paarweise([&](const Ansicht& a, const Text& de, const Text& en) {
      if (deutsch.match(en.text).hasMatch())
        fehler << QStringLiteral("%1, %2: %3").arg(a.name, en.wo, en.text);
      else if (en.text == de.text && !kGleich.contains(en.text) &&
               en.text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
        fehler << QStringLiteral("%1, %2 unübersetzt: %3").arg(a.name, en.wo, en.text);
    });
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
  }

  // Where the German text fits its place, the English one does; where it
  // does not quite, the English one needs no more room than it.
  void textePassen() {
    QStringList fehler;
    int geprueft = 0;
    paarweise([&](const Ansicht& a, const Text& de, const Text& en) {
      if (!en.platz.isValid()) return;
      ++geprueft;
      const QSize grenze = de.noetig.expandedTo(en.platz);
      if (en.noetig.width() > grenze.width() || en.noetig.height() > grenze.height())
        fehler << QStringLiteral("%1, %2: %3 braucht %4x%5, hat %6x%7")
                      .arg(a.name, en.wo, en.text)
                      .arg(en.noetig.width())
                      .arg(en.noetig.height())
                      .arg(en.platz.width())
                      .arg(en.platz.height());
    });
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    QVERIFY(geprueft > 50);
  }

  // An accelerator where the German text has one, and apart from the others
  // of its window or menu where the German one is.
  void tastenkuerzelGetrennt() {
    QStringList fehler;
    std::map<QString, std::vector<std::pair<QChar, QChar>>> gruppen;
    paarweise([&](const Ansicht& a, const Text& de, const Text& en) {
      if (kuerzelAnzahl(en.text) != kuerzelAnzahl(de.text))
        fehler << QStringLiteral("%1, %2: %3 statt %4").arg(a.name, en.wo, en.text, de.text);
      if (!de.gruppe.isEmpty() && !kuerzel(de.text).isNull())
        gruppen[de.gruppe].push_back({kuerzel(de.text), kuerzel(en.text)});
    });
    for (const auto& [gruppe, paare] : gruppen)
      for (const auto& [de, en] : paare) {
        const auto gleich = [](QChar c) {
          return [c](const std::pair<QChar, QChar>& p) { return p.first == c; };
        };
        const auto gleichEn = [](QChar c) {
          return [c](const std::pair<QChar, QChar>& p) { return p.second == c; };
        };
        if (std::count_if(paare.begin(), paare.end(), gleich(de)) == 1 &&
            std::count_if(paare.begin(), paare.end(), gleichEn(en)) != 1)
          fehler << QStringLiteral("%1: &%2 mehrfach").arg(gruppe, en);
      }
    fehler.removeDuplicates();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    QVERIFY(gruppen.size() >= 10);
  }

  // A few texts as they read, values in their places.
  void englischeTexte() {
    const struct {
      const char* ansicht;
      const char* text;
    } faelle[] = {
        {"Titelbild", "&Settings"},
        {"Titelbild", "Zahlenwabe V0.1 - Times tables"},
        {"Einstellungen", "Settings"},
        {"Einstellungen gefunden", "Anna – 192.168.1.7, tempo game, busy"},
        {"Einstellungen gefunden",
         "Another child is already playing at Anna.\nPlease choose another game or search "
         "again."},
        {"Spiel", "It's Anna's turn!"},
        {"Spiel gegen den Computer", "It's the computer's turn!"},
        {"Lernstand", "No answers recorded yet."},
    };
    for (const auto& f : faelle)
      QVERIFY2(zeigt(QString::fromUtf8(f.ansicht), QString::fromUtf8(f.text)), f.text);
    // The port lands in the hint of the list of found games.
    const QString port = QStringLiteral("UDP and TCP port %1 through").arg(netz::kPort);
    const auto& texte = englischeAnsicht(QStringLiteral("Einstellungen nichts gefunden")).texte;
    QVERIFY(std::any_of(texte.begin(), texte.end(),
                        [&port](const Text& t) { return t.text.contains(port); }));
  }

  // A child without a name is "Human" in English, and is asked for a name as
  // a "Mensch" is in German; a real name is not.
  void platzhalterNameAufEnglisch() {
    for (const char* v : {"LOGINNAME", "LOGNAME", "USER"}) qunsetenv(v);
    QStringList meldungen;
    modal::setMessageHandler([&meldungen](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Ok;
    });
    Programm p;
    anmelden(p);
    TEinstell e(p);
    QCOMPARE(control<QLineEdit>(e, "Name1Feld")->text(), QStringLiteral("Human"));
    QCOMPARE(p.einstellungen.spieler1Name, std::string("Human"));
    e.Zeigen();
    e.OkButtonClick();
    QCOMPARE(meldungen, QStringList{QStringLiteral(
                            "Please enter your name!\nWithout a name nothing is recorded.")});
    e.close();
    p.einstellungen.spieler1Name = "Anna";
    e.namenZeigen();
    meldungen.clear();
    e.Zeigen();
    e.OkButtonClick();
    QCOMPARE(meldungen, QStringList{});
    modal::setMessageHandler({});
  }
};

}  // namespace zw

QTEST_MAIN(zw::EnglischTest)
#include "test_englisch.moc"
