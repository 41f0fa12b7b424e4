#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class FeedbackSequence;
class MeshRenderer;
}  // namespace Engine

namespace Ravlin::NumberSystem {

struct TeamData;

/// An animated block model of one digit: a template the number controller files by `NumberIndex`, and each
/// clone of it shown in a digit slot.
class NumberBody final : public Engine::Component {
public:
  /// The digit this model shows.
  int numberIndex = 0;
  Engine::Ref<Engine::Animator> animator;
  /// The blocks that wear the team's material.
  std::vector<Engine::Ref<Engine::MeshRenderer>> bodySkin;
  Engine::Ref<Engine::FeedbackSequence> wrongFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> rightFeedbacks;

  void Fields(Engine::FieldVisitor& visitor) override;

  int NumberIndex() const { return numberIndex; }
  Engine::Animator* Animator() const { return animator.Get(); }

  /// Gives every skin block the team's material, so every later clone wears it.
  void SetTeam(const TeamData& teamData);
  /// Shows the model; unless `force`, pops its scale from 0 to 1 over 0.25 s.
  void Spawn(bool force = false);
  /// Shrinks the model from 1 to 0 over 0.25 s (at once with `force`); a copy that has died is hidden and
  /// parked under its slot for reuse. A slot keeps every copy it has made: beyond one per digit it only makes
  /// more when a digit comes back while its copy is still shrinking, so it stops growing once it holds as
  /// many as the quickest changes need, and from then on changing numbers allocates nothing.
  void Die(bool force = false);
  /// A copy of `source` (a template) that has finished dying and waits under its slot to be shown again.
  bool IsParkedCopyOf(const NumberBody& source) const { return _parked && _source.Get() == &source; }
  /// Makes this copy of `source` look as a fresh copy would: the template's scale and skin materials, the
  /// animator back at its start. Nothing is allocated, which is why slots reuse copies.
  void Rearm(const NumberBody& source);
  /// Notes the template this copy was made from.
  void SetSource(NumberBody& source) { _source = &source; }
  void TriggerRight();
  /// Writes the model's `numberIndex` to the log, then plays the wrong feedback.
  void TriggerWrong();

private:
  void Vanish();

  Engine::Ref<NumberBody> _source;
  bool _parked = false;
};

}  // namespace Ravlin::NumberSystem
