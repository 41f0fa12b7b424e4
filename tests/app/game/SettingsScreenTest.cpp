// The settings screen and the service screen behind it, in the shipped game, through the pointer as a person uses
// them: the saved switches, the tabs, the privacy policy, the service entrance of the debug mode, the entrances of
// titles and buttons while the game is paused, and the data reset that asks first and reloads the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"
#include "framework/progression/Item.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/ShopItemSlot.h"
#include "framework/progression/ShopUI.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "framework/save/SaveDataBool.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "framework/ui/tabs/TabManager.h"
#include "game/level/LevelLoader.h"
#include "tests/app/game/GameFixture.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;

// Each test drives a freshly built game through taps on objects found by path, then reads the
// result from the objects, the saved values, the store or the log. What the game should start
// with, the debug flag or saved data, has to be set before the game is built, so tests do that
// first and then call Build.
class SettingsScreenTest : public testing::Test {
protected:
  /// The game in debug mode, with its service screen.
  void Build() {
    // The flag goes in before the game is built, because the service screen and its entrance exist
    // just when it is set. The shipped-game test leaves this helper out for that reason.
    game.World().Assets().Load<Velkor::Core::VelkorSettings>("Settings")->debugMode = true;
    game.Build();
    world().Frames(3);
  }
  Testing::FrameworkWorld& world() { return *game.test; }

  /// The object at `path` below the screen's root ("Settings/Panel/Back").
  Engine::SceneObject& At(const std::string& path) { return game.UiObject(path); }
  /// A tap on the middle of the element, then time for what it opens or turns to settle.
  void Tap(const Engine::SceneObject& element) {
    game.Tap(*element.Get<Engine::ScreenRect>());
    // This wait hides what happens right after a tap. A test that looks at the start of an
    // animation calls game.Tap directly instead.
    world().Seconds(0.6);
  }
  void Tap(const std::string& path) { Tap(At(path)); }
  /// Right after its menu opens the title is small and the button below its place and faint; a second later
  /// both stand where they belong.
  void ExpectEntrance(const std::string& titlePath, const std::string& buttonPath, Engine::Vector2 rest) {
    // Call this straight after game.Tap: the first three checks look at the opening moment, and
    // the wait in the fixture's own Tap would let the entrance run on.
    const Engine::SceneObject& title = At(titlePath);
    const Engine::SceneObject& button = At(buttonPath);
    EXPECT_LT(title.GetTransform().LocalScale().x, 0.5f) << "the title grows in";
    // Screen y grows upwards, so a button still below its place has the smaller y, for instance
    // less than 100 for a rest of (0, 100).
    EXPECT_LT(button.Get<Engine::ScreenRect>()->anchoredPosition.y, rest.y) << "the button rises in";
    EXPECT_LT(button.Get<Engine::ScreenGroup>()->alpha, 0.5f) << "and fades in";
    world().Seconds(1.0);
    // These compare exactly, so an entrance has to finish on its end values and not merely come
    // close to them.
    EXPECT_EQ(title.GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(button.Get<Engine::ScreenRect>()->anchoredPosition, rest);
    EXPECT_EQ(button.Get<Engine::ScreenGroup>()->alpha, 1.0f);
  }
  // An object inside a closed screen counts as not shown, and a screen covered by another still
  // counts as shown. The path must exist: At throws std::logic_error for one that does not.
  bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
  // Takes the name of the asset, such as "SoundSettings", not the key its value is stored under,
  // "SoundStoreDataKey".
  SaveDataBool& Saved(const char* name) { return *game.World().Assets().Load<SaveDataBool>(name); }
  // The handle stands at 50 when the switch is on and at -50 when it is off.
  float HandleX(const std::string& row) {
    return At(std::string(Page) + row + "/Switch/Handle").Get<Engine::ScreenRect>()->anchoredPosition.x;
  }

  // Ends in a slash so that a row's name can follow directly. It is a plain char pointer, so wrap
  // it in std::string before adding to it.
  static constexpr const char* Page = "Settings/Panel/Pages/Strip/Settings Page/";
  Testing::GameFixture game;
};

TEST_F(SettingsScreenTest, TheSwitchesWriteThePlayersSavedSwitchesAndShowThemAtTheNextOpening) {
  Build();
  EXPECT_FALSE(Shown("Settings"));
  Tap("Start/Settings");
  ASSERT_TRUE(Shown("Settings"));
  EXPECT_TRUE(Shown("Start")) << "under it";

  // One switch under its three names: the row on the page, the asset holding the value, and the
  // key in the store.
  struct Row {
    const char* row;
    const char* saved;
    const char* key;
  };
  for (const Row& row :
       {Row{"Sound", "SoundSettings", "SoundStoreDataKey"}, Row{"Music", "MusicSettings", "MusicStoreDataKey"},
        Row{"Haptics", "HapticSettings", "HapticStoreDataKey"}}) {
    SCOPED_TRACE(row.row);
    // The switch has to start on, since the single tap below is expected to turn it off.
    ASSERT_TRUE(Saved(row.saved).CurrentValue());
    EXPECT_EQ(HandleX(row.row), 50.0f);
    Tap(std::string(Page) + row.row + "/Switch");
    EXPECT_FALSE(Saved(row.saved).CurrentValue());
    // The fallback is true, so a key that was not written would read as true and fail here; false
    // can come from the store alone.
    EXPECT_FALSE(game.World().Store().Load<bool>(row.key, true)) << "written through";
    EXPECT_EQ(HandleX(row.row), -50.0f);
  }
  EXPECT_FALSE(game.World().Haptics().IsEnabled()) << "the game settings applied the haptics switch";

  Tap("Settings/Panel/Back");
  EXPECT_FALSE(Shown("Settings"));
  EXPECT_TRUE(Shown("Start"));
  // Changed while the settings screen is closed, so the handle can be right only if the switch
  // reads its value again on opening. Sound, left off, shows that reopening does not reset the
  // others.
  Saved("MusicSettings").SetValue(true);
  Tap("Start/Settings");
  EXPECT_EQ(HandleX("Music"), 50.0f) << "a change made elsewhere shows at the next opening";
  EXPECT_EQ(HandleX("Sound"), -50.0f);
  EXPECT_FALSE(world().LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(SettingsScreenTest, TheTabsTurnBetweenTheSettingsPageAndTheShopPage) {
  Build();
  Tap("Start/Settings");
  const auto& tabs = *At("Settings/Panel/Pages").Get<Velkor::UI::TabSystem::TabManager>();
  const auto& strip = *At("Settings/Panel/Pages/Strip").Get<Engine::ScreenRect>();
  EXPECT_EQ(tabs.SelectedGroup()->Index(), 0) << "the settings page first";
  EXPECT_EQ(strip.anchoredPosition.x, 0.0f);
  Tap("Settings/Panel/Tabs/Shop Tab");
  world().Seconds(0.5);  // the glide closes in on the page
  EXPECT_EQ(tabs.SelectedGroup()->Index(), 1);
  // The second page lies 900 to the right of the first, so the strip moves to -900 to show it. The
  // tolerance of 1 allows for a glide that is still closing in.
  EXPECT_NEAR(strip.anchoredPosition.x, -900.0f, 1.0f);
  Tap("Settings/Panel/Tabs/Settings Tab");
  world().Seconds(0.5);
  EXPECT_EQ(tabs.SelectedGroup()->Index(), 0);
  EXPECT_NEAR(strip.anchoredPosition.x, 0.0f, 1.0f);
}

TEST_F(SettingsScreenTest, MoneyFromTheServiceScreenBuysAnItemOnTheShopPage) {
  Build();
  auto& money = *Velkor::WalletSystem::WalletsManager::Instance()->GetMoneyWallet();
  const double before = money.MainValue();
  Tap("Start/Settings");
  Tap(std::string(Page) + "Service");
  for (int tap = 0; tap < 3; ++tap) Tap("Service/Panel/Add Money");
  // Three taps at 5 each, exactly the price of the item bought below, so the purchase brings the
  // wallet back to its starting value.
  EXPECT_EQ(money.MainValue(), before + 15.0);
  Tap("Service/Panel/Back");
  Tap("Settings/Panel/Tabs/Shop Tab");
  world().Seconds(0.5);

  const auto& shop = *At("Settings/Panel/Pages/Strip/Shop Page").Get<Velkor::ItemSystem::ShopUI>();
  ASSERT_EQ(shop.Slots().size(), 6u) << "one slot per item";
  // The cast to int matters: std::to_string on a double would give "15.000000" where the label has
  // "15".
  EXPECT_EQ(At("Settings/Panel/Pages/Strip/Shop Page/Money").Get<Engine::TextLabel>()->text,
            "Money: " + std::to_string(static_cast<int>(before + 15.0)) + " $");
  // The slot is picked by position, so the name is checked before the purchase. It must also still
  // be closed, or finding it open afterwards would prove nothing.
  const Velkor::ItemSystem::ShopItemSlot& horns = *shop.Slots().at(1);
  ASSERT_EQ(horns.GetItem()->ItemName(), "Horns");
  ASSERT_FALSE(horns.GetItem()->IsOpen().Value());
  Tap(horns.Object());
  EXPECT_TRUE(horns.GetItem()->IsOpen().Value()) << "bought for its 15";
  EXPECT_EQ(money.MainValue(), before);
  EXPECT_FALSE(world().LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(SettingsScreenTest, ThePrivacyButtonOpensTheSettingsAddressOrSaysItCouldNot) {
  Build();
  const std::string address = Velkor::Core::VelkorManager::Instance()->GetSettings()->PrivacyPolicy();
  // Searching backwards from position 0 can match at the very start only, so this tests that the
  // address begins with https.
  ASSERT_EQ(address.rfind("https://", 0), 0u);
  auto& notifications = *Velkor::NotificationSystem::NotificationManager::Instance();
  const Engine::TextLabel& toast = *notifications.notificationPopup->text;
  Tap("Start/Settings");
  struct Case {
    const char* name;
    bool hasOpener;
    bool opens;
  };
  for (const Case& item : {Case{"opened", true, true}, Case{"the system cannot", true, false},
                           Case{"no way to open pages", false, false}}) {
    SCOPED_TRACE(item.name);
    std::vector<std::string> opened;
    // The previous opener holds a reference to a vector that ended with its pass, so it is removed
    // before the next tap. The last case relies on this too, as it installs no opener of its own.
    game.World().Application().SetUrlOpener(nullptr);
    if (item.hasOpener) {
      // The result is copied into the lambda, while the list of opened addresses is shared by
      // reference so the test can count the calls.
      game.World().Application().SetUrlOpener([&, opens = item.opens](const std::string& url) {
        opened.push_back(url);
        return opens;
      });
    }
    // Cleared for each case, so that the count of lines below covers this tap alone.
    world().LogLines().Clear();
    Tap(std::string(Page) + "Privacy Policy");
    // The opener is called once even when it reports failure; a refusal is not tried again.
    EXPECT_EQ(opened.size(), item.hasOpener ? 1u : 0u);
    if (item.opens) {
      EXPECT_FALSE(notifications.IsNotifying()) << "the page is what the player sees";
      EXPECT_TRUE(world().LogLines().Contains(Engine::LogLevel::Info, "Opened the privacy policy: " + address));
      continue;
    }
    EXPECT_TRUE(notifications.IsNotifying());
    EXPECT_EQ(toast.text, "Could not open the page\n" + address);
    EXPECT_EQ(world().LogLines().Count(address), 1u) << "one line says why";
    EXPECT_TRUE(world().LogLines().Contains(Engine::LogLevel::Error, address));
    // The toast must be gone before the next case, whose own check for a notification would
    // otherwise pass on the old one.
    world().Seconds(4.0);
    EXPECT_FALSE(notifications.IsNotifying()) << "the toast goes by itself";
  }
}

TEST_F(SettingsScreenTest, InDebugModeTheSettingsPageLeadsToTheServiceScreenAndBack) {
  Build();
  Tap("Start/Settings");
  Tap(std::string(Page) + "Service");
  EXPECT_TRUE(Shown("Service"));
  Tap("Service/Panel/Back");
  EXPECT_FALSE(Shown("Service"));
  EXPECT_TRUE(Shown("Settings")) << "the way back";
}

TEST_F(SettingsScreenTest, TheShippedGameHasNoServiceScreenNorItsEntrance) {
  ASSERT_FALSE(game.World().Assets().Load<Velkor::Core::VelkorSettings>("Settings")->debugMode);
  // Built directly, because the fixture's Build would switch debug mode on.
  game.Build();
  world().Frames(3);
  Tap("Start/Settings");
  EXPECT_TRUE(Shown(std::string(Page) + "Privacy Policy"));
  // A hidden object would still be found by its path, so the throw shows that the entrance was not
  // built at all.
  EXPECT_THROW(At(std::string(Page) + "Service"), std::logic_error) << "no entrance";
  Velkor::UI::MenuSystem::Menu* service = nullptr;
  EXPECT_FALSE(Velkor::UI::MenuSystem::MenuManager::Instance()->TryGetMenu("Service", service)) << "nor a screen";
  EXPECT_THROW(At("Service"), std::logic_error);
  EXPECT_FALSE(world().LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(SettingsScreenTest, WhileThePauseHoldsTheGameTitlesAndButtonsStillEnter) {
  Build();
  game.Drag(0.5);
  // The game's own Tap does not wait, which leaves the entrance at its beginning for the check
  // below.
  game.Tap(*At("InGame/Pause Button").Get<Engine::ScreenRect>());
  ASSERT_EQ(game.World().Time().TimeScale(), 0.0f);
  // With the time scale at 0, an entrance timed by the game clock would stay at its first frame
  // and fail the checks made a second later.
  ExpectEntrance("Pause/Title", "Pause/Resume", {0.0f, 100.0f});
  game.Tap(*At("Pause/Settings").Get<Engine::ScreenRect>());
  ExpectEntrance("Settings/Panel/Title", "Settings/Panel/Back", {0.0f, -705.0f});
  EXPECT_EQ(game.World().Time().TimeScale(), 0.0f) << "still paused";
}

TEST_F(SettingsScreenTest, TheDataResetAsksFirstAndReloadsTheGameWithEveryModuleAtItsDefaults) {
  // A player three levels in, on the fifth run.
  game.World().Store().Save<std::int32_t>("CurrentLevelIndexStoreKey", 3);
  // Saved before Build so that the game starts from these values. The level number checked after
  // it proves they were taken up, so the 1 at the end must come from the reset.
  game.World().Store().Save<std::int32_t>("CurrentContinuesLevelIndexStoreKey", 3);
  game.World().Store().Save<std::int32_t>("CurrentSessionKey", 4);
  Build();
  ASSERT_EQ(game.Loader().LevelNumber(), 3);
  Tap("Start/Settings");
  Tap(std::string(Page) + "Sound/Switch");
  ASSERT_FALSE(Saved("SoundSettings").CurrentValue());
  Tap(std::string(Page) + "Service");
  Tap("Service/Panel/Add Money");
  auto* wallets = Velkor::WalletSystem::WalletsManager::Instance();
  // Kept as a number, not read from the wallet later, because the reset reloads the scene. For the
  // same reason the wallets manager is looked up afresh after it.
  const double startAmount = wallets->GetMoneyWallet()->startAmount;
  ASSERT_EQ(wallets->GetMoneyWallet()->MainValue(), startAmount + 5.0);

  Tap("Service/Panel/Reset Data");
  // This reference is used again after the reload, so the manager and its popup have to outlive
  // the scene.
  auto& ask = *Velkor::AskSystem::AskManager::Instance();
  ASSERT_TRUE(ask.IsAsking());
  EXPECT_EQ(ask.askPopup->questionText->text, "Would you like to reset all game Data?");
  EXPECT_EQ(game.World().Time().TimeScale(), 0.0f) << "frozen while it asks";
  // A Ref turns false once its object is destroyed. Looking up the path again could not show a
  // reload, since it would find the new screen under the same name.
  const Engine::Ref<Engine::SceneObject> before = &At("Settings");
  Tap(ask.askPopup->Buttons().at(0)->Object());  // "Yes"
  world().Seconds(2.0);

  EXPECT_FALSE(before) << "the scene was reloaded";
  EXPECT_TRUE(game.IsOpen("Start"));
  EXPECT_FALSE(Shown("Settings"));
  EXPECT_FALSE(ask.askPopup->Object().ActiveSelf());
  EXPECT_EQ(game.World().Time().TimeScale(), 1.0f);
  EXPECT_TRUE(Saved("SoundSettings").CurrentValue()) << "back to its start value";
  EXPECT_TRUE(game.World().Haptics().IsEnabled());
  EXPECT_EQ(Velkor::WalletSystem::WalletsManager::Instance()->GetMoneyWallet()->MainValue(), startAmount);
  EXPECT_EQ(Velkor::LevelsSystem::LevelsManager::Instance()->CurrentLevelIndex(), 1);
  EXPECT_EQ(game.Loader().LevelNumber(), 1) << "the first level again";
  EXPECT_EQ(Velkor::Core::VelkorManager::Instance()->GameStatus()->CurrentSessionCount(), 0);
  // The count in memory and the stored key are checked separately: a zero count alone would not
  // show that the saved value is gone.
  EXPECT_FALSE(game.World().Store().HasKey("CurrentSessionKey"));
  EXPECT_FALSE(world().LogLines().Contains(Engine::LogLevel::Error, ""));
}

}  // namespace
