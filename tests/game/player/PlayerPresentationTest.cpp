// The pieces around the player's steering: the joystick arrow, the number label and world panels.

#include <gtest/gtest.h>

#include "engine/ui/ScreenGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/core/WorldCanvas.h"
#include "game/player/JoystickRotator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerNumber.h"
#include "game/player/PlayerWorldCanvas.h"
#include "tests/game/LevelFixture.h"

namespace {

using Engine::Vector3;

using PlayerPresentationTest = Testing::LevelFixture;

TEST_F(PlayerPresentationTest, TheArrowFadesWithTheDeflectionAndKeepsItsLastDirection) {
  Engine::SceneObject& arrow = world.Create("Arrow");
  auto& group = arrow.AddComponent<Engine::ScreenGroup>();
  group.alpha = 0.0f;
  auto& rotator = arrow.AddComponent<Ravlin::Player::JoystickRotator>();
  rotator.joystick = joystick;
  rotator.anchor = arrow;
  rotator.canvasGroup = group;
  HoldStick({0.0f, 0.5f});
  world.Frames(30);
  EXPECT_GT(group.alpha, 0.99f);
  // The arrow turns in the plane of the screen: the stick's x and y become the x and y of its
  // forward direction, so a stick held up points it along +y.
  const Vector3 pointing = arrow.GetTransform().Forward();
  EXPECT_NEAR(pointing.y, 1.0f, 1e-4f);

  // A deflection of 0.05 is too small to keep the arrow visible but still large enough to turn it,
  // so it fades out while swinging round to +x.
  HoldStick({0.05f, 0.0f});
  world.Frames(30);
  EXPECT_LT(group.alpha, 0.01f);
  EXPECT_NEAR(arrow.GetTransform().Forward().x, 1.0f, 1e-4f);  // still turned above 0.01
  HoldStick({0.005f, 0.0f});
  world.Frames(2);
  EXPECT_NEAR(arrow.GetTransform().Forward().x, 1.0f, 1e-4f);
}

TEST_F(PlayerPresentationTest, TheLabelFadesOnlyOnAChange) {
  Ravlin::BuiltCharacter player = AddPlayer();
  Engine::SceneObject& panel = world.Create("Label", &player.object->GetTransform());
  auto& group = panel.AddComponent<Engine::ScreenGroup>();
  auto& canvas = panel.AddComponent<Ravlin::Player::PlayerWorldCanvas>();
  canvas.canvasGroup = group;
  world.Seconds(0.5);  // the player's creation punches end
  canvas.SetActive(true);
  // Activating a canvas that is already active must start no tween. The count covers the whole
  // world, which is why the punches have to be over first.
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
  canvas.SetActive(false);
  // The call itself leaves alpha at 1; the fade advances only as time passes. It is partway after
  // 0.1 seconds and has ended by 0.3.
  EXPECT_EQ(group.alpha, 1.0f);
  world.Seconds(0.1);
  EXPECT_GT(group.alpha, 0.0f);
  EXPECT_LT(group.alpha, 1.0f);
  world.Seconds(0.2);
  EXPECT_EQ(group.alpha, 0.0f);
  // The label turns to read as the camera sees it.
  const Vector3 view = (player.object->GetTransform().Position() - camera->GetTransform().Position()).Normalized();
  EXPECT_LT((panel.GetTransform().Forward() - view).Magnitude(), 1e-4f);
}

TEST_F(PlayerPresentationTest, AWorldPanelTiltsAwayFromTheCameraAboutTheWorldXAxis) {
  Engine::SceneObject& panel = world.Create("Panel");
  panel.GetTransform().SetPosition({5.0f, 0.0f, 10.0f});
  panel.AddComponent<Ravlin::Core::WorldCanvas>();
  world.Frames(1);
  // The camera is 8 above and 20 behind the panel, 5 to the side: the panel faces along (0, -8, 20).
  const Vector3 away = Vector3(0.0f, -8.0f, 20.0f).Normalized();
  // The 5 units to the side are left out: x stays 0, so the panel tilts but does not turn sideways
  // towards the camera.
  EXPECT_LT((panel.GetTransform().Forward() - away).Magnitude(), 1e-4f);
}

TEST_F(PlayerPresentationTest, AStandingPlayerCanTurnToTheCamera) {
  Ravlin::BuiltCharacter built = AddPlayer({0.0f, 0.0f, 5.0f});
  auto& player = dynamic_cast<Ravlin::Player::PlayerController&>(*built.motor);
  player.lookAtCameraWhenStop = true;
  // Started directly and not through the stick, because a deflection would make the player walk,
  // and this turn is for one who stands still.
  game->StartGame();
  world.Frames(120);
  // The camera is at z = -10, 15 behind the player at z = 5. Its height of 8 is left out, so the
  // player turns about the vertical axis without leaning.
  const Vector3 toCamera = Vector3(0.0f, 0.0f, -15.0f).Normalized();
  EXPECT_LT((player.GetTransform().Forward() - toCamera).Magnitude(), 1e-3f);
  EXPECT_NEAR(player.GetTransform().Position().z, 5.0f, 1e-3f);
}

}  // namespace
