#include "platform/steuerelemente.h"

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
    gruppe_.addButton(knopf, i);
    layout->addWidget(knopf);
    knoepfe_.push_back(knopf);
  }
  connect(&gruppe_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

void RadioGroup::setItemIndex(int index) {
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
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace zw
