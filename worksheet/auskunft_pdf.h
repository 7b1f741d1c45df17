#pragma once
// The explanation in a child's data on request: what the program stores of
// the child, why, for how long and who sees it, in plain German (the
// request is made under German data-protection law, and the page is meant
// for the child's parents).
#include <QByteArray>
#include <QString>
#include <optional>

namespace zw {

struct AuskunftAngaben {
  QString name;
  QString erstellt;                       // "3. Januar 2027, 07:10"
  qint64 antwortenHier = 0;               // on this machine
  std::optional<qint64> antwortenServer;  // none: the server was not asked
  qint64 klassenlistenEintraege = 0;
  QString aufbewahrungHier;    // this machine's period, a sentence
  QString aufbewahrungServer;  // the server's; empty: none known
};

// One or two A4 pages. Needs a QGuiApplication (fonts).
QByteArray auskunftPdf(const AuskunftAngaben& a);

}  // namespace zw
