#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "game/numbers/CharacterNumber.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberBody.h"
#include "tests/game/LevelFixture.h"

namespace Testing {

/// A level with one rival whose number display the tests read: which template each slot shows (by the
/// template's name, "Slot 1 Digit 7"), every number the controller reported, and feedbacks that show whether
/// they played.
class NumberRig : public LevelFixture {
protected:
  /// A rival starting at `startValue`; `prepare` runs on it before it is created.
  template <class Prepare>
  Ravlin::NumberSystem::CharacterNumberController& MakeRival(int startValue, Prepare&& prepare,
                                                             bool withDollar = true) {
    Engine::SceneObject& holder = world.Create("Holder " + std::to_string(++_rivals));
    holder.SetActive(false);
    Ravlin::CharacterDescription description;
    description.name = "Rival";
    description.team = Ravlin::Core::TeamType::Team1;
    description.startValue = startValue;
    description.withDollar = withDollar;
    description.position = {4.0f * static_cast<float>(_rivals), 0.0f, 0.0f};
    description.groundLayer = GroundMask;
    description.layer = CharacterLayer;
    built = Ravlin::CharacterBuilder::Build(world.World(), description, &holder.GetTransform());
    number = built.number;
    number->OnCurrentNumberChanged.Subscribe([this](int value) { reported.push_back(value); });
    number->addNumberFeedbacks = &Feedback(built.object, "Add Feedbacks");
    number->removeNumberFeedbacks = &Feedback(built.object, "Remove Feedbacks");
    prepare(*number);
    holder.SetActive(true);
    return *number;
  }
  Ravlin::NumberSystem::CharacterNumberController& MakeRival(int startValue) {
    return MakeRival(startValue, [](Ravlin::NumberSystem::CharacterNumberController&) {});
  }

  /// A feedback with one short particle burst, so that `IsPlaying` tells it played.
  static Engine::FeedbackSequence& Feedback(Engine::SceneObject* parent, std::string name) {
    Engine::SceneObject& object = parent->GetWorld().CreateObject(std::move(name), &parent->GetTransform());
    auto& feedback = object.AddComponent<Engine::FeedbackSequence>();
    Engine::FeedbackItem burst;
    burst.kind = Engine::FeedbackKind::Particles;
    burst.duration = 0.5f;
    feedback.items.push_back(burst);
    return feedback;
  }

  static std::string Shown(const Ravlin::NumberSystem::CharacterNumber& slot) {
    const Ravlin::NumberSystem::NumberBody* body = slot.GetNumberBody();
    return body != nullptr ? body->Object().Name() : "";
  }
  Ravlin::NumberSystem::CharacterNumber& Slot1() const { return *number->characterNumberBody1; }
  Ravlin::NumberSystem::CharacterNumber& Slot2() const { return *number->characterNumberBody2; }
  /// Lets every pop, shrink, slide and punch finish.
  void Settle() { world.Seconds(0.5); }

  Ravlin::BuiltCharacter built;
  Ravlin::NumberSystem::CharacterNumberController* number = nullptr;
  std::vector<int> reported;

private:
  int _rivals = 0;
};

}  // namespace Testing
