// The desktop's opener tells a page that could not be opened from one that could, by what `xdg-open` answers:
// a stand-in on PATH plays each answer.
#include "app/platform/SystemBrowser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

class SystemBrowserTest : public testing::Test {
protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    _path = path != nullptr ? path : "";
    setenv("PATH", dir.Path().c_str(), 1);
  }
  void TearDown() override { setenv("PATH", _path.c_str(), 1); }

  /// An `xdg-open` on PATH that runs `body`, with the address as $1.
  void StandIn(const std::string& body) const {
    const std::filesystem::path program = dir.Path() / "xdg-open";
    std::ofstream(program) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }

  Testing::TempDir dir;

private:
  std::string _path;
};

TEST_F(SystemBrowserTest, SaysWhetherThePageCouldBeOpened) {
  EXPECT_FALSE(App::OpenInSystemBrowser("https://example.com/a")) << "no opener at all";
  StandIn("exit 3");
  EXPECT_FALSE(App::OpenInSystemBrowser("https://example.com/a")) << "no method available";
  StandIn("exit 0");
  EXPECT_TRUE(App::OpenInSystemBrowser("https://example.com/a"));
  StandIn("exec /bin/sleep 1");
  EXPECT_TRUE(App::OpenInSystemBrowser("https://example.com/a", 0.2)) << "a browser still starting";
}

TEST_F(SystemBrowserTest, TheAddressIsOneArgumentThatNoShellReads) {
  const std::filesystem::path seen = dir.Path() / "seen";
  StandIn(R"(printf '%s|%s' "$#" "$1" > ')" + seen.string() + "'");
  const std::string address = "https://example.com/?a=1&b=$(touch x); rm -rf y";
  ASSERT_TRUE(App::OpenInSystemBrowser(address));
  std::ifstream in(seen);
  const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, "1|" + address);
}

}  // namespace
