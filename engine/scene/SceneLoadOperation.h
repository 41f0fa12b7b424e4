#pragma once

namespace Engine {

class Scene;

/// A scene load in the background, from `SceneManager::LoadSceneAsync`. The scene is built at the end of the
/// frame it was asked for; it replaces the loaded scenes at the end of the first frame in which
/// `allowSceneActivation` is true.
class SceneLoadOperation {
public:
  /// 0 until the scene is built, 0.9 while only its activation is pending, 1 once it is active.
  float Progress() const;
  /// True once the scene is active (or the load failed).
  bool IsDone() const { return _done; }

  /// While false the built scene waits and the running scenes go on.
  bool allowSceneActivation = true;

private:
  friend class SceneManager;
  explicit SceneLoadOperation(int index) : _index(index) {}

  int _index;
  Scene* _scene = nullptr;
  bool _built = false;
  bool _done = false;
};

}  // namespace Engine
