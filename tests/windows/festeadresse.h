#pragma once
// The machine's own address in a test: the host name and address it is given.
#include <string>

#include "windows/einstellungen.h"

namespace zw::testhilfe {

struct FesteAdresse : Adressquelle {
  std::string host;
  std::string adresse;
  FesteAdresse(std::string h, std::string a) : host(std::move(h)), adresse(std::move(a)) {}
  bool eigeneAdresse(std::string& h, std::string& a, std::string&) const override {
    h = host;
    a = adresse;
    return true;
  }
};

}  // namespace zw::testhilfe
