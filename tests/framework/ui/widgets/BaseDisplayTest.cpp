/*
 * Checks how a display writes a value into a text label. The text is the prefix, the value and the
 * suffix joined as they are, so any space has to be part of the prefix or suffix. The label may be
 * assigned or taken from the display's own object, and with neither the value is dropped silently.
 */
#include "framework/ui/widgets/BaseDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

/// The smallest display: it shows whatever it is given.
class PlainDisplay final : public Velkor::Shared::BaseDisplay {
public:
  // Passes the value straight to the base class, so what the tests see is the base class's own
  // work.
  void Show(const std::string& value) { UpdateText(value); }
};

TEST(BaseDisplayTest, JoinsPrefixValueAndSuffixWithNothingBetween) {
  struct Case {
    const char* prefix;
    const char* suffix;
    const char* shown;
  };
  const Case cases[] = {{"", "", "42"}, {"Level ", "", "Level 42"}, {"x", "$", "x42$"}, {"", " coins", "42 coins"}};
  for (const Case& item : cases) {
    SCOPED_TRACE(item.shown);
    Testing::TestWorld world;
    Engine::SceneObject& object = world.Create("Display");
    auto& label = object.AddComponent<Engine::TextLabel>();
    auto& display = object.AddComponent<PlainDisplay>();
    display.prefix = item.prefix;
    display.suffix = item.suffix;
    display.Show("42");
    EXPECT_EQ(label.text, item.shown);
    EXPECT_EQ(display.text.Get(), &label) << "the label of its own object";
  }
}

TEST(BaseDisplayTest, WritesToItsAssignedLabelAndIgnoresTheValueWithoutOne) {
  Testing::TestWorld world;
  // The label lies on another object, so the text can reach it only through the assignment.
  auto& elsewhere = world.Create("Label").AddComponent<Engine::TextLabel>();
  auto& assigned = world.Create("Assigned").AddComponent<PlainDisplay>();
  assigned.text = &elsewhere;
  assigned.Show("7");
  EXPECT_EQ(elsewhere.text, "7");
  auto& bare = world.Create("Bare").AddComponent<PlainDisplay>();
  bare.Show("7");
  // The failed search leaves the reference empty, and showing a value without a label logs
  // nothing.
  EXPECT_FALSE(bare.text);
  EXPECT_TRUE(world.LogLines().Lines().empty());
}

}  // namespace
