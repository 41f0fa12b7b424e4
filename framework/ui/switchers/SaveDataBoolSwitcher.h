#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/ui/switchers/Switcher.h"

namespace Engine {
class Image;
class ScreenRect;
}  // namespace Engine

namespace Velkor::SaveSystem {

class SaveDataBool;

/// A switcher bound to a saved switch: it shows the saved value each time it is enabled and writes each change
/// through, sliding its handle and tinting its background on the game clock, or on real time when asked (a switch
/// on a screen that opens while the game is paused).
class SaveDataBoolSwitcher : public UI::Components::Switcher {
public:
  /// Designer-set, required: the saved switch shown and changed.
  SaveDataBool* saveData = nullptr;
  /// Designer-set: seconds of the handle and colour tweens.
  float duration = 0.2f;
  /// Designer-set: the handle rests at plus (on) or minus (off) this anchored x.
  float handleAnchorPosX = 50.0f;
  /// Designer-set, required: the sliding knob.
  Engine::Ref<Engine::ScreenRect> handle;
  Engine::Color containerOnColor{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color containerOffColor{0.5f, 0.5f, 0.5f, 1.0f};
  /// Designer-set, required: the background tinted on and off.
  Engine::Ref<Engine::Image> container;
  /// Designer-set: the handle and colour tweens run on real time, so they also run while the game is paused.
  bool realTime = false;

  void SetValue(bool newValue, bool force = false) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// The saved value, not the start value, is what it shows.
  void OnCreate() override {}
  void OnEnabled() override;
};

}  // namespace Velkor::SaveSystem
