#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/IUIAnimationHandler.h"

namespace Velkor::UI::WidgetSystem {

class WidgetManager;

/// An element of the screen interface that opens and closes, through the animation handler on its own object
/// when it has one. `IsActive` is the visibility asked for last; the state follows the animation. A widget no
/// registry set up has no handler and opens and closes at once.
class Widget : public Engine::Component {
public:
  enum class WidgetState : std::int32_t { InActive = 0, Active = 1, AnimateIn = 2, AnimateOut = 3 };

  /// Designer-set: the widget's key in the registries.
  std::string widgetName = "widgetName";

  /// Takes the animation handler of its object, and its visibility and state from the object's active flag.
  virtual void Setup(WidgetManager& widgetManager);
  /// Shows the object at once; with a handler and not forced, it is `Active` once the open animation ends.
  virtual void OpenWidget(bool force = false);
  /// Without a handler or forced, hides the object at once; otherwise once the close animation ends.
  virtual void CloseWidget(bool force = false);
  virtual std::string GetWidgetName() const { return widgetName; }
  /// The label proposed for the widget's object in the scene hierarchy.
  virtual std::string GetRenameName() const { return "Widget - " + widgetName; }

  /// Closes an active widget and opens one that is not, neither forced.
  void Toggle();
  void SetActive(bool value);
  bool IsActive() const { return _isActive; }
  WidgetState State() const { return _widgetState; }
  /// The registry that set the widget up, or null.
  WidgetManager* Manager() const { return _widgetManager.Get(); }

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// Stores the new state; subclasses may react.
  virtual void SetNewState(WidgetState newState);
  /// A widget destroyed while it animates stops the animation, whose completion would call it.
  void OnDestroyed() override;

private:
  void FinishOpening();
  void FinishClosing();
  /// Stops, without completing, every tween of the widget's transform.
  void StopTransformTweens();

  bool _isActive = false;
  WidgetState _widgetState = WidgetState::InActive;
  Engine::Ref<WidgetManager> _widgetManager;
  Engine::Ref<AnimationSystem::IUIAnimationHandler> _uiAnimationHandler;
};

}  // namespace Velkor::UI::WidgetSystem

template <>
struct Engine::EnumNames<Velkor::UI::WidgetSystem::Widget::WidgetState> {
  static constexpr std::array<std::string_view, 4> names{"InActive", "Active", "AnimateIn", "AnimateOut"};
};
