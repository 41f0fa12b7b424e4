/*
 * Runs the first-level hint on the shipped level and follows it from the tokens to the first paid
 * bridge step. The fixture ties the saved flag to the world's store, and a start helper then
 * brings up the loader, the panel and the hint. Tests change the player's place, the time scale,
 * the flag or the fall state, run some frames and read the hint's step, target and panel. The flag
 * must hold its value before the hint starts, because a payment made earlier keeps the hint from
 * showing.
 */
#include "game/level/FirstLevelHint.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/save/SaveDataBool.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/Level.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberPickup.h"
#include "tests/game/level/LevelLoaderRig.h"

namespace {

using Engine::Vector3;
using Ravlin::LevelSystem::FirstLevelHint;
using Step = FirstLevelHint::Step;

/// The shipped first level with its hint, a panel with its text, and the saved value of the first payment.
class FirstLevelHintTest : public Testing::LevelLoaderRig {
protected:
  void SetUp() override {
    LevelLoaderRig::SetUp();
    done.id = "FirstPayment";
    done.startValue = false;
    done.UseStore(world.World().Store());
    done.Setup();
  }

  // Brings up the whole scene and leaves the hint ready to be read. `loader` and `label` are set
  // here, so the helpers below work only after this call, and a second call points them at the new
  // objects.
  FirstLevelHint& StartHint(int levelNumber = 1) {
    loader = &StartLoader();
    Engine::SceneObject& panelObject = world.Create("Hint Panel");
    panelObject.AddComponent<Engine::ScreenRect>();
    // A child of the panel, which `PanelShows` counts on when it goes from the label up to its
    // parent.
    label = &world.Create("Label", &panelObject.GetTransform()).AddComponent<Engine::TextLabel>();
    Engine::SceneObject& object = world.Create("First Level Hint");
    // Inactive while the fields are filled in, so that the hint first runs with loader, flag,
    // panel and label in place.
    object.SetActive(false);
    auto& hint = object.AddComponent<FirstLevelHint>();
    hint.levelLoader = loader;
    hint.done = &done;
    hint.panel = panelObject;
    hint.label = label;
    hint.level = levelNumber;
    object.SetActive(true);
    world.Frames(2);
    return hint;
  }
  Ravlin::NumberSystem::CharacterNumberController& Player() { return *loader->PlayerCharacter(); }
  /// The nearest token the player may take now.
  const Ravlin::PickupSystem::NumberPickup* NearestOwnToken() {
    const Ravlin::PickupSystem::NumberPickup* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vector3 at = Player().GetTransform().Position();
    // Works out the expected target apart from the hint, on the first stage alone, so it holds
    // while the player is there. The result is null when no token there can be taken.
    for (const auto& token : loader->LoadedLevel()->stages[0]->PickupArea()->pickups) {
      if (!token->IsActive() || !token->CanPick(Player())) continue;
      const float distance = Vector3::Distance(token->GetTransform().Position(), at);
      // Strictly less, so of two tokens equally far away the earlier in the list wins.
      if (distance < best) {
        best = distance;
        nearest = token.Get();
      }
    }
    return nearest;
  }
  bool PanelShows() const { return label->Object().Parent()->ActiveSelf(); }
  // Sets the position outright, then runs a few frames so that contacts are noticed and the hint
  // catches up.
  void MovePlayer(Vector3 position) {
    Player().GetTransform().SetPosition(position);
    world.Frames(4);
  }

  Velkor::SaveSystem::SaveDataBool done;
  Ravlin::LevelSystem::LevelLoader* loader = nullptr;
  Engine::TextLabel* label = nullptr;
};

TEST_F(FirstLevelHintTest, PointsToTheNearestOwnTokenThenToTheBridgeAndEndsForGoodAtTheFirstPayment) {
  FirstLevelHint& hint = StartHint();
  ASSERT_EQ(hint.CurrentStep(), Step::Collect);
  EXPECT_TRUE(PanelShows());
  EXPECT_EQ(label->text, "Collect your colour");
  const Ravlin::PickupSystem::NumberPickup* token = NearestOwnToken();
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(hint.Target(), token->GetTransform().Position());

  // Far from every token, the arrow lies on the ground on the way to the nearest.
  MovePlayer({0.0f, 0.0f, 8.0f});
  token = NearestOwnToken();
  EXPECT_EQ(hint.Target(), token->GetTransform().Position());
  // The arrow is the hint's first child.
  const Engine::Transform& arrow = hint.GetTransform().GetChild(0);
  ASSERT_TRUE(arrow.Object().ActiveSelf());
  // The height is dropped before the comparison, as the arrow lies flat. A dot product above 0.99
  // of two unit vectors leaves about 8 degrees of error.
  const Vector3 way = token->GetTransform().Position() - Player().GetTransform().Position();
  EXPECT_GT(Vector3::Dot(arrow.Forward(), Vector3(way.x, 0.0f, way.z).Normalized()), 0.99f);
  EXPECT_NEAR(arrow.Position().y, 0.1f, 0.1f) << "on the floor";

  // Taking the token makes it inactive but does not destroy it, so the pointer can still be asked
  // afterwards.
  MovePlayer(token->GetTransform().Position());
  ASSERT_FALSE(token->IsActive()) << "taken";
  ASSERT_EQ(hint.CurrentStep(), Step::Pay);
  EXPECT_EQ(label->text, "Pay the steps with your number");
  const Ravlin::BridgeSystem::Bridge& bridge = *loader->LoadedLevel()->stages[0]->allBridges[0];
  EXPECT_EQ(hint.Target(), bridge.GetTransform().Position());
  // Collecting alone must not count as the payment.
  EXPECT_FALSE(done.CurrentValue());

  MovePlayer(bridge.allSteps[0]->GetTransform().Position());
  ASSERT_FALSE(bridge.allSteps[0]->IsLocked()) << "paid";
  EXPECT_TRUE(done.CurrentValue());
  // Reads the store itself, under the id from `SetUp` with its suffix and false as the fallback,
  // so a flag changed only in memory would fail.
  EXPECT_TRUE(world.World().Store().Load("FirstPaymentStoreDataKey", false)) << "saved at once";
  // The step Off would not prove the end, since a falling player gives it too; the inactive object
  // does.
  EXPECT_FALSE(hint.Object().ActiveSelf());
  EXPECT_FALSE(PanelShows());
  EXPECT_EQ(hint.CurrentStep(), Step::Off);
}

TEST_F(FirstLevelHintTest, ShowsNothingOnceThePlayerHasPaidOrOnAnotherLevel) {
  struct Case {
    const char* name;
    bool paidBefore;
    int level;
  };
  // One condition at a time: a payment with the right level, then no payment with a level that is
  // not the loaded one.
  for (const Case item : {Case{"paid before", true, 1}, Case{"another level", false, 2}}) {
    SCOPED_TRACE(item.name);
    // Set before the hint starts. It also takes the first case's true back to false, so that in
    // the second only the level can hide the hint.
    done.SetValue(item.paidBefore);
    FirstLevelHint& hint = StartHint(item.level);
    EXPECT_EQ(hint.CurrentStep(), Step::Off);
    EXPECT_FALSE(hint.Object().ActiveSelf());
    EXPECT_FALSE(PanelShows());
    // Hint and loader both go, and a frame passes, before the next case builds its own.
    world.World().Destroy(hint.Object());
    world.World().Destroy(loader->Object());
    world.Frames(1);
  }
}

TEST_F(FirstLevelHintTest, ItsTextMakesWayForThePauseMenuAndComesBackOnResume) {
  FirstLevelHint& hint = StartHint();
  ASSERT_TRUE(PanelShows());
  world.World().Time().SetTimeScale(0.0f);
  // The frame runs while game time stands still, so the hint has to notice the pause without any
  // time passing.
  world.Frames(1);
  EXPECT_FALSE(PanelShows());
  EXPECT_EQ(hint.CurrentStep(), Step::Collect) << "the hint itself goes on";
  world.World().Time().SetTimeScale(1.0f);
  world.Frames(1);
  EXPECT_TRUE(PanelShows());
}

TEST_F(FirstLevelHintTest, HidesWhileThePlayerFallsAndComesBackAfter) {
  FirstLevelHint& hint = StartHint();
  ASSERT_EQ(hint.CurrentStep(), Step::Collect);
  // Far longer than the test, so the fall ends by the call below and not by itself.
  Player().character->fallFor = 100.0f;
  Player().character->SetFall(true, true);
  world.Frames(1);
  EXPECT_EQ(hint.CurrentStep(), Step::Off);
  EXPECT_FALSE(PanelShows());
  Player().character->SetFall(false, true);
  world.Frames(1);
  EXPECT_EQ(hint.CurrentStep(), Step::Collect);
  EXPECT_TRUE(PanelShows());
}

}  // namespace
