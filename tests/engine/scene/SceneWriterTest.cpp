/*
 * Checks the text made from live objects. One test reads a scene, writes it, reads the result and
 * writes it again, and the two texts must match. The other writes a subtree built in code whose
 * references cannot all be put as paths or asset names, and checks both the exact text and the
 * error lines.
 */
#include "engine/scene/SceneWriter.h"

#include "tests/engine/scene/SceneFileFixture.h"

namespace Testing {
namespace {

class SceneWriterTest : public SceneFileFixture {};

TEST_F(SceneWriterTest, WritingWhatWasReadGivesTheSameTextAndLeavesDefaultsOut) {
  Write("prefabs/Digit.json", R"({"name": "Digit", "components": [{"type": "Kinds", "target": "Tip"}],
                                  "children": [{"name": "Tip", "rotation": [10, 20, 30]}]})");
  // The odd numbers are here for rounding: 0.1, 0.3 and 1.8 have no exact float, and angles such
  // as [0, 270, 45] must come back from the rotation without drifting between the two writes.
  const Engine::Scene& first = Load(R"({"sky": "Red", "objects": [
    {"name": "Holder", "layer": 3, "position": [0.1, 2, -3], "rotation": [52, 0, 0], "scale": [1, 1, 1.8],
     "components": [{"type": "Kinds", "enabled": false, "flag": true, "count": -7, "speed": 0.3, "mood": "Angry",
                     "label": "Hi", "offset": [1, -2], "facing": [0, 270, 45], "tint": [1, 0, 0.5, 0.25],
                     "weights": [0.1, 1e-7], "step": {"cost": 3}, "steps": [{"cost": 1}, {"label": "b"}],
                     "material": "Blue", "target": "../Other/Digit/Tip", "partner": ".", "group": ["Child", null]}],
     "children": [{"name": "Child", "active": false}]},
    {"name": "Other", "children": [{"prefab": "Digit"}]}
  ]})");
  ASSERT_TRUE(Errors().empty()) << Errors().front();
  const std::string text = WriteText(first);
  // The second file name tells errors in the written text apart from errors in the original.
  const Engine::Scene& second = Load(text, "Written.json");
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_EQ(WriteText(second), text);
  EXPECT_EQ(second.SkyMaterial()->Name(), "Red");
  // A float 0.1 is written as 0.1 and not as 0.10000000149, and the whole number 2 gains a decimal
  // point.
  EXPECT_NE(text.find(R"("position": [0.1, 2.0, -3.0])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("weights": [0.1, 1e-07])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("target": "../Other/Digit/Tip")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("rotation": [10.0, 20.0, 30.0])"), std::string::npos) << text;
  EXPECT_EQ(text.find("\"seed\""), std::string::npos) << "a field left at its default is left out";
  EXPECT_EQ(text.find("prefab"), std::string::npos) << "prefab copies are written out whole";
}

TEST_F(SceneWriterTest, ASubtreeIsWrittenAsAPrefabAndWhatAFileCannotSayIsAnErrorLine) {
  Engine::SceneObject& outside = test.Create("Outside");
  Engine::SceneObject& root = test.Create("Root");
  Engine::SceneObject& twin = test.Create("Twin", &root.GetTransform());
  test.Create("Twin", &root.GetTransform());
  auto& kinds = root.AddComponent<Kinds>();
  kinds.target = &outside;
  // Both children are called Twin. The path "Twin" leads to the first, so the second has no path
  // of its own and becomes null.
  kinds.group = {&twin, root.Children()[1].get()};
  // A material that lives in this test and has no name, so there is nothing a file could call it
  // by.
  Engine::Material unnamed;
  kinds.material = &unnamed;
  const std::string text = Engine::SceneWriter(world.Types(), world.Log()).Write(root);
  // The material and target are null, which is their default, so their keys are missing. Inside
  // the list the null is written, which keeps the number and order of the entries.
  EXPECT_EQ(text, R"({
  "name": "Root",
  "components": [
    {
      "type": "Kinds",
      "group": ["Twin", null]
    }
  ],
  "children": [
    {
      "name": "Twin"
    },
    {
      "name": "Twin"
    }
  ]
}
)");
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{
                "Writing object \"Root\", component Kinds, field material: a pointer to something other than a named "
                "asset; written as null",
                "Writing object \"Root\", component Kinds, field target: \"Outside\" lies outside what is written; "
                "written as null",
                "Writing object \"Root\", component Kinds, field group: no path leads to \"Root/Twin\": the name "
                "\"Twin\" is empty, has a \"/\" or is shared; written as null"}));
}

}  // namespace
}  // namespace Testing
