/*
 * Builds the demo in real worlds and checks what comes out: drawn pixels, the objects read from
 * the scene file, the sky's cycle and the run counter in the save store. The picture tests run
 * frames, render offscreen, then read the same world into draw lists of their own, from which they
 * work out where things should show and in what colour. The scene test compares the file's scene
 * with a hand-built one as written text. The save test opens several worlds one after another on
 * one data folder, which is what carries the count from run to run.
 */
#include "app/demo/DemoScene.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "animation/AnimationTypes.h"
#include "app/demo/DemoTypes.h"
#include "app/render/FrameRenderer.h"
#include "app/render/SceneReader.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneWriter.h"
#include "framework/core/FrameworkTypes.h"
#include "tests/app/OffscreenPicture.h"
#include "tests/app/demo/HandBuiltDemo.h"
#include "tests/support/TestWorld.h"

namespace {

class DemoSceneTest : public Testing::OffscreenPicture {
protected:
  // Belongs to the fixture, so it outlives the worlds made inside a test, and worlds made one
  // after another find the same save file.
  Testing::TempDir dataDir;

  // The framework's types are registered before the caller builds anything, and the screen gets
  // the picture's size so that layout and pixels agree.
  std::unique_ptr<Engine::World> MakeWorld() {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dataDir.Path();
    auto world = std::make_unique<Engine::World>(std::move(options));
    Velkor::RegisterFrameworkTypes(world->Types());
    world->Screen().SetWindowSize(Width, Height);
    return world;
  }

  /// The colour `sky` has where the pixel row `y` looks, as the camera of `draw` sees it.
  static std::array<int, 3> SkyAt(const App::DrawList& draw, const Engine::Material& sky, int y) {
    const App::CameraView& camera = draw.Camera();
    // Half the height of the view plane at distance 1. The field of view is in degrees, hence the
    // factor pi / 180; 60 degrees gives tan 30, about 0.577.
    const float halfHeight = std::tan(camera.verticalFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    // Takes the middle of the pixel row and maps the top of the picture to 1 and the bottom to -1.
    // In a picture 100 high, row 3 gives 1 - 2 * 3.5 / 100 = 0.93.
    const float clipY = 1.0f - 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(Height);
    const Engine::Vector3 direction = (camera.rotation * Engine::Vector3{0.0f, clipY * halfHeight, 1.0f}).Normalized();
    // The direction's height runs from -1 to 1 and is moved to 0 to 1 for the blend: straight down
    // is the bottom colour, level an even mix, straight up the top colour.
    return Bytes(Engine::Color::LerpUnclamped(sky.GetColor(Engine::Material::SkyBottomColor),
                                              sky.GetColor(Engine::Material::SkyTopColor), direction.y * 0.5f + 0.5f));
  }
};

TEST_F(DemoSceneTest, APictureShowsTheFloorTheCapsuleAndTheSky) {
  auto world = MakeWorld();
  App::DemoScene demo;
  demo.Build(*world);
  for (int frame = 0; frame < 5; ++frame) world->Frame();
  App::FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Render(*world, Width, Height, {0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)});

  // Where the capsule's middle shows, and the sky's colours, as the camera sees them.
  App::DrawList draw;
  App::UiDrawList ui;
  App::SceneReader::Read(*world, draw, ui);
  ASSERT_NE(demo.Sky(), nullptr);
  const Engine::Material& day = *demo.Sky()->materials[0];
  EXPECT_TRUE(SameHue(Pixel(Width / 2 - 30, Height * 3 / 4), App::DemoScene::FloorColor)) << "floor below the centre";
  EXPECT_TRUE(Near(Pixel(Width / 2, 3), SkyAt(draw, day, 3))) << "the day's sky at the top";

  Engine::SceneObject* player = world->ActiveScene()->FindRoot("Player");
  ASSERT_NE(player, nullptr);
  // The expected pixel is projected from the object's present position, so the check follows the
  // capsule if the camera or the start position changes.
  const Engine::Vector2 at = draw.Camera().ToScreen(player->GetTransform().Position(), Width, Height);
  EXPECT_TRUE(SameHue(Pixel(static_cast<int>(at.x), static_cast<int>(at.y)), App::DemoScene::PlayerColor))
      << "capsule at " << at.x << ", " << at.y;

  // The title's rectangle, found among the screen items: drawn over, so not the sky.
  const App::UiItem* title = nullptr;
  for (const App::UiItem& item : ui.Items()) {
    if (item.kind == App::UiItem::Kind::Text && item.text == demo.Screen().title->text) title = &item;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_LT(title->rect.y, Height / 4.0f) << "near the top";
  int drawnOver = 0;
  // Walks the middle row of the title from left to right and counts the pixels that are not sky. A
  // title 400 wide needs more than 360 of them, so its backing has to be drawn and not just the
  // letters.
  for (int x = static_cast<int>(title->rect.x); x < static_cast<int>(title->rect.x + title->rect.width); ++x) {
    const int row = static_cast<int>(title->rect.y + title->rect.height / 2);
    if (!Near(Pixel(x, row), SkyAt(draw, day, row))) {
      ++drawnOver;
    }
  }
  EXPECT_GT(drawnOver, static_cast<int>(title->rect.width * 0.9f));
}

TEST_F(DemoSceneTest, TheSceneFileGivesTheObjectsTheDemoBuiltInCode) {
  auto world = MakeWorld();
  // DemoScene::Build is not used here, so the test registers the animation and demo types itself
  // before the file is read.
  Lumora::RegisterAnimationTypes(world->Types());
  App::RegisterDemoTypes(world->Types());
  Engine::LogCapture& log = world->Log().Capture();
  Engine::Scene& fromFile = world->CreateScene("From file");
  ASSERT_TRUE(world->SceneFiles().BuildScene(App::DemoScene::SceneName, fromFile));
  Engine::Scene& byHand = world->CreateScene("By hand");
  // BuildDemoByHand fills the active scene, so the switch has to come before the call; otherwise
  // its objects would land in another scene.
  world->SetActiveScene(byHand);
  Testing::BuildDemoByHand(*world);
  const Engine::SceneWriter writer(world->Types(), world->Log());
  const std::string written = writer.Write(fromFile);
  EXPECT_EQ(written, writer.Write(byHand));
  // Equal texts alone would also result if both left a reference out. These two checks make sure
  // that a link between objects and a link to an asset are really written.
  EXPECT_NE(written.find("\"button\": \"../Toast Button\""), std::string::npos);
  EXPECT_NE(written.find("\"sky\": \"Demo Day Sky\""), std::string::npos);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

TEST_F(DemoSceneTest, TheSkyTurnsToDuskAndNightAndBackToDay) {
  auto world = MakeWorld();
  App::DemoScene demo;
  demo.Build(*world);
  App::FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  App::DrawList draw;
  App::UiDrawList ui;
  double switches = 0.0;
  ASSERT_NE(demo.Sky(), nullptr);
  // Starts at 1 because the day sky, index 0, shows first; the final 0 proves that the cycle wraps
  // round. With a delay of 8 s the checks fall just after 8.5, 16.5 and 24.5 s of game time.
  for (const std::size_t sky : {1u, 2u, 0u}) {
    SCOPED_TRACE(sky);
    // Half a second past each switch.
    switches += demo.Sky()->delay;
    while (world->Time().GameTime() < switches + 0.5) world->Frame();
    renderer.Render(*world, Width, Height, {0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)});
    App::SceneReader::Read(*world, draw, ui);
    EXPECT_TRUE(Near(Pixel(Width / 2, 3), SkyAt(draw, *demo.Sky()->materials[sky], 3)));
  }
}

TEST_F(DemoSceneTest, CountsItsRunsInTheSaveStoreAndSurvivesADamagedSaveFile) {
  {
    // The inner scope destroys this world before the next one opens the same folder, so the second
    // run reads what the first left behind.
    auto world = MakeWorld();
    App::DemoScene first;
    first.Build(*world);
    EXPECT_EQ(first.RunNumber(), 1);
  }
  {
    auto world = MakeWorld();
    App::DemoScene second;
    second.Build(*world);
    EXPECT_EQ(second.RunNumber(), 2);
  }
  { std::ofstream(dataDir.Path() / "save.db", std::ios::trunc | std::ios::binary) << "not a save file at all"; }
  // This world is made only after the save file has been overwritten, so it meets the damage when
  // it opens its store.
  Engine::World::Options options;
  options.dataDirectory = dataDir.Path();
  options.logToConsole = false;
  Engine::World world(std::move(options));
  Velkor::RegisterFrameworkTypes(world.Types());
  Engine::LogCapture& log = world.Log().Capture();
  App::DemoScene afterDamage;
  afterDamage.Build(world);
  // With the earlier count intact this would be 3.
  EXPECT_EQ(afterDamage.RunNumber(), 1) << "starts again from defaults";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "save.db")) << "the store says what it moved aside";
  world.Frame();
}

}  // namespace
