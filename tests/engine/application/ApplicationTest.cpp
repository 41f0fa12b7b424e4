#include "engine/application/Application.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

TEST(ApplicationTest, OpensOnlyHttpAndHttpsAddresses) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  Engine::Application application(log, "data");
  std::vector<std::string> opened;
  application.SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/privacy?lang=en", true},
      {"HTTP://example.org", true},
      {"ftp://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {" https://example.org", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& [url, accepted] : cases) {
    SCOPED_TRACE(url);
    lines.Clear();
    EXPECT_EQ(application.OpenUrl(url), accepted);
    if (accepted) {
      expected.push_back(url);
      EXPECT_TRUE(lines.Lines().empty());
    } else {
      EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error, "only http and https addresses can be opened"));
    }
  }
  EXPECT_EQ(opened, expected);
}

TEST(ApplicationTest, WithoutAnOpenerNothingIsOpenedAndAnErrorLineSaysSo) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  Engine::Application application(log, "data");
  EXPECT_FALSE(application.OpenUrl("https://example.org"));
  EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error, "no way to open web addresses"));
}

}  // namespace
