#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class SceneObject;

/// Hands out copies of a template object and takes them back for reuse, so frequent spawns do not clone.
/// A released object is deactivated; the next spawn activates it again at its new place. Objects destroyed
/// while out of the pool are simply forgotten.
class ObjectPool final : public Component {
public:
  /// The object copied; usually an inactive object kept out of play.
  Ref<SceneObject> original;
  /// Copies made (inactive) on creation, ready before the first spawn.
  int preloadCount = 0;

  void Fields(FieldVisitor& v) override {
    v("original", original);
    v("preloadCount", preloadCount);
  }

  /// An active copy of `original` at this world position and rotation, under `parent` (null: a root of the
  /// active scene). Reuses a released copy when there is one. Null, with an error line, without an original.
  SceneObject* Spawn(Vector3 position, Quaternion rotation = Quaternion::Identity(), Transform* parent = nullptr);
  /// Deactivates an object this pool handed out and keeps it for the next spawn. Anything else, or an object
  /// already released, is refused with an error line.
  void Release(SceneObject& object);

  /// Copies handed out and not released (and not destroyed).
  std::size_t CountActive() const;
  /// Released copies waiting for reuse.
  std::size_t CountInactive() const;

protected:
  void OnCreate() override;

private:
  /// A clone of `original` in place, as active as the original; null with an error line without one.
  SceneObject* MakeCopy(Vector3 position, Quaternion rotation, Transform* parent);
  /// Drops the entries whose objects were destroyed.
  static void Forget(std::vector<Ref<SceneObject>>& objects);
  static std::size_t Living(const std::vector<Ref<SceneObject>>& objects);

  std::vector<Ref<SceneObject>> _out;
  std::vector<Ref<SceneObject>> _free;
};

}  // namespace Engine
