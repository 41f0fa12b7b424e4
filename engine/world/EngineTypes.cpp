#include "engine/world/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Registry.h"

namespace Engine {

void RegisterEngineTypes(Registry& registry) { registry.Assets().Add<AudioClip>("AudioClip"); }

}  // namespace Engine
