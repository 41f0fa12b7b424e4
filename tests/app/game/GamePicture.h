#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/PortraitViewport.h"
#include "app/render/FrameRenderer.h"
#include "app/render/Screenshot.h"
#include "app/run/MatchSession.h"
#include "game/player/PlayerBot.h"
#include "tests/app/OffscreenPicture.h"
#include "tests/app/game/GameFixture.h"

namespace Testing {

/// The teams' colours as the game's materials give them: the player's, the first rival's and the second's.
constexpr Engine::Color PlayerColor{1.0f, 0.72f, 0.1f};
constexpr Engine::Color RivalColor{0.9f, 0.26f, 0.24f};
constexpr Engine::Color SecondRivalColor{0.3f, 0.78f, 0.35f};

/// A window size the game is drawn in.
struct WindowShape {
  const char* name;
  int width;
  int height;
};

/// Portrait, square and landscape windows, for `INSTANTIATE_TEST_SUITE_P(Shapes, Suite, WindowShapes(),
/// WindowShapeName)`.
inline auto WindowShapes() {
  return testing::Values(WindowShape{"Portrait", 540, 960}, WindowShape{"Square", 800, 800},
                         WindowShape{"Landscape", 960, 540});
}
inline std::string WindowShapeName(const testing::TestParamInfo<WindowShape>& shape) { return shape.param.name; }

/// The shipped game built in a window of the test's shape, three frames in, with a renderer to draw it offscreen.
class GamePicture : public OffscreenPicture, public testing::WithParamInterface<WindowShape> {
protected:
  std::array<int, 2> PictureSize() const override { return {GetParam().width, GetParam().height}; }
  /// The settings' debug mode the game is built with.
  virtual bool DebugMode() const { return false; }

  void SetUp() override {
    OffscreenPicture::SetUp();
    if (IsSkipped()) return;
    const auto [width, height] = PictureSize();
    viewport = App::PortraitViewport(width, height);
    GameFixture::Options options = GameFixture::Options::Screen(viewport.width, viewport.height);
    options.debugMode = DebugMode();
    game = std::make_unique<GameFixture>(options);
    game->Build();
    game->test->Frames(3);
    renderer.emplace(RAVLIN_FONT_FILE, "content/sprites");
  }

  /// The player bot plays the level until the player has won, within a minute of game time, and the end menu has
  /// come in, as long as a headless match goes on after its decision.
  void PlayToTheWin() {
    Ravlin::Player::PlayerBot bot(1);
    for (int frame = 0; frame < 60 * 60 && game->State() != Velkor::GameLoopSystem::GameLoopState::Win; ++frame) {
      bot.Drive(game->World());
      game->World().Frame();
    }
    ASSERT_EQ(game->State(), Velkor::GameLoopSystem::GameLoopState::Win);
    game->test->Seconds(App::MatchSession::AfterDecision);
  }

  /// Draws the frame into the picture.
  void Render() {
    const auto [width, height] = PictureSize();
    renderer->Render(game->World(), width, height, viewport);
  }

  /// Where the last frame showed `label`, one of the labels of `draw` read from the scene of that frame; none when
  /// it left the label out.
  std::optional<App::PixelRect> ShownAt(const App::DrawList& draw, const App::WorldLabel& label) const {
    const auto index = static_cast<std::size_t>(&label - draw.Labels().data());
    for (const App::ShownLabel& shown : renderer->ShownLabels()) {
      if (shown.label == index) return shown.rect;
    }
    return std::nullopt;
  }
  static bool Meet(const App::PixelRect& a, const App::PixelRect& b) {
    const App::PixelRect common = App::PixelRect::Overlap(a, b);
    return common.width > 0.0f && common.height > 0.0f;
  }

  /// With the environment's RAVLIN_KEEP_PICTURES naming a folder, writes the picture drawn last there, named after
  /// the test, its shape and `moment`, for a person to look at; nothing otherwise.
  void Keep(const std::string& moment) const {
    const char* folder = std::getenv("RAVLIN_KEEP_PICTURES");
    if (folder == nullptr || *folder == '\0') return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + moment + ".png";
    for (char& c : name) c = c == '/' ? '-' : c;
    const std::string problem = App::WriteScreenshot(std::filesystem::path(folder) / name, viewport, PictureSize()[1]);
    EXPECT_TRUE(problem.empty()) << problem;
  }

  /// The game's picture inside the window, between its bars.
  App::PixelRect viewport;
  std::unique_ptr<GameFixture> game;
  std::optional<App::FrameRenderer> renderer;
};

}  // namespace Testing
