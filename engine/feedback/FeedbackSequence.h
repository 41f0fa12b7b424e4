#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/feedback/FeedbackItem.h"

namespace Engine {

/// A designer-authored feedback: its items all start together on `Play`. Its sounds go to the effects track
/// of the world's audio system, so muting that track silences every feedback. Animated items run on real
/// time, so feedbacks of a paused game's menus still move.
class FeedbackSequence final : public Component {
public:
  std::vector<FeedbackItem> items;

  void Fields(FieldVisitor& v) override { v("items", items); }

  /// A particle burst that the renderer draws while it lasts.
  struct ParticleBurst {
    Vector3 position;
    int count = 0;
    double endTime = 0.0;
  };

  /// Starts every item. Playing again while playing restarts the punches from their rest scale. Nothing
  /// happens while the sequence is disabled.
  void Play();
  /// Ends the punches at their rest scale and the bursts; sounds and shakes already started run out.
  void Stop();
  /// True until the longest item of the last play has finished.
  bool IsPlaying() const;
  /// The bursts still showing.
  const std::vector<ParticleBurst>& Bursts() const { return _bursts; }

protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisabled() override { Stop(); }

private:
  struct Punch {
    Ref<SceneObject> target;
    Vector3 restScale;
    Vector3 strength;
    float duration = 0.0f;
    int vibrato = 0;
    float elapsed = 0.0f;
  };

  /// Starts one item and returns how many seconds it lasts.
  double Start(const FeedbackItem& item);
  void StartPunch(const FeedbackItem& item);

  std::vector<Punch> _punches;
  std::vector<ParticleBurst> _bursts;
  double _endTime = 0.0;
};

}  // namespace Engine
