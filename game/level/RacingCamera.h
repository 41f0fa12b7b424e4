#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::LevelSystem {

class LevelLoader;

/// The camera of a race. Before the match it frames the player together with the rivals standing near it (behind the
/// start menu). During the race it looks along the level's course (from the first stage towards the goal) from behind
/// and above the player, and follows the player's position smoothly without ever turning with the player, so the
/// stick and the keys mean the same screen direction all match long. While the player drops off the level it
/// holds still, looking at where the player left the floor, and shakes once; a trip shakes it too. Once the match
/// is decided it swings round in front of the winner (the player after a win, the rival nearest the goal after a
/// loss) and frames it in the upper middle of the picture, above the end menu's buttons.
/// It places itself after every frame's steps, so the picture shows where the characters ended up; without a
/// player it stays where it is.
class RacingCamera final : public Engine::Component {
public:
  /// After every character's own after-frame step, which may still move it.
  static constexpr int ExecutionPriority = 1000;

  /// Designer-set: whose player to follow.
  Engine::Ref<LevelLoader> levelLoader;
  /// Designer-set: where the camera stands from the player in the course's axes (x to the right, y up, z along
  /// the course), in world units.
  Engine::Vector3 offset{0.0f, 11.0f, -9.0f};
  /// Designer-set: the point looked at lies this far ahead of the player along the course, which keeps the player
  /// in the lower middle of the picture and the next bridge in view.
  float lookAhead = 3.0f;
  /// Designer-set: how quickly it catches up; each second it closes all but e^-sharpness of the way. 0 or less:
  /// it keeps exactly to the player.
  float sharpness = 6.0f;
  /// Designer-set: the room left beside the start group on either side before the match, in world units.
  float startMargin = 2.5f;
  /// Designer-set: the shake of a fall, in world units and seconds.
  float shakeAmplitude = 0.35f;
  float shakeSeconds = 0.4f;
  /// Designer-set: where the camera stands from the winner once the match is decided, in the course's axes (in
  /// front of it: z along the course), and how far below the winner's feet it looks, which lifts the winner into
  /// the upper middle of the picture.
  Engine::Vector3 winnerOffset{0.0f, 3.5f, 10.0f};
  float winnerLookBelow = 1.0f;
  /// Designer-set: how quickly it swings round to the winner.
  float winnerSharpness = 3.0f;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// The direction along the ground the camera looks during the race: towards the goal.
  Engine::Vector3 Heading() const { return _heading; }
  /// One shake of the designer-set strength; a stronger shake already running is left to run.
  void Shake();

protected:
  void OnAfterFrame() override;

private:
  /// Takes the course's heading from the loaded level; false while there is none.
  bool FindCourse();
  /// The character the camera should frame at the end: null while the match runs.
  NumberSystem::CharacterNumberController* Winner() const;
  /// Follows the player's ground position, holding still while it drops off the level.
  void FollowPlayer(const NumberSystem::CharacterNumberController& player);
  /// Before the match: stands back far enough to show the player and the characters near it side by side.
  void FrameStartGroup(const NumberSystem::CharacterNumberController& player);
  /// Moves towards the pose, by the share of the way `rate` closes in this frame (all of it the first time).
  void MoveTowards(Engine::Vector3 position, Engine::Quaternion rotation, float rate);
  /// A course-axes vector in world axes.
  Engine::Vector3 InCourse(Engine::Vector3 local) const;

  Engine::Ref<Engine::Camera> _camera;
  Engine::Vector3 _heading = Engine::Vector3::Forward();
  Engine::Vector3 _goal;
  bool _courseKnown = false;
  /// The followed point: the player's position, at the height of the last floor it stood on.
  Engine::Vector3 _focus;
  bool _placed = false;
  /// Whether the player was dropping off the level or lying tripped in the last frame (one shake each time).
  bool _wasDown = false;
};

}  // namespace Ravlin::LevelSystem
