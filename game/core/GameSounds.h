#pragma once

namespace Engine {
class AudioClip;
class Assets;
class FeedbackSequence;
class Transform;
class World;
}  // namespace Engine

namespace Ravlin::Core {

/// The clips of the game's own events, which the builders put into the feedbacks of the pieces they build
/// (clicks, the ambient loop, the win and the loss are the framework's). Any may be missing: that event is silent.
struct GameSounds {
  /// The player takes a token (its number goes up).
  Engine::AudioClip* pickUp = nullptr;
  /// The player's number goes down: a step paid for, a trip, a token worth nothing or less.
  Engine::AudioClip* pay = nullptr;
  /// A step the player cannot pay for, a gate that refuses the player.
  Engine::AudioClip* refuse = nullptr;
  /// A gate opens for the player.
  Engine::AudioClip* gateOpen = nullptr;

  /// The game's clips by their asset names ("CoinClip", "PayClip", "RefuseClip", "GateClip"); each one missing
  /// is an error line of the asset service.
  static GameSounds Load(Engine::Assets& assets);

  /// A feedback object under `parent` that plays `clip` on the effects track; null without a clip.
  static Engine::FeedbackSequence* Feedback(Engine::World& world, const char* name, Engine::Transform& parent,
                                            Engine::AudioClip* clip);
};

}  // namespace Ravlin::Core
