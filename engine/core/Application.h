#pragma once

namespace Engine {

/// The application's state as the platform reports it: focus and quitting.
/// The world delivers focus changes and quit to components; this holds what was last reported.
class Application {
public:
  bool HasFocus() const { return _hasFocus; }
  bool IsQuitting() const { return _quitting; }
  /// Asks the platform loop to end the run after the current frame.
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

private:
  friend class World;
  bool _hasFocus = true;
  bool _quitting = false;
  bool _quitRequested = false;
};

}  // namespace Engine
