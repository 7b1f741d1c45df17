#pragma once
// The one test server of a test program: started before the first test,
// stopped after the last (also when one fails). A server that cannot start
// fails the set-up; no test is skipped.
#include <gtest/gtest.h>

#include <memory>

#include "testserver.h"

namespace zw::lernstand {

class ServerUmgebung : public testing::Environment {
 public:
  void SetUp() override {
    try {
      server_ = std::make_unique<TestServer>();
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
  }
  void TearDown() override { server_.reset(); }
  static TestServer& server() { return *server_; }

 private:
  static inline std::unique_ptr<TestServer> server_;
};

}  // namespace zw::lernstand
