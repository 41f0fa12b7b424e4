#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace App {

/// A trigger zone on the floor that lights up while the demo's player stands in it, and counts its visits.
/// It recolours its own copy of its mesh renderer's material.
class DemoZone final : public Engine::Component {
public:
  Engine::Color idleColor{0.45f, 0.3f, 0.6f};
  Engine::Color litColor{0.95f, 0.55f, 1.0f};

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("idleColor", idleColor);
    visitor("litColor", litColor);
  }

  bool IsLit() const { return _inside > 0; }
  int Visits() const { return _visits; }

protected:
  void OnCreate() override { Show(); }
  void OnContactBegin(Engine::Collider& other) override;
  void OnContactEnd(Engine::Collider& other) override;

private:
  void Show();

  int _inside = 0;
  int _visits = 0;
};

}  // namespace App
