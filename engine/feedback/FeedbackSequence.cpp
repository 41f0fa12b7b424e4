/*
 * Plays a list of feedback items at once and animates those that need it. Play hands sounds,
 * shakes and vibrations to other systems, while scale punches and particle bursts are kept in
 * lists here. OnFrame advances the punches by unscaled time and drops finished entries from both
 * lists. The end time is the latest finish among the started items, and IsPlaying just compares it
 * with the real-time clock.
 */
#include "engine/feedback/FeedbackSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/world/World.h"

namespace Engine {

void FeedbackSequence::OnCreate() {
  for (const FeedbackItem& item : items) {
    if (item.kind == FeedbackKind::Sound) World().Audio().Prepare(item.clip);
  }
}

void FeedbackSequence::Play() {
  if (!IsActiveAndEnabled()) return;
  const double now = World().Time().RealTime();
  // The end time only moves forward here, so replaying a shorter item does not cut short one still
  // running.
  for (const FeedbackItem& item : items) _endTime = std::max(_endTime, now + Start(item));
}

void FeedbackSequence::Stop() {
  for (const Punch& punch : _punches) {
    if (punch.target) punch.target->GetTransform().SetLocalScale(punch.restScale);
  }
  _punches.clear();
  _bursts.clear();
  _endTime = World().Time().RealTime();
}

bool FeedbackSequence::IsPlaying() const { return World().Time().RealTime() < _endTime; }

double FeedbackSequence::Start(const FeedbackItem& item) {
  const float duration = std::max(item.duration, 0.0f);
  switch (item.kind) {
    case FeedbackKind::Sound: {
      if (item.clip == nullptr) return 0.0;
      World().Audio().Play({item.clip, item.volume, 1.0f, false, false, AudioTrack::Effects});
      return item.clip->Length();
    }
    case FeedbackKind::CameraShake:
      if (Camera* camera = Camera::Main(World())) camera->Shake(item.amplitude, duration);
      return duration;
    case FeedbackKind::Particles: {
      const Vector3 at = item.target ? item.target->GetTransform().Position() : GetTransform().Position();
      // The position is taken once, so a burst stays where it began even if its target moves on.
      _bursts.push_back({at, std::max(item.count, 0), World().Time().RealTime() + duration});
      return duration;
    }
    case FeedbackKind::ScalePunch:
      StartPunch(item);
      return item.target ? duration : 0.0;
    case FeedbackKind::Vibration:
      World().Haptics().Vibrate(item.haptic);
      return 0.0;
  }
  return 0.0;
}

void FeedbackSequence::StartPunch(const FeedbackItem& item) {
  // OnFrame divides by the duration, so a zero, negative or NaN one must not enter the list.
  if (!item.target || !(item.duration > 0.0f)) return;
  auto running =
      std::find_if(_punches.begin(), _punches.end(), [&](const Punch& punch) { return punch.target == item.target; });
  // A punch on a punched target swings around the same rest scale, so repeated punches never make it drift.
  const Vector3 rest = running != _punches.end() ? running->restScale : item.target->GetTransform().LocalScale();
  if (running != _punches.end()) _punches.erase(running);
  _punches.push_back({item.target, rest, item.strength, item.duration, std::max(item.vibrato, 1), 0.0f});
}

void FeedbackSequence::OnFrame() {
  const float step = World().Time().UnscaledDeltaTime();
  std::erase_if(_punches, [step](Punch& punch) {
    if (!punch.target) return true;
    punch.elapsed = std::min(punch.elapsed + step, punch.duration);
    const float progress = punch.elapsed / punch.duration;
    // The sine makes one half-swing per vibrato, and the second factor fades it to zero, so the
    // last write is the rest scale. With vibrato 10 and duration 0.2, at 0.05 seconds progress is
    // 0.25 and swing is sin(2.5 pi) * 0.75 = 0.75; strength 0.2 then adds 0.15.
    const float swing = std::sin(progress * Mathf::Pi * static_cast<float>(punch.vibrato)) * (1.0f - progress);
    punch.target->GetTransform().SetLocalScale(punch.restScale + punch.strength * swing);
    return progress >= 1.0f;
  });
  const double now = World().Time().RealTime();
  std::erase_if(_bursts, [now](const ParticleBurst& burst) { return burst.endTime <= now; });
}

}  // namespace Engine
