// The race as the player sees it, drawn offscreen in windows of three shapes: behind the start menu the player
// wears its item beside the rival, under the level's number; the number label over the player
// reads its number, on the floor and on a bridge of the player's own colour; the first stage's rails line its far
// edge and leave the bridge open; a bridge's whole price and its steps' prices read apart, each inside a dark
// outline; a drop off the level keeps the view on the level; the winner stands in the upper middle of the picture
// after a win, between the win menu's title and its button; after a loss the winning rival is lit as in the race.
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/render/SceneReader.h"
#include "engine/animation/Animator.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/Level.h"
#include "game/level/LevelLook.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterItem.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/app/game/GamePicture.h"

namespace {

using Engine::Vector3;
using Velkor::GameLoopSystem::GameLoopState;

using Testing::PlayerColor;
using Testing::RivalColor;

class RacePicturesTest : public Testing::GamePicture {
protected:
  Ravlin::NumberSystem::CharacterNumberController& Player() { return *game->Loader().PlayerCharacter(); }

  void Draw(const std::string& moment) {
    Render();
    App::SceneReader::Read(game->World(), draw, ui);
    Keep(moment);
  }
  std::array<int, 3> At(float x, float y) const {
    return Pixel(static_cast<int>(viewport.x + x), static_cast<int>(viewport.y + y));
  }
  Engine::Vector2 OnScreen(Vector3 point) const {
    return draw.Camera().ToScreen(point, viewport.width, viewport.height);
  }
  static int Brightness(std::array<int, 3> pixel) { return pixel[0] + pixel[1] + pixel[2]; }

  /// The player's number label as the frame drew it.
  const App::WorldLabel& PlayerLabel() const {
    const Vector3 feet = game->Loader().PlayerCharacter()->GetTransform().Position();
    const App::WorldLabel* nearest = nullptr;
    for (const App::WorldLabel& label : draw.Labels()) {
      const Vector3 offset = label.position - feet;
      if (std::abs(offset.x) < 0.1f && std::abs(offset.z) < 0.1f && offset.y > 1.0f &&
          (nearest == nullptr || label.position.y < nearest->position.y)) {
        nearest = &label;
      }
    }
    if (nearest == nullptr) throw std::logic_error("no label above the player");
    return *nearest;
  }

  /// The pixels around a label: its glyphs' inside in the label's colour, their outline dark.
  struct Ink {
    std::vector<Engine::Vector2> fill;
    std::vector<Engine::Vector2> outline;
  };
  /// Draws `text` alone where the player's label stands, over the camera's plain background, and sorts the
  /// pixels of the label's box into its fill and its outline.
  Ink InkOf(const App::WorldLabel& label, const std::string& text) {
    App::DrawList alone;
    alone.Camera() = draw.Camera();
    App::WorldLabel copy = label;
    copy.text = text;
    alone.AddLabel(copy);
    const auto [width, height] = PictureSize();
    renderer.reset();
    App::GlRenderer gl(RAVLIN_FONT_FILE, "content/sprites");
    gl.Draw(alone, App::UiDrawList{}, width, height, viewport);
    Ink ink;
    ForEachInBox(label, [&](float x, float y) {
      const std::array<int, 3> pixel = At(x, y);
      if (SameHue(pixel, label.color, 0.03f) && Brightness(pixel) > 300) ink.fill.emplace_back(x, y);
      if (Brightness(pixel) < 90) ink.outline.emplace_back(x, y);
    });
    renderer.emplace(RAVLIN_FONT_FILE, "content/sprites");
    return ink;
  }
  /// Calls `visit(x, y)` for every `step`-th pixel of the area, `x` and `y` counted in the game's viewport.
  template <class Visit>
  static void ForEachPixel(App::PixelRect area, int step, Visit&& visit) {
    const auto columns = static_cast<int>(area.width) / step;
    const auto rows = static_cast<int>(area.height) / step;
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        visit(area.x + static_cast<float>(column * step), area.y + static_cast<float>(row * step));
      }
    }
  }
  /// The label's box: twice as wide as tall each way from its middle.
  template <class Visit>
  void ForEachInBox(const App::WorldLabel& label, Visit&& visit) const {
    const Engine::Vector2 middle = OnScreen(label.position);
    const float tall = std::abs(OnScreen(label.position + Vector3{0.0f, label.height, 0.0f}).y - middle.y);
    ForEachPixel({middle.x - 2.0f * tall, middle.y - tall, 4.0f * tall, 2.0f * tall}, 1, visit);
  }
  /// The shares of the label's fill drawn in its colour and of its outline drawn dark, in the game's picture.
  std::pair<float, float> Matches(const Ink& ink, Engine::Color color) const {
    int fill = 0;
    for (const Engine::Vector2& at : ink.fill) fill += SameHue(At(at.x, at.y), color, 0.06f) ? 1 : 0;
    int outline = 0;
    for (const Engine::Vector2& at : ink.outline) outline += Brightness(At(at.x, at.y)) < 150 ? 1 : 0;
    const auto share = [](int count, std::size_t of) {
      return of == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(of);
    };
    return {share(fill, ink.fill.size()), share(outline, ink.outline.size())};
  }
  /// The label `find` picks from the frame's labels reads `text` in the game's picture, and not `other`: its glyphs
  /// big enough, in the label's colour inside a dark outline.
  template <class Find>
  void ExpectReadable(Find&& find, const std::string& text, const std::string& other, const char* where) {
    SCOPED_TRACE(where);
    Draw(where);
    const App::WorldLabel label = find();
    EXPECT_EQ(label.text, text);
    const Ink right = InkOf(label, text);
    const Ink wrong = InkOf(label, other);
    Draw(where);
    ASSERT_GT(right.fill.size(), 20u) << "the glyphs are big enough to read";
    const auto [fill, outline] = Matches(right, label.color);
    EXPECT_GT(fill, 0.9f) << "the glyphs' inside in the label's colour";
    EXPECT_GT(outline, 0.9f) << "a dark outline around them";
    EXPECT_LT(Matches(wrong, label.color).first, 0.8f) << "another text would not fit the picture";
  }
  /// The label of the player's number in the game's picture reads `number`, and not the number after it.
  void ExpectTheLabelReads(int number, const char* where) {
    ExpectReadable([&] { return PlayerLabel(); }, std::to_string(number), std::to_string(number + 1), where);
  }
  /// The frame's label drawn for `text`, a world label of the scene.
  const App::WorldLabel& Drawn(const Engine::TextLabel& text) const {
    for (const App::WorldLabel& label : draw.Labels()) {
      if (label.text == text.text && Vector3::Distance(label.position, text.GetTransform().Position()) < 1e-4f) {
        return label;
      }
    }
    throw std::logic_error("no label drawn for \"" + text.text + "\"");
  }
  /// How bright the pixels of `color`'s hue around `character`'s body are, as a share of the colour itself: the
  /// light its faces turned to the camera get. The world is drawn alone, without the screen's veils.
  float LitShare(const Ravlin::Core::Character& character, Engine::Color color) {
    Draw("lit");
    const auto [width, height] = PictureSize();
    renderer.reset();
    App::GlRenderer gl(RAVLIN_FONT_FILE, "content/sprites");
    gl.Draw(draw, App::UiDrawList{}, width, height, viewport);
    const Engine::Vector2 at = OnScreen(character.GetTransform().Position() + Vector3{0.0f, 0.8f, 0.0f});
    const float full = static_cast<float>(Brightness(Bytes(color)));
    float sum = 0.0f;
    int count = 0;
    ForEachPixel({at.x - 30.0f, at.y - 30.0f, 60.0f, 60.0f}, 1, [&](float x, float y) {
      const std::array<int, 3> pixel = At(x, y);
      if (!SameHue(pixel, color)) return;
      sum += static_cast<float>(Brightness(pixel)) / full;
      ++count;
    });
    renderer.emplace(RAVLIN_FONT_FILE, "content/sprites");
    EXPECT_GT(count, 20) << "the character in view at " << at.x << ", " << at.y;
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
  }

  /// The match started with the first drag.
  void Start() {
    game->Drag(0.2);
    ASSERT_EQ(game->State(), GameLoopState::InGame);
  }

  App::DrawList draw;
  App::UiDrawList ui;
};

TEST_P(RacePicturesTest, BehindTheStartMenuThePlayerWearsItsItemBesideTheRivalsUnderTheLevelsNumber) {
  game->test->Seconds(0.5);
  Draw("start");
  EXPECT_EQ(game->State(), GameLoopState::PreGame);
  const auto inPicture = [&](Vector3 point) {
    const Engine::Vector2 at = OnScreen(point);
    return at.x > 0.0f && at.x < viewport.width && at.y > 0.0f && at.y < viewport.height;
  };
  const Ravlin::NumberSystem::CharacterItem* worn = nullptr;
  for (auto* item : Player().dollarAnimator->GetAllInChildren<Ravlin::NumberSystem::CharacterItem>()) worn = item;
  ASSERT_NE(worn, nullptr) << "the shop's selection is worn before the first drag";
  EXPECT_TRUE(inPicture(worn->GetTransform().Position()));
  EXPECT_GT(worn->GetTransform().LocalScale().y, 0.9f) << "popped in";
  int rivals = 0;
  for (const auto& character : game->Loader().match->allCharacters) {
    if (character.Get() == Player().character.Get()) continue;
    const Vector3 feet = character->GetTransform().Position();
    EXPECT_TRUE(inPicture(feet + Vector3{0.0f, 0.7f, 0.0f})) << character->Object().Name();
    const Engine::Vector2 at = OnScreen(feet + Vector3{0.0f, 0.7f, 0.0f});
    int red = 0;
    ForEachPixel({at.x - 12.0f, at.y - 12.0f, 24.0f, 24.0f}, 2,
                 [&](float x, float y) { red += SameHue(At(x, y), RivalColor) ? 1 : 0; });
    EXPECT_GT(red, 2) << character->Object().Name() << " shows in its team's colour";
    ++rivals;
  }
  EXPECT_EQ(rivals, 1);
  bool level = false;
  for (const App::UiItem& item : ui.Items())
    level = level || (item.kind == App::UiItem::Kind::Text && item.text == "Level 1");
  EXPECT_TRUE(level) << "the start menu says which level this is";
}

TEST_P(RacePicturesTest, TheNumberLabelReadsTheNumberOnTheFloorAndOnABridgeOfThePlayersColour) {
  Start();
  Player().SetCurrentNumber(17, true);
  game->test->Seconds(0.5);
  ExpectTheLabelReads(17, "on the first stage's floor");

  // In front of the first bridge, then up onto the steps it pays for, which turn the player's colour.
  Player().GetTransform().SetPosition({0.0f, 0.0f, 8.5f});
  game->test->Seconds(0.3);
  game->Drag(0.35);
  game->test->Seconds(0.6);
  const Vector3 feet = Player().GetTransform().Position();
  ASSERT_GT(feet.z, 10.5f) << "on the bridge";
  ASSERT_LT(feet.z, 15.0f) << "on the bridge";
  Draw("on the bridge");
  const Engine::Vector2 below = OnScreen(feet + Vector3{0.0f, 0.0f, 1.2f});
  EXPECT_TRUE(SameHue(At(below.x, below.y), PlayerColor)) << "the deck ahead has the player's colour";
  ExpectTheLabelReads(Player().CurrentNumber(), "on a bridge of the player's colour");
}

TEST_P(RacePicturesTest, ABridgesWholePriceAndItsStepsPricesReadApartEachInsideADarkOutline) {
  Start();
  Player().GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
  game->test->Seconds(1.0);
  Draw("before the bridge");
  const Ravlin::BridgeSystem::Bridge& bridge = *game->Loader().LoadedLevel()->stages[0]->allBridges[0];
  ASSERT_EQ(bridge.countText.size(), 1u);
  std::vector<std::pair<std::string, App::PixelRect>> prices;
  if (const auto rect = ShownAt(draw, Drawn(*bridge.countText[0]))) prices.emplace_back("the whole price", *rect);
  ASSERT_EQ(prices.size(), 1u) << "the whole price shows";
  for (std::size_t i = 0; i < bridge.allSteps.size(); ++i) {
    if (const auto rect = ShownAt(draw, Drawn(*bridge.allSteps[i]->text))) {
      prices.emplace_back("the price of step " + std::to_string(i + 1), *rect);
    }
  }
  ASSERT_GT(prices.size(), 2u) << "the first steps' prices show";
  for (std::size_t a = 0; a < prices.size(); ++a) {
    for (std::size_t b = a + 1; b < prices.size(); ++b) {
      EXPECT_FALSE(Meet(prices[a].second, prices[b].second)) << prices[a].first << " on " << prices[b].first;
    }
  }
  const Engine::TextLabel& first = *bridge.allSteps[0]->text;
  ExpectReadable([&] { return Drawn(first); }, first.text, "8$", "the first step's price");
  const Engine::TextLabel& whole = *bridge.countText[0];
  ExpectReadable([&] { return Drawn(whole); }, whole.text, "8$", "the whole price");
}

TEST_P(RacePicturesTest, AfterALossTheWinningRivalIsLitAsInTheRace) {
  Start();
  game->test->Seconds(0.5);
  Ravlin::Core::Character* rival = nullptr;
  for (const auto& character : game->Loader().match->allCharacters) {
    if (character.Get() != Player().character.Get()) rival = character.Get();
  }
  ASSERT_NE(rival, nullptr);
  // In view of the race's camera, ahead of the player.
  rival->GetTransform().SetPosition(Player().GetTransform().Position() + Vector3{2.0f, 0.0f, 3.0f});
  game->test->Frames(2);
  const float racing = LitShare(*rival, RivalColor);
  Ravlin::Core::LevelManager::Instance()->LoseGame();
  game->test->Seconds(App::MatchSession::AfterDecision);
  ASSERT_EQ(game->State(), GameLoopState::Lose);
  // The end's camera looks at the winner from the goal's side, the other way from the race's.
  EXPECT_GT(LitShare(*rival, RivalColor), racing * 0.9f) << "racing: " << racing;
}

TEST_P(RacePicturesTest, TheFirstStagesRailsLineItsFarEdgeAndLeaveTheBridgeOpen) {
  Start();
  Player().GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
  game->test->Seconds(1.0);
  Draw("racing");
  // Along the far edge, a little inside it: rail to both sides of the bridge, none where the bridge leaves.
  const auto railAt = [&](Vector3 point) {
    const Engine::Vector2 at = OnScreen(point);
    const std::array<int, 3> pixel = At(at.x, at.y);
    return ::testing::AssertionResult(SameHue(pixel, Ravlin::LevelSystem::LevelLook::Colors::Rail, 0.04f))
           << "at " << at.x << ", " << at.y << ": " << pixel[0] << " " << pixel[1] << " " << pixel[2];
  };
  EXPECT_TRUE(railAt({-3.0f, 1.0f, 9.9f}));
  EXPECT_TRUE(railAt({3.0f, 1.0f, 9.9f}));
  EXPECT_FALSE(railAt({0.0f, 1.0f, 9.9f})) << "the bridge's way is open";
}

TEST_P(RacePicturesTest, ADropOffTheLevelKeepsTheViewOnTheLevel) {
  Start();
  Player().GetTransform().SetPosition({-11.5f, 0.0f, 0.0f});
  game->test->Seconds(1.2);
  ASSERT_LT(Player().GetTransform().Position().y, -5.0f);
  Draw("dropping");
  // Most of the picture shows the stage's floor, not the cliff below it.
  int floor = 0;
  int samples = 0;
  ForEachPixel({viewport.width * 0.1f, viewport.height * 0.2f, viewport.width * 0.8f, viewport.height * 0.6f}, 8,
               [&](float x, float y) {
                 ++samples;
                 floor += SameHue(At(x, y), Ravlin::LevelSystem::LevelLook::Colors::StageFloor, 0.02f) ? 1 : 0;
               });
  EXPECT_GT(floor, samples / 4);
}

TEST_P(RacePicturesTest, AfterAWinTheWinnerStandsInTheUpperMiddleOfThePicture) {
  PlayToTheWin();
  if (HasFatalFailure()) return;
  Draw("won");
  // The player's body, from its feet to the top of its digits, between the title and the button.
  const Vector3 feet = Player().GetTransform().Position();
  const Engine::Vector2 bottom = OnScreen(feet);
  const Engine::Vector2 top = OnScreen(feet + Vector3{0.0f, 1.2f, 0.0f});
  EXPECT_NEAR(bottom.x, viewport.width / 2.0f, viewport.width / 8.0f);
  EXPECT_GT(bottom.y - top.y, viewport.height / 20.0f) << "big enough to see";
  const auto textRect = [&](const std::string& text) {
    for (const App::UiItem& item : ui.Items()) {
      if (item.kind == App::UiItem::Kind::Text && item.text == text) return item.rect;
    }
    throw std::logic_error("no text " + text);
  };
  const App::PixelRect title = textRect("You win!");
  const App::PixelRect next = App::PixelRect::Of(game->ButtonOn("Win", "Next Level"), viewport.height);
  EXPECT_GT(top.y, title.y + title.height) << "below the title";
  EXPECT_LT(bottom.y, next.y) << "above the buttons";
  for (const App::WorldLabel& label : draw.Labels()) {
    EXPECT_FALSE(std::abs(label.position.x - feet.x) < 0.1f && label.position.y > feet.y + 1.0f)
        << "the number label has made way for the end menu";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RacePicturesTest, Testing::WindowShapes(), Testing::WindowShapeName);

}  // namespace
