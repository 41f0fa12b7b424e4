/*
 * Drives a player through the joystick and checks how a deflection becomes movement: a small one
 * is ignored, the first real one starts the match, and the direction follows the camera. SetUp
 * builds the player and lets ten frames pass before each test; Walk holds the stick and measures
 * the distance covered. The last test leaves the stick alone and checks that the number label
 * follows the player's number.
 */
#include "game/player/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/TextLabel.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerNumber.h"
#include "game/player/PlayerWorldCanvas.h"
#include "tests/game/LevelFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Velkor::GameLoopSystem::GameLoopState;

class PlayerControlTest : public Testing::LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    built = AddPlayer();
    player = dynamic_cast<Ravlin::Player::PlayerController*>(built.motor);
    inputs = player->Get<Ravlin::Player::PlayerInputs>();
    world.Frames(10);
  }
  /// Holds the stick for `frames` frames; returns how far the player walked on the ground.
  float Walk(Vector2 deflection, int frames) {
    HoldStick(deflection);
    const Vector3 start = player->GetTransform().Position();
    world.Frames(frames);
    const Vector3 moved = player->GetTransform().Position() - start;
    // Height is dropped, so falling or settling does not count as walking. The result is the
    // straight distance from start to end, not the length of the path.
    return Vector3(moved.x, 0.0f, moved.z).Magnitude();
  }

  Ravlin::BuiltCharacter built;
  Ravlin::Player::PlayerController* player = nullptr;
  Ravlin::Player::PlayerInputs* inputs = nullptr;
};

TEST_F(PlayerControlTest, ASmallDeflectionNeitherStartsNorMoves) {
  const Engine::Quaternion facing = player->GetTransform().Rotation();
  EXPECT_EQ(Walk({0.09f, 0.0f}, 10), 0.0f);
  EXPECT_EQ(State(), GameLoopState::PreGame);
  EXPECT_EQ(player->GetTransform().Rotation(), facing);
}

TEST_F(PlayerControlTest, TheFirstDeflectionStartsTheMatchOnceAndWalkingIsProportional) {
  Walk({0.0f, 0.5f}, 1);
  EXPECT_EQ(State(), GameLoopState::InGame);
  EXPECT_TRUE(player->IsGameOn());
  world.Frames(5);
  // Deflection 0.5 at moveSpeed 10: 5 units per second.
  EXPECT_NEAR(Walk({0.0f, 0.5f}, 30), 2.5f, 0.05f);
  // Walk leaves the stick held, so it is released here to make the next push a new deflection. The
  // log is cleared in between, so only that push could leave the message looked for.
  ReleaseStick();
  world.Frames(2);
  world.LogLines().Clear();
  Walk({1.0f, 0.0f}, 3);
  EXPECT_FALSE(world.LogLines().Contains("Can't Start Game"));
}

TEST_F(PlayerControlTest, DiagonalsAreNoFasterAndDirectionsFollowTheCamera) {
  HoldStick({1.0f, 1.0f});
  world.Frames(2);
  // The deflection {1, 1} has a length of about 1.41; both vectors must be cut back to length 1.
  EXPECT_NEAR(inputs->RawInputs().Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(inputs->InputsBasedOnCamera().Magnitude(), 1.0f, 1e-5f);

  // The camera turned to look along +x: pushing the stick up walks along +x.
  camera->GetTransform().SetLocalEulerAngles({30.0f, 90.0f, 0.0f});
  HoldStick({0.0f, 1.0f});
  world.Frames(2);
  const Vector3 direction = inputs->InputsBasedOnCamera();
  EXPECT_NEAR(direction.x, 1.0f, 1e-4f);
  EXPECT_NEAR(direction.z, 0.0f, 1e-4f);
  EXPECT_EQ(direction.y, 0.0f);

  // Looking straight down, only the camera's right direction counts.
  camera->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  // The stick is still held up, but the camera's forward now has no horizontal part, so no
  // direction is left to walk in.
  world.Frames(1);
  EXPECT_NEAR(inputs->InputsBasedOnCamera().Magnitude(), 0.0f, 1e-3f);
  HoldStick({1.0f, 0.0f});
  world.Frames(1);
  EXPECT_NEAR(inputs->InputsBasedOnCamera().x, 1.0f, 1e-4f);
}

TEST_F(PlayerControlTest, TheLabelShowsTheNumberAndFollowsItAfterAReenable) {
  Engine::SceneObject& panel = world.Create("Label", &player->GetTransform());
  // Kept inactive until numberText is set, so the canvas is first enabled with its label in place.
  panel.SetActive(false);
  auto& label = panel.AddComponent<Engine::TextLabel>();
  auto& canvas = panel.AddComponent<Ravlin::Player::PlayerWorldCanvas>();
  canvas.numberText = label;
  panel.SetActive(true);
  EXPECT_EQ(label.text, "1$");
  built.number->AddNumber(11);
  EXPECT_EQ(label.text, "12$");

  panel.SetActive(false);
  // Changed while the panel is off, so the "0$" below has to come from enabling it again.
  built.number->SetCurrentNumber(0);
  panel.SetActive(true);
  EXPECT_EQ(label.text, "0$");
  built.number->AddNumber(7);
  EXPECT_EQ(label.text, "7$");
}

}  // namespace
