/*
 * Enters six component types in the registry, each under a string equal to its unqualified class
 * name. The strings are what a lookup by name goes by, so renaming a class leaves them untouched.
 */
#include "animation/AnimationTypes.h"

#include "animation/loops/MoveAnimationLoop.h"
#include "animation/loops/RotateAnimationLoop.h"
#include "animation/loops/ScaleAnimationLoop.h"
#include "animation/objects/AnimationObject.h"
#include "animation/objects/AnimationPath.h"
#include "animation/sky/SkyboxManager.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace Lumora {

void RegisterAnimationTypes(Engine::Registry& registry) {
  using namespace Modules::AnimationSystem;
  auto& components = registry.Components();
  components.Add<AnimationObject>("AnimationObject");
  components.Add<AnimationPath>("AnimationPath");
  components.Add<MoveAnimationLoop>("MoveAnimationLoop");
  components.Add<RotateAnimationLoop>("RotateAnimationLoop");
  components.Add<ScaleAnimationLoop>("ScaleAnimationLoop");
  // The one type here from outside the using-directive's namespace, hence the qualifier.
  components.Add<GradientSkybox::SkyboxManager>("SkyboxManager");
}

}  // namespace Lumora
