#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Engine {

/// Base of designer-authored data assets (settings, sounds, wallets, ...). Assets are loaded by name, live for
/// the whole run and are shared through plain pointers. A type lists its fields once with `Fields`.
class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  virtual void Fields(FieldVisitor&) {}

 private:
  std::string _name;
};

}  // namespace Engine
