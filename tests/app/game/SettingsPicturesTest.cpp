// The settings screen and the screens behind it in the shipped game (in debug mode, for the service screen), drawn
// offscreen in windows of three shapes: the switches in their on and off colours, the buttons, the shop page's
// selected item and the data reset's question over a veil, opened from the start menu and from the pause menu,
// where the game clock stands still.
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/FrameworkDesign.h"
#include "framework/progression/ShopItemSlot.h"
#include "framework/progression/ShopUI.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "framework/ui/switchers/SaveDataBoolSwitcher.h"
#include "tests/app/game/GamePicture.h"

namespace {

class SettingsPicturesTest : public Testing::GamePicture {
protected:
  bool DebugMode() const override { return true; }

  Engine::SceneObject& At(const std::string& path) { return game->UiObject(path); }
  void Tap(const Engine::SceneObject& element) {
    game->Tap(*element.Get<Engine::ScreenRect>());
    game->test->Seconds(0.6);
  }
  /// The pixel at a fraction of the element's width from its left edge, on its middle row.
  std::array<int, 3> Across(const Engine::SceneObject& element, float fraction) const {
    const App::PixelRect rect = App::PixelRect::Of(*element.Get<Engine::ScreenRect>(), viewport.height);
    return Pixel(static_cast<int>(viewport.x + rect.x + rect.width * fraction),
                 static_cast<int>(viewport.y + rect.y + rect.height / 2.0f));
  }
  /// The pixel at fractions of the element's width and height from its top left.
  std::array<int, 3> Inside(const Engine::SceneObject& element, float across, float down) const {
    const App::PixelRect rect = App::PixelRect::Of(*element.Get<Engine::ScreenRect>(), viewport.height);
    return Pixel(static_cast<int>(viewport.x + rect.x + rect.width * across),
                 static_cast<int>(viewport.y + rect.y + rect.height * down));
  }
  /// The icon's picture drawn where `solid` lies and not where `open` does, which a plain round icon fills.
  void ExpectIcon(const Engine::SceneObject& icon, std::array<float, 2> solid, std::array<float, 2> open) {
    const std::array<int, 3> tint = Bytes(icon.Get<Engine::Image>()->color);
    EXPECT_TRUE(Near(Inside(icon, solid[0], solid[1]), tint, 8)) << icon.Parent()->Name() << ": the shape";
    EXPECT_FALSE(Near(Inside(icon, open[0], open[1]), tint, 40)) << icon.Parent()->Name() << ": its cut-out";
  }

  /// The face of a button of the shipped prefab, where its label leaves it plain.
  void ExpectButtonFace(const std::string& path) {
    const Engine::SceneObject& button = At(path);
    EXPECT_TRUE(Near(Across(button, 0.08f), Bytes(button.Get<Engine::Image>()->color))) << path;
  }
  /// Every switch on: tinted, its knob away on the right.
  void ExpectSwitchesOn() {
    for (const char* row : {"Sound", "Music", "Haptics"}) {
      SCOPED_TRACE(row);
      const Engine::SceneObject& element = At(std::string(Page) + row + "/Switch");
      const auto& switcher = *element.Get<Velkor::SaveSystem::SaveDataBoolSwitcher>();
      EXPECT_TRUE(Near(Across(element, 0.15f), Bytes(switcher.containerOnColor)));
      EXPECT_TRUE(Near(Across(element, 0.75f), {255, 255, 255})) << "the knob";
    }
  }
  /// The reset's question: its answers in their colours, the service screen behind it dimmed.
  void ExpectTheResetQuestion() {
    Tap(At("Service/Panel/Reset Data"));
    Render();
    const auto& answers = Velkor::AskSystem::AskManager::Instance()->askPopup->Buttons();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(Near(Across(answers[0]->Object(), 0.08f), {0, 255, 255})) << "Yes in cyan";
    EXPECT_TRUE(Near(Across(answers[1]->Object(), 0.92f), {255, 0, 0})) << "No in red";
    // Above the question's panel: the service screen's first button, dimmed by the veil.
    const Engine::SceneObject& behind = At("Service/Panel/Add Money");
    const std::array<int, 3> veiled = Across(behind, 0.08f);
    const std::array<int, 3> face = Bytes(behind.Get<Engine::Image>()->color);
    EXPECT_LT(veiled[0], face[0] * 0.6f) << "the screen behind the question is dimmed";
    EXPECT_GT(veiled[0], face[0] * 0.2f);
  }

  static constexpr const char* Page = "Settings/Panel/Pages/Strip/Settings Page/";
};

TEST_P(SettingsPicturesTest, TheSwitchesShowTheirValuesAndTheResetQuestionItsAnswers) {
  Tap(At("Start/Settings"));
  Render();
  ExpectSwitchesOn();
  ExpectButtonFace("Settings/Panel/Back");
  const Engine::SceneObject& panel = At("Settings/Panel");
  EXPECT_TRUE(Near(Across(panel, 0.01f), Bytes(panel.Get<Engine::Image>()->color))) << "the panel's edge";

  const Engine::SceneObject& sound = At(std::string(Page) + "Sound/Switch");
  Tap(sound);
  Render();
  const auto& switcher = *sound.Get<Velkor::SaveSystem::SaveDataBoolSwitcher>();
  EXPECT_TRUE(Near(Across(sound, 0.85f), Bytes(switcher.containerOffColor))) << "off: grey, the knob on the left";
  EXPECT_TRUE(Near(Across(sound, 0.25f), {255, 255, 255}));

  Tap(At(std::string(Page) + "Service"));
  ExpectTheResetQuestion();
}

TEST_P(SettingsPicturesTest, EveryScreenOpenedFromThePauseMenuIsDrawnWhileTheGameClockStands) {
  game->Drag(0.5);
  Tap(At("InGame/Pause Button"));
  ASSERT_EQ(game->World().Time().TimeScale(), 0.0f);
  Render();
  ExpectButtonFace("Pause/Resume");

  Tap(At("Pause/Settings"));
  game->test->Seconds(2.0);
  Render();
  ExpectSwitchesOn();
  ExpectButtonFace("Settings/Panel/Back");

  Tap(At("Settings/Panel/Tabs/Shop Tab"));
  Render();
  const auto& shop = *At("Settings/Panel/Pages/Strip/Shop Page").Get<Velkor::ItemSystem::ShopUI>();
  const Velkor::ItemSystem::ShopItemSlot& selected = *shop.Slots().at(0);
  ASSERT_EQ(selected.CurrentState(), Velkor::ItemSystem::ShopItemSlot::State::Selected);
  // The cap, red in the middle of its picture, where an empty slot would show its dark inside.
  const std::array<int, 3> picture = Across(selected.image->Object(), 0.5f);
  EXPECT_GT(picture[0], 150) << "the selected item's picture";
  EXPECT_LT(picture[1], 100);

  Tap(At("Settings/Panel/Tabs/Settings Tab"));
  Tap(At(std::string(Page) + "Service"));
  Render();
  ExpectButtonFace("Service/Panel/Add Money");
  ExpectTheResetQuestion();
  EXPECT_EQ(game->World().Time().TimeScale(), 0.0f) << "still frozen while it asks";
}

TEST_P(SettingsPicturesTest, TabsAndToastsShowTheirIconsAndThePanelTitleFollowsTheTab) {
  Tap(At("Start/Settings"));
  Render();
  const Engine::TextLabel& title = *At("Settings/Panel/Title/Label").Get<Engine::TextLabel>();
  EXPECT_EQ(title.text, "Settings");
  ExpectIcon(At("Settings/Panel/Tabs/Settings Tab/Icon"), {0.25f, 0.5f}, {0.5f, 0.5f});  // a gear round a hole
  ExpectIcon(At("Settings/Panel/Tabs/Shop Tab/Icon"), {0.5f, 0.75f}, {0.5f, 0.2f});      // a bag below its handle

  // The privacy policy does not open here: a warning, a triangle with its "!" cut out.
  Tap(At(std::string(Page) + "Privacy Policy"));
  Render();
  const Engine::SceneObject& toastIcon =
      Velkor::NotificationSystem::NotificationManager::Instance()->notificationPopup->iconImage->Object();
  ExpectIcon(toastIcon, {0.3f, 0.8f}, {0.5f, 0.5f});

  Tap(At("Settings/Panel/Tabs/Shop Tab"));
  EXPECT_EQ(title.text, "Shop");
  const auto& shop = *At("Settings/Panel/Pages/Strip/Shop Page").Get<Velkor::ItemSystem::ShopUI>();
  Tap(shop.Slots().back()->Object());  // too dear: a plain message, a disc with its "i" cut out
  Render();
  ExpectIcon(toastIcon, {0.2f, 0.5f}, {0.5f, 0.6f});
  Tap(At("Settings/Panel/Tabs/Settings Tab"));
  EXPECT_EQ(title.text, "Settings");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsPicturesTest, Testing::WindowShapes(), Testing::WindowShapeName);

}  // namespace
