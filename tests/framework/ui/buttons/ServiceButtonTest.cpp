/*
 * Exercises the action buttons that call on framework services: reset, notifications, wallets,
 * score and questions. The first fixture builds the whole framework root into a scene and taps
 * through the pointer, so scene reloads and popups run as they do in the game. The second starts
 * only the wallet, score and popup modules and clicks the engine button directly. A last test runs
 * without those modules and expects an error line for each function tried.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "framework/save/SaveDataBool.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/buttons/ActionButton.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/ui/PopupRig.h"

namespace {

using Velkor::UI::Core::ActionButton;
using Velkor::UI::Core::ActionButtonFunction;

/// The game's framework root, which carries the toast and the question popup, and a scene with one service button.
class ServiceButtonTest : public ::testing::Test {
protected:
  // The design is filled in before the scene is loaded, because the scene's build callback reads
  // it. The short run afterwards lets the scene start before the button is looked up.
  void Load(ActionButtonFunction function) {
    design.settings = &settings;
    for (auto* saved : {&music, &sound, &haptics})
      saved->id = saved == &music ? "Music" : saved == &sound ? "Sfx" : "Vib";
    design.musicSettings = &music;
    design.soundSettings = &sound;
    design.hapticSettings = &haptics;
    design.saveData = {&music, &sound, &haptics};
    // This callback runs again when the scene is reloaded, after `Load` has returned, so
    // `function` is captured by value. Each run creates a new "Service" object.
    world.World().SceneManager().AddScene("Game", [this, function](Engine::Scene& scene) {
      Velkor::FrameworkRoot::Build(scene, design);
      Engine::SceneObject& object = scene.CreateObject("Service");
      object.AddComponent<Engine::ScreenRect>().size = {300.0f, 120.0f};
      object.AddComponent<Engine::Image>();
      object.AddComponent<Engine::Button>();
      object.AddComponent<ActionButton>().function = function;
    });
    world.World().SceneManager().LoadScene(0);
    world.Seconds(0.1);
    button = world.World().ActiveScene()->FindRoot("Service");
  }
  /// Presses and releases the pointer over the service button.
  void TapButton() { TapAt(*button->Get<Engine::ScreenRect>()); }
  /// Presses and releases the pointer over the centre of an element (the window has the reference size, so
  /// window and screen pixels differ only in which way y runs).
  void TapAt(const Engine::Component& element) {
    const auto corners = element.Get<Engine::ScreenRect>()->ScreenCorners();
    // Averages two opposite corners, then flips y against the window height of 1920. Corners at
    // (390, 1000) and (690, 1120) have their middle at (540, 1060), which gives (540, 860) in the
    // window.
    const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2.0f, 1920.0f - (corners[0].y + corners[2].y) / 2.0f};
    world.World().Input().SetPointer(true, centre);
    world.Frames(1);
    world.World().Input().SetPointer(false, centre);
    world.Frames(1);
  }

  Testing::FrameworkWorld world;
  Velkor::Core::VelkorSettings settings;
  Velkor::FrameworkDesign design;
  Velkor::SaveSystem::SaveDataBool music;
  Velkor::SaveSystem::SaveDataBool sound;
  Velkor::SaveSystem::SaveDataBool haptics;
  Engine::Ref<Engine::SceneObject> button;
};

TEST_F(ServiceButtonTest, TheResetQuestionAnsweredYesReloadsTheSceneWithEveryModuleAtItsDefaults) {
  Load(ActionButtonFunction::ResetGame);
  // Moves the switch off its default and gets it stored, so the later checks for the restored
  // value and the removed key prove something.
  sound.SetValue(false);
  ASSERT_TRUE(world.World().Store().HasKey("SfxStoreDataKey"));

  TapButton();
  auto* ask = Velkor::AskSystem::AskManager::Instance();
  ASSERT_TRUE(ask != nullptr && ask->IsAsking());
  EXPECT_EQ(world.World().Time().TimeScale(), 0.0f);
  EXPECT_EQ(ask->askPopup->questionText->text, "Would you like to reset all game Data?");
  world.Seconds(0.6);
  // Button 0 is the yes answer, as the reset checked next shows.
  TapAt(*ask->askPopup->Buttons().at(0));

  EXPECT_TRUE(sound.CurrentValue()) << "back to its start value";
  EXPECT_FALSE(world.World().Store().HasKey("SfxStoreDataKey"));
  EXPECT_EQ(world.World().Time().TimeScale(), 1.0f);
  // The reference tests false once its object is destroyed, which is how the reload is detected.
  // `button` is set only in `Load`, so the new object has to be looked up by name.
  const Engine::Ref<Engine::SceneObject> before = button;
  world.Seconds(2.0);
  EXPECT_FALSE(before) << "the scene was reloaded";
  EXPECT_NE(world.World().ActiveScene()->FindRoot("Service"), nullptr);
  // `ask` was fetched before the reload and is used again here, so the test relies on the question
  // popup outliving the reloaded scene.
  EXPECT_FALSE(ask->askPopup->Object().ActiveSelf());
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(ServiceButtonTest, TheTestToastIsForcedSoASecondTapReplacesTheFirst) {
  Load(ActionButtonFunction::TestNotify);
  TapButton();
  auto* notifications = Velkor::NotificationSystem::NotificationManager::Instance();
  ASSERT_NE(notifications, nullptr);
  EXPECT_TRUE(notifications->IsNotifying());
  EXPECT_EQ(notifications->notificationPopup->text->text, "Test Notification");
  world.Seconds(2.0);
  TapButton();
  // The first toast would end about 3 seconds after its tap. This point is about 4.8 seconds after
  // it but only 2.8 after the second tap, so a toast still showing must be the second one; 0.3
  // seconds more takes it past its own end.
  world.Seconds(2.8);
  EXPECT_TRUE(notifications->IsNotifying()) << "the second toast started its own three seconds";
  world.Seconds(0.3);
  EXPECT_FALSE(notifications->IsNotifying());
}

/// The wallets "Money" and "Diamond", the main score and the popups below the engine manager.
class EconomyButtonTest : public ::testing::Test {
protected:
  // The ids, lists and main entries are set before `popups.Start()`, so the modules find their
  // data when they start; the extra frame lets their first-frame work finish.
  void SetUp() override {
    money.walletID = "Money";
    diamond.walletID = "Diamond";
    score.scoreID = "Main";
    auto& wallets = popups.rig.AddModule<Velkor::WalletSystem::WalletsManager>("Wallets");
    wallets.allWallets = {&money, &diamond};
    wallets.money = &money;
    auto& scores = popups.rig.AddModule<Velkor::ScoreSystem::ScoreManager>("Scores");
    scores.scores = {&score};
    scores.mainScore = &score;
    popups.Start();
    world.Frames(1);
  }
  // Clicks the engine button directly, so no screen rectangle, pointer or frame is needed.
  // `function` is assigned after the component is added, so it has to be read at the click, not
  // when the component is created.
  void Click(ActionButtonFunction function) {
    Engine::SceneObject& object = world.Create("Service");
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<ActionButton>().function = function;
    button.Click();
  }

  Testing::FrameworkWorld world;
  Testing::PopupRig popups{world};
  Velkor::WalletSystem::Wallet money;
  Velkor::WalletSystem::Wallet diamond;
  Velkor::ScoreSystem::ScoreData score;
};

TEST_F(EconomyButtonTest, MoneyScoreAndTheTestQuestionReachTheirWalletsAndScore) {
  // The wallets are compared with their values before the clicks, so the test does not depend on
  // their starting amounts; the score is expected to start at 0.
  const double moneyBefore = money.MainValue();
  const double diamondsBefore = diamond.MainValue();
  Click(ActionButtonFunction::AddMoney);
  EXPECT_EQ(money.MainValue(), moneyBefore + 5.0);
  Click(ActionButtonFunction::TestAddScore);
  EXPECT_EQ(score.CurrentScore(), 1);

  Click(ActionButtonFunction::TestAsk);
  EXPECT_EQ(popups.popup->questionText->text, "Would you love to have 10 extra Diamond");
  EXPECT_EQ(world.World().Time().TimeScale(), 0.0f);
  // Asking stops the game's time; the yes answer pays the 10 diamonds and sets time running again.
  popups.popup->Buttons().at(0)->Click();
  EXPECT_EQ(diamond.MainValue(), diamondsBefore + 10.0);
  EXPECT_EQ(world.World().Time().TimeScale(), 1.0f);
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST(ServiceButtonMissingTest, AServiceButtonWithoutItsModuleWritesAnErrorLine) {
  Testing::FrameworkWorld world;
  Engine::SceneObject& object = world.Create("Service");
  object.AddComponent<Engine::Button>();
  auto& service = object.AddComponent<ActionButton>();
  // One button is switched from function to function and the log is not cleared in between. Each
  // line names its function, so the checks below can tell the four failures apart.
  for (ActionButtonFunction function : {ActionButtonFunction::ResetGame, ActionButtonFunction::TestNotify,
                                        ActionButtonFunction::AddMoney, ActionButtonFunction::TestAddScore}) {
    service.function = function;
    object.Get<Engine::Button>()->Click();
  }
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "ResetGame on Service: no AskManager is running"));
  EXPECT_TRUE(
      world.LogLines().Contains(Engine::LogLevel::Error, "TestNotify on Service: no NotificationManager is running"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "AddMoney on Service: no WalletsManager is running"));
  EXPECT_TRUE(
      world.LogLines().Contains(Engine::LogLevel::Error, "TestAddScore on Service: no ScoreManager is running"));
}

}  // namespace
