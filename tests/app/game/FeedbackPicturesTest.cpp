// The first minutes drawn offscreen in windows of three shapes: the first level's hint over the race, the rising
// "+2" and the burst of a taken token (clear of the player's number label while the player runs on), the "need 3" of a
// refused step, and the row of stage markers with the leading rival's mark.
#include <cmath>
#include <string>

#include "app/render/SceneReader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/FirstLevelHint.h"
#include "game/level/Level.h"
#include "game/level/LevelLook.h"
#include "game/level/LevelUI.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberPickup.h"
#include "game/numbers/TeamData.h"
#include "tests/app/game/GamePicture.h"

namespace {

using Engine::Vector3;
using Ravlin::LevelSystem::FirstLevelHint;

using Testing::PlayerColor;
using Testing::RivalColor;

// Each test steps the game, calls Draw, and then compares two views of the same moment: the draw
// lists, which say what text is shown and where, and the rendered pixels, which show that its
// colour really arrived. Every test runs once for each window shape, so positions are worked out
// from the viewport and never written as fixed pixels.
class FeedbackPicturesTest : public Testing::GamePicture {
protected:
  void SetUp() override {
    GamePicture::SetUp();
    // A skip in the base's SetUp ends just that function, so this one has to stop by itself before
    // it touches the game.
    if (IsSkipped()) return;
    // The drag starts the match; the wait after it lets the race get under way before a test
    // looks.
    game->Drag(0.2);
    game->test->Seconds(0.5);
  }

  // Call it after the last frame stepped, or the lists and pixels show an older state. The
  // pointers from FindText and FindLabel lead into these lists, so look them up again after each
  // Draw.
  void Draw() {
    Render();
    App::SceneReader::Read(game->World(), draw, ui);
  }
  // Takes a place within the viewport and adds the viewport's corner, as the pixels are addressed
  // in the whole picture: with a corner at x 100, a place at 12.7 reads pixel 112.
  std::array<int, 3> At(float x, float y) const {
    return Pixel(static_cast<int>(viewport.x + x), static_cast<int>(viewport.y + y));
  }
  /// Where a world point shows in the viewport.
  Engine::Vector2 OnScreen(Vector3 point) const {
    // The result counts from the viewport's corner, so it goes to At or Around, which add the
    // offset; passing it to Pixel directly would miss by that corner.
    return draw.Camera().ToScreen(point, viewport.width, viewport.height);
  }
  /// How many pixels of `color`'s hue lie within `radius` of a point of the viewport.
  int Around(Engine::Vector2 at, int radius, Engine::Color color, float tolerance = 0.06f) const {
    // Samples every second pixel of a square, not a circle, so the count is of samples: a radius
    // of 24 gives 25 by 25, or 625 at most. The thresholds in the tests are in this unit.
    int found = 0;
    for (int dy = -radius; dy <= radius; dy += 2) {
      for (int dx = -radius; dx <= radius; dx += 2) {
        const float x = at.x + static_cast<float>(dx);
        const float y = at.y + static_cast<float>(dy);
        // Near an edge part of the square falls outside the viewport; those samples are left out
        // and the count just gets smaller.
        if (x < 0.0f || y < 0.0f || x >= viewport.width || y >= viewport.height) continue;
        found += SameHue(At(x, y), color, tolerance) ? 1 : 0;
      }
    }
    return found;
  }
  // Matches the whole text, among the UI items alone; text that hangs in the world is found by
  // FindLabel.
  const App::UiItem* FindText(const std::string& text) const {
    for (const App::UiItem& item : ui.Items()) {
      if (item.kind == App::UiItem::Kind::Text && item.text == text) return &item;
    }
    return nullptr;
  }
  bool Inside(const App::PixelRect& rect) const {
    return rect.x >= 0.0f && rect.y >= 0.0f && rect.x + rect.width <= viewport.width &&
           rect.y + rect.height <= viewport.height;
  }
  /// The world text of that text and colour (coins show "+2" too, in white).
  const App::WorldLabel* FindLabel(const std::string& text, Engine::Color color) const {
    for (const App::WorldLabel& label : draw.Labels()) {
      // The colours are compared exactly, so pass the same constant the label was made with. Alpha
      // is left out, so transparency does not affect the match.
      if (label.text == text && label.color.r == color.r && label.color.g == color.g && label.color.b == color.b) {
        return &label;
      }
    }
    return nullptr;
  }

  Ravlin::NumberSystem::CharacterNumberController& Player() { return *game->Loader().PlayerCharacter(); }
  Ravlin::LevelSystem::Level& Level() { return *game->Loader().LoadedLevel(); }
  // Sets the player down at once instead of walking there, then runs four frames so the game can
  // respond to the new place.
  void MovePlayer(Vector3 position) {
    Player().GetTransform().SetPosition(position);
    game->test->Frames(4);
  }

  App::DrawList draw;
  App::UiDrawList ui;
};

TEST_P(FeedbackPicturesTest, TheHintShowsItsTextAndABeaconOverTheNearestTokenOfThePlayersColour) {
  const FirstLevelHint& hint = game->Find<FirstLevelHint>();
  ASSERT_EQ(hint.CurrentStep(), FirstLevelHint::Step::Collect);
  Draw();
  const App::UiItem* text = FindText("Collect your colour");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(Inside(text->rect)) << "the whole text inside the picture";
  EXPECT_LT(text->rect.y, viewport.height / 3.0f) << "high on the screen, out of the race's way";
  // The beacon is looked for 2.2 units above the token the hint points at.
  const Engine::Vector2 beacon = OnScreen(hint.Target() + Vector3{0.0f, 2.2f, 0.0f});
  EXPECT_GT(Around(beacon, 24, PlayerColor, 0.08f), 3) << "the beacon at " << beacon.x << ", " << beacon.y;
}

TEST_P(FeedbackPicturesTest, ATakenTokenShowsItsGainRisingInABurstOfItsColour) {
  // Kept as a copy before the token is taken, because the hint may point at another one
  // afterwards.
  const Vector3 token = game->Find<FirstLevelHint>().Target();
  MovePlayer(token);
  // Away again, so the player's own colour does not stand in for the burst's.
  Player().GetTransform().SetPosition(token + Vector3{3.0f, 0.0f, 0.0f});
  game->test->Frames(2);
  Draw();
  const App::WorldLabel* gain = FindLabel("+2", Ravlin::LevelSystem::LevelLook::Colors::NumberGain);
  ASSERT_NE(gain, nullptr);
  const Engine::Vector2 text = OnScreen(gain->position);
  EXPECT_GT(Around(text, 16, Ravlin::LevelSystem::LevelLook::Colors::NumberGain, 0.08f), 2)
      << "green text at " << text.x << ", " << text.y;
  // Looks where the token was, slightly above the floor, and not where the player now stands.
  EXPECT_GT(Around(OnScreen(token + Vector3{0.0f, 0.6f, 0.0f}), 30, PlayerColor, 0.08f), 6) << "the burst";
}

TEST_P(FeedbackPicturesTest, ATakenTokensGainStaysClearOfTheNumberLabelAsThePlayerRunsOn) {
  // Right onto the token, as from behind it: the gain would start just under the number, on its punch; then on
  // across the floor, as a player who steered at it goes on past it.
  MovePlayer(game->Find<FirstLevelHint>().Target());
  // The runs add up: the player first stays on the token, then goes 1.2 to the side, then 1.5
  // forward from there. Every pass also runs four more frames, so the gain is checked at several
  // points of its rise.
  for (const Vector3 run : {Vector3::Zero(), Vector3{-1.2f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 1.5f}}) {
    SCOPED_TRACE(testing::Message() << "run " << run.x << ", " << run.z);
    MovePlayer(Player().GetTransform().Position() + run);
    Draw();
    const App::WorldLabel* gain = FindLabel("+2", Ravlin::LevelSystem::LevelLook::Colors::NumberGain);
    ASSERT_NE(gain, nullptr);
    const Vector3 feet = Player().GetTransform().Position();
    const App::WorldLabel* number = nullptr;
    for (const App::WorldLabel& label : draw.Labels()) {
      const Vector3 offset = label.position - feet;
      // Other labels can show the same number, so the text alone is not enough: the player's own
      // is within 0.1 of the feet sideways and more than 1 above them.
      if (label.text == std::to_string(Player().CurrentNumber()) && std::abs(offset.x) < 0.1f &&
          std::abs(offset.z) < 0.1f && offset.y > 1.0f) {
        number = &label;
      }
    }
    ASSERT_NE(number, nullptr) << "the number label over the player";
    const auto gainRect = ShownAt(draw, *gain);
    const auto numberRect = ShownAt(draw, *number);
    ASSERT_TRUE(gainRect && numberRect) << "both show";
    EXPECT_FALSE(Meet(*gainRect, *numberRect)) << "the gain at " << gainRect->x << ", " << gainRect->y
                                               << ", the number at " << numberRect->x << ", " << numberRect->y;
  }
}

TEST_P(FeedbackPicturesTest, ARefusedStepShowsWhatIsMissingOverItsBarrier) {
  Ravlin::BridgeSystem::BridgeStep& step = *Level().stages[0]->allBridges[0]->allSteps[0];
  step.Setup(3);
  // With the step asking for 3 and the player holding 0, the whole 3 is missing, hence "need 3"
  // below.
  Player().SetCurrentNumber(0, true);
  // Just short of the step, on the side the player comes from.
  MovePlayer(step.GetTransform().Position() - Vector3{0.0f, 0.0f, 0.6f});
  ASSERT_TRUE(step.IsLocked());
  game->test->Seconds(0.1);
  Draw();
  const App::WorldLabel* need = FindLabel("need 3", Ravlin::LevelSystem::LevelLook::Colors::NumberLoss);
  ASSERT_NE(need, nullptr);
  const Engine::Vector2 text = OnScreen(need->position);
  // A box of 2 by 2 pixels around the label's point, so this checks its position and not the full
  // width of the text.
  EXPECT_TRUE(Inside({text.x - 1.0f, text.y - 1.0f, 2.0f, 2.0f})) << "in the picture";
  EXPECT_GT(Around(text, 16, Ravlin::LevelSystem::LevelLook::Colors::NumberLoss, 0.08f), 2)
      << "red text at " << text.x << ", " << text.y;
}

TEST_P(FeedbackPicturesTest, TheStageMarkersShowThePlayersStageAndTheLeadingRivals) {
  // The rival has crossed to the second stage; the player is still on the first.
  Ravlin::LevelSystem::Stage& second = *Level().stages[1];
  for (const auto& character : game->Find<Ravlin::Core::LevelManager>().allCharacters) {
    auto* number = character->Get<Ravlin::NumberSystem::CharacterNumberController>();
    // Moves every character but the player, so whichever rival counts as leading stands on the
    // second stage.
    if (number->TeamType() == Ravlin::Core::TeamType::Player) continue;
    number->GetTransform().SetPosition(second.GetTransform().Position());
  }
  game->test->Frames(4);
  Draw();
  const auto& markers = game->UiObject("InGame/Stage Markers").Get<Ravlin::LevelSystem::LevelUI>()->stages;
  const auto& rivals = game->UiObject("InGame/Stage Markers").Get<Ravlin::LevelSystem::LevelUI>()->rivalStages;
  ASSERT_EQ(markers.size(), 2u);
  ASSERT_EQ(rivals.size(), 2u);
  // Samples the centre of a marker. The rectangle is computed within the viewport, which is why it
  // is read through At.
  const auto middle = [&](const Engine::Image& image) {
    const App::PixelRect rect = App::PixelRect::Of(*image.Get<Engine::ScreenRect>(), viewport.height);
    return At(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
  };
  EXPECT_TRUE(SameHue(middle(*markers[0]), PlayerColor)) << "the player's stage is lit";
  EXPECT_FALSE(SameHue(middle(*markers[1]), PlayerColor)) << "the next one is not";
  EXPECT_TRUE(SameHue(middle(*rivals[1]), RivalColor)) << "the rival's mark under the second stage";
  EXPECT_FALSE(SameHue(middle(*rivals[0]), RivalColor)) << "and not under the first";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FeedbackPicturesTest, Testing::WindowShapes(), Testing::WindowShapeName);

}  // namespace
