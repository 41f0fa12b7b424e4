/*
 * Loads the clips once by name and wraps a clip in a feedback component that the pieces of the
 * level can play.
 */
#include "game/core/GameSounds.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/world/World.h"

namespace Ravlin::Core {

GameSounds GameSounds::Load(Engine::Assets& assets) {
  GameSounds sounds;
  sounds.pickUp = assets.Load<Engine::AudioClip>("CoinClip");
  sounds.pay = assets.Load<Engine::AudioClip>("PayClip");
  sounds.refuse = assets.Load<Engine::AudioClip>("RefuseClip");
  sounds.gateOpen = assets.Load<Engine::AudioClip>("GateClip");
  return sounds;
}

Engine::FeedbackSequence* GameSounds::Feedback(Engine::World& world, const char* name, Engine::Transform& parent,
                                               Engine::AudioClip* clip) {
  // Checked before anything is created, so a missing clip leaves no empty object under the parent.
  if (clip == nullptr) return nullptr;
  // The component belongs to the new child object; the caller gets a pointer to play it, not
  // ownership.
  auto& feedback = world.CreateObject(name, &parent).AddComponent<Engine::FeedbackSequence>();
  Engine::FeedbackItem sound;
  sound.kind = Engine::FeedbackKind::Sound;
  sound.clip = clip;
  feedback.items.push_back(sound);
  return &feedback;
}

}  // namespace Ravlin::Core
