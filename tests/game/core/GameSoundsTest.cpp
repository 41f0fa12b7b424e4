/*
 * Checks which clip each game event starts and which objects are given clips at all. The first
 * test loads the sounds, arranges one small scene after another, lets the contacts run and
 * compares the clips started since the previous scene. The second builds a whole level from its
 * file and compares the clips inside the feedbacks of the player, the gates and the rivals with
 * the loaded set.
 */
#include "game/core/GameSounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/NullAudioOutput.h"
#include "engine/core/SceneObject.h"
#include "game/LevelFile.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Level.h"
#include "tests/framework/sound/RecordAudio.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;

class GameSoundsTest : public Testing::WorldRig {
protected:
  /// The player's character, built with the game's sounds, standing at `position`.
  Ravlin::NumberSystem::CharacterNumberController& Player(Vector3 position, int startValue) {
    // `sounds` is handed over while building, so a test has to load it before it calls this or
    // `Gate`; loading it later does not change the description already used.
    Ravlin::CharacterDescription description;
    description.name = "Player";
    description.isPlayer = true;
    description.position = position;
    description.startValue = startValue;
    description.sounds = sounds;
    return *AddCharacter(std::move(description)).number;
  }
  Ravlin::EquationSystem::EquationGate& Gate(Vector3 position) {
    Ravlin::EquationGateDescription description;
    description.position = position;
    // The scenes rely on this value: a character carrying 5 opens the gate and one carrying 4 is
    // refused.
    description.result = 5;
    description.sounds = sounds;
    return Ravlin::LevelBuilder::BuildEquationGate(world.World(), description);
  }
  /// The clips started since the last call, by asset name.
  std::vector<std::string> Played() {
    const auto& voices = audio.Voices();
    std::vector<std::string> names;
    // The recorded voices pile up over the whole test, so reading starts at the first one not yet
    // reported. Calling this also moves the mark, and a second call in a row returns nothing new.
    for (std::size_t i = _heard; i < voices.size(); ++i) names.push_back(voices[i].clipName);
    _heard = voices.size();
    return names;
  }

  Ravlin::Core::GameSounds sounds;
  // Bound while the fixture is constructed, which works because `world` belongs to the base class
  // and exists by then.
  Engine::NullAudioOutput& audio = Testing::RecordAudio(world.World());

private:
  std::size_t _heard = 0;
};

TEST_F(GameSoundsTest, TheGamesEventsPlayTheirSounds) {
  sounds = Ravlin::Core::GameSounds::Load(world.World().Assets());
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "")) << "every clip is in the shipped assets";

  struct Case {
    std::string name;
    /// Sets the scene up around `x`, where the character ends up touching what it is about.
    std::function<void(float x)> arrange;
    // Expected clips in the order they start; an empty list demands silence.
    std::vector<std::string> played;
  };
  const std::vector<Case> cases = {
      {"the player takes a token",
       [this](float x) {
         Ravlin::LevelSystem::Stage& place = AddStage({x, 0.0f, 20.0f}, {6.0f, 4.0f, 6.0f});
         auto& area =
             Ravlin::LevelBuilder::BuildPickupArea(world.World(), place, std::vector<Vector3>{{x, 0.0f, 20.0f}});
         // The token has to belong to the player's team and be shown before the player is built on
         // the same spot.
         area.pickups[0]->InitializePickup(nullptr, teams->PlayerTeamData());
         area.pickups[0]->SetActive(true, true);
         Player({x, 0.0f, 20.0f}, 1);
       },
       {"CoinClip"}},
      {"the player pays for a step",
       [this](float x) {
         AddBridge(nullptr, {x, 0.0f, 0.0f}, 1);
         Player({x, 0.0f, 0.5f}, 3);
       },
       {"PayClip"}},
      {"the player cannot pay for a step",
       [this](float x) {
         // Raises the price to 5, above the 3 the player carries. In the scene before, the price
         // of 1 could be paid from the same 3.
         AddBridge(nullptr, {x, 0.0f, 0.0f}, 1).allSteps[0]->Setup(5);
         Player({x, 0.0f, 0.5f}, 3);
       },
       {"RefuseClip"}},
      {"a gate opens for the player",
       [this](float x) {
         Gate({x, 0.0f, 0.0f});
         Player({x, 0.0f, 0.5f}, 5);
       },
       {"GateClip"}},
      {"a gate refuses the player",
       [this](float x) {
         Gate({x, 0.0f, 0.0f});
         Player({x, 0.0f, 0.5f}, 4);
       },
       {"RefuseClip"}},
      {"a gate refuses a rival in silence",
       [this](float x) {
         // This gate carries the same sounds and refuses the same number 4 as in the scene before.
         // Just the character differs, so the silence depends on who touches the gate.
         Gate({x, 0.0f, 0.0f});
         AddNumber(TeamType::Team1, {x, 0.0f, 0.5f}, 4);
       },
       {}},
  };
  // Scenes are not removed, so each moves 8 further along: x = -17, -9, -1, 7, 15 and 23. Without
  // the gap, characters could touch the gates and steps of their neighbours.
  float x = -25.0f;
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    x += 8.0f;
    item.arrange(x);
    Touch();
    EXPECT_EQ(Played(), item.played);
  }
}

TEST_F(GameSoundsTest, ALevelFileGivesItsSoundsToThePlayerAndTheGatesOnly) {
  Ravlin::LevelContext context;
  context.joystick = joystick;
  context.match = level;
  context.groundLayer = GroundLayer;
  context.characterLayer = CharacterLayer;
  context.sounds = Ravlin::Core::GameSounds::Load(world.World().Assets());
  const auto built = Ravlin::LevelFile::Build(world.World(), "content/levels", "Level4", context);
  // Must stop the test on failure, because `built` is dereferenced below.
  ASSERT_TRUE(built.has_value());
  // Gives the clip of the first item, or null when there is no feedback. A feedback without items
  // makes `at` throw, which fails the test.
  auto clipOf = [](const Engine::Ref<Engine::FeedbackSequence>& feedback) {
    return feedback ? feedback->items.at(0).clip : nullptr;
  };
  const Ravlin::NumberSystem::CharacterNumberController& player = *built->player.number;
  EXPECT_EQ(clipOf(player.addNumberFeedbacks), context.sounds.pickUp);
  EXPECT_EQ(clipOf(player.removeNumberFeedbacks), context.sounds.pay);
  EXPECT_EQ(clipOf(player.failUnlockStepFeedbacks), context.sounds.refuse);
  const auto gates = built->level->GetAllInChildren<Ravlin::EquationSystem::EquationGate>(true);
  // With no gates the loop below would check nothing and still pass.
  ASSERT_FALSE(gates.empty());
  for (const auto* gate : gates) {
    EXPECT_EQ(clipOf(gate->completeFeedbacks), context.sounds.gateOpen);
    EXPECT_EQ(clipOf(gate->failFeedbacks), context.sounds.refuse);
  }
  for (const auto& character : level->allCharacters) {
    const auto* number = character->Get<Ravlin::NumberSystem::CharacterNumberController>();
    // The list of characters may hold the player too, who does have sounds, so it is told apart by
    // address.
    if (number != &player) {
      EXPECT_FALSE(number->addNumberFeedbacks) << "a rival's pick-ups are silent";
    }
  }
}

}  // namespace
