/*
 * Checks how scene and prefab text becomes running objects: field values, references by path,
 * nested prefabs with overrides, and the error lines for text that is wrong. Many of the tests
 * pass JSON to Load, look objects up by path in the new scene and compare Errors with the lines
 * they expect. PrefabTest first writes three prefab files that build on one another, so its tests
 * share one tree of objects. The tests of file size and of the build list read scene files from
 * disk instead, and the latter also covers progress and held activation.
 */
#include "engine/scene/SceneFiles.h"

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "tests/engine/scene/SceneFileFixture.h"

namespace Testing {
namespace {

using Engine::SceneObject;

class SceneFilesTest : public SceneFileFixture {};

TEST_F(SceneFilesTest, EveryFieldKindIsReadIntoAComponent) {
  // One row supplies both the JSON for a field and the check of the value read, so a new kind of
  // field needs just one more row.
  struct Case {
    const char* field;
    const char* json;
    std::function<bool(const Kinds&, const Engine::Scene&)> holds;
  };
  // Several values sit on an edge. 255 is the largest tier a std::uint8_t holds. 9007199254740993
  // is 2^53 + 1, which a double cannot hold, so a reader that went through double would give
  // ...992. The length is written as the whole number 3 though the field is a double, and a tint
  // of three numbers gets alpha 1. Paths start at the object that has the component:
  // "Child/Grandchild" goes down from Holder, "../Other" goes up and across to its neighbour.
  const Case cases[] = {
      {"flag", "true", [](const Kinds& k, auto&) { return k.flag; }},
      {"count", "-7", [](const Kinds& k, auto&) { return k.count == -7; }},
      {"tier", "255", [](const Kinds& k, auto&) { return k.tier == 255; }},
      {"seed", "9007199254740993", [](const Kinds& k, auto&) { return k.seed == 9007199254740993; }},
      {"speed", "2.5", [](const Kinds& k, auto&) { return k.speed == 2.5f; }},
      {"length", "3", [](const Kinds& k, auto&) { return k.length == 3.0; }},
      {"mood", "\"Angry\"", [](const Kinds& k, auto&) { return k.mood == Kinds::Mood::Angry; }},
      {"shape", "\"Capsule\"", [](const Kinds& k, auto&) { return k.shape == Engine::MeshShape::Capsule; }},
      {"label", "\"Hi\"", [](const Kinds& k, auto&) { return k.label == "Hi"; }},
      {"offset", "[1, -2]",
       [](const Kinds& k, auto&) {
         return k.offset == Engine::Vector2{1.0f, -2.0f};
       }},
      {"start", "[1, 2, 3]",
       [](const Kinds& k, auto&) {
         return k.start == Engine::Vector3{1.0f, 2.0f, 3.0f};
       }},
      {"facing", "[0, 90, 0]",
       [](const Kinds& k, auto&) {
         // A turn of 90 degrees about y takes forward to right. The distance is compared with a
         // small tolerance because the rotation is computed in floats.
         return Engine::Vector3::Distance(k.facing * Engine::Vector3::Forward(), Engine::Vector3::Right()) < 1e-5f;
       }},
      {"tint", "[1, 0, 0.5]", [](const Kinds& k, auto&) { return k.tint.b == 0.5f && k.tint.a == 1.0f; }},
      {"weights", "[0.5, 1]",
       [](const Kinds& k, auto&) {
         return k.weights == std::vector<float>{0.5f, 1.0f};
       }},
      {"step", R"({"cost": 3, "label": "one"})", [](const Kinds& k, auto&) { return k.step.cost == 3; }},
      {"steps", R"([{"cost": 1}, {"label": "b"}])",
       [](const Kinds& k, auto&) { return k.steps.size() == 2 && k.steps[1].label == "b"; }},
      {"material", "\"Blue\"",
       [](const Kinds& k, auto&) { return k.material != nullptr && k.material->Name() == "Blue"; }},
      {"target", "\"Child/Grandchild\"",
       [](const Kinds& k, const Engine::Scene& scene) { return k.target == Find(scene, "Holder/Child/Grandchild"); }},
      {"partner", "\"../Other\"",
       [](const Kinds& k, const Engine::Scene& scene) { return k.partner == Find(scene, "Other")->Get<Kinds>(); }},
      {"group", R"([".", "Child", null])",
       [](const Kinds& k, const Engine::Scene& scene) {
         // "." is the object itself. The null stays in the list as an empty reference, so the size
         // is 3 and not 2.
         return k.group.size() == 3 && k.group[0] == Find(scene, "Holder") &&
                k.group[1] == Find(scene, "Holder/Child") && !k.group[2];
       }},
  };
  std::string fields;
  // Each piece starts with a comma because it follows the "type" key, for example , "count": -7.
  for (const Case& item : cases) fields += std::string(", \"") + item.field + "\": " + item.json;
  const Engine::Scene& scene = Load(R"({"objects": [
    {"name": "Holder", "components": [{"type": "Kinds")" +
                                    fields + R"(}],
     "children": [{"name": "Child", "children": [{"name": "Grandchild"}]}]},
    {"name": "Other", "components": [{"type": "Kinds"}]}
  ]})");
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  const Kinds* kinds = Find(scene, "Holder")->Get<Kinds>();
  ASSERT_NE(kinds, nullptr);
  for (const Case& item : cases) EXPECT_TRUE(item.holds(*kinds, scene)) << item.field;
}

TEST_F(SceneFilesTest, ObjectsKeepTheirNameSwitchLayerPlaceAndOrderAndRunOnceActivated) {
  const Engine::Scene& scene = Load(R"(// comments are allowed
  {"objects": [
    {"name": "A", "layer": 5, "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2],
     "components": [{"type": "Kinds"}, {"type": "MeshRenderer", "enabled": false, "mesh": "Sphere"}],
     "children": [{"name": "B", "active": false, "components": [{"type": "Kinds"}]}, {"name": "C"}]}
  ]})");
  SceneObject* a = Find(scene, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Layer(), 5);
  EXPECT_EQ(a->GetTransform().LocalPosition(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_NEAR(a->GetTransform().LocalEulerAngles().z, 90.0f, 1e-4f);
  EXPECT_EQ(a->GetTransform().LocalScale(), (Engine::Vector3{2.0f, 2.0f, 2.0f}));
  ASSERT_EQ(a->Components().size(), 2u);
  // A component with "enabled": false is still built and counted among the two above; just its
  // switch is off.
  EXPECT_FALSE(a->Get<Engine::MeshRenderer>()->Enabled());
  EXPECT_EQ(a->Get<Engine::MeshRenderer>()->mesh, Engine::MeshShape::Sphere);
  // The count is 1 because activating the scene ran OnCreate once on this active object.
  EXPECT_EQ(a->Get<Kinds>()->created, 1);
  ASSERT_EQ(a->Children().size(), 2u);
  // Index 1 is C, so children keep the order of the file and the inactive B still takes its place
  // at index 0.
  EXPECT_EQ(a->Children()[1]->Name(), "C");
  EXPECT_FALSE(Find(scene, "A/B")->ActiveSelf());
  EXPECT_EQ(Find(scene, "A/B")->Get<Kinds>()->created, 0) << "inactive objects are not created";
  EXPECT_TRUE(Errors().empty());
}

/// A character of digit bodies: Digit is a prefab, Body holds two Digits (overriding the second), Character
/// holds a Body (overriding the first Digit inside it).
class PrefabTest : public SceneFilesTest {
protected:
  // The finished tree is Character > Body > Digit1 and Digit2, each with its own Tip. The files
  // are written here, before a test body asks for a prefab.
  PrefabTest() {
    Write("prefabs/Digit.json", R"({"name": "Digit", "components": [{"type": "Kinds", "count": 1, "label": "digit",
                                    "target": "Tip"}], "children": [{"name": "Tip"}]})");
    // The override changes the count of the second digit from 1 to 2 and leaves its label "digit"
    // alone. The position in the child entry is likewise for that copy alone.
    Write("prefabs/Body.json", R"({"name": "Body", "components": [{"type": "Kinds", "partner": "Digit2"}],
      "children": [{"prefab": "Digit", "name": "Digit1"},
                   {"prefab": "Digit", "name": "Digit2", "position": [0.5, 0, 0]}],
      "overrides": [{"path": "Digit2", "type": "Kinds", "count": 2}]})");
    // The Body entry gives no name, so the object takes the prefab's own. In the override,
    // "../Digit2" counts from the object the override leads to, Body/Digit1, and so means
    // Body/Digit2.
    Write("prefabs/Character.json",
          R"({"name": "Character", "components": [{"type": "Kinds", "target": "Body/Digit1/Tip"}],
      "children": [{"prefab": "Body"}],
      "overrides": [{"path": "Body/Digit1", "type": "Kinds", "label": "first", "partner": "../Digit2"}]})");
  }

  // The path must lead to an object that has a Kinds. The result is a reference to the component
  // itself, so its address can be compared with a partner. The check is an EXPECT because gtest's
  // ASSERT macros work only in functions that return void.
  static const Kinds& KindsAt(const Engine::Scene& scene, std::string_view path) {
    const SceneObject* object = Find(scene, path);
    EXPECT_NE(object, nullptr) << path;
    return *object->Get<Kinds>();
  }
};

TEST_F(PrefabTest, PrefabsNestAndOverridesReachTwoLevelsDownWithReferencesInsideEachCopy) {
  // The count of Player's second digit is set three times: 1 by Digit, 2 by Body, 7 here, and the
  // outermost wins. Its target climbs from Digit2 over Body and Player to the top and then goes to
  // Enemy. Enemy comes later in the file, so the path can be resolved only once that object exists
  // too.
  const Engine::Scene& scene = Load(R"({"objects": [
    {"prefab": "Character", "name": "Player", "position": [0, 1, 0],
     "overrides": [{"path": "Body/Digit2", "type": "Kinds", "count": 7, "material": "Red", "target": "../../../Enemy"}]},
    {"prefab": "Character", "name": "Enemy"}
  ]})");
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_EQ(Find(scene, "Player")->GetTransform().LocalPosition(), (Engine::Vector3{0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(KindsAt(scene, "Player/Body/Digit1").label, "first");
  EXPECT_EQ(KindsAt(scene, "Player/Body/Digit1").count, 1);
  EXPECT_EQ(KindsAt(scene, "Player/Body/Digit2").count, 7) << "the scene's override wins over the prefab's";
  // Enemy still has Body's 2, so an override on one copy does not leak into the prefab or into
  // another copy.
  EXPECT_EQ(KindsAt(scene, "Enemy/Body/Digit2").count, 2);
  // The label was set by Digit alone, and Body's override of the count must not reset it.
  EXPECT_EQ(KindsAt(scene, "Enemy/Body/Digit2").label, "digit");
  EXPECT_EQ(KindsAt(scene, "Player/Body/Digit2").material->Name(), "Red");
  EXPECT_EQ(KindsAt(scene, "Player/Body/Digit2").target, Find(scene, "Enemy"));
  EXPECT_EQ(Find(scene, "Player/Body/Digit2")->GetTransform().LocalPosition().x, 0.5f);
  // References inside a copy lead to the copy's own objects.
  EXPECT_EQ(KindsAt(scene, "Player").target, Find(scene, "Player/Body/Digit1/Tip"));
  EXPECT_EQ(KindsAt(scene, "Enemy/Body/Digit1").target, Find(scene, "Enemy/Body/Digit1/Tip"));
  // This compares addresses. Both Player and Enemy have a Digit2, so comparing values could not
  // show that the reference stays inside Enemy.
  EXPECT_EQ(KindsAt(scene, "Enemy/Body/Digit1").partner, &KindsAt(scene, "Enemy/Body/Digit2"));
  EXPECT_EQ(KindsAt(scene, "Enemy/Body").partner, &KindsAt(scene, "Enemy/Body/Digit2"));
  // One creation, although the digit was built through three levels of prefabs.
  EXPECT_EQ(KindsAt(scene, "Enemy/Body/Digit2").created, 1);
}

TEST_F(PrefabTest, InstantiatePlacesACopyBeforeItsComponentsAreCreated) {
  const Engine::Prefab* prefab = world.SceneFiles().LoadPrefab("Character");
  ASSERT_NE(prefab, nullptr);
  SceneObject& parent = test.Create("Parent");
  parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  SceneObject& copy = world.Instantiate(*prefab, &parent.GetTransform(), {1.0f, 2.0f, 3.0f},
                                        Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(copy.Parent(), &parent);
  // The place given to Instantiate is in world space. With the parent at x = 10, the copy's local
  // x has to be -9 for this to hold; a place taken as local would give x = 11.
  EXPECT_EQ(copy.GetTransform().Position(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_TRUE(copy.IsRunning());
  EXPECT_EQ(copy.Get<Kinds>()->created, 1);
  // The indices lead to Body, then Digit1, then Tip, so the target is the copy's own Tip and not
  // the one in the prefab.
  EXPECT_EQ(copy.Get<Kinds>()->target.Get(), copy.Children()[0]->Children()[0]->Children()[0].get());
  EXPECT_EQ(prefab->Root()->Get<Kinds>()->created, 0) << "the prefab's own objects never run";
  EXPECT_EQ(world.SceneFiles().LoadPrefab("Character"), prefab) << "read once";
}

TEST_F(PrefabTest, APrefabThatIncludesItselfIsLeftOutWithOneLineAndTheRestLoads) {
  // Loop includes itself directly, while Ping and Pong do so through each other. Kept stands
  // before the faulty child to show that its siblings survive.
  Write("prefabs/Loop.json", R"({"name": "Loop", "children": [{"name": "Kept"}, {"prefab": "Loop"}]})");
  Write("prefabs/Ping.json", R"({"name": "Ping", "children": [{"prefab": "Pong"}]})");
  Write("prefabs/Pong.json", R"({"name": "Pong", "children": [{"prefab": "Ping"}]})");
  const Engine::Scene& scene = Load(R"({"objects": [{"prefab": "Loop"}, {"prefab": "Ping"}, {"name": "After"}]})");
  // The line names the file in which the circle closes. Ping is opened first and Pong second, and
  // Pong's request for Ping is the one refused, so the second line is about Pong.json. Children
  // are counted from 0, which makes the second child of Loop children[1].
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          (content.Path() / "prefabs/Loop.json").string() +
                              ": object \"Loop\", children[1]: prefab \"Loop\" includes itself (Loop > Loop); left out",
                          (content.Path() / "prefabs/Pong.json").string() +
                              ": object \"Pong\", children[0]: prefab \"Ping\" includes itself (Ping > Pong > Ping); "
                              "left out"}));
  EXPECT_NE(Find(scene, "Loop/Kept"), nullptr);
  EXPECT_EQ(Find(scene, "Loop")->Children().size(), 1u);
  // Just the inner Ping is dropped; Pong itself stays below the outer Ping.
  EXPECT_NE(Find(scene, "Ping/Pong"), nullptr);
  EXPECT_NE(Find(scene, "After"), nullptr);
}

TEST_F(SceneFilesTest, MistakesAreOneLineNamingFileObjectComponentAndFieldAndTheRestLoads) {
  struct Case {
    const char* object;
    const char* error;
  };
  // Each row has one mistake and a piece of the line it must give. Some pieces leave out the start
  // they share with other rows, and the missing prefab's piece stops before the path, which lies
  // in the temporary folder. In the row with two counts, the column includes the spaces that open
  // the second line of the literal: 11 spaces and 81 characters come before the key, hence column
  // 93. Indenting that line differently changes the expected number.
  const Case cases[] = {
      {R"({"name": "A", "components": [{"type": "Kindz"}]})",
       R"(Level.json: object "A", components[0]: unknown component type "Kindz"; left out)"},
      {R"({"name": "A", "components": [{"type": "Kinds", "cuont": 1}]})",
       "Level.json: object \"A\", component Kinds: unknown field cuont; ignored"},
      {R"({"name": "A", "components": [{"type": "Kinds", "target": "../Nobody"}]})",
       "Level.json: object \"A\", component Kinds, field target: expected the path of an object of this file (this "
       "one leads nowhere), found \"../Nobody\""},
      {R"({"name": "A", "components": [{"type": "Kinds", "partner": "Child"}], "children": [{"name": "Child"}]})",
       "Level.json: object \"A\", component Kinds, field partner: expected the path of an object with a Kinds (this "
       "object has none), found \"Child\""},
      {R"({"name": "A", "components": [{"type": "Kinds", "target": "../../../../.."}]})",
       "field target: expected the path of an object of this file (this one leads nowhere), found "
       "\"../../../../..\""},
      {R"({"name": "A", "components": [{"type": "Kinds", "speed": "fast"}]})",
       R"(Level.json: object "A", component Kinds, field speed: expected a number, found "fast")"},
      {R"({"name": "A", "components": [{"type": "Kinds", "material": "Green"}]})",
       "field material: expected the name of an asset; there is no asset named \"Green\""},
      {R"({"name": "A", "components": [{"type": "Kinds", "flag": true, "count": 1, "tier": 2, "seed": 3, "speed": 4,
           "length": 5, "mood": "Calm", "label": "a", "offset": [0, 0], "start": [0, 0, 0], "count": 2}]})",
       R"(Level.json, line 2, column 93: key "count" appears twice in one object; the later value is used)"},
      {R"({"name": "A", "layer": 40})",
       "Level.json: object \"A\", field layer: expected a layer from 0 to 31, found 40"},
      {R"({"name": "A", "colour": 1})", "Level.json: object \"A\": unknown field colour; ignored"},
      {R"({"components": []})", R"(Level.json: objects[0]: expected a "name" text; the object is called "Object")"},
      {R"(7)", R"(Level.json: objects[0]: expected an object: a record with a "name" or a "prefab"; left out)"},
      {R"({"prefab": "Nothing"})", "Level.json: objects[0]: prefab file "},
      {R"({"prefab": "../Secrets"})",
       R"(Level.json: objects[0]: expected a prefab name without "/" or a leading ".", found "../Secrets")"},
      {R"({"name": "A", "prefab": "Cube", "overrides": [{"path": "Lid", "type": "Kinds"}]})",
       R"(Level.json: object "A": override path "Lid" leads to no object below it; left out)"},
      {R"({"name": "A", "prefab": "Cube", "overrides": [{"path": ".", "type": "MeshRenderer"}]})",
       "Level.json: object \"A\": no MeshRenderer component to override; left out"},
  };
  // Cube has to exist with a Kinds and without a child or a MeshRenderer, so that the two override
  // rows fail on the override and not on the prefab.
  Write("prefabs/Cube.json", R"({"name": "Cube", "components": [{"type": "Kinds"}]})");
  // A path that walks down and up again 50,000 times before it ends nowhere: one short line, and soon.
  std::string loop;
  // One round is 9 characters and ends where it began, so the path is about 450,000 characters
  // long. The error line shows 56 of them, six rounds and "Ch", followed by dots.
  for (int i = 0; i < 50000; ++i) loop += "Child/../";
  const std::string looping = R"({"name": "A", "components": [{"type": "Kinds", "target": ")" + loop + R"(Nobody"}],
                                  "children": [{"name": "Child"}]})";
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // The row keeps a pointer into looping, so that string must stay alive and unchanged until the
  // loop below is done.
  all.push_back(
      {looping.c_str(), "leads nowhere), found \"Child/../Child/../Child/../Child/../Child/../Child/../Ch..."});
  for (const Case& item : all) {
    // The world and its log are shared by the rows. Without this, the lines of earlier rows would
    // be counted again and the check for exactly one would fail.
    test.LogLines().Clear();
    // Survivor stands after the faulty entry, so finding it with count 3 shows that reading went
    // on past the mistake.
    const Engine::Scene& scene = Load(std::string(R"({"objects": [)") + item.object +
                                      R"(, {"name": "Survivor", "components": [{"type": "Kinds", "count": 3}]}]})");
    ASSERT_EQ(Errors().size(), 1u) << item.object << (Errors().empty() ? "" : "\n" + Errors().front());
    EXPECT_NE(Errors().front().find(item.error), std::string::npos) << Errors().front();
    // Keeps a long value in the file from filling the log; the looping path would break this if it
    // were quoted in full.
    EXPECT_LT(Errors().front().size(), 300u);
    ASSERT_NE(Find(scene, "Survivor"), nullptr) << item.object;
    EXPECT_EQ(Find(scene, "Survivor")->Get<Kinds>()->count, 3);
  }
}

TEST_F(SceneFilesTest, FilesThatCannotBeReadAreOneLineAndBuildNothing) {
  std::string deep = R"({"objects": [)";
  // A round opens a record and a list, so the text nests 200,000 levels below the outer two, far
  // beyond the limit of 128. The next loop closes them again, which leaves the depth as the one
  // thing wrong with it.
  for (int i = 0; i < 100000; ++i) deep += R"({"name": "x", "children": [)";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  deep += "]}";
  // Column 28 is the "]" after the trailing comma: 13 characters open the list, 13 more are the
  // object, and the comma is the 27th. The last row is valid JSON, but its top is a list where a
  // record is expected.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {deep, "Level.json: nested deeper than 128 levels at line 1, column "},
      {R"({"objects": [{"name": "A"},]})", "Level.json: malformed JSON at line 1, column 28"},
      {R"([{"name": "A"}])", "Level.json: expected a scene: a record with an \"objects\" list"},
  };
  for (const auto& item : cases) {
    test.LogLines().Clear();
    const Engine::Scene& scene = Load(item.text);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find(item.error), std::string::npos) << Errors().front();
    // Load still activates the scene, but nothing was built into it, not even object A from before
    // the malformed place.
    EXPECT_TRUE(scene.Roots().empty());
  }
}

TEST_F(SceneFilesTest, AHugeSceneFileIsRefusedBeforeItIsRead) {
  Write("scenes/Huge.json", "");
  // Growing an empty file gives it its size without the test having to write the bytes. 100 * 1024
  // * 1024 is 104857600, and the limit in the message, 16777216, is 16 MiB.
  std::filesystem::resize_file(content.Path() / "scenes/Huge.json", std::uintmax_t{100} * 1024 * 1024);
  Engine::Scene& scene = world.CreateScene("Huge");
  EXPECT_FALSE(world.SceneFiles().BuildScene("Huge", scene));
  EXPECT_EQ(Errors(), (std::vector<std::string>{(content.Path() / "scenes/Huge.json").string() +
                                                ": 104857600 bytes, more than the 16777216 a scene file may have; the "
                                                "file is not read"}));
}

TEST_F(SceneFilesTest, TheBuildListTakesSceneFilesAndHoldsTheirActivation) {
  Write("scenes/Game.json", R"({"objects": [{"name": "Hero", "components": [{"type": "Kinds"}]}]})");
  // Without a build function, the name stands for a file in the scenes folder, here
  // scenes/Game.json.
  const int index = world.SceneManager().AddScene("Game");
  auto load = world.SceneManager().LoadSceneAsync("Game");
  // Set before a frame runs, since the load could otherwise finish and switch scenes in the frames
  // below.
  load->allowSceneActivation = false;
  test.Frames(2);
  // Held loads stop at 0.9; the remaining tenth is the activation.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_EQ(world.ActiveScene()->Name(), "Test");
  load->allowSceneActivation = true;
  test.Frames(1);
  ASSERT_EQ(world.ActiveScene()->Name(), "Game");
  EXPECT_EQ(world.SceneManager().ActiveSceneIndex(), index);
  EXPECT_EQ(world.ActiveScene()->FindRoot("Hero")->Get<Kinds>()->created, 1);

  // Adding a name whose file does not exist is accepted here. The error comes when the scene is
  // loaded.
  world.SceneManager().AddScene("Missing");
  world.SceneManager().LoadScene("Missing");
  // The whole list is compared, so this also shows that loading Game logged no error.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Scene file " + (content.Path() / "scenes/Missing.json").string() +
                                                " not found"}));
  EXPECT_EQ(world.ActiveScene()->Name(), "Game") << "the running scene goes on";
}

}  // namespace
}  // namespace Testing
