// The number above every character and its block digits, as the race's camera sees them.
#include "game/numbers/NumberLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Directions.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/LevelFixture.h"

namespace {

using Engine::Vector3;

class NumberLabelTest : public Testing::LevelFixture {
protected:
  // Picks the text label that has a NumberLabel on the same object, so other text on the character
  // is passed over. It returns a reference, so finding none has to throw.
  static Engine::TextLabel& LabelOf(const Ravlin::BuiltCharacter& character) {
    for (Engine::TextLabel* label : character.object->GetAllInChildren<Engine::TextLabel>()) {
      if (label->Get<Ravlin::NumberSystem::NumberLabel>() != nullptr) return *label;
    }
    throw std::logic_error("no number label");
  }
  // Compares red, green and blue separately and ignores alpha.
  static bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
  }
};

TEST_F(NumberLabelTest, EveryCharacterShowsItsNumberInItsTeamColourAboveItsHeadWithADarkOutline) {
  const Ravlin::BuiltCharacter player = AddPlayer();
  const Ravlin::BuiltCharacter rival = AddRival({3.0f, 0.0f, 0.0f});
  rival.number->SetCurrentNumber(12, true);
  // Time for the flash of colour that a change causes to fade, since the team colour is compared
  // exactly below.
  world.Seconds(1.0);
  for (const auto& [character, team, text] :
       {std::tuple{&player, &teams->playerTeamData, "1"}, std::tuple{&rival, &teams->team1Data, "12"}}) {
    const Engine::TextLabel& label = LabelOf(*character);
    EXPECT_EQ(label.text, text);
    EXPECT_TRUE(label.worldSpace);
    EXPECT_TRUE(Near(label.color, team->teamColor)) << text;
    EXPECT_GT(label.outlineColor.a, 0.9f);
    EXPECT_LT(label.outlineColor.r + label.outlineColor.g + label.outlineColor.b, 0.5f) << "dark";
    EXPECT_GT(label.GetTransform().Position().y - character->object->GetTransform().Position().y, 1.5f)
        << "above the digits";
  }
}

TEST_F(NumberLabelTest, AChangePunchesTheLabelGreenUpAndRedDownAndItSettlesBack) {
  const Ravlin::BuiltCharacter player = AddPlayer();
  world.Frames(2);
  Engine::TextLabel& label = LabelOf(player);
  auto& punch = *label.Get<Ravlin::NumberSystem::NumberLabel>();
  // Size and colour are recorded before the first change, as the values the label has to return
  // to.
  const Vector3 rest = label.GetTransform().LocalScale();
  const Engine::Color team = teams->playerTeamData.teamColor;
  // The second round goes on from the first: 1 + 3 = 4, then 4 - 2 = 2.
  for (const auto& [change, flash, text] : {std::tuple{3, punch.upColor, "4"}, std::tuple{-2, punch.downColor, "2"}}) {
    if (change > 0) player.number->AddNumber(change);
    if (change < 0) player.number->RemoveNumber(-change);
    world.Frames(1);
    EXPECT_EQ(label.text, text);
    // The wide tolerance allows for the colour having begun to fade back within that one frame.
    EXPECT_TRUE(Near(label.color, flash, 0.15f)) << text;
    // Growth is measured five frames after the change, when the punch is well under way but not
    // over.
    world.Frames(4);
    EXPECT_GT(label.GetTransform().LocalScale().x, rest.x * 1.1f) << "bigger for a moment";
    world.Seconds(1.0);
    EXPECT_TRUE(Near(label.color, team)) << "back in the team's colour";
    EXPECT_NEAR(label.GetTransform().LocalScale().x, rest.x, 1e-4f) << "back to its size";
  }
}

TEST_F(NumberLabelTest, TheDigitsFaceAlongTheCameraWhicheverWayTheCharacterTurnsUntilTheMatchIsDecided) {
  const Ravlin::BuiltCharacter player = AddPlayer();
  world.Frames(1);
  // Turned well away from the camera's heading, so digits that simply followed the character would
  // fail the check below.
  player.object->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, 135.0f, 0.0f));
  world.Frames(1);
  const Engine::Transform& body = player.number->body->GetTransform();
  // Only the horizontal part of the camera's direction counts; the digits stay upright however far
  // it looks down.
  const Vector3 heading = Ravlin::Core::FlatUnitOrZero(camera->GetTransform().Forward());
  EXPECT_NEAR(Vector3::Distance(body.Forward(), heading), 0.0f, 1e-4f);

  game->StartGame();
  // Deciding the match ends the camera facing, so the same body must now agree with the
  // character's own forward direction, still turned by 135 degrees or wherever the finish has
  // turned it.
  game->WinGame();
  world.Frames(2);
  EXPECT_NEAR(Vector3::Distance(body.Forward(), player.object->GetTransform().Forward()), 0.0f, 1e-4f)
      << "the finish turns it as the character turns";
  EXPECT_FALSE(LabelOf(player).IsActiveAndEnabled()) << "the label makes way for the end menu";
}

}  // namespace
