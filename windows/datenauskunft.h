#pragma once
// "Auskunft für dieses Kind…": the child's data on request, collected off
// the window thread (this machine's record, the class-list files, and with
// the teacher logged in the school's server), packed into one ZIP with its
// explanation as PDF, and saved where the teacher chooses, readable by the
// owner only.
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lernstand/datenauskunft.h"
#include "schulserver/schulserver.h"

namespace zw {

struct DatenauskunftAuftrag {
  std::string name;
  std::string datei;  // this machine's record
  // The class lists on this machine: what each is ("Klassenliste dieses
  // Rechners") and its file.
  std::vector<std::pair<std::string, std::string>> klassenlisten;
  // The teacher's access to the server, when she is logged in; none: the
  // server is not asked.
  std::optional<lernstand::Zugang> server;
  QString aufbewahrungHier;  // this machine's period, a sentence
};

// What was collected; `fehler` says why the server could not be read (the
// disclosure then says the server was not asked).
struct DatenauskunftGesammelt {
  lernstand::Datenauskunft auskunft;
  QString aufbewahrungHier;
  QString aufbewahrungServer;
  QString fehler;
};

// Reads everything of the child (on the calling thread: not the window's).
DatenauskunftGesammelt datenauskunftSammeln(const DatenauskunftAuftrag& auftrag);

// The ZIP with the explanation made (the window thread: it needs fonts).
// `erstellt` is printed in the PDF.
std::string datenauskunftZip(DatenauskunftGesammelt& gesammelt, const QString& erstellt);

// Collects on a thread of its own; then asks where to save and writes the
// file through the program's writer (0600, atomically). `gemeldet` gets the
// line for the window's status ("Gespeichert: …", the reason of a failure).
void datenauskunftSpeichern(QWidget* fenster, DatenauskunftAuftrag auftrag,
                            std::function<void(const QString&)> gemeldet);

}  // namespace zw
