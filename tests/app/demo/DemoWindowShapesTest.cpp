// The demo drawn into windows of three shapes: the screen interface stays inside the portrait picture, with
// black bars beside it in a wider window, and a tap at the pixel where the button shows presses the button.
#include <SDL2/SDL.h>

#include "app/demo/DemoScene.h"
#include "app/platform/PortraitViewport.h"
#include "app/platform/SdlEventPump.h"
#include "app/render/FrameRenderer.h"
#include "engine/ui/ScreenRect.h"
#include "framework/core/FrameworkTypes.h"
#include "tests/app/OffscreenPicture.h"
#include "tests/support/TestWorld.h"

namespace {

// A window size in pixels, and the name that labels its test.
struct WindowShape {
  const char* name;
  int width;
  int height;
};

// PictureSize returns the test's parameter, so the offscreen picture takes the size of the window
// under test and its pixels can be read as window pixels.
class DemoWindowShapesTest : public Testing::OffscreenPicture, public testing::WithParamInterface<WindowShape> {
protected:
  std::array<int, 2> PictureSize() const override { return {GetParam().width, GetParam().height}; }

  /// A left-button press or release at a window pixel, handed to the world the way the window loop does.
  void Click(Engine::World& world, App::PixelRect viewport, bool down, int x, int y) {
    // The event goes through SDL's own queue, and Pump gets the viewport to turn the window pixel
    // into a place in the picture. Press and release each get a frame of their own, so the
    // interface sees the button held before it is let go.
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    // SDL_PushEvent returns 1 on success, 0 if the event was filtered and a negative number on
    // failure. A failed ASSERT here leaves only Click, not the calling test.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    const auto [width, height] = PictureSize();
    events.Pump(world, viewport, {static_cast<float>(width), static_cast<float>(height)}, 1.0f);
    world.Frame();
  }

  Testing::TempDir dataDir;
  App::SdlEventPump events;
};

TEST_P(DemoWindowShapesTest, TheScreenUiShowsInsideThePictureAndATapAtTheButtonsPixelPressesIt) {
  const auto [width, height] = PictureSize();
  const App::PixelRect viewport = App::PortraitViewport(width, height);
  Engine::World::Options options;
  options.logToConsole = false;
  options.dataDirectory = dataDir.Path();
  Engine::World world(std::move(options));
  Velkor::RegisterFrameworkTypes(world.Types());
  // The world's screen is the portrait viewport and not the whole window, so the interface is laid
  // out without regard to the bars.
  world.Screen().SetWindowSize(viewport.width, viewport.height);
  App::DemoScene demo;
  demo.Build(world);
  for (int frame = 0; frame < 3; ++frame) world.Frame();
  App::FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Render(world, width, height, viewport);

  // Places in the picture, moved into the window by the band's offset.
  const auto inWindow = [&](const Engine::ScreenRect& rect, float across, float down) {
    // Bounds are relative to the viewport with y from its top. With the viewport at x 600, a
    // rectangle at x 300 that is 100 wide and 0.12 across give pixel 912.
    const App::PixelRect bounds = App::PixelRect::Of(rect, viewport.height);
    return std::array<int, 2>{static_cast<int>(viewport.x + bounds.x + bounds.width * across),
                              static_cast<int>(viewport.y + bounds.y + bounds.height * down)};
  };
  // Samples close to the left edge, since a pixel in the middle could hit a letter of the label
  // instead of the button's colour.
  const auto [buttonX, buttonY] = inWindow(*demo.Screen().toastButton->Get<Engine::ScreenRect>(), 0.12f, 0.5f);
  EXPECT_TRUE(SameHue(Pixel(buttonX, buttonY), App::DemoScreen::ButtonColor))
      << "the button's left part at " << buttonX << ", " << buttonY;
  const auto [titleX, titleY] = inWindow(*demo.Screen().title->Get<Engine::ScreenRect>(), 0.05f, 0.5f);
  EXPECT_FALSE(Near(Pixel(titleX, titleY), Bytes(App::DemoScene::BackgroundColor)))
      << "the title's banner darkens the sky at " << titleX << ", " << titleY;
  // Below two pixels there is no bar worth sampling. Otherwise the middle of each bar is read:
  // with bars of 210 in a window 960 wide, that is x 105 and x 854.
  if (viewport.x >= 2.0f) {
    EXPECT_TRUE(Near(Pixel(static_cast<int>(viewport.x) / 2, height / 2), {0, 0, 0})) << "a bar on the left";
    EXPECT_TRUE(Near(Pixel(width - 1 - static_cast<int>(viewport.x) / 2, height / 2), {0, 0, 0}))
        << "a bar on the right";
  }

  // Taps the very pixel whose colour was checked above, so what is seen and what is pressed have
  // to agree.
  Click(world, viewport, true, buttonX, buttonY);
  Click(world, viewport, false, buttonX, buttonY);
  EXPECT_EQ(demo.Screen().toast->TimesShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DemoWindowShapesTest,
                         testing::Values(WindowShape{"Portrait", 540, 960}, WindowShape{"Square", 960, 960},
                                         WindowShape{"Landscape", 1920, 1080}),
                         [](const testing::TestParamInfo<WindowShape>& shape) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and each has to be unique within the suite.
                           return std::string(shape.param.name);
                         });

}  // namespace
