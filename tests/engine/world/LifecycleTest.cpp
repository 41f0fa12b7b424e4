/*
 * Pins down the order in which components are created, enabled, stepped, disabled and destroyed,
 * and what happens when that order is disturbed from inside a step. Most ordering tests attach
 * recorders that append to one shared journal, drive the world through activation, frames or
 * destruction, and compare the whole journal, so an extra or missing step fails as surely as a
 * misplaced one. Setup noise is removed by clearing the journal just before the part under test.
 * Other tests use small local components that destroy, throw or listen.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Testing::TestWorld;

/// Writes every step it receives into a shared journal as "<tag>.<step>".
class Recorder : public Engine::Component {
public:
  std::vector<std::string>* journal = nullptr;
  std::string tag;

  // Cloning relies on these fields: the clone test sets neither on the copy, yet expects its steps
  // in the journal under the template's tag.
  void Fields(Engine::FieldVisitor& v) override {
    v("journal", journal);
    v("tag", tag);
  }

  void Note(const std::string& step) const {
    // The null check is needed because adding a component to a running object creates and enables
    // it before the caller can set the journal.
    if (journal != nullptr) journal->push_back(tag + "." + step);
  }

protected:
  void OnCreate() override { Note("create"); }
  void OnEnabled() override { Note("enable"); }
  void OnDisabled() override { Note("disable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class Early final : public Recorder {
public:
  // Lower values run earlier, so this goes before recorders that declare no priority, wherever it
  // sits in the hierarchy.
  static constexpr int ExecutionPriority = -100;
};

class Late final : public Recorder {
public:
  // Runs after recorders without a declared priority, even those on later objects.
  static constexpr int ExecutionPriority = 50;
};

// Attaches the component first and fills in its journal afterwards. On an active object in a
// running scene, create and enable therefore go unrecorded; on an inactive object they appear
// later, when it is first activated.
template <class T>
T& AddRecorder(Engine::SceneObject& object, std::vector<std::string>& journal, const std::string& tag) {
  T& recorder = object.AddComponent<T>();
  recorder.journal = &journal;
  recorder.tag = tag;
  return recorder;
}

TEST(Lifecycle, CreationEnablingAndFramesRunByPriorityThenHierarchyOrder) {
  Engine::World::Options options;
  options.logToConsole = false;
  // Builds the world directly so that the scene is still inactive while components are added.
  // Their create and enable steps then wait for ActivateScene and reach the journal.
  Engine::World world(std::move(options));
  Engine::Scene& scene = world.CreateScene("Level");
  std::vector<std::string> journal;
  auto& first = scene.CreateObject("first");
  // Added first but expected last, while the early recorder is added last and expected first, so
  // insertion order cannot pass for priority order.
  AddRecorder<Late>(first, journal, "late");
  AddRecorder<Recorder>(first, journal, "a");
  auto& child = world.CreateObject("child", &first.GetTransform());
  AddRecorder<Recorder>(child, journal, "b");
  AddRecorder<Early>(scene.CreateObject("second"), journal, "early");

  world.ActivateScene(scene);
  // Create and enable run as a pair for one component before the next is created. A component
  // cannot count on later ones existing yet in its own enable step.
  EXPECT_EQ(journal, (std::vector<std::string>{"early.create", "early.enable", "a.create", "a.enable", "b.create",
                                               "b.enable", "late.create", "late.enable"}));
  journal.clear();
  world.Frame();
  // All waiting first-frame steps finish before the first per-frame step starts, so these are two
  // passes over the components and not pairs.
  EXPECT_EQ(journal, (std::vector<std::string>{"early.first", "a.first", "b.first", "late.first", "early.frame",
                                               "a.frame", "b.frame", "late.frame"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectIsCreatedWhenItFirstBecomesActive) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& parent = test.Create("parent");
  parent.SetActive(false);
  // The child's own switch stays on; the inactive parent alone keeps it from being created.
  auto& child = test.Create("child", &parent.GetTransform());
  AddRecorder<Recorder>(child, journal, "c");
  test.Frames(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  test.Frames(1);
  parent.SetActive(false);
  parent.SetActive(true);
  // Creation and the first frame happen once. The second activation adds just a disable and an
  // enable, and no frame runs after it.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable", "c.first", "c.frame", "c.disable", "c.enable"}));
}

/// Clones its template once, during its own per-frame step.
class Spawner final : public Engine::Component {
public:
  Engine::Ref<Engine::SceneObject> original;
  Engine::Ref<Engine::SceneObject> spawned;

protected:
  void OnFrame() override {
    // The reference guards against cloning again in later frames, and it would become empty if the
    // clone were destroyed. The original must be set before the first frame.
    if (!spawned) spawned = &World().Clone(*original);
  }
};

TEST(Lifecycle, ComponentClonedMidFrameGetsFirstFrameOnceBeforeItsFirstFrameStep) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& original = test.Create("template");
  original.SetActive(false);
  AddRecorder<Recorder>(original, journal, "copy");
  auto& spawner = test.Create("spawner").AddComponent<Spawner>();
  spawner.original = &original;

  test.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{}));  // the clone is inactive like its template
  // Activation creates and enables the clone at once; the first-frame step waits for the next
  // frame.
  spawner.spawned->SetActive(true);
  test.Frames(2);
  // Two frames give one first step and two frame steps, with the first step ahead of both.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"copy.create", "copy.enable", "copy.first", "copy.frame", "copy.frame"}));
}

TEST(Lifecycle, DisablingOneComponentStopsOnlyItsSteps) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& object = test.Create("object");
  auto& a = AddRecorder<Recorder>(object, journal, "a");
  AddRecorder<Recorder>(object, journal, "b");
  test.Frames(1);
  journal.clear();
  a.SetEnabled(false);
  // Disabling again changes nothing: the journal holds a single a.disable.
  a.SetEnabled(false);
  test.Frames(1);
  a.SetEnabled(true);
  // Enabling again brings no second first-frame step, since that was already spent in the earlier
  // frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "b.frame", "a.enable"}));
}

TEST(Lifecycle, ComponentDisabledBeforeItsFirstFrameGetsItWhenEnabledAgain) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& a = AddRecorder<Recorder>(test.Create("object"), journal, "a");
  a.SetEnabled(false);
  // The disabled component does not use up its first-frame step here; it is held back until it is
  // enabled.
  test.Frames(1);
  a.SetEnabled(true);
  test.Frames(1);
  // Created and enabled inside AddComponent, before the journal was attached.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.enable", "a.first", "a.frame"}));
}

/// Notes its destruction in a flag that outlives it.
class Mortal final : public Engine::Component {
public:
  // Set from the destructor, which separates the release of memory from the earlier moment when
  // the component is destroyed as far as the world is concerned. Null in tests that merely need a
  // component to count or find.
  bool* freed = nullptr;
  int frames = 0;
  ~Mortal() override {
    if (freed != nullptr) *freed = true;
  }

protected:
  void OnFrame() override { ++frames; }
};

// Destruction has two stages. Disable and destroyed steps run and references empty inside the
// Destroy call, for the whole subtree, while the memory is kept until the end of the frame.
TEST(Lifecycle, DestroyStopsStepsAtOnceEmptiesRefsAndFreesAtFrameEnd) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& parent = test.Create("parent");
  auto& child = test.Create("child", &parent.GetTransform());
  AddRecorder<Recorder>(child, journal, "c");
  bool freed = false;
  auto& mortal = parent.AddComponent<Mortal>();
  mortal.freed = &freed;
  Engine::Ref<Engine::SceneObject> childRef = &child;
  Engine::Ref<Mortal> mortalRef = &mortal;
  test.Frames(1);
  journal.clear();

  test.World().Destroy(parent);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(mortalRef);
  EXPECT_FALSE(freed);  // memory stays until the frame ends
  EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.destroyed"}));
  // The plain C++ reference is still usable here because no frame has ended since the first call.
  // After the next frame it would dangle.
  test.World().Destroy(parent);  // twice: nothing more
  test.Frames(1);
  EXPECT_TRUE(freed);
  // Still the same two entries, so the repeated Destroy did not run the child's steps again.
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_TRUE(test.GetScene().Roots().empty());
}

TEST(Lifecycle, DestroyingAComponentDuringTheWalkSkipsItThatFrame) {
  TestWorld test;
  auto& object = test.Create("object");
  struct Killer final : Engine::Component {
    Engine::Ref<Mortal> victim;
    void OnFrame() override {
      // Destroying the victim empties this reference, so the second and third frames find nothing
      // to destroy.
      if (victim) World().Destroy(*victim);
    }
  };
  // The killer is added before the victim and so steps first, which removes the victim while the
  // walk still has it ahead.
  auto& killer = object.AddComponent<Killer>();
  auto& victim = object.AddComponent<Mortal>();
  killer.victim = &victim;
  test.Frames(3);
  EXPECT_FALSE(killer.victim);
  // The killer alone is left.
  EXPECT_EQ(object.Components().size(), 1u);
}

TEST(Lifecycle, LookupsFollowHierarchyOrderAndSkipInactiveUnlessAsked) {
  TestWorld test;
  auto& root = test.Create("root");
  auto& a = test.Create("a", &root.GetTransform());
  auto& b = test.Create("b", &root.GetTransform());
  auto& a1 = test.Create("a1", &a.GetTransform());
  auto& inB = b.AddComponent<Mortal>();
  auto& inA1 = a1.AddComponent<Mortal>();
  EXPECT_EQ(root.GetInChildren<Mortal>(), &inA1);
  // The search goes depth first: a1 lies under a and comes before b, although b's component was
  // added earlier.
  EXPECT_EQ(root.GetAllInChildren<Mortal>(), (std::vector<Mortal*>{&inA1, &inB}));
  // The upward search starts at the object itself, so its own component is the nearest match.
  EXPECT_EQ(a1.GetInParents<Mortal>(), &inA1);
  EXPECT_EQ(inA1.GetInParents<Mortal>(), &inA1);
  a.SetActive(false);
  // Switching off a hides a1 beneath it, and the search moves on to b. Passing true, as below,
  // brings the inactive one back into the result.
  EXPECT_EQ(root.GetInChildren<Mortal>(), &inB);
  EXPECT_EQ(root.GetAllInChildren<Mortal>(true).size(), 2u);
}

/// Answers the "hit" message.
class IHitHandler {
public:
  virtual ~IHitHandler() = default;
  virtual void OnHit(int damage) = 0;
};

// A component opts in to a message by inheriting the handler interface beside Component; the
// interface itself knows nothing of components.
class HitCounter final : public Engine::Component, public IHitHandler {
public:
  int total = 0;
  void OnHit(int damage) override { total += damage; }
};

TEST(Lifecycle, MessagesReachEveryComponentWithTheHandler) {
  TestWorld test;
  auto& object = test.Create("object");
  auto& first = object.AddComponent<HitCounter>();
  // Lacks the handler interface and is passed over without ending the walk.
  object.AddComponent<Mortal>();
  auto& second = object.AddComponent<HitCounter>();
  object.SendMessage<IHitHandler>([](IHitHandler& handler) { handler.OnHit(3); });
  EXPECT_EQ(first.total, 3);
  EXPECT_EQ(second.total, 3);
}

TEST(Lifecycle, AMessageReachesComponentsAddedDuringItSkipsDestroyedOnesAndSurvivesAThrowingHandler) {
  TestWorld test;
  // Disturbs the walk in three ways from within one handler: it destroys a component still to
  // come, adds one at the end, then throws.
  struct Replacer final : Engine::Component, IHitHandler {
    HitCounter* doomed = nullptr;
    void OnHit(int) override {
      if (doomed == nullptr) return;
      World().Destroy(*doomed);
      // Cleared so that a further message returns early instead of destroying the same component
      // again.
      doomed = nullptr;
      Object().AddComponent<HitCounter>();
      throw std::runtime_error("spawned");
    }
  };
  auto& object = test.Create("object");
  auto& replacer = object.AddComponent<Replacer>();
  auto& doomed = object.AddComponent<HitCounter>();
  replacer.doomed = &doomed;
  object.SendMessage<IHitHandler>([](IHitHandler& handler) { handler.OnHit(2); });
  // Reading the destroyed counter works because no frame has ended, so its memory is still held.
  EXPECT_EQ(doomed.total, 0) << "destroyed before its turn";
  // Stops the test here if the last component is the doomed one, since the cast below must examine
  // the new counter.
  ASSERT_NE(object.Components().back().get(), &doomed);
  EXPECT_EQ(dynamic_cast<HitCounter&>(*object.Components().back()).total, 2) << "added during the walk";
  EXPECT_TRUE(test.LogLines().Contains(Engine::LogLevel::Error, "Exception in message of object (Replacer): spawned"));
}

TEST(Lifecycle, UnloadingASceneDisablesEveryComponentBeforeDestroyingAny) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& first = test.Create("first");
  AddRecorder<Recorder>(first, journal, "a");
  AddRecorder<Recorder>(test.Create("child", &first.GetTransform()), journal, "b");
  // Disabled in advance, so at unload it gets no disable step but is still destroyed in its place.
  // The disable noted here is cleared before the comparison.
  AddRecorder<Recorder>(test.Create("second"), journal, "c").SetEnabled(false);
  AddRecorder<Recorder>(test.Create("third"), journal, "d");
  test.Frames(1);
  journal.clear();
  test.World().UnloadScene(test.GetScene());
  // Two full passes: each enabled component is disabled while its neighbours still exist, and
  // destruction follows in the same hierarchy order.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "b.disable", "d.disable", "a.destroyed", "b.destroyed",
                                               "c.destroyed", "d.destroyed"}));
}

TEST(Lifecycle, AnExceptionInOneStepIsLoggedAndTheFrameGoesOn) {
  TestWorld test;
  struct Thrower final : Engine::Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  auto& object = test.Create("Player");
  object.AddComponent<Thrower>();
  auto& after = test.Create("Other").AddComponent<Mortal>();
  test.Frames(2);
  EXPECT_EQ(after.frames, 2);
  // One line per frame: a throwing component stays enabled and is stepped again in the next frame.
  EXPECT_EQ(test.LogLines().Count("Exception in OnFrame of Player (Thrower): boom"), 2u);
}

TEST(Lifecycle, FocusAndQuitReachRunningComponents) {
  TestWorld test;
  struct Listener final : Engine::Component {
    std::vector<std::string> heard;
    void OnFocusChanged(bool focus) override { heard.emplace_back(focus ? "focus" : "blur"); }
    void OnQuit() override { heard.emplace_back("quit"); }
  };
  auto& listener = test.Create("listener").AddComponent<Listener>();
  auto& hidden = test.Create("hidden");
  hidden.SetActive(false);
  // Sits on an inactive object, so neither notification may reach it.
  auto& asleep = hidden.AddComponent<Listener>();
  test.World().NotifyFocusChanged(false);
  test.World().NotifyQuit();
  // The second quit is swallowed: the listener hears it once.
  test.World().NotifyQuit();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"blur", "quit"}));
  EXPECT_TRUE(asleep.heard.empty());
  EXPECT_TRUE(test.World().Application().IsQuitting());
}

TEST(Lifecycle, KeptObjectsSurviveUnloadingTheirScene) {
  TestWorld test;
  auto& kept = test.Create("manager");
  auto& keptChild = test.Create("module", &kept.GetTransform());
  auto& dropped = test.Create("level");
  Engine::Ref<Engine::SceneObject> keptRef = &keptChild;
  Engine::Ref<Engine::SceneObject> droppedRef = &dropped;
  // Asks to keep the child, yet the parent is expected to survive too: the whole tree moves to the
  // kept scene, as the check on the parent's scene shows.
  test.World().KeepAcrossLoads(keptChild);
  test.World().UnloadScene(test.GetScene());
  test.Frames(1);
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(droppedRef);
  EXPECT_EQ(kept.GetScene(), &test.World().KeptScene());
  // Being kept must not leave the object stopped by the unloading of its old scene.
  EXPECT_TRUE(kept.IsRunning());
}

TEST(Lifecycle, FirstFramesQueuedInOneFrameRunInHierarchyOrderOnTies) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& parent = test.Create("parent");
  auto& child = test.Create("child", &parent.GetTransform());
  auto& second = test.Create("second");
  // Recorders are added in the reverse of hierarchy order, so first frames run in the order they
  // were queued would fail the comparison.
  AddRecorder<Recorder>(second, journal, "second");
  AddRecorder<Recorder>(child, journal, "child");
  AddRecorder<Recorder>(parent, journal, "parent");
  AddRecorder<Early>(second, journal, "early");
  journal.clear();
  test.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"early.first", "parent.first", "child.first", "second.first",
                                               "early.frame", "parent.frame", "child.frame", "second.frame"}));
}

TEST(Lifecycle, ObjectsShownMidGameJoinTheFrameWalkInOrderAndStepOnceAFrame) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& running = test.Create("running");
  AddRecorder<Recorder>(running, journal, "running");
  auto& first = test.Create("first");
  auto& second = test.Create("second");
  AddRecorder<Recorder>(first, journal, "first");
  auto& again = AddRecorder<Recorder>(second, journal, "again");
  AddRecorder<Early>(second, journal, "early");
  // Switched off before any frame has run, so their first-frame steps are still owed when they are
  // shown again.
  first.SetActive(false);
  second.SetActive(false);
  test.Frames(1);
  journal.clear();
  // Shown against hierarchy order, and one of them switched off before its first frame and on again after it.
  second.SetActive(true);
  first.SetActive(true);
  // Switched off with its first frame still pending. That step moves to the following frame and
  // runs there after again.enable.
  again.SetEnabled(false);
  test.Frames(1);
  again.SetEnabled(true);
  test.Frames(1);
  // Enabling happens inside each SetActive call, so the object shown first comes first, with
  // priority deciding between its components. Frame steps return to priority and then hierarchy
  // order, whatever the order of showing, and none of the components steps twice in a frame.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"early.enable", "again.enable", "first.enable", "again.disable", "early.first",
                                      "first.first", "early.frame", "running.frame", "first.frame", "again.enable",
                                      "again.first", "early.frame", "running.frame", "first.frame", "again.frame"}));
}

/// Turns its object back on from inside its own OnDisabled, once.
class Reviver final : public Recorder {
protected:
  void OnDisabled() override {
    // Notes the disable first, so the journal shows it ahead of the enable that the nested
    // activation causes.
    Recorder::OnDisabled();
    if (!revived) {
      // Set before the call, so a disable nested inside it would find the flag up and not activate
      // the object again.
      revived = true;
      Object().SetActive(true);
    }
  }

private:
  // Limits the revival to one, so later attempts to switch the object off succeed.
  bool revived = false;
};

TEST(Lifecycle, ReactivatingTheObjectFromInsideOnDisabledLeavesEveryComponentRunning) {
  TestWorld test;
  std::vector<std::string> journal;
  auto& object = test.Create("object");
  AddRecorder<Reviver>(object, journal, "reviver");
  AddRecorder<Recorder>(object, journal, "later");
  test.Frames(1);
  journal.clear();
  object.SetActive(false);
  test.Frames(1);
  EXPECT_TRUE(object.ActiveInHierarchy());
  // The later recorder has neither disable nor enable: the object is active again before its turn,
  // so it keeps running untouched. Neither component repeats its first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"reviver.disable", "reviver.enable", "reviver.frame", "later.frame"}));
}

}  // namespace
