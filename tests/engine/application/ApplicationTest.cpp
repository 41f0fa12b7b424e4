#include "engine/application/Application.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

TEST(ApplicationTest, OpensOnlyPlainHttpAndHttpsAddresses) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  Engine::Application application(log, "data");
  std::vector<std::string> opened;
  application.SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const std::string notWeb = "only http and https addresses can be opened";
  const std::string notPrintable = "a control character or a character beyond printable ASCII";
  const std::string userInformation = "it holds user information before its host";
  const std::string longest = "https://example.org/" + std::string(Engine::Application::LongestUrl - 20, 'a');
  struct Case {
    std::string url;
    /// Empty: opened.
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"https://example.org/privacy?lang=en", ""},
      {"HTTP://example.org", ""},
      {"https://example.org/mail?to=a@b.example", ""},
      {"https://example.org/#a@b", ""},
      {longest, ""},
      {longest + "a", "it is longer than 2048 characters"},
      {"ftp://example.org", notWeb},
      {"file:///etc/passwd", notWeb},
      {"javascript:alert(1)", notWeb},
      {"https://", notWeb},
      {"https:///path", notWeb},
      {" https://example.org", notWeb},
      {"", notWeb},
      {"https://example.org@evil.example/", userInformation},
      {"https://user:secret@example.org/", userInformation},
      {"https://example.org\\@evil.example/", userInformation},
      {"https://example.org/a b", notPrintable},
      {"https://example.org/\n--flag", notPrintable},
      {"https://example.org/\t", notPrintable},
      {"https://example.org/\x7f", notPrintable},
      {"https://example.org/\xe2\x80\xaegpj.exe", notPrintable},
      {"https://example.org/\xe2\x80\xa8line", notPrintable},
      {"https://ex\xc3\xa4mple.org/", notPrintable},
  };
  std::vector<std::string> expected;
  for (const Case& item : cases) {
    SCOPED_TRACE(item.url.substr(0, 60));
    lines.Clear();
    EXPECT_EQ(application.OpenUrl(item.url), item.refusal.empty());
    if (item.refusal.empty()) {
      expected.push_back(item.url);
      EXPECT_TRUE(lines.Lines().empty());
    } else {
      EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error, item.refusal));
    }
  }
  EXPECT_EQ(opened, expected);
}

TEST(ApplicationTest, RefusalLineShowsTheAddressWithoutItsHiddenCharacters) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  Engine::Application application(log, "data");
  application.SetUrlOpener([](const std::string&) { return true; });
  EXPECT_FALSE(application.OpenUrl("https://example.org/\xe2\x80\xaegpj.exe\n[info] ok"));
  EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error,
                             "Refused to open \"https://example.org/\\xe2\\x80\\xaegpj.exe\\x0a[info] ok\": it holds"));
  EXPECT_FALSE(application.OpenUrl("https://example.org/" + std::string(5000, 'a')));
  EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error, std::string(80, 'a') + "...\": it is longer than"));
}

TEST(ApplicationTest, WithoutAnOpenerNothingIsOpenedAndAnErrorLineSaysSo) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  Engine::Application application(log, "data");
  EXPECT_FALSE(application.OpenUrl("https://example.org"));
  EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error, "no way to open web addresses"));
}

TEST(ApplicationTest, AnAddressTheSystemCouldNotOpenIsFalseWithOneErrorLine) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  Engine::Application application(log, "data");
  application.SetUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(application.OpenUrl("https://example.org/privacy"));
  ASSERT_EQ(lines.Lines().size(), 1u);
  EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error, "Could not open \"https://example.org/privacy\""));
}

}  // namespace
