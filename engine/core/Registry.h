#pragma once

#include "engine/core/TypeTable.h"

namespace Engine {

class Asset;
class Component;

/// The types one world's designer files may name. Each layer adds its own in one function
/// (`RegisterEngineTypes`, `Velkor::RegisterFrameworkTypes`, ...), called by whoever builds the world before it
/// reads its first file.
class Registry {
public:
  /// Asset types, by the "type" an asset file gives.
  TypeTable<Asset>& Assets() { return _assets; }
  const TypeTable<Asset>& Assets() const { return _assets; }
  /// Component types, by the "type" a component of a scene or prefab file gives.
  TypeTable<Component>& Components() { return _components; }
  const TypeTable<Component>& Components() const { return _components; }

private:
  TypeTable<Asset> _assets;
  TypeTable<Component> _components;
};

}  // namespace Engine
