/*
 * Keeps the copies of a template in two lists, one for objects handed out and one for objects
 * waiting, and moves them across as they are spawned and released. The references in both lists
 * turn empty when their object is destroyed, so dead entries are dropped before a spawn and
 * skipped when counting. A spawn clones only when no released copy is left.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine {

SceneObject* ObjectPool::Spawn(Vector3 position, Quaternion rotation, Transform* parent) {
  Forget(_free);
  Forget(_out);
  SceneObject* object = nullptr;
  if (_free.empty()) {
    object = MakeCopy(position, rotation, parent);
    if (object == nullptr) return nullptr;
  } else {
    // The copy released last is reused first. Forget has already dropped destroyed objects, so
    // this entry still refers to a living one.
    object = _free.back().Get();
    _free.pop_back();
    Transform& transform = object->GetTransform();
    if (transform.Parent() != parent) transform.SetParent(parent, false);
    transform.SetPositionAndRotation(position, rotation);
  }
  _out.emplace_back(object);
  // Activation comes after placement, so a reused object wakes at its new position.
  object->SetActive(true);
  return object;
}

void ObjectPool::Release(SceneObject& object) {
  auto handedOut = std::find(_out.begin(), _out.end(), &object);
  if (handedOut == _out.end()) {
    World().Log().Error("Object pool " + Object().Name() + ": cannot take back " + object.Name() +
                        "; expected an object it handed out and that is not yet released");
    return;
  }
  _out.erase(handedOut);
  object.SetActive(false);
  _free.emplace_back(object);
}

std::size_t ObjectPool::CountActive() const { return Living(_out); }

std::size_t ObjectPool::CountInactive() const { return Living(_free); }

void ObjectPool::OnCreate() {
  for (int i = 0; i < preloadCount; ++i) {
    SceneObject* copy = MakeCopy(Vector3::Zero(), Quaternion::Identity(), nullptr);
    // A missing original fails every copy alike, so stopping here gives one error line instead of
    // preloadCount of them.
    if (copy == nullptr) return;
    copy->SetActive(false);
    _free.emplace_back(copy);
  }
}

SceneObject* ObjectPool::MakeCopy(Vector3 position, Quaternion rotation, Transform* parent) {
  if (!original) {
    World().Log().Error("Object pool " + Object().Name() + ": no original to copy; expected a template object");
    return nullptr;
  }
  return &World().Clone(*original, position, rotation, parent);
}

void ObjectPool::Forget(std::vector<Ref<SceneObject>>& objects) {
  std::erase_if(objects, [](const Ref<SceneObject>& item) { return !item; });
}

std::size_t ObjectPool::Living(const std::vector<Ref<SceneObject>>& objects) {
  return static_cast<std::size_t>(
      std::count_if(objects.begin(), objects.end(), [](const auto& item) { return bool(item); }));
}

}  // namespace Engine
