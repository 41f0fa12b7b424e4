/*
 * Checks an on/off switch worked by taps and sideways drags, and a variant that shows a saved
 * value and writes changes back to it. The fixture records announced values in one list and
 * compares click counts separately, because a forced set is announced but makes no click. The
 * tests of the saved variant wire it while its object is inactive, activate it and let half a
 * second pass for the handle and the colour to arrive.
 */
#include "framework/ui/switchers/Switcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/save/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "framework/save/SaveDataBool.h"
#include "framework/ui/switchers/SaveDataBoolSwitcher.h"
#include "tests/framework/ui/buttons/ButtonFixture.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;
using Velkor::SaveSystem::SaveDataBoolSwitcher;
using Velkor::UI::Components::Switcher;

/// A press at x = 100 that moved `dx` pixels sideways.
Engine::PointerEventData DraggedBy(float dx) { return {{100.0f + dx, 50.0f}, {100.0f, 50.0f}, {}, true}; }

class SwitcherTest : public Testing::ButtonFixture {
protected:
  template <class T>
  T& Make(bool startActive = true) {
    Engine::SceneObject& object = world.Create("Switch");
    // Pass false when fields such as saveData and handle must be set before the switch is first
    // enabled.
    object.SetActive(startActive);
    auto& made = object.AddComponent<T>();
    // Subscribed after the component is added, so what an active switch does on being added is not
    // recorded. One made inactive is recorded from its activation on.
    made.OnValueChanged.Subscribe([this](bool value) { changes.push_back(value); });
    return made;
  }
  std::vector<bool> changes;
};

TEST_F(SwitcherTest, ATapFlipsTheValueWithOneClickAndAForcedSetIsSilentButAnnounced) {
  Switcher& switcher = Make<Switcher>();  // starts on, forced: no click
  ASSERT_TRUE(switcher.CurrentValue());
  // Later checks compare with this count, so clicks made before this point do not matter.
  const std::size_t clicks = Clicks();

  switcher.OnPointerClick({});
  EXPECT_FALSE(switcher.CurrentValue());
  EXPECT_EQ(Clicks(), clicks + 1);

  // The value is already false after the tap, but a forced set announces it all the same.
  switcher.SetValue(false, true);
  switcher.SetValue(false);  // equal and not forced: nothing
  EXPECT_EQ(changes, (std::vector<bool>{false, false})) << "the tap, then the forced set";
  EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(SwitcherTest, ADragSetsTheValueOncePerDirectionAndItsClosingTapDoesNotToggleBack) {
  Switcher& switcher = Make<Switcher>();
  switcher.SetValue(false, true);
  // Drops the announcement of the forced set, so that only the drag's changes are counted.
  changes.clear();
  const std::size_t clicks = Clicks();

  switcher.OnBeginDrag(DraggedBy(0.0f));
  switcher.OnDrag(DraggedBy(15.0f));
  EXPECT_FALSE(switcher.CurrentValue()) << "within 20 pixels nothing happens";
  // At 25 pixels the drag passes the limit of 20 and switches on. Going on to 60 must not announce
  // or click again.
  switcher.OnDrag(DraggedBy(25.0f));
  switcher.OnDrag(DraggedBy(60.0f));
  switcher.OnEndDrag(DraggedBy(60.0f));
  switcher.OnPointerClick(DraggedBy(60.0f));  // the engine's tap after the drag's end

  EXPECT_TRUE(switcher.CurrentValue());
  EXPECT_EQ(changes, std::vector<bool>{true});
  EXPECT_EQ(Clicks(), clicks + 1);
  switcher.OnBeginDrag(DraggedBy(0.0f));
  switcher.OnDrag(DraggedBy(-30.0f));
  EXPECT_FALSE(switcher.CurrentValue()) << "dragging left switches off";
}

TEST_F(SwitcherTest, TheSavedSwitchShowsTheSavedValueSilentlyAndWritesChangesThrough) {
  SaveDataBool saved;
  saved.id = "Sfx";
  saved.startValue = false;
  saved.UseStore(world.World().Store());
  saved.Setup();
  const std::size_t clicks = Clicks();
  auto& switcher = Make<SaveDataBoolSwitcher>(false);
  Engine::SceneObject& object = switcher.Object();
  // Must be set before the activation below, which is when the switch takes over the saved value.
  switcher.saveData = &saved;
  switcher.handle = &world.Create("Handle", &object.GetTransform()).AddComponent<Engine::ScreenRect>();
  switcher.container = &object.AddComponent<Engine::Image>();

  object.SetActive(true);
  world.Seconds(0.5);
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_EQ(Clicks(), clicks);
  // The handle rests at -50 when off and at 50 when on.
  EXPECT_FLOAT_EQ(switcher.handle->anchoredPosition.x, -50.0f);
  EXPECT_FLOAT_EQ(switcher.container->color.r, 0.5f);
  EXPECT_FALSE(world.World().Store().HasKey("SfxStoreDataKey")) << "showing the value writes nothing";

  switcher.OnPointerClick({});
  world.Seconds(0.5);
  EXPECT_TRUE(saved.CurrentValue());
  EXPECT_TRUE(world.World().Store().Load("SfxStoreDataKey", false));
  EXPECT_FLOAT_EQ(switcher.handle->anchoredPosition.x, 50.0f);
  EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(SwitcherTest, WhileTheGameIsPausedTheSavedSwitchSlidesOnlyOnRealTime) {
  SaveDataBool saved;
  saved.id = "Sfx";
  saved.UseStore(world.World().Store());
  saved.Setup();
  world.World().Time().SetTimeScale(0.0f);
  // With the time scale at zero, a switch on game time keeps its handle at 0 and one on real time
  // gets to 50.
  for (const bool realTime : {false, true}) {
    SCOPED_TRACE(realTime ? "real time" : "game time");
    auto& switcher = Make<SaveDataBoolSwitcher>(false);
    Engine::SceneObject& object = switcher.Object();
    switcher.saveData = &saved;
    switcher.realTime = realTime;
    // Red is 0 in this colour and 1 in the image's white, so the red channel alone tells whether
    // the tint arrived.
    switcher.containerOnColor = {0.0f, 1.0f, 0.0f, 1.0f};
    switcher.handle = &world.Create("Handle", &object.GetTransform()).AddComponent<Engine::ScreenRect>();
    switcher.container = &object.AddComponent<Engine::Image>();
    object.SetActive(true);
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(switcher.handle->anchoredPosition.x, realTime ? 50.0f : 0.0f);
    EXPECT_FLOAT_EQ(switcher.container->color.r, realTime ? 0.0f : 1.0f) << "tinted, or still the image's white";
  }
}

}  // namespace
