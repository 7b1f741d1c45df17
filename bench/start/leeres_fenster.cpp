// A bare Qt Widgets window: what a start costs with nothing of the program's.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget fenster;
  fenster.resize(400, 300);
  fenster.show();
  return app.exec();
}
