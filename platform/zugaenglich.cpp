#include "platform/zugaenglich.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

namespace zw {

namespace {

constexpr const char* kAnzeigeWort = "zwAnzeigeWort";

class BenannteAnzeige : public QAccessibleWidget {
 public:
  BenannteAnzeige(QLabel* label, QString wort)
      : QAccessibleWidget(label, QAccessible::StaticText), wort_(std::move(wort)) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString inhalt = static_cast<const QLabel*>(widget())->text();
    if (inhalt.isEmpty()) return wort_;
    // What it is, then what it shows: "Anzeige: 2+3=5".
    return QCoreApplication::translate("Zugaenglichkeit", "%1: %2").arg(wort_, inhalt);
  }

 private:
  QString wort_;
};

QAccessibleInterface* anzeigeFabrik(const QString& klasse, QObject* objekt) {
  if (klasse != QLatin1String("QLabel")) return nullptr;
  auto* label = qobject_cast<QLabel*>(objekt);
  if (!label) return nullptr;
  const QVariant wort = label->property(kAnzeigeWort);
  return wort.isValid() ? new BenannteAnzeige(label, wort.toString()) : nullptr;
}

constexpr const char* kFensterRolle = "zwFensterRolle";
constexpr const char* kDialogRolle = "zwDialogRolle";

// A window built on a plain QWidget: Qt gives it the role of a client area
// (a "filler" on the desktop's accessibility bus); a screen reader is to
// announce it as a window with its title.
class Fenster : public QAccessibleWidget {
 public:
  Fenster(QWidget* w, QAccessible::Role rolle) : QAccessibleWidget(w, rolle) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return widget()->windowTitle();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* fensterFabrik(const QString& klasse, QObject* objekt) {
  auto* w = qobject_cast<QWidget*>(objekt);
  // Only for the window's own class, not for the classes it derives from.
  if (!w || !w->property(kFensterRolle).toBool() ||
      klasse != QLatin1String(objekt->metaObject()->className()))
    return nullptr;
  return new Fenster(
      w, w->property(kDialogRolle).toBool() ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

void alsFensterMelden(QWidget* w, bool dialog) {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(&fensterFabrik);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  w->setProperty(kFensterRolle, true);
  w->setProperty(kDialogRolle, dialog);
  QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w);
  if (alt && !dynamic_cast<Fenster*>(alt))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

void benennen(QWidget* w, const QString& name, const QString& beschreibung) {
  w->setAccessibleName(name);
  if (!beschreibung.isEmpty()) w->setAccessibleDescription(beschreibung);
}

void anzeigeBenennen(QLabel* label, const QString& wort) {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(&anzeigeFabrik);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  label->setProperty(kAnzeigeWort, wort);
  // Qt may already have made the plain interface, for an event while the
  // window was built; it is dropped so that the next query gets this one.
  QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(label);
  if (alt && !dynamic_cast<BenannteAnzeige*>(alt))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

}  // namespace zw
