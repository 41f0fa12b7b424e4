// The settings and service screens of the game's prefab files, driven by pointer taps.
#include <gtest/gtest.h>

#include <string>

#include "animation/AnimationTypes.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/FrameworkRoot.h"
#include "framework/save/SaveDataBool.h"
#include "framework/ui/UiBuilder.h"
#include "framework/ui/menus/MenuManager.h"
#include "framework/ui/switchers/SaveDataBoolSwitcher.h"
#include "framework/ui/tabs/TabManager.h"
#include "game/ui/UiTypes.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;

/// The framework root of the shipped design and a screen with a start menu whose "Settings" button opens the
/// settings screen; the window has the reference size, so a screen pixel is a layout unit.
class SettingsScreenTest : public testing::Test {
protected:
  // The order matters. Types are registered before the design and the prefabs that may name them
  // are loaded, and the debug mode is set before the root is built from the design. The prefabs go
  // under the screen's root before `Finish`, so they are in place when the screen is completed.
  // The function returns nothing because the `ASSERT` macros need a void function.
  void Build(bool debugMode = true) {
    Lumora::RegisterAnimationTypes(world.World().Types());
    Ravlin::UI::RegisterUiTypes(world.World().Types());
    auto* design = world.World().Assets().Load<Velkor::Core::FrameworkDesign>("Framework");
    ASSERT_NE(design, nullptr);
    design->settings->debugMode = debugMode;
    Velkor::Core::FrameworkRoot::Build(world.GetScene(), *design);

    Velkor::UI::UiBuilder ui(world.World());
    Velkor::UI::MenuDescription start{"Start", Velkor::UI::MenuLook::Fade, "Start"};
    start.buttons.push_back(Velkor::UI::ButtonDescription::Switch("Settings", "Settings", {}, {0.0f, -400.0f}));
    ui.SetStartMenu(ui.AddMenu(start));
    for (const char* prefab : {"SettingsMenu", "ServiceMenu"}) {
      const Engine::Prefab* menu = world.World().SceneFiles().LoadPrefab(prefab);
      ASSERT_NE(menu, nullptr) << prefab;
      world.World().Instantiate(*menu, &ui.Root().GetTransform(), {}, Engine::Quaternion::Identity());
    }
    menus = &ui.Menus();
    ui.Finish();
    world.Frames(1);
  }

  /// The object at `path` below the screen's root ("Settings/Panel/Back Button").
  Engine::SceneObject& At(const std::string& path) {
    // A missing object throws with its path, which the test framework reports as a failure, so
    // callers can use the result without a null check.
    Engine::SceneObject* found = Engine::ObjectPath::Find(&menus->Object(), path, {});
    if (found == nullptr) throw std::runtime_error("nothing at " + path);
    return *found;
  }
  /// Presses and releases the pointer on the centre of the object's rectangle, then lets a second pass.
  void Tap(const std::string& path) {
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre.
    const auto corners = At(path).Get<Engine::ScreenRect>()->ScreenCorners();
    const Engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // Screen corners count y upwards and the pointer counts it downwards, in a window 1920 high: a
    // centre at y 560 is pressed at 1360.
    const Engine::Vector2 window{centre.x, 1920.0f - centre.y};
    world.World().Input().SetPointer(true, window);
    // Press and release need separate frames, or the input would never be seen as down. The second
    // after the release lets the menu's movements finish before the next step looks at it.
    world.Frames(1);
    world.World().Input().SetPointer(false, window);
    world.Seconds(1.0);
  }
  bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
  SaveDataBool& Saved(const char* name) { return *world.World().Assets().Load<SaveDataBool>(name); }

  Testing::FrameworkWorld world;
  // Null until `Build` has run. `At`, and with it `Tap` and `Shown`, goes through this pointer, so
  // a test calls `Build` first.
  Velkor::UI::MenuSystem::MenuManager* menus = nullptr;
};

// Ends in a slash, so that a row or button name can be appended directly.
constexpr const char* Page = "Settings/Panel/Pages/Strip/Settings Page/";
// The two spaces after the dash belong to the object's name, and the path has to match it.
constexpr const char* StartSettingsButton = "Start/MenuButton -  ToOpen: Settings";

TEST_F(SettingsScreenTest, TheSwitchesWriteThePlayersSavedSwitchesAndShowThemAtTheNextOpening) {
  Build();
  EXPECT_FALSE(Shown("Settings"));
  Tap(StartSettingsButton);
  ASSERT_TRUE(Shown("Settings"));

  struct Row {
    const char* row;
    const char* saved;
    const char* key;
  };
  for (const Row& row :
       {Row{"Sound", "SoundSettings", "SoundStoreDataKey"}, Row{"Music", "MusicSettings", "MusicStoreDataKey"},
        Row{"Haptics", "HapticSettings", "HapticStoreDataKey"}}) {
    SCOPED_TRACE(row.row);
    // The tap flips the switch, so it has to start on for the checks below to expect off.
    ASSERT_TRUE(Saved(row.saved).CurrentValue());
    Tap(std::string(Page) + row.row + "/Switch");
    EXPECT_FALSE(Saved(row.saved).CurrentValue());
    // The default is the opposite of the expected value, so a key that was never written would
    // fail here.
    EXPECT_FALSE(world.World().Store().Load<bool>(row.key, true)) << "written through";
  }
  EXPECT_FALSE(world.World().Haptics().IsEnabled()) << "the game settings applied the haptics switch";

  Tap("Settings/Panel/Back Button");
  EXPECT_FALSE(Shown("Settings"));
  // Set while the screen is closed, after the taps had turned it off. The handle rests at 50 for
  // on and at -50 for off, so at the next opening Music has moved back while Sound, left alone, is
  // still off.
  Saved("MusicSettings").SetValue(true);
  Tap(StartSettingsButton);
  EXPECT_EQ(At(std::string(Page) + "Music/Switch/Handle").Get<Engine::ScreenRect>()->anchoredPosition.x, 50.0f)
      << "a change made elsewhere shows at the next opening";
  EXPECT_EQ(At(std::string(Page) + "Sound/Switch/Handle").Get<Engine::ScreenRect>()->anchoredPosition.x, -50.0f);
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(SettingsScreenTest, TheTabsTurnBetweenTheSettingsPageAndTheShopPage) {
  Build();
  Tap(StartSettingsButton);
  const auto& tabs = *At("Settings/Panel/Pages").Get<Velkor::UI::TabSystem::TabManager>();
  const auto& strip = *At("Settings/Panel/Pages/Strip").Get<Engine::ScreenRect>();
  EXPECT_EQ(tabs.SelectedGroup()->Index(), 0) << "the settings page first";
  EXPECT_EQ(strip.anchoredPosition.x, 0.0f);

  Tap("Settings/Panel/Tabs/Shop Tab");
  EXPECT_EQ(tabs.SelectedGroup()->Index(), 1);
  // The pages sit side by side on one strip, which moves 900 units to the left to bring the second
  // into view. The tolerance allows for a movement that ends a fraction away.
  EXPECT_NEAR(strip.anchoredPosition.x, -900.0f, 0.5f);
  Tap("Settings/Panel/Tabs/Settings Tab");
  EXPECT_NEAR(strip.anchoredPosition.x, 0.0f, 0.5f);
}

TEST_F(SettingsScreenTest, InDebugModeTheSettingsPageOpensTheServiceScreen) {
  Build(true);
  Tap(StartSettingsButton);
  Tap(std::string(Page) + "Service Button");
  EXPECT_TRUE(Shown("Service"));
  EXPECT_TRUE(Shown("Settings")) << "under it, for the way back";
  Tap("Service/Panel/Back Button");
  EXPECT_FALSE(Shown("Service"));
}

TEST_F(SettingsScreenTest, WithoutDebugModeTheServiceEntranceStaysHidden) {
  Build(false);
  Tap(StartSettingsButton);
  // A button on the same page that must be visible: it shows that the page is open, so the service
  // button is hidden for its own reason and not with its parent.
  EXPECT_TRUE(Shown(std::string(Page) + "Privacy Policy Button"));
  EXPECT_FALSE(Shown(std::string(Page) + "Service Button"));
}

TEST_F(SettingsScreenTest, TitlesAndButtonsEnterOnRealTimeWhileThePauseHoldsTheGame) {
  Build();
  world.World().Time().SetTimeScale(0.0f);
  // Opened through the manager because `Tap` lets a whole second pass, and the entrance would be
  // over before it could be checked.
  menus->OpenMenu("Settings");
  // A single frame catches the entrance near its start: the title below half its size, the button
  // still under its resting height of -705 and mostly transparent.
  world.Frames(1);
  const auto& title = At("Settings/Panel/Title").GetTransform();
  const auto& back = At("Settings/Panel/Back Button");
  EXPECT_LT(title.LocalScale().x, 0.5f) << "the title grows in";
  EXPECT_LT(back.Get<Engine::ScreenRect>()->anchoredPosition.y, -705.0f) << "the button rises in";
  EXPECT_LT(back.Get<Engine::ScreenGroup>()->alpha, 0.5f) << "and fades in";
  // The time scale is still 0, so the entrance can only finish if it runs on real time. The end
  // values are compared exactly, because nothing may be left over from the movement.
  world.Seconds(1.0);
  EXPECT_EQ(title.LocalScale(), Engine::Vector3::One());
  EXPECT_EQ(back.Get<Engine::ScreenRect>()->anchoredPosition, (Engine::Vector2{0.0f, -705.0f}));
  EXPECT_EQ(back.Get<Engine::ScreenGroup>()->alpha, 1.0f);
}

}  // namespace
