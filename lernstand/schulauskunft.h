#pragma once
// The teacher's view of the school's server: every machine's answers, read
// and deleted with the teacher's role (zw_lehrkraft) and typed password.
#include "lernstand/quelle.h"
#include "lernstand/schulserver.h"

namespace zw::lernstand {

class Schulauskunft : public Quelle {
 public:
  // Connects at once (waiting at most kVerbindenSekunden).
  explicit Schulauskunft(const Zugang& zugang);

  bool verbunden() const { return server_.verbunden(); }
  ServerFehler fehler() const { return server_.fehler(); }

  std::vector<std::string> namen() override;
  std::vector<Antwort> antworten(const std::string& name, const std::string& vonTag) override;
  int loeschen(const std::string& name) override;
  std::vector<KindZeile> klasse(const std::string& vonTag) override;
  std::string hinweis() const override { return serverFehlerText(server_.fehler()); }

 private:
  // The period's start as a bound value: everything for an empty day.
  static std::string beginn(const std::string& vonTag) {
    return vonTag.empty() ? "-infinity" : vonTag;
  }
  Schulserver server_;
};

}  // namespace zw::lernstand
