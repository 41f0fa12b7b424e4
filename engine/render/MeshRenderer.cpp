/*
 * Chooses between a shared material and a private copy, which is made on first request and drawn
 * instead of the shared one until a shared material is set again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"

namespace Engine {

void MeshRenderer::SetSharedMaterial(Material* material) {
  _sharedMaterial = material;
  _ownMaterial.reset();
}

Material& MeshRenderer::GetMaterial() {
  if (_ownMaterial == nullptr) {
    _ownMaterial =
        _sharedMaterial != nullptr ? std::make_unique<Material>(*_sharedMaterial) : std::make_unique<Material>();
    // A shared "Stone" gives "Stone (Instance)".
    _ownMaterial->SetName((_sharedMaterial != nullptr ? _sharedMaterial->Name() : "Default") + " (Instance)");
  }
  return *_ownMaterial;
}

const Material* MeshRenderer::DrawnMaterial() const {
  return _ownMaterial != nullptr ? _ownMaterial.get() : _sharedMaterial;
}

}  // namespace Engine
