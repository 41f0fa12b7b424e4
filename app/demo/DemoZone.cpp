/*
 * Counts the player's colliders inside the zone and derives the colour and the visits from that
 * count.
 */
#include "app/demo/DemoZone.h"

#include "app/demo/DemoPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace App {

void DemoZone::OnContactBegin(Engine::Collider& other) {
  if (other.GetInParents<DemoPlayer>() == nullptr) return;
  // Only the step from 0 to 1 is a visit: two player colliders inside make `_inside` 2 but
  // `_visits` 1.
  if (_inside++ == 0) ++_visits;
  Show();
}

void DemoZone::OnContactEnd(Engine::Collider& other) {
  if (other.GetInParents<DemoPlayer>() == nullptr || _inside == 0) return;
  --_inside;
  Show();
}

void DemoZone::Show() {
  if (auto* renderer = Get<Engine::MeshRenderer>()) {
    renderer->GetMaterial().SetColor(Engine::Material::BaseColor, IsLit() ? litColor : idleColor);
  }
}

}  // namespace App
