/*
 * Builds a radio button group addressed by index, paints a rounded rectangle, and puts a window's
 * overlapping children in order. The ordering pass sorts direct children into painted marks and
 * controls with two type tests, moves each overlapping mark beneath the controls, then descends
 * into every child. It works on current geometry, so it has to run after the children are placed.
 */
#include "platform/steuerelemente.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QPainter>
#include <QVBoxLayout>

namespace zw {

RadioGroup::RadioGroup(const QString& titel, const QStringList& eintraege, QWidget* parent)
    : QGroupBox(titel, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 4, 4);
  layout->setSpacing(2);
  for (int i = 0; i < eintraege.size(); ++i) {
    auto* knopf = new QRadioButton(eintraege[i], this);
    // The id equals the position in knoepfe_, so checkedId() serves as the item index, -1 while
    // nothing is chosen.
    gruppe_.addButton(knopf, i);
    layout->addWidget(knopf);
    knoepfe_.push_back(knopf);
  }
  connect(&gruppe_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

void RadioGroup::setItemIndex(int index) {
  // An index out of range leaves the selection as it is.
  if (index >= 0 && index < count()) knoepfe_[static_cast<size_t>(index)]->setChecked(true);
}

Shape::Shape(QWidget* parent) : QWidget(parent) {
  fuellung_ = palette().color(QPalette::Button);
  rand_ = fuellung_;
}

void Shape::setColors(const QColor& fuellung, const QColor& rand) {
  fuellung_ = fuellung;
  rand_ = rand;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(rand_);
  p.setBrush(fuellung_);
  // The half-pixel inset centres the one-pixel outline on pixels and keeps it inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

bool aufDemElternteilGemalt(const QWidget* w) {
  return qobject_cast<const Shape*>(w) || qobject_cast<const QLabel*>(w);
}

bool eigenesFenster(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QComboBox*>(w);
}

void steuerelementeObenAuf(QWidget* fenster) {
  const QList<QWidget*> kinder = fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* marke : kinder) {
    if (!aufDemElternteilGemalt(marke)) continue;
    // Beneath the lowest control it overlaps, so beneath all of them.
    QWidget* unterstes = nullptr;
    for (QWidget* steuer : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (eigenesFenster(steuer) && steuer->geometry().intersects(marke->geometry())) {
        // Children are listed from the bottom of the stack up, so the first hit is the lowest
        // control.
        if (!unterstes) unterstes = steuer;
        // Without a filled background the mark beneath would show through the control.
        steuer->setAutoFillBackground(true);
      }
    if (unterstes) marke->stackUnder(unterstes);
  }
  for (QWidget* kind : kinder) steuerelementeObenAuf(kind);
}

}  // namespace zw
