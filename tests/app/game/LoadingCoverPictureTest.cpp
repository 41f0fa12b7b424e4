// The loading cover of the shipped game, drawn halfway through a restart in the smallest window (270 x 480): the
// game's title, a bar filled as far as the load has come and the percentage, at sizes that can be read there.
#include "app/render/FrameRenderer.h"
#include "app/render/SceneReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/FrameworkDesign.h"
#include "framework/scene/SceneLoader.h"
#include "tests/app/OffscreenPicture.h"
#include "tests/app/game/GameFixture.h"

namespace {

class LoadingCoverPictureTest : public Testing::OffscreenPicture {
protected:
  static constexpr int Width = 270;
  static constexpr int Height = 480;
  std::array<int, 2> PictureSize() const override { return {Width, Height}; }

  /// The last text drawn on the screen (the top-most) that holds `part`, or null.
  static const App::UiItem* TextWith(const App::UiDrawList& ui, const std::string& part) {
    const App::UiItem* found = nullptr;
    for (const App::UiItem& item : ui.Items()) {
      if (item.kind == App::UiItem::Kind::Text && item.text.find(part) != std::string::npos) found = &item;
    }
    return found;
  }
  std::array<int, 3> PixelIn(const Engine::ScreenRect& rect, float across) const {
    const App::PixelRect pixels = App::PixelRect::Of(rect, static_cast<float>(Height));
    return Pixel(static_cast<int>(pixels.x + pixels.width * across), static_cast<int>(pixels.y + pixels.height / 2));
  }
};

TEST_F(LoadingCoverPictureTest, HalfwayThroughARestartTheCoverShowsTheTitleTheBarAndThePercentage) {
  Testing::GameFixture game(Testing::GameFixture::Options::Screen(Width, Height));
  game.Build();
  game.test->Frames(3);
  Velkor::GameLoopSystem::GameManager::Instance()->RestartGame();
  game.test->Seconds(0.3 + 0.25);  // the cover's fade, then half the minimum time of the progress
  App::FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Render(game.World(), Width, Height, {0.0f, 0.0f, Width, Height});
  App::DrawList draw;
  App::UiDrawList ui;
  App::SceneReader::Read(game.World(), draw, ui);

  const App::UiItem* title = TextWith(ui, "Ravlin");
  const App::UiItem* percent = TextWith(ui, "%");
  ASSERT_NE(title, nullptr) << "the game's title";
  ASSERT_NE(percent, nullptr);
  const int shown = std::stoi(percent->text);
  EXPECT_GT(shown, 20);
  EXPECT_LT(shown, 80);
  // Readable: glyphs of at least 20 and 14 pixels in a window of 480.
  EXPECT_GE(title->fontPixels * title->textScale, 20.0f);
  EXPECT_GE(percent->fontPixels * percent->textScale, 14.0f);

  const Engine::Slider& bar = *Velkor::SceneLoaderSystem::SceneLoader::Instance()->loadingSlider;
  const Engine::ScreenRect& track = *bar.Get<Engine::ScreenRect>();
  const Engine::Color fill = bar.fillRect->Get<Engine::Image>()->color;
  EXPECT_TRUE(Near(PixelIn(track, 0.1f), Bytes(fill))) << "filled from the left";
  EXPECT_FALSE(Near(PixelIn(track, 0.95f), Bytes(fill), 40)) << "not yet to the right";
  const Engine::Color cover = game.World().Assets().Load<Velkor::FrameworkDesign>("Framework")->coverColor;
  EXPECT_TRUE(Near(Pixel(4, 4), Bytes(cover), 6)) << "the cover over the whole game";
}

}  // namespace
