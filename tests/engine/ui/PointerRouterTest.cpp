/*
 * Sends pointer input through a test world and checks which elements receive which events, and in
 * what order. Element builds a screen element whose recorder writes into the fixture's shared
 * list; Pointer sets the input state and runs one frame, in which the events are delivered. Tests
 * then compare the list, or a filtered part of it, and clear it between steps.
 */
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::PointerEventData;
using Engine::Vector2;

/// Writes every pointer event it receives into a shared list, as "name:event".
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
  // Has to be set before the first event arrives, since Add writes through it unchecked; Element
  // does so right after adding the component.
  std::vector<std::string>* events = nullptr;

  void OnPointerClick(const PointerEventData&) override { Add("click"); }
  void OnPointerDown(const PointerEventData&) override { Add("down"); }
  void OnPointerUp(const PointerEventData&) override { Add("up"); }
  void OnPointerEnter(const PointerEventData&) override { Add("enter"); }
  void OnPointerExit(const PointerEventData&) override { Add("exit"); }
  void OnBeginDrag(const PointerEventData& e) override { Add("begin", e); }
  void OnDrag(const PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Add("end", e); }

private:
  void Add(const char* what) { events->push_back(Object().Name() + ":" + what); }
  // Drag events also carry where the press began and where the pointer is now, as in "pad:drag
  // 500,500>520,500".
  void Add(const char* what, const PointerEventData& e) {
    std::ostringstream text;
    text << Object().Name() << ":" << what << " " << e.pressPosition.x << "," << e.pressPosition.y << ">"
         << e.position.x << "," << e.position.y;
    events->push_back(text.str());
  }
};

/// A reference-sized window (one layout unit a pixel), so screen points are layout points with y up.
class PointerRouterTest : public ::testing::Test {
protected:
  Engine::SceneObject& Element(const std::string& name, Vector2 centre, Vector2 size,
                               Engine::Transform* parent = nullptr) {
    Engine::SceneObject& object = world.Create(name, parent);
    auto& rect = object.AddComponent<Engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    if (parent != nullptr) {
      // Children are placed relative to the parent's bottom left corner.
      const auto* parentRect = parent->Object().Get<Engine::ScreenRect>();
      // A window centred on 500,500 with size 200,200 has its corner at 400,400, so a child meant
      // for 700,500 gets the position 300,100. The parent's rect must therefore be final before
      // the child is made.
      rect.anchoredPosition = centre - parentRect->ScreenCorners()[0];
    } else {
      rect.anchoredPosition = centre;
    }
    rect.size = size;
    object.AddComponent<Engine::Image>();
    object.AddComponent<PointerRecorder>().events = &events;
    return object;
  }
  /// Moves the pointer to a screen point (y up), pressed or not, and runs a frame.
  void Pointer(bool down, Vector2 screen) {
    // Input counts y from the top of a window 1920 high, so a layout y of 500 is passed on as
    // 1420.
    world.World().Input().SetPointer(down, {screen.x, 1920.0f - screen.y});
    world.Frames(1);
  }
  void Tap(Vector2 screen) {
    // Press and lift get a frame each, so the router sees them as two separate states.
    Pointer(true, screen);
    Pointer(false, screen);
  }
  std::vector<std::string> Taken(const std::string& filter) {
    std::vector<std::string> taken;
    for (const auto& e : events) {
      // Matches anywhere in the text, names included: "button:" picks one element's events and
      // ":end" one kind of event from any element.
      if (e.find(filter) != std::string::npos) taken.push_back(e);
    }
    return taken;
  }

  Testing::TestWorld world;
  std::vector<std::string> events;
};

TEST_F(PointerRouterTest, TheTopMostElementGetsTheTap) {
  Element("below", {500, 500}, {200, 200});
  Element("above", {550, 550}, {200, 200});
  // The upper element covers 450 to 650 on both axes and the lower one 400 to 600, so this point
  // belongs to the upper one, while 420,420 further down lies on the lower one alone.
  Tap({600, 600});
  EXPECT_EQ(Taken("click"), std::vector<std::string>{"above:click"});
  events.clear();
  Tap({420, 420});  // only the lower one lies here
  EXPECT_EQ(Taken("click"), std::vector<std::string>{"below:click"});
  EXPECT_EQ(Taken("exit"), std::vector<std::string>{"below:exit"}) << "the lifted pointer left it";
  events.clear();
  Tap({50, 50});  // nothing
  EXPECT_TRUE(events.empty());
}

TEST_F(PointerRouterTest, WhatIsKeptAcrossLoadsLiesOverTheLoadedScenes) {
  // Made first, so within one scene it would lie below.
  world.World().KeepAcrossLoads(Element("kept", {500, 500}, {200, 200}));
  Element("loaded", {500, 500}, {1000, 1000});
  Tap({500, 500});
  EXPECT_EQ(Taken("click"), std::vector<std::string>{"kept:click"});
  events.clear();
  // The kept element ends at 600, so here the loaded one, which reaches to 1000, is all there is
  // to hit.
  Tap({900, 900});
  EXPECT_EQ(Taken("click"), std::vector<std::string>{"loaded:click"});
}

TEST_F(PointerRouterTest, AMaskedElementIsHitOnlyInsideItsMask) {
  Element("behind", {500, 500}, {1000, 1000});
  Engine::SceneObject& window = Element("window", {500, 500}, {200, 200});
  window.AddComponent<Engine::ScreenMask>();
  // The page spans 400 to 1000 across, but its parent's mask shows just 400 to 600 of it.
  Element("page", {700, 500}, {600, 200}, &window.GetTransform());
  Tap({550, 500});
  EXPECT_EQ(Taken("click"), std::vector<std::string>{"page:click"});
  events.clear();
  Tap({800, 500});  // on the page, but outside the window it shows through
  EXPECT_EQ(Taken("click"), std::vector<std::string>{"behind:click"});
}

TEST_F(PointerRouterTest, AGroupThatBlocksStopsThePointerAndOnlyOneThatAlsoReactsTakesIt) {
  struct Case {
    const char* name;
    bool reacting;
    bool blocking;
    std::vector<std::string> clicks;
  };
  const std::vector<Case> cases = {
      {"reacting and blocking", true, true, {"inside:click"}},
      {"blocking only: a modal fading in", false, true, {}},
      {"reacting only", true, false, {"below:click"}},
      {"neither", false, false, {"below:click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Engine::SceneObject& below = Element("below", {500, 500}, {200, 200});
    Engine::SceneObject& panel = Element("panel", {500, 500}, {400, 400});
    auto& group = panel.AddComponent<Engine::ScreenGroup>();
    group.interactable = c.reacting;
    group.blocksRaycasts = c.blocking;
    Element("inside", {500, 500}, {100, 100}, &panel.GetTransform());
    Tap({500, 500});
    // A blocking group that does not react swallows the tap: neither its child nor the element
    // below gets a click. Without blocking, the tap falls through to the element below, whatever
    // interactable says.
    EXPECT_EQ(Taken("click"), c.clicks);
    // The next case builds elements of the same names in the same places, so leftovers would cover
    // them or add clicks of their own.
    world.World().Destroy(below);
    world.World().Destroy(panel);
    world.Frames(1);
  }
}

TEST_F(PointerRouterTest, AnEventGoesUpToTheFirstParentThatHandlesIt) {
  Engine::SceneObject& button = world.Create("button");
  auto& rect = button.AddComponent<Engine::ScreenRect>();
  rect.size = {300, 300};
  int clicks = 0;
  button.AddComponent<Engine::Button>().onClick.Subscribe([&] { ++clicks; });
  // The icon has an image but no pointer handler, so the click has to climb to the Button on its
  // parent.
  Engine::SceneObject& icon = world.Create("icon", &button.GetTransform());
  icon.AddComponent<Engine::ScreenRect>();
  icon.AddComponent<Engine::Image>();
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, APressWithoutMovementIsATapAndADragPastTheThresholdBeginsMovesAndEnds) {
  Element("pad", {500, 500}, {400, 400});
  Pointer(true, {500, 500});
  Pointer(true, {505, 500});  // under the threshold
  EXPECT_TRUE(Taken(":begin").empty());
  Pointer(false, {505, 500});
  EXPECT_EQ(events, (std::vector<std::string>{"pad:enter", "pad:down", "pad:exit", "pad:up", "pad:click"}))
      << "lifted, the pointer leaves first";

  events.clear();
  Pointer(true, {500, 500});
  Pointer(true, {520, 500});
  Pointer(true, {540, 510});
  Pointer(false, {540, 510});
  // The step of 20 is past the threshold, so begin and the first drag arrive in the same frame,
  // and the press position stays at 500,500 throughout. The lift at 540,510 is still on the pad,
  // which covers 300 to 700, so a click follows the end of the drag.
  EXPECT_EQ(events, (std::vector<std::string>{"pad:enter", "pad:down", "pad:begin 500,500>520,500",
                                              "pad:drag 500,500>520,500", "pad:drag 500,500>540,510", "pad:exit",
                                              "pad:up", "pad:end 500,500>540,510", "pad:click"}));
}

TEST_F(PointerRouterTest, ALiftAndAPressInOneFrameEndTheEarlierPressFirst) {
  Element("stick", {500, 500}, {1000, 1000});
  // Lies within the stick's area too, but is made later and so is on top at 900,900.
  Element("button", {900, 900}, {100, 100});
  Engine::Input& input = world.World().Input();
  Pointer(true, {500, 500});
  // Lifted from the stick and put down on the button between two frames.
  input.SetPointer(false, {500, 1420});
  // Set on the input directly, because Pointer would run a frame between the lift and the new
  // press. At the next frame the pointer is down just as before, so the router has to learn of
  // both changes and not merely of the latest state.
  input.SetPointer(true, {900, 1020});
  world.Frames(1);
  EXPECT_EQ(Taken("stick:up").size(), 1u) << "the stick would keep steering";
  Pointer(false, {900, 900});
  EXPECT_EQ(Taken("button:"),
            (std::vector<std::string>{"button:enter", "button:down", "button:exit", "button:up", "button:click"}));

  events.clear();  // a whole tap between two frames is still one tap
  input.SetPointer(true, {900, 1020});
  input.SetPointer(false, {900, 1020});
  // The pointer is up before and after this frame, so comparing the two states would miss the tap.
  world.Frames(1);
  EXPECT_EQ(Taken("button:click").size(), 1u);
  EXPECT_TRUE(Taken("stick:").empty());
}

TEST_F(PointerRouterTest, ADragThatEndsOffItsElementIsNoTap) {
  Element("pad", {500, 500}, {200, 200});
  Pointer(true, {500, 500});
  Pointer(true, {900, 900});
  Pointer(false, {900, 900});
  EXPECT_TRUE(Taken("click").empty());
  // The pad ends at 600, yet it still gets the end of the drag it began, though the pointer was
  // lifted at 900,900.
  EXPECT_EQ(Taken(":end").size(), 1u);
}

TEST_F(PointerRouterTest, EnterAndExitFollowThePointerAcrossElementsAndTheirParents) {
  Engine::SceneObject& panel = Element("panel", {500, 500}, {400, 400});
  Element("left", {400, 500}, {100, 100}, &panel.GetTransform());
  Element("right", {600, 500}, {100, 100}, &panel.GetTransform());
  Pointer(false, {400, 500});
  Pointer(false, {600, 500});
  Pointer(false, {500, 650});
  Pointer(false, {50, 50});
  // The parent is entered before its child and stays entered while the pointer moves from left to
  // right. At 500,650 the pointer is above both children but still on the panel, which reaches to
  // 700; at 50,50 it leaves that as well.
  EXPECT_EQ(events, (std::vector<std::string>{"panel:enter", "left:enter", "left:exit", "right:enter", "right:exit",
                                              "panel:exit"}));
}

TEST_F(PointerRouterTest, AnElementDestroyedDuringAPressGetsNothingMore) {
  Engine::SceneObject& pad = Element("pad", {500, 500}, {400, 400});
  Pointer(true, {500, 500});
  Pointer(true, {540, 500});
  // Destroyed in the middle of a drag, while the router is still following the press. The move and
  // the lift after it must reach nobody: no drag, exit, up, end or click is recorded.
  world.World().Destroy(pad);
  Pointer(true, {560, 500});
  Pointer(false, {560, 500});
  EXPECT_EQ(events, (std::vector<std::string>{"pad:enter", "pad:down", "pad:begin 500,500>540,500",
                                              "pad:drag 500,500>540,500"}));
}

TEST_F(PointerRouterTest, ButtonListenersRunInOrderOnlyWhileTheButtonIsInteractable) {
  Engine::SceneObject& object = Element("button", {540, 960}, {300, 120});
  auto& button = object.AddComponent<Engine::Button>();
  std::vector<int> order;
  button.onClick.Subscribe([&] { order.push_back(1); });
  button.onClick.Subscribe([&] { order.push_back(2); });
  Tap({540, 960});
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  button.interactable = false;
  Tap({540, 960});
  // Still the two entries of the first tap, so neither listener ran for the second.
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(PointerRouterTest, AThrowingHandlerBecomesAnErrorLineAndTheOthersStillRun) {
  Engine::SceneObject& object = Element("button", {540, 960}, {300, 120});
  auto& button = object.AddComponent<Engine::Button>();
  button.onClick.Subscribe([] { throw std::runtime_error("handler failed"); });
  Tap({540, 960});
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "handler failed"));
  // The recorder sits on the same object as the Button, so its click shows that the exception did
  // not cut off the event's other receiver.
  EXPECT_EQ(Taken("click"), std::vector<std::string>{"button:click"});
}

}  // namespace
