/*
 * Forwards a component's requests to its object and its world: enabling goes to the lifecycle,
 * routines to the world's routine service. The component must already belong to an object, as
 * `_object` is followed without a check.
 */
#include "engine/core/Component.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/time/Routines.h"
#include "engine/world/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

World& Component::World() const { return _object->GetWorld(); }

void Component::SetEnabled(bool enabled) { World()._lifecycle.SetEnabled(*this, enabled); }

const std::string& Component::TypeName() const {
  // `typeid(*this)` gives the derived class; the name is made on first use and then kept.
  if (_typeName.empty()) _typeName = Engine::TypeName(typeid(*this));
  return _typeName;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // A refused start is logged and returns an empty handle instead of throwing.
  if (IsDestroyed() || _destroying || !_object->IsRunning()) {
    World().Log().Error(
        Log::ExceptionLine("StartRoutine", this, "the object is not active; the routine does not start"));
    return {};
  }
  return World().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { World().Routines().Stop(routine); }

void Component::StopAllRoutines() {
  if (_routineCount > 0) World().Routines().StopAll(*this);
}

}  // namespace Engine
