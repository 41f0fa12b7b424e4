#pragma once

#include <functional>
#include <string>
#include <string_view>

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
  /// Reports a field whose value makes no sense: its path, what was expected and what was found.
  using Expect = std::function<void(const std::string& field, std::string_view expected, const std::string& found)>;
  /// Called once every field is read: a type whose values must fit together or within bounds reports each one
  /// that does not through `expected` (the asset service writes it as an error line naming the file) and keeps
  /// itself usable.
  virtual void CheckFields(const Expect&) {}
  /// Called once when the asset service of a world has read the asset, after every asset of the same files is
  /// read, so an asset can keep the services of its world (an asset that saves itself keeps the store).
  virtual void OnLoaded(World&) {}

private:
  std::string _name;
};

}  // namespace Engine
