#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Engine {

class World;

/// Base of designer-authored data assets (settings, sounds, wallets, ...). Assets are loaded by name, live for
/// the whole run and are shared through plain pointers. A type lists its fields once with `Fields`.
class Asset {
public:
  virtual ~Asset() = default;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  virtual void Fields(FieldVisitor&) {}
  /// Called once when the asset service of a world has read the asset, after every asset of the same files is
  /// read, so an asset can keep the services of its world (an asset that saves itself keeps the store).
  virtual void OnLoaded(World&) {}

private:
  std::string _name;
};

}  // namespace Engine
