/*
 * Fills the registry with the engine's asset and component classes, each under the text name that
 * designer files use for it. Assets and components go into separate collections, and each entry
 * pairs a class with its name.
 */
#include "engine/world/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

// The strings are what files refer to, independent of the C++ names: a class can be renamed
// freely, but changing its string leaves files that use the old one without a match. A new engine
// component needs a line here, and its header above, before files can name it.
void RegisterEngineTypes(Registry& registry) {
  auto& assets = registry.Assets();
  assets.Add<AudioClip>("AudioClip");
  assets.Add<Material>("Material");

  // Taken by reference, so the entries land in the registry itself. Shared bases such as Graphic
  // and LinearLayoutGroup are not listed; files name the classes built on them.
  auto& components = registry.Components();
  components.Add<Animator>("Animator");
  components.Add<AudioSource>("AudioSource");
  components.Add<FeedbackSequence>("FeedbackSequence");
  components.Add<BoxCollider>("BoxCollider");
  components.Add<CapsuleCollider>("CapsuleCollider");
  components.Add<CapsuleController>("CapsuleController");
  components.Add<PhysicsBody>("PhysicsBody");
  components.Add<SphereCollider>("SphereCollider");
  components.Add<ObjectPool>("ObjectPool");
  components.Add<Camera>("Camera");
  components.Add<MeshRenderer>("MeshRenderer");
  components.Add<Button>("Button");
  components.Add<GridLayoutGroup>("GridLayoutGroup");
  components.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  components.Add<Image>("Image");
  components.Add<OnScreenJoystick>("OnScreenJoystick");
  components.Add<ScreenGroup>("ScreenGroup");
  components.Add<ScreenMask>("ScreenMask");
  components.Add<ScreenRect>("ScreenRect");
  components.Add<Slider>("Slider");
  components.Add<TextLabel>("TextLabel");
  components.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
}

}  // namespace Engine
