#pragma once
// The worksheet as a printable A4 page set: a heading with the task kind and
// the number range, a line for name and date, the tasks numbered in two
// columns with room to write the answer, and the answer key on its own last
// page (or pages, for long sheets).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace zw {

struct BlattEintrag {
  std::string aufgabe;
  std::string loesung;
};

struct BlattAngaben {
  int32_t art = 100;
  int32_t bereich = 0;
  uint64_t seed = 0;  // printed small in the footer, so the sheet can be made again
  // A sheet of mixed tasks (the practice sheet from a child's mistakes)
  // names itself: heading, the line below it and the footer's note instead
  // of task kind, number range and seed. Empty: the task kind's sheet.
  QString titel;
  QString untertitel;
  QString fussnote;
};

// The task kind in words, as in the game window's caption ("Addition bis 100").
QString aufgabenartName(int32_t art);
// The number range in words ("natürliche Zahlen").
QString zahlenbereichName(int32_t bereich);

// The sheet as the bytes of a PDF file. Needs a QGuiApplication (fonts).
QByteArray blattPdf(const std::vector<BlattEintrag>& eintraege, const BlattAngaben& angaben);

}  // namespace zw
