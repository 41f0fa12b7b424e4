// The game drawn offscreen in windows of three shapes: the start menu over the first level, and the race after
// the first drag, with the player in the middle of the picture and the level's number at the top. A click at the
// pixel where the pause button shows pauses the game. The shop, opened from the start menu, fits the picture.
// At the end of a match the end menu leaves the middle of the picture to the characters: its title at the top, its
// button in the lower third, and no world label where a text of the screen is; one tap on the loss's retry plays
// the level again.
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/platform/SdlEventPump.h"
#include "app/render/SceneReader.h"
#include "app/run/MatchSession.h"
#include "framework/gameloop/PauseManager.h"
#include "framework/progression/Item.h"
#include "framework/progression/ShopItemSlot.h"
#include "framework/progression/ShopUI.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/app/game/GamePicture.h"

namespace {

using Velkor::GameLoopSystem::GameLoopState;

/// The player's team colour, as the game's materials give it.
using Testing::PlayerColor;
constexpr std::array<Engine::Color, 2> RivalColors{Testing::RivalColor, Testing::SecondRivalColor};

class GamePicturesTest : public Testing::GamePicture {
protected:
  /// Draws the frame, and reads what it drew.
  void Draw() {
    Render();
    App::SceneReader::Read(game->World(), draw, ui);
  }
  /// The contrast of a text's colour against a pixel of the picture, by relative luminance: 1 for none, 21 at most.
  static double ContrastRatio(Engine::Color text, const std::array<int, 3>& pixel) {
    auto linear = [](double channel) {
      return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](double r, double g, double b) {
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const double a = luminance(text.r, text.g, text.b);
    const double b = luminance(pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
  }
  /// A pixel of the picture, `x` and `y` counted in the game's viewport.
  std::array<int, 3> At(float x, float y) const {
    return Pixel(static_cast<int>(viewport.x + x), static_cast<int>(viewport.y + y));
  }
  const App::UiItem* FindText(const std::string& text) const {
    for (const App::UiItem& item : ui.Items()) {
      if (item.kind == App::UiItem::Kind::Text && item.text == text) return &item;
    }
    return nullptr;
  }
  const App::UiItem& Text(const std::string& text) const {
    if (const App::UiItem* item = FindText(text)) return *item;
    throw std::logic_error("no text \"" + text + "\" on the screen");
  }
  /// Where `body` stands on the picture, and how many pixels of `color` lie around it.
  std::pair<Engine::Vector2, int> Colored(const Engine::Transform& body, Engine::Color color) const {
    const Engine::Vector3 middle = body.Position() + Engine::Vector3{0.0f, 1.0f, 0.0f};
    const Engine::Vector2 at = draw.Camera().ToScreen(middle, viewport.width, viewport.height);
    int colored = 0;
    for (int dy = -30; dy <= 30; dy += 2) {
      for (int dx = -30; dx <= 30; dx += 2) {
        colored += SameHue(At(at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)), color) ? 1 : 0;
      }
    }
    return {at, colored};
  }
  std::pair<Engine::Vector2, int> Player() const {
    return Colored(game->Loader().PlayerCharacter()->GetTransform(), PlayerColor);
  }
  /// The most pixels of a rival's team colour around any rival: the camera frames the winning rival after a loss.
  int RivalInView() const {
    int best = 0;
    for (const auto& character : game->Loader().match->allCharacters) {
      if (!character || character.Get() == game->Loader().PlayerCharacter()->character.Get()) continue;
      for (const Engine::Color color : RivalColors) {
        best = std::max(best, Colored(character->GetTransform(), color).second);
      }
    }
    return best;
  }
  /// The screen's items that lie across the middle third of the picture, but veils over the whole of it.
  std::vector<std::string> InTheMiddleThird() const {
    std::vector<std::string> found;
    for (const App::UiItem& item : ui.Items()) {
      const bool veil = item.rect.width >= viewport.width * 0.99f && item.rect.height >= viewport.height * 0.99f;
      const bool apart = item.rect.y + item.rect.height <= viewport.height / 3.0f + 1.0f ||
                         item.rect.y >= viewport.height * 2.0f / 3.0f - 1.0f;
      if (!veil && !apart) found.push_back(item.text.empty() ? "a rectangle" : item.text);
    }
    return found;
  }
  /// How many pixels across the middle row of `rect` differ from the picture beside it, on its left.
  int DrawnOver(const App::PixelRect& rect) const {
    const float row = rect.y + rect.height / 2.0f;
    const std::array<int, 3> beside = At(rect.x - 6.0f, row);
    int differing = 0;
    for (int x = 0; x < static_cast<int>(rect.width); ++x) {
      differing += Near(At(rect.x + static_cast<float>(x), row), beside, 12) ? 0 : 1;
    }
    return differing;
  }

  App::SdlEventPump events;
  App::DrawList draw;
  App::UiDrawList ui;
};

TEST_P(GamePicturesTest, TheStartMenuShowsOverTheFirstLevel) {
  Draw();
  const App::UiItem& title = Text("Ravlin");
  EXPECT_LT(title.rect.y, viewport.height / 3.0f) << "high on the screen";
  EXPECT_GT(DrawnOver(title.rect), static_cast<int>(title.rect.width * 0.9f)) << "its banner covers the sky";
  const App::UiItem& hint = Text("Drag to play");
  EXPECT_GT(hint.rect.y, viewport.height / 2.0f) << "the hint low on the screen";
  const std::array<int, 3> behind = At(hint.rect.x - 6.0f, hint.rect.y + hint.rect.height / 2.0f);
  EXPECT_GE(ContrastRatio(hint.color, behind), 3.0) << "the hint readable over what lies behind it";
  EXPECT_EQ(FindText("II"), nullptr) << "the in-game menu waits for the first drag";
  const auto [at, colored] = Player();
  EXPECT_GT(colored, 3) << "the player's colour where it stands, at " << at.x << ", " << at.y;
}

TEST_P(GamePicturesTest, AfterTheFirstDragThePlayerIsInTheMiddleUnderTheLevelsNumber) {
  game->Drag(0.4);
  ASSERT_EQ(game->State(), GameLoopState::InGame);
  game->test->Seconds(1.0);
  Draw();
  const auto [at, colored] = Player();
  EXPECT_NEAR(at.x, viewport.width / 2.0f, viewport.width / 6.0f);
  EXPECT_NEAR(at.y, viewport.height / 2.0f, viewport.height / 5.0f);
  EXPECT_GT(colored, 3) << "the player's colour near the middle, at " << at.x << ", " << at.y;
  const App::UiItem& label = Text("Level 1");
  EXPECT_LT(label.rect.y, viewport.height / 6.0f) << "at the top";
  const App::PixelRect glyphs{label.rect.x + label.rect.width * 0.3f, label.rect.y, label.rect.width * 0.4f,
                              label.rect.height};
  EXPECT_GT(DrawnOver(glyphs), 4) << "the number's letters are drawn over the sky";

  // A click at the pause button's pixel, handed to the world the way the window loop does.
  const App::PixelRect button = App::PixelRect::Of(game->ButtonOn("InGame", "Pause Button"), viewport.height);
  const int x = static_cast<int>(viewport.x + button.x + button.width / 2.0f);
  const int y = static_cast<int>(viewport.y + button.y + button.height / 2.0f);
  const auto [width, height] = PictureSize();
  for (const bool down : {true, false}) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    events.Pump(game->World(), viewport, {static_cast<float>(width), static_cast<float>(height)}, 1.0f);
    game->World().Frame();
  }
  EXPECT_TRUE(game->IsOpen("Pause"));
}

TEST_P(GamePicturesTest, AfterTheBotsWinTheWinMenuLeavesTheWinnerInView) {
  PlayToTheWin();
  if (HasFatalFailure()) return;
  Draw();
  const App::UiItem& title = Text("You win!");
  EXPECT_LT(title.rect.y + title.rect.height, viewport.height / 3.0f) << "at the top";
  EXPECT_GT(DrawnOver(title.rect), static_cast<int>(title.rect.width * 0.9f)) << "its banner covers the race";
  const App::PixelRect next = App::PixelRect::Of(game->ButtonOn("Win", "Next Level"), viewport.height);
  EXPECT_GT(next.y, viewport.height * 2.0f / 3.0f) << "in the lower third";
  EXPECT_GT(DrawnOver(next), static_cast<int>(next.width * 0.9f)) << "the next-level button over the race";
  EXPECT_NE(FindText("Next level"), nullptr);
  EXPECT_NE(FindText("Level 1 +8 $"), nullptr);
  const auto [at, colored] = Player();
  EXPECT_GT(colored, 3) << "the winner in view, at " << at.x << ", " << at.y;
  EXPECT_EQ(InTheMiddleThird(), std::vector<std::string>{}) << "the middle is left to the winner";
  for (const App::ShownLabel& label : renderer->ShownLabels()) {
    EXPECT_FALSE(ui.MeetsText(label.rect))
        << "a world label at " << label.rect.x << ", " << label.rect.y << " on a text";
  }
}

TEST_P(GamePicturesTest, AfterALossTheLoseMenuLeavesTheRaceInViewAndOneTapRetries) {
  game->Drag(0.4);
  ASSERT_EQ(game->State(), GameLoopState::InGame);
  Ravlin::Core::LevelManager::Instance()->LoseGame();
  game->test->Seconds(App::MatchSession::AfterDecision);
  Draw();
  const App::UiItem& title = Text("You lose");
  EXPECT_LT(title.rect.y + title.rect.height, viewport.height / 3.0f) << "at the top";
  const App::PixelRect retry = App::PixelRect::Of(game->ButtonOn("Lose", "Retry"), viewport.height);
  EXPECT_GT(retry.y, viewport.height * 2.0f / 3.0f) << "in the lower third";
  EXPECT_EQ(InTheMiddleThird(), std::vector<std::string>{}) << "the middle is left to the race";
  EXPECT_GT(RivalInView(), 3) << "the winning rival in view";
  for (const App::ShownLabel& label : renderer->ShownLabels()) {
    EXPECT_FALSE(ui.MeetsText(label.rect))
        << "a world label at " << label.rect.x << ", " << label.rect.y << " on a text";
  }
  game->Tap(game->ButtonOn("Lose", "Retry"));
  game->test->Seconds(1.5);
  EXPECT_EQ(game->State(), GameLoopState::PreGame) << "the level again, after one tap";
  EXPECT_EQ(game->Loader().LevelNumber(), 1);
}

TEST_P(GamePicturesTest, TheShopShowsEveryItemInsideThePictureTheLockedOnesAsSilhouettes) {
  game->Tap(game->ButtonOn("Start", "Shop Button"));
  game->test->Seconds(1.0);
  ASSERT_TRUE(game->IsOpen("Shop"));
  Draw();
  const App::PixelRect inside{0.0f, 0.0f, viewport.width, viewport.height};
  for (const char* name : {"Shop", "Money: 0 $", "Cap", "Horns", "Halo", "Propeller", "Top Hat", "Crown", "Back"}) {
    const App::PixelRect& rect = Text(name).rect;
    EXPECT_TRUE(rect.x >= inside.x && rect.y >= inside.y && rect.x + rect.width <= inside.width &&
                rect.y + rect.height <= inside.height)
        << name << " lies inside the picture";
  }
  // The middle of an item's picture: the free cap in its red, the locked crown's gem in black.
  const auto* shop = game->MenuNamed("Shop").Object().GetInChildren<Velkor::ItemSystem::ShopUI>();
  ASSERT_NE(shop, nullptr);
  const auto middleOf = [&](const std::string& item) {
    for (const auto& slot : shop->Slots()) {
      if (slot->GetItem()->ItemName() != item) continue;
      const App::PixelRect picture = App::PixelRect::Of(*slot->image->Get<Engine::ScreenRect>(), viewport.height);
      return At(picture.x + picture.width / 2.0f, picture.y + picture.height / 2.0f);
    }
    throw std::logic_error("no slot of " + item);
  };
  EXPECT_TRUE(SameHue(middleOf("Cap"), {0.85f, 0.15f, 0.15f}));
  EXPECT_TRUE(Near(middleOf("Crown"), {0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, GamePicturesTest, Testing::WindowShapes(), Testing::WindowShapeName);

}  // namespace
