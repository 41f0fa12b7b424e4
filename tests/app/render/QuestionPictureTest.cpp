// The framework root's question and toast drawn by the game's renderer over a white screen.
#include <gtest/gtest.h>

#include "app/render/FrameRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/ask/AskPopupAnimation.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "tests/app/OffscreenPicture.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

// Uses a portrait picture of its own size and sets the world's window to the same size, so a point
// on the screen and a pixel of the picture differ only in the direction of y.
class QuestionPictureTest : public Testing::OffscreenPicture {
protected:
  static constexpr int PictureWidth = 540;
  static constexpr int PictureHeight = 960;
  std::array<int, 2> PictureSize() const override { return {PictureWidth, PictureHeight}; }

  /// The centre of an element in picture pixels from the top left.
  static std::array<int, 2> Centre(const Engine::Component& element) {
    // Corners 0 and 2 are opposite each other, so their mean is the centre even if the element is
    // scaled. Screen y counts up and picture rows count down: a centre at y = 900 is row 960 - 900
    // = 60.
    const auto corners = element.Get<Engine::ScreenRect>()->ScreenCorners();
    return {static_cast<int>((corners[0].x + corners[2].x) / 2),
            static_cast<int>(PictureHeight - (corners[0].y + corners[2].y) / 2)};
  }
};

TEST_F(QuestionPictureTest, AnOpenQuestionDimsTheScreenBehindItAndShowsItsAnswersInTheirColours) {
  Testing::FrameworkWorld world;
  world.World().Screen().SetWindowSize(PictureWidth, PictureHeight);
  auto* design = world.World().Assets().Load<Velkor::FrameworkDesign>("Framework");
  ASSERT_NE(design, nullptr);
  Velkor::FrameworkRoot::Build(world.GetScene(), *design);
  Engine::SceneObject& screen = world.Create("Screen");
  auto& rect = screen.AddComponent<Engine::ScreenRect>();
  // Anchored to both ends of the screen, the white image lies behind everything, so the veil can
  // be measured beside the panel.
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  screen.AddComponent<Engine::Image>().color = Engine::Color::White();

  const Engine::Color cyan{0.0f, 1.0f, 1.0f, 1.0f};
  const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  auto& ask = *Velkor::AskSystem::AskManager::Instance();
  ask.Ask(Velkor::AskSystem::Question("Would you like to reset all game Data?", {{"Yes", cyan}, {"No", red}}));
  auto& toast = *Velkor::NotificationSystem::NotificationManager::Instance();
  toast.Notify("Test Notification");
  // Gives the popups time to finish opening; a picture taken sooner could catch them half shown.
  world.Seconds(1.0);
  App::FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  renderer.Render(world.World(), PictureWidth, PictureHeight, {0, 0, PictureWidth, PictureHeight});

  // A black veil of 60 % leaves 40 % of the white: 255 * 0.4 = 102.
  EXPECT_TRUE(Near(Pixel(10, PictureHeight - 10), {102, 102, 102})) << "white behind a veil of 60 % black";
  const auto& answers = ask.askPopup->Buttons();
  ASSERT_EQ(answers.size(), 2u);
  // Inside each answer, clear of its label.
  const auto [yesX, yesY] = Centre(*answers[0]);
  const auto [noX, noY] = Centre(*answers[1]);
  EXPECT_TRUE(Near(Pixel(yesX - 80, yesY), Bytes(cyan)));
  EXPECT_TRUE(Near(Pixel(noX + 80, noY), Bytes(red)));
  // The centres must be more than 100 pixels apart, which answers stacked in a column would not
  // be.
  EXPECT_LT(yesX + 100, noX) << "side by side";

  const auto& panel = *ask.askPopup->popupAnimation->rectTransform;
  const auto [panelX, panelY] = Centre(panel);
  EXPECT_TRUE(Near(Pixel(panelX, panelY), Bytes(design->popupColor))) << "the panel between the text and the row";
  const auto [textX, textY] = Centre(*ask.askPopup->questionText);
  int bright = 0;
  for (int x = 0; x < PictureWidth; ++x) {
    // White under the veil is only 102, so a value above 200 cannot come from the screen behind
    // the question.
    if (Pixel(x, textY)[0] > 200) ++bright;
  }
  EXPECT_GT(bright, 20) << "the question's strokes across " << textX;
  // Near the toast's right end, clear of its text: its face, dimmed too, since the question came after it.
  const auto [toastX, toastY] = Centre(*toast.notificationPopup);
  // The top eighth of the picture, rows 0 to 119.
  EXPECT_LT(toastY, PictureHeight / 8) << "at the top";
  // The factor 0.4 is what the veil lets through, as for the white screen above.
  EXPECT_TRUE(Near(Pixel(toastX + 220, toastY), Bytes(design->popupColor * 0.4f)));
}

}  // namespace
