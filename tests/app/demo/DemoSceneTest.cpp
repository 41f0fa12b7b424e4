#include "app/demo/DemoScene.h"

#include <fstream>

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
  Testing::TempDir dataDir;

  std::unique_ptr<Engine::World> MakeWorld() {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dataDir.Path();
    auto world = std::make_unique<Engine::World>(std::move(options));
    Velkor::RegisterFrameworkTypes(world->Types());
    world->Screen().SetWindowSize(Width, Height);
    return world;
  }
};

TEST_F(DemoSceneTest, APictureShowsTheFloorTheCapsuleAndTheSky) {
  auto world = MakeWorld();
  App::DemoScene demo;
  demo.Build(*world);
  for (int frame = 0; frame < 5; ++frame) world->Frame();
  App::FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Render(*world, Width, Height, {0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)});

  EXPECT_TRUE(SameHue(Pixel(Width / 2 - 30, Height * 3 / 4), App::DemoScene::FloorColor)) << "floor below the centre";
  EXPECT_TRUE(Near(Pixel(Width / 2, 3), Bytes(App::DemoScene::BackgroundColor))) << "sky at the top";

  // Where the capsule's middle shows, as the camera sees it.
  App::DrawList draw;
  App::UiDrawList ui;
  App::SceneReader::Read(*world, draw, ui);
  Engine::SceneObject* player = world->ActiveScene()->FindRoot("Player");
  ASSERT_NE(player, nullptr);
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
  for (int x = static_cast<int>(title->rect.x); x < static_cast<int>(title->rect.x + title->rect.width); ++x) {
    if (!Near(Pixel(x, static_cast<int>(title->rect.y + title->rect.height / 2)),
              Bytes(App::DemoScene::BackgroundColor))) {
      ++drawnOver;
    }
  }
  EXPECT_GT(drawnOver, static_cast<int>(title->rect.width * 0.9f));
}

TEST_F(DemoSceneTest, TheSceneFileGivesTheObjectsTheDemoBuiltInCode) {
  auto world = MakeWorld();
  App::RegisterDemoTypes(world->Types());
  Engine::LogCapture& log = world->Log().Capture();
  Engine::Scene& fromFile = world->CreateScene("From file");
  ASSERT_TRUE(world->SceneFiles().BuildScene(App::DemoScene::SceneName, fromFile));
  Engine::Scene& byHand = world->CreateScene("By hand");
  world->SetActiveScene(byHand);
  Testing::BuildDemoByHand(*world);
  const Engine::SceneWriter writer(world->Types(), world->Log());
  const std::string written = writer.Write(fromFile);
  EXPECT_EQ(written, writer.Write(byHand));
  EXPECT_NE(written.find("\"button\": \"../Toast Button\""), std::string::npos);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

TEST_F(DemoSceneTest, CountsItsRunsInTheSaveStoreAndSurvivesADamagedSaveFile) {
  {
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
  Engine::World::Options options;
  options.dataDirectory = dataDir.Path();
  options.logToConsole = false;
  Engine::World world(std::move(options));
  Velkor::RegisterFrameworkTypes(world.Types());
  Engine::LogCapture& log = world.Log().Capture();
  App::DemoScene afterDamage;
  afterDamage.Build(world);
  EXPECT_EQ(afterDamage.RunNumber(), 1) << "starts again from defaults";
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "save.db")) << "the store says what it moved aside";
  world.Frame();
}

}  // namespace
