/*
 * Draws small scenes offscreen with the GL renderer and checks the outcome by reading single
 * pixels back. A test fills the fixture's world and screen lists, sets the camera where the
 * default view will not do, passes both lists to Draw and then compares pixels with the colours it
 * put in. Pixel rows count from the top, as the screen rectangles do, while y in the world points
 * up. Lit surfaces are compared by hue because shading changes their brightness; flat screen
 * colours and the background are compared by value. Tests that need a font or multisampling skip
 * themselves where the renderer has none.
 */
#include "app/render/GlRenderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "tests/app/OffscreenPicture.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::MeshShape;

class GlRendererTest : public Testing::OffscreenPicture {
protected:
  // The whole picture as the target rectangle, so positions in the lists and in Pixel need no
  // offset.
  const App::PixelRect full{0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)};
  App::DrawList world;
  App::UiDrawList ui;

  void SetUp() override {
    OffscreenPicture::SetUp();
    // Looking straight along +z from the origin.
    world.Camera().position = Engine::Vector3::Zero();
    world.Camera().rotation = Engine::Quaternion::Identity();
    world.Camera().background = {0.1f, 0.2f, 0.3f, 1.0f};
  }
};

// Boxes of one shape share a batch however their places and depths differ, so eleven things take
// two draw calls.
TEST_F(GlRendererTest, DrawsEveryBatchInOneInstancedCallWhereTheCameraLooks) {
  const Engine::Color red{0.9f, 0.1f, 0.1f};
  const Engine::Color green{0.1f, 0.8f, 0.2f};
  // Ten red boxes in a column ahead and one green sphere to the right: two batches.
  for (int i = 0; i < 10; ++i) {
    // The column climbs from y = -1 at depth 10 to y = 0.8 at depth 19, so it stays near the
    // middle of the view.
    world.Add(MeshShape::Box, false, {0.0f, static_cast<float>(i) * 0.2f - 1.0f, 10.0f + static_cast<float>(i)},
              Engine::Quaternion::Euler(20.0f, 30.0f, 0.0f), Engine::Vector3::One(), red);
  }
  world.Add(MeshShape::Sphere, false, {3.0f, 0.0f, 10.0f}, Engine::Quaternion::Identity(), Engine::Vector3::One(),
            green);
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Draw(world, ui, Width, Height, full);

  EXPECT_EQ(renderer.DrawCalls(), 2);
  EXPECT_TRUE(SameHue(Pixel(Width / 2, Height / 2 + 10), red)) << "the boxes straight ahead";
  // x = 3 at 10 m with a 60 degree vertical view: right of the centre, by 3 / (10 tan 30) of half the height.
  const int sphereX = Width / 2 + static_cast<int>(3.0f / (10.0f * 0.57735f) * Height / 2.0f);
  // The offset comes to about 0.52 of half the height. A mirrored picture would have the sphere as
  // far to the left and show background here.
  EXPECT_TRUE(SameHue(Pixel(sphereX, Height / 2), green)) << "the sphere to the right, not mirrored";
  EXPECT_TRUE(Near(Pixel(5, 5), Bytes(world.Camera().background))) << "nothing in the corner";
  EXPECT_TRUE(Near(Pixel(Width / 2, 5), Bytes(world.Camera().background))) << "nothing behind the camera shows";
}

TEST_F(GlRendererTest, ShadesFacesByTheLightAndKeepsOpaqueThingsInDepthOrder) {
  const Engine::Color white = Engine::Color::White();
  const Engine::Color blue{0.1f, 0.2f, 0.9f};
  // A box turned so three faces show; a blue box behind it must not cover it.
  world.Add(MeshShape::Box, false, {0.0f, 0.0f, 6.0f}, Engine::Quaternion::Euler(30.0f, 45.0f, 0.0f),
            {2.0f, 2.0f, 2.0f}, white);
  // Added after the white box, so painting in list order without a depth test would put it on top.
  world.Add(MeshShape::Box, false, {0.0f, 0.0f, 12.0f}, Engine::Quaternion::Identity(), {10.0f, 10.0f, 1.0f}, blue);
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Draw(world, ui, Width, Height, full);

  // The samples sit around the centre, where the turned box has its nearest corner: one above it
  // on the top face, two below it to either side on the side faces.
  const auto top = Pixel(Width / 2, Height / 2 - 25);
  const auto left = Pixel(Width / 2 - 20, Height / 2 + 12);
  const auto right = Pixel(Width / 2 + 20, Height / 2 + 12);
  for (const auto& face : {top, left, right}) EXPECT_TRUE(SameHue(face, white)) << face[0] << " " << face[2];
  // One channel is enough to compare, since white stays grey at any brightness.
  EXPECT_FALSE(top[0] == left[0] && left[0] == right[0]) << "flat faces lit differently";
  EXPECT_GT(std::min({top[0], left[0], right[0]}), 100) << "the ambient keeps faces away from black";
  EXPECT_TRUE(SameHue(Pixel(10, Height / 2), blue)) << "the far box shows beside the near one";
}

TEST_F(GlRendererTest, SmoothsEdgesWhenTheContextIsMultisampled) {
  // Against black, a partly covered pixel lies strictly between 0 and the lit value, which is what
  // the count below looks for.
  world.Camera().background = Engine::Color::Black();
  // Tilted up to face the camera, then rolled by 30 degrees, so its edges cut across the pixel
  // rows instead of running along them.
  world.Add(Engine::MeshShape::Plane, false, {0.0f, 0.0f, 8.0f}, Engine::Quaternion::Euler(-90.0f, 0.0f, 30.0f),
            {0.4f, 1.0f, 0.4f}, Engine::Color::White());
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  // Without samples there is nothing to smooth with, so the test is skipped and does not fail.
  if (renderer.Samples() == 0) GTEST_SKIP() << "this GL offers no multisampling";
  renderer.Draw(world, ui, Width, Height, full);
  // Across the slanted edges some pixels are partly covered: neither black nor the lit surface.
  int blended = 0;
  const int lit = Pixel(Width / 2, Height / 2)[0];
  ASSERT_GT(lit, 100);
  for (int x = 0; x < Width; ++x) {
    const int value = Pixel(x, Height / 2 + 20)[0];
    // The margin of 10 at both ends keeps rounding in plain black or fully lit pixels from
    // counting as a blend. The row crosses a slanted edge on either side of the centre, hence at
    // least two.
    if (value > 10 && value < lit - 10) ++blended;
  }
  EXPECT_GE(blended, 2);
}

TEST_F(GlRendererTest, DrawsTheScreenUiOverTheWorld) {
  world.Add(MeshShape::Plane, false, {0.0f, -1.0f, 5.0f}, Engine::Quaternion::Identity(), {3.0f, 1.0f, 3.0f},
            {0.5f, 0.5f, 0.5f});
  const Engine::Color yellow{1.0f, 0.9f, 0.0f};
  // The radius is half the height, so both ends are half circles. Pixel (22, 202) is 28 left of
  // and 28 above the corner's centre at (50, 230), a distance of about 39.6 and so outside the
  // radius of 30. It must look like (18, 202), which is outside the rectangle altogether.
  ui.AddRect({20.0f, 200.0f, 140.0f, 60.0f}, yellow, 30.0f);
  ui.AddRect({20.0f, 20.0f, 60.0f, 60.0f}, {1.0f, 1.0f, 1.0f, 0.5f}, 0.0f);
  ui.AddText({0.0f, 100.0f, static_cast<float>(Width), 40.0f}, "Ravlin", 32.0f, Engine::Color::White(),
             Engine::TextAlignment::MiddleCenter);
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Draw(world, ui, Width, Height, full);

  EXPECT_TRUE(Near(Pixel(90, 230), Bytes(yellow))) << "inside the rounded rectangle";
  EXPECT_TRUE(Near(Pixel(22, 202), Pixel(18, 202))) << "its rounded corner is cut away";
  const auto background = Bytes(world.Camera().background);
  const auto half = Pixel(50, 50);
  // The background's red of 0.1 is about 26 in bytes, so an even mix with 255 gives about 140.
  EXPECT_NEAR(half[0], (background[0] + 255) / 2.0, 3) << "half-transparent white over the sky";
  ASSERT_TRUE(renderer.HasText());
  int bright = 0;
  for (int x = 0; x < Width; ++x) {
    // Row 120 is the middle of the text's rectangle, which spans 100 to 140, so it runs through
    // the centred letters.
    if (Pixel(x, 120)[0] > 200) ++bright;
  }
  EXPECT_GT(bright, 5) << "the text's strokes";
  EXPECT_LT(bright, Width / 2) << "text, not a filled bar";
}

TEST_F(GlRendererTest, AMaskedItemShowsOnlyInsideItsClip) {
  const Engine::Color red{1.0f, 0.0f, 0.0f};
  // The clip holds for the items added after it until it is set again; the nullopt below ends it
  // for the last rectangle.
  ui.SetClip(App::PixelRect{40.0f, 40.0f, 60.0f, 60.0f});
  ui.AddRect({0.0f, 0.0f, 160.0f, 160.0f}, red, 0.0f);
  ui.SetClip(std::nullopt);
  ui.AddRect({0.0f, 200.0f, 60.0f, 60.0f}, red, 0.0f);
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Draw(world, ui, Width, Height, full);

  const auto background = Bytes(world.Camera().background);
  EXPECT_TRUE(Near(Pixel(70, 70), Bytes(red))) << "inside the clip";
  // All four points lie within the red rectangle, which reaches to 160, but outside the clip's 40
  // to 100. Only the clip can keep the background showing there.
  for (const auto& [x, y] : {std::pair{20, 20}, {120, 70}, {70, 120}, {150, 150}}) {
    EXPECT_TRUE(Near(Pixel(x, y), background)) << "cut off at " << x << ", " << y;
  }
  EXPECT_TRUE(Near(Pixel(30, 230), Bytes(red))) << "an item after the mask is whole";
}

TEST_F(GlRendererTest, TextShrinksWithItsTextScaleAroundItsAlignment) {
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  // Returns the first and last bright column of the text's middle row. When nothing is lit it
  // returns Width and -1, a negative span that the checks below do not accept.
  auto litColumns = [&](float textScale) {
    // The list keeps its items between draws, so without this the second text would be drawn over
    // the first.
    ui.Clear();
    ui.AddText({0.0f, 100.0f, static_cast<float>(Width), 40.0f}, "WWWW", 32.0f, Engine::Color::White(),
               Engine::TextAlignment::MiddleCenter, textScale);
    renderer.Draw(world, ui, Width, Height, full);
    int first = Width;
    int last = -1;
    for (int x = 0; x < Width; ++x) {
      if (Pixel(x, 120)[0] > 200) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    return std::pair{first, last};
  };
  if (!renderer.HasText()) GTEST_SKIP() << "no font";
  const auto [fullFirst, fullLast] = litColumns(1.0f);
  const auto [halfFirst, halfLast] = litColumns(0.5f);
  ASSERT_GT(fullLast, fullFirst);
  EXPECT_NEAR(halfLast - halfFirst, (fullLast - fullFirst) / 2.0, 4);
  // First plus last is twice the text's centre, so a tolerance of 4 lets the centre move by 2
  // pixels.
  EXPECT_NEAR(halfFirst + halfLast, fullFirst + fullLast, 4) << "still centred";
}

TEST_F(GlRendererTest, AShrinkingTextFitsItsRectangleOnAsManyLinesAsItBreaks) {
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  if (!renderer.HasText()) GTEST_SKIP() << "no font";
  // A box 100 pixels wide in the middle; the text is far wider at its size.
  const App::PixelRect box{40.0f, 100.0f, 100.0f, 120.0f};
  // Draws the text alone and returns every bright pixel, so the shrunk and the plain drawing are
  // judged by the same measure.
  auto lit = [&](bool shrinkToFit) {
    ui.Clear();
    ui.AddText(box, "WWWWWWWW\nWW", 32.0f, Engine::Color::White(), Engine::TextAlignment::MiddleCenter, 1.0f,
               shrinkToFit);
    renderer.Draw(world, ui, Width, Height, full);
    std::vector<std::array<int, 2>> pixels;
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width; ++x) {
        if (Pixel(x, y)[0] > 200) pixels.push_back({x, y});
      }
    }
    return pixels;
  };
  // Looks at the width alone and allows a pixel of slack on each side: with the box from 40 to
  // 140, x below 39 or above 141 is outside.
  const auto outside = [&](const std::array<int, 2>& pixel) {
    const auto x = static_cast<float>(pixel[0]);
    return x < box.x - 1.0f || x > box.x + box.width + 1.0f;
  };
  // Shows first that the text overflows when it is not shrunk; otherwise the check on the fitted
  // text would prove nothing.
  const auto asItIs = lit(false);
  EXPECT_TRUE(std::any_of(asItIs.begin(), asItIs.end(), outside)) << "the text as it is runs past the box";
  const auto fitted = lit(true);
  ASSERT_FALSE(fitted.empty());
  EXPECT_FALSE(std::any_of(fitted.begin(), fitted.end(), outside));
  // Two lines: a row without text between the rows of the first and of the second.
  std::vector<bool> rows(Height, false);
  for (const auto& pixel : fitted) rows[static_cast<std::size_t>(pixel[1])] = true;
  const auto first = std::find(rows.begin(), rows.end(), true);
  // Goes from the first lit row to the first dark one after it, then looks for light again. With a
  // single line the last search runs to the end and the test fails.
  const auto gap = std::find(first, rows.end(), false);
  EXPECT_NE(std::find(gap, rows.end(), true), rows.end()) << "a second line below the first";
}

TEST_F(GlRendererTest, LabelsFaceTheCameraWhereverItTurns) {
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  // The camera turned right, the label ahead of it: the label must show in the middle, readable.
  world.Camera().rotation = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
  // With the camera turned 90 degrees to the right it looks along +x, so a label at x = 8 is
  // straight ahead. One that kept a fixed facing along z would be seen edge-on.
  world.AddLabel({"WWWW", {8.0f, 0.0f, 0.0f}, 1.5f, {1.0f, 1.0f, 0.0f}});
  renderer.Draw(world, ui, Width, Height, full);
  int lit = 0;
  for (int x = 0; x < Width; ++x) {
    const auto pixel = Pixel(x, Height / 2);
    // High red with low blue picks out the label's yellow, which neither white nor the bluish
    // background can pass for.
    if (pixel[0] > 200 && pixel[2] < 100) ++lit;
  }
  EXPECT_GT(lit, 5);
}

TEST_F(GlRendererTest, DrawsSpritesTintedAndNamesTheFilesItCannotUse) {
  Testing::TempDir folder;
  // A 2 x 2 sprite: red and green on top, blue and white below.
  const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  ASSERT_NE(stbi_write_png((folder.Path() / "Quarters.png").string().c_str(), 2, 2, 4, pixels, 8), 0);
  { std::ofstream(folder.Path() / "Broken.png") << "not an image"; }
  // The sprite folder is the temporary one, so the names below resolve to the two files just
  // written.
  App::GlRenderer renderer(RAVLIN_FONT_FILE, folder.Path());
  ui.AddRect({0.0f, 0.0f, 100.0f, 100.0f}, Engine::Color::White(), 0.0f, "Quarters");
  // The sprite is stretched to the rectangle and multiplied by its colour. Pixel (170, 10) falls
  // in the top right quarter, whose green of 255 times 0.5 gives 128.
  ui.AddRect({100.0f, 0.0f, 80.0f, 100.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, 0.0f, "Quarters");
  ui.AddRect({0.0f, 200.0f, 50.0f, 50.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, 0.0f, "Missing");
  ui.AddRect({60.0f, 200.0f, 50.0f, 50.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, 0.0f, "Broken");
  // The file this leads to does not exist either, but the name must be turned down for its form,
  // which the third problem's text shows.
  ui.AddRect({120.0f, 200.0f, 50.0f, 50.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, 0.0f, "../Quarters");
  renderer.Draw(world, ui, Width, Height, full);

  EXPECT_TRUE(Near(Pixel(10, 10), {255, 0, 0}, 8)) << "top left";
  EXPECT_TRUE(Near(Pixel(90, 90), {255, 255, 255}, 8)) << "bottom right";
  EXPECT_TRUE(Near(Pixel(170, 10), {0, 128, 0}, 8)) << "tinted grey";
  EXPECT_TRUE(Near(Pixel(25, 225), {255, 255, 0})) << "a sprite that cannot be used draws as its colour";
  const std::vector<std::string> problems = renderer.TakeProblems();
  // The problems come in the order the items were drawn, and the sprite that loads adds none.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("Missing.png"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("Broken.png"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("plain file name"), std::string::npos) << problems[2];
  // The same list is drawn again with its three unusable names still in it, so the empty answer
  // shows that the renderer remembers what it has reported.
  renderer.Draw(world, ui, Width, Height, full);
  EXPECT_TRUE(renderer.TakeProblems().empty()) << "each said once";
}

TEST_F(GlRendererTest, DrawsTheSkyAsAGradientByTheHeightOfEachViewDirectionBehindTheWorld) {
  const App::SkyGradient sky{{0.1f, 0.3f, 0.9f}, {0.9f, 0.6f, 0.2f}};
  // The expected sky for a mix t, from 0 at the bottom colour to 1 at the top one. A view
  // direction of height h, the sine of its angle, has t = (h + 1) / 2: level gives 0.5, 30 degrees
  // up 0.75, 30 down 0.25 and straight up 1.
  const auto at = [&](float t) { return Bytes(Engine::Color::LerpUnclamped(sky.bottom, sky.top, t)); };
  world.SetSky(sky);
  world.Add(MeshShape::Box, false, {0.0f, 0.0f, 10.0f}, Engine::Quaternion::Identity(), Engine::Vector3::One(),
            Engine::Color::White());
  App::GlRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Draw(world, ui, Width, Height, full);
  // Looking level with a 60 degree view: the top edge looks 30 degrees up (height 0.5), the bottom 30 down.
  EXPECT_TRUE(Near(Pixel(5, Height / 2), at(0.5f))) << "the horizon is the even mix";
  EXPECT_TRUE(Near(Pixel(Width / 2, 0), at(0.75f)));
  EXPECT_TRUE(Near(Pixel(Width / 2, Height - 1), at(0.25f)));
  EXPECT_TRUE(SameHue(Pixel(Width / 2, Height / 2), Engine::Color::White())) << "the world in front of the sky";

  world.Clear();
  // The sky is set again because the list has just been cleared; the box is gone too, so nothing
  // stands before the centre.
  world.SetSky(sky);
  // A negative pitch turns the view upwards, here from +z to straight up.
  world.Camera().rotation = Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
  renderer.Draw(world, ui, Width, Height, full);
  EXPECT_TRUE(Near(Pixel(Width / 2, Height / 2), at(1.0f))) << "straight up";
}

}  // namespace
