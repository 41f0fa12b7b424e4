#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "tests/support/TestWorld.h"

namespace Testing {

/// Records every contact and controller hit its object receives.
class ContactLog : public Engine::Component {
public:
  int begins = 0;
  int stays = 0;
  int ends = 0;
  std::vector<Engine::Collider*> others;
  std::vector<Engine::ControllerHit> hits;

protected:
  void OnContactBegin(Engine::Collider& other) override {
    ++begins;
    others.push_back(&other);
  }
  void OnContactStay(Engine::Collider&) override { ++stays; }
  void OnContactEnd(Engine::Collider&) override { ++ends; }
  void OnControllerHit(const Engine::ControllerHit& hit) override { hits.push_back(hit); }
};

/// A test world with one physics step per frame and helpers that place boxes and capsules.
class PhysicsScene : public TestWorld {
public:
  PhysicsScene() { World().Time().SetFixedDeltaTime(1.0f / 60.0f); }

  Engine::BoxCollider& Box(const std::string& name, Engine::Vector3 centre, Engine::Vector3 size,
                           bool trigger = false) {
    Engine::SceneObject& object = Create(name);
    object.GetTransform().SetPosition(centre);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }

  /// A floor whose top is at y = 0.
  Engine::BoxCollider& Floor() { return Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

  /// A capsule of radius 0.5 and height 2 whose object stands at `position` (its feet).
  Engine::CapsuleController& Capsule(Engine::Vector3 position, const std::string& name = "Capsule") {
    Engine::SceneObject& object = Create(name);
    object.GetTransform().SetPosition(position);
    auto& controller = object.AddComponent<Engine::CapsuleController>();
    controller.center = {0.0f, 1.0f, 0.0f};
    return controller;
  }

  static Engine::Vector3 Position(const Engine::Component& component) { return component.GetTransform().Position(); }
};

}  // namespace Testing
