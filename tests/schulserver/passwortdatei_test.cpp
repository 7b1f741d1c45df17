// One password file for every login of a machine: owned by root and readable
// by the pupils' group (mode 0640), which libpq refuses to read, so the
// program reads it itself and hands the password over in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "schulserver/schulserver.h"
#include "server_umgebung.h"

namespace zw::lernstand {
namespace {

TEST(SchulserverPasswortdatei, DateiDerGruppeDesRechners) {
  TestServer& server = ServerUmgebung::server();
  Zugang z = server.kind();
  const std::string gruppe = server.ordner() + "/pgpass_gruppe";
  {
    std::ifstream ein(z.passwortDatei);
    std::ofstream aus(gruppe);
    aus << "# für jeden Rechner des Raums\n" << ein.rdbuf();
  }
  z.passwortDatei = gruppe;
  for (const mode_t modus : {0640, 0600, 0644}) {
    ASSERT_EQ(::chmod(gruppe.c_str(), modus), 0);
    Schulserver s;
    EXPECT_TRUE(s.verbinden(z)) << std::oct << modus << ": " << s.detail();
    EXPECT_TRUE(s.ausfuehren("SELECT 1").ok()) << std::oct << modus;
  }
  // A file without the connection's line gives no password: refused.
  std::ofstream(gruppe) << "anderer:5432:zahlenwabe:zw_kind:" << TestServer::kKindPasswort << "\n";
  Schulserver s;
  EXPECT_FALSE(s.verbinden(z));
  EXPECT_EQ(s.fehler(), ServerFehler::FalschesPasswort) << s.detail();
  // The teacher's typed password is never replaced by the file's.
  std::ofstream(gruppe) << "*:*:*:*:" << TestServer::kLehrkraftPasswort << "\n";
  Zugang lehrkraft = server.lehrkraft("falsch");
  lehrkraft.passwortDatei = gruppe;
  EXPECT_FALSE(s.verbinden(lehrkraft));
  EXPECT_EQ(s.fehler(), ServerFehler::FalschesPasswort);
}

}  // namespace
}  // namespace zw::lernstand
