#pragma once
// Small controls the dialogs need: a titled group of radio buttons with an
// item index, and a filled round-cornered rectangle.
#include <QButtonGroup>
#include <QColor>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace zw {

class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& titel, const QStringList& eintraege, QWidget* parent = nullptr);
  int itemIndex() const { return gruppe_.checkedId(); }
  // Selects an item without signalling a click.
  void setItemIndex(int index);
  QRadioButton* item(int index) const { return knoepfe_.at(static_cast<size_t>(index)); }
  int count() const { return static_cast<int>(knoepfe_.size()); }

 signals:
  // The user picked an item (also a repeated pick of the chosen one).
  void itemClicked(int index);

 private:
  QButtonGroup gruppe_;
  std::vector<QRadioButton*> knoepfe_;
};

class Shape : public QWidget {
  Q_OBJECT
 public:
  explicit Shape(QWidget* parent = nullptr);
  void setColors(const QColor& fuellung, const QColor& rand);
  QColor fuellung() const { return fuellung_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fuellung_;
  QColor rand_;
};

// Labels and shapes are painted on their parent, beneath every control that
// is a window of its own (buttons, check boxes, edit fields, sliders), and
// such a control paints its own background: where the two overlap in a
// window, the control is whole and the label or shape lies beneath it.
void steuerelementeObenAuf(QWidget* fenster);
// A label or shape (painted on its parent) and a control that overlaps it.
bool aufDemElternteilGemalt(const QWidget* w);
bool eigenesFenster(const QWidget* w);

}  // namespace zw
