#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/time/Routines.h"
#include "engine/world/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

World& Component::World() const { return _object->GetWorld(); }

void Component::SetEnabled(bool enabled) { World()._lifecycle.SetEnabled(*this, enabled); }

const std::string& Component::TypeName() const {
  if (_typeName.empty()) {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Log lines name the class without its namespaces.
    auto lastColon = name.rfind("::");
    _typeName = lastColon == std::string::npos ? name : name.substr(lastColon + 2);
  }
  return _typeName;
}

RoutineHandle Component::StartRoutine(Routine routine) {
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
