/*
 * Turns the events of a running match into JSON lines handed to the writer. The constructor hooks
 * up the engine-wide actions and the log, then Watch subscribes to the stages, characters, gates
 * and goals it finds at that moment. Each subscription leaves an undo function in _unsubscribe,
 * with the log's at index 0, and the callbacks end in Write. A scene load undoes the level's part
 * and watches again, so the trace moves on to the new objects while the log stays connected.
 */
#include "game/level/MatchTrace.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/EnumText.h"
#include "framework/core/GameActionEvent.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/core/LevelManager.h"
#include "game/core/WorldLookup.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::LevelSystem {

namespace {

// Indexed by the numeric value of the log level, so the order has to match the enumeration and a
// new level needs an entry here.
constexpr std::string_view LevelNames[] = {"info", "warning", "error"};

/// Subscribes `callback` to `event` of `owner` and returns what undoes it while the owner exists.
template <class Owner, class... Args, class Callback>
std::function<void()> Subscribe(Owner& owner, Engine::Event<Args...>& event, Callback callback) {
  const auto token = event.Subscribe(std::move(callback));
  // The event is captured by reference and lives inside its owner, so the owner is checked first:
  // once it is gone, the reference must not be touched.
  return [alive = Engine::Ref<Owner>(&owner), &event, token] {
    if (alive) event.Unsubscribe(token);
  };
}

std::string Team(const NumberSystem::CharacterNumberController& character) {
  return Velkor::Core::EnumText(character.TeamType());
}

}  // namespace

MatchTrace::MatchTrace(Engine::World& world, Writer writer) : _world(&world), _writer(std::move(writer)) {
  Velkor::Core::GameActionEvent::AddListener(this);
  // The writer must not log to this world itself, since that line would come back here and be
  // written again.
  const auto token = world.Log().onLine.Subscribe([this](Engine::LogLevel level, std::string_view text) {
    Write("log", {{"level", LevelNames[static_cast<std::size_t>(level)]}, {"text", std::string(text)}});
  });
  // Has to be stored before Watch adds anything. Unwatch keeps index 0, so in another order a
  // scene load would drop the log and keep a level object's subscription.
  _unsubscribe.emplace_back([&log = world.Log(), token] { log.onLine.Unsubscribe(token); });
  Watch();
}

// The callbacks hold this, so they must be gone before the trace is; here the log's subscription
// is undone too.
MatchTrace::~MatchTrace() {
  Velkor::Core::GameActionEvent::RemoveListener(this);
  for (auto& undo : _unsubscribe) undo();
}

void MatchTrace::OnActionTriggered(Velkor::Core::GameActionType gameActionType) {
  Write("action", {{"action", Velkor::Core::EnumText(gameActionType)}});
  // A loaded scene brings a new level and new characters.
  if (gameActionType == Velkor::Core::GameActionType::SceneLoaded) {
    // Objects that survive the load would otherwise be subscribed twice and their events written
    // twice.
    Unwatch();
    Watch();
  }
}

void MatchTrace::Watch() {
  // The stages first: a refusal names its step's place, found while the stages are watched.
  WatchStages();
  WatchCharacters();
  WatchGates();
  WatchGoals();
}

void MatchTrace::Unwatch() {
  // The log's subscription, the first, stays for the whole trace.
  for (std::size_t i = 1; i < _unsubscribe.size(); ++i) _unsubscribe[i]();
  // Relies on the constructor having stored the log's entry; on an empty list this would add an
  // empty function that the destructor then calls.
  _unsubscribe.resize(1);
  // The keys are plain addresses. A new step created at an old step's address would otherwise be
  // reported at the old place.
  _stepPlaces.clear();
}

// Covers the characters listed at this moment; one added to the list later is not traced until the
// next scene load.
void MatchTrace::WatchCharacters() {
  auto* match = Core::LevelManager::Instance();
  if (match == nullptr) return;
  for (const auto& motor : match->allCharacters) {
    auto* character = motor ? motor->Get<NumberSystem::CharacterNumberController>() : nullptr;
    if (character == nullptr) continue;
    _unsubscribe.push_back(Subscribe(*character, character->OnCurrentNumberChanged, [this, character](int number) {
      Write("number", {{"character", character->Object().Name()}, {"team", Team(*character)}, {"number", number}});
    }));
    _unsubscribe.push_back(
        Subscribe(*character, character->OnStepRefused, [this, character](BridgeSystem::BridgeStep& step) {
          // The place is looked up when the refusal happens, and a step outside the watched
          // bridges writes nothing.
          const auto place = _stepPlaces.find(&step);
          if (place == _stepPlaces.end()) return;
          Write("refused", {{"character", character->Object().Name()},
                            {"team", Team(*character)},
                            {"stage", place->second.stage},
                            {"bridge", place->second.bridge},
                            {"step", place->second.step},
                            {"cost", step.Cost()},
                            {"number", character->CurrentNumber()}});
        }));
    // The motor needs no null check here, because the character was obtained from it.
    if (auto* health = motor->Get<Core::Health>()) {
      _unsubscribe.push_back(Subscribe(*health, health->OnDie, [this, character] {
        Write("death", {{"character", character->Object().Name()}, {"team", Team(*character)}});
      }));
    }
  }
}

// Indices count list positions, so an empty slot is skipped but still uses up its number, and the
// numbers in the trace match the level's lists. They start again at 0 for each level found.
void MatchTrace::WatchStages() {
  for (Level* level : Core::AllInWorld<Level>(*_world)) {
    for (std::size_t stageIndex = 0; stageIndex < level->stages.size(); ++stageIndex) {
      Stage* stage = level->stages[stageIndex].Get();
      if (stage == nullptr) continue;
      _unsubscribe.push_back(Subscribe(
          *stage, stage->OnCharacterEntered, [this, stageIndex](NumberSystem::CharacterNumberController& character) {
            Write("stage",
                  {{"character", character.Object().Name()}, {"team", Team(character)}, {"stage", stageIndex}});
          }));
      for (std::size_t bridgeIndex = 0; bridgeIndex < stage->allBridges.size(); ++bridgeIndex) {
        BridgeSystem::Bridge* bridge = stage->allBridges[bridgeIndex].Get();
        if (bridge == nullptr) continue;
        for (std::size_t stepIndex = 0; stepIndex < bridge->allSteps.size(); ++stepIndex) {
          BridgeSystem::BridgeStep* step = bridge->allSteps[stepIndex].Get();
          if (step == nullptr) continue;
          // Stages and bridges count from 0 but steps from 1: the first step of the second bridge
          // on the third stage is stage 2, bridge 1, step 1.
          _stepPlaces[step] = {stageIndex, bridgeIndex, stepIndex + 1};
          // The indices are captured by value because the loops go on changing them, while team
          // and cost are read when the event fires.
          _unsubscribe.push_back(Subscribe(*step, step->OnUnlockEvent, [=, this](bool) {
            Write("step", {{"stage", stageIndex},
                           {"bridge", bridgeIndex},
                           {"step", stepIndex + 1},
                           {"team", Velkor::Core::EnumText(step->TeamType())},
                           {"cost", step->Cost()}});
          }));
        }
      }
    }
  }
}

void MatchTrace::WatchGates() {
  // Gates are numbered by the order in which the world lists them, from 0 again at each watch.
  std::size_t gateIndex = 0;
  for (EquationSystem::EquationGate* gate : Core::AllInWorld<EquationSystem::EquationGate>(*_world)) {
    _unsubscribe.push_back(
        Subscribe(*gate, gate->OnDecision,
                  [this, gate, gateIndex](NumberSystem::CharacterNumberController& character, bool opened) {
                    Write("gate", {{"gate", gateIndex},
                                   {"result", gate->result},
                                   {"character", character.Object().Name()},
                                   {"team", Team(character)},
                                   {"number", character.CurrentNumber()},
                                   {"opened", opened}});
                  }));
    ++gateIndex;
  }
}

void MatchTrace::WatchGoals() {
  for (Goal* goal : Core::AllInWorld<Goal>(*_world)) {
    _unsubscribe.push_back(
        Subscribe(*goal, goal->OnArrival, [this](NumberSystem::CharacterNumberController& character) {
          Write("goal", {{"character", character.Object().Name()}, {"team", Team(character)}});
        }));
  }
}

void MatchTrace::Write(const char* event, nlohmann::ordered_json fields) {
  // The ordered type keeps insertion order, so each line starts with frame, time and event. Time
  // is rounded to milliseconds: 12.34567 becomes 12.346.
  nlohmann::ordered_json line = {{"frame", _world->Time().FrameCount()},
                                 {"time", std::round(_world->Time().GameTime() * 1000.0) / 1000.0},
                                 {"event", event}};
  for (auto field = fields.begin(); field != fields.end(); ++field) line[field.key()] = std::move(*field);
  // The text has no line break of its own and is a temporary, so a writer that keeps it must copy
  // it.
  _writer(line.dump());
}

}  // namespace Ravlin::LevelSystem
