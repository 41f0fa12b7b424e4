#include "framework/ui/widgets/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::UI::UIManager;

/// A UI module that notes when it is set up, and by whom.
class JournalModule final : public Engine::Component, public Velkor::UI::Core::ISetupUI {
public:
  std::vector<std::string>* journal = nullptr;
  UIManager* setBy = nullptr;
  void Setup(UIManager& uiManager) override {
    setBy = &uiManager;
    journal->push_back(Object().Name());
  }
};

/// Notes its creation step, which must come after every module's set-up.
class JournalComponent final : public Engine::Component {
public:
  std::vector<std::string>* journal = nullptr;

protected:
  void OnCreate() override { journal->push_back("created " + Object().Name()); }
};

TEST(UIManagerTest, SetsUpEveryModuleBelowItInHierarchyOrderBeforeOrdinaryComponentsAreCreated) {
  Testing::TestWorld world;
  std::vector<std::string> journal;
  Engine::SceneObject& root = world.Create("UI");
  root.SetActive(false);
  auto module = [&](const std::string& name, Engine::SceneObject& parent) -> JournalModule& {
    auto& added = world.Create(name, &parent.GetTransform()).AddComponent<JournalModule>();
    added.journal = &journal;
    return added;
  };
  // An ordinary component earlier in the hierarchy still comes after the set-up, by priority.
  world.Create("Early", &root.GetTransform()).AddComponent<JournalComponent>().journal = &journal;
  JournalModule& a = module("A", root);
  module("A1", a.Object());
  JournalModule& hidden = module("B", root);
  hidden.Object().SetActive(false);
  module("B1", hidden.Object());
  auto& manager = root.AddComponent<UIManager>();
  root.SetActive(true);

  EXPECT_EQ(journal, (std::vector<std::string>{"A", "A1", "B", "B1", "created Early"}));
  EXPECT_EQ(UIManager::Instance(), &manager);
  EXPECT_EQ(hidden.setBy, &manager);
}

}  // namespace
