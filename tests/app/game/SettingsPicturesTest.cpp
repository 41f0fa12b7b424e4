// The settings screen and the data reset's question in the shipped game, drawn offscreen in windows of three
// shapes: the switches in their on and off colours, the buttons, and the question's answers over a veil.
#include "engine/ui/Image.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/switchers/SaveDataBoolSwitcher.h"
#include "tests/app/game/GamePicture.h"

namespace {

class SettingsPicturesTest : public Testing::GamePicture {
protected:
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

  static constexpr const char* Page = "Settings/Panel/Pages/Strip/Settings Page/";
};

TEST_P(SettingsPicturesTest, TheSwitchesShowTheirValuesAndTheResetQuestionItsAnswers) {
  Tap(At("Start/Settings"));
  Render();
  const Engine::SceneObject& sound = At(std::string(Page) + "Sound/Switch");
  const auto& switcher = *sound.Get<Velkor::SaveSystem::SaveDataBoolSwitcher>();
  EXPECT_TRUE(Near(Across(sound, 0.15f), Bytes(switcher.containerOnColor))) << "on: tinted, the knob away on the right";
  EXPECT_TRUE(Near(Across(sound, 0.75f), {255, 255, 255})) << "the knob";
  const Engine::SceneObject& back = At("Settings/Panel/Back");
  EXPECT_TRUE(Near(Across(back, 0.08f), Bytes(back.Get<Engine::Image>()->color))) << "the button's face";
  const Engine::SceneObject& panel = At("Settings/Panel");
  EXPECT_TRUE(Near(Across(panel, 0.01f), Bytes(panel.Get<Engine::Image>()->color))) << "the panel's edge";

  Tap(sound);
  Render();
  EXPECT_TRUE(Near(Across(sound, 0.85f), Bytes(switcher.containerOffColor))) << "off: grey, the knob on the left";
  EXPECT_TRUE(Near(Across(sound, 0.25f), {255, 255, 255}));

  Tap(At(std::string(Page) + "Service"));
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

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsPicturesTest, Testing::WindowShapes(), Testing::WindowShapeName);

}  // namespace
