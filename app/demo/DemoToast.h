#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"

namespace App {

/// A toast-like panel: `Show` slides it down into place while it fades in, keeps it up for `holdSeconds`,
/// then slides and fades it out again; a tap on `button` clicks through the framework's sound module and shows
/// it. Needs a `ScreenRect` and a `ScreenGroup` on its
/// object.
class DemoToast final : public Engine::Component {
public:
  /// Where the panel rests while shown, and how far above that it comes from.
  Engine::Vector2 shownPosition{0.0f, -260.0f};
  float slideDistance = 120.0f;
  float moveSeconds = 0.35f;
  float holdSeconds = 1.5f;
  Engine::Ref<Engine::Button> button;

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("shownPosition", shownPosition);
    visitor("slideDistance", slideDistance);
    visitor("moveSeconds", moveSeconds);
    visitor("holdSeconds", holdSeconds);
    visitor("button", button);
  }

  /// Brings the panel in (again, from wherever it is, when it is already showing).
  void Show();
  int TimesShown() const { return _timesShown; }

protected:
  void OnCreate() override;
  void OnDestroyed() override;

private:
  void Tapped();
  Engine::Routine ShowThenHide();

  int _timesShown = 0;
};

}  // namespace App
