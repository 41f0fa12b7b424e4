/*
 * Writes a tiny picture as a PNG and checks that success returns an empty string, while a failure
 * returns one line with the file and the system's reason.
 */
#include "app/render/Screenshot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

TEST(ScreenshotTest, PngIsWrittenAndEveryFailureNamesTheFileAndWhy) {
  Testing::TempDir dir;
  const std::vector<unsigned char> pixels(std::size_t{2} * 3 * 4, 200);
  const std::filesystem::path good = dir.Path() / "shot.png";
  EXPECT_EQ(App::WritePng(good, 2, 3, pixels.data()), "");
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(1, 3), "PNG");

  struct Case {
    std::filesystem::path file;
    std::string reason;
  };
  // The first target can be opened but refuses the data, so its error appears only on writing; the
  // other two cannot be opened as files at all.
  const std::vector<Case> cases = {
      {"/dev/full", "No space left on device"},
      {dir.Path() / "missing" / "shot.png", "No such file or directory"},
      {dir.Path(), "Is a directory"},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(App::WritePng(item.file, 2, 3, pixels.data()), "cannot write " + item.file.string() + ": " + item.reason);
  }
}

}  // namespace
