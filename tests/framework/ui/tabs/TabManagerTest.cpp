/*
 * Tests a strip of pages that turns by swipe, by tab button or from code. Page n rests with the
 * strip at -1000 times n, so most checks compare the strip's x with the selected index. The
 * fixture builds the whole screen while it is inactive and then enables it, and Drag sends the
 * begin, drag and end calls in the order the manager expects. Waiting afterwards lets the strip
 * glide into place. The remaining tests cover the limits of a drag, lists that keep drags to
 * themselves, and poor settings.
 */
#include "framework/ui/tabs/TabManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "framework/ui/tabs/TabButton.h"
#include "framework/ui/tabs/TabContainer.h"
#include "framework/ui/tabs/TabIgnoreDrag.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::UI::TabSystem::TabButton;
using Velkor::UI::TabSystem::TabContainer;
using Velkor::UI::TabSystem::TabManager;

/// A tab screen of `pages` pages 1000 pixels wide, each with a tab button unless told otherwise.
class TabManagerTest : public ::testing::Test {
protected:
  TabManager& Build(int pages, bool withButtons = true) {
    Engine::SceneObject& screen = world.Create("Tabs");
    // Inactive during building, so that the manager finds all its groups and references when it is
    // enabled at the end.
    screen.SetActive(false);
    screen.AddComponent<Engine::ScreenRect>().size = {1000.0f, 1500.0f};
    tabs = &screen.AddComponent<TabManager>();
    Engine::SceneObject& strip = world.Create("Strip", &screen.GetTransform());
    tabs->mainContainer = &strip.AddComponent<Engine::ScreenRect>();
    // Page width and strip width are both 1000, which gives the round positions used in the tests.
    tabs->mainContainer->size = {1000.0f, 1500.0f};
    for (int i = 0; i < pages; ++i) {
      Engine::SceneObject& page = world.Create("Page", &strip.GetTransform());
      page.AddComponent<Engine::ScreenRect>().size = {1000.0f, 1500.0f};
      TabManager::TabGroup group;
      group.tabContainer = &page.AddComponent<TabContainer>();
      // The index matches the place in the vector, so tests can use groups[i] and Selected()
      // together.
      group.index = i;
      if (withButtons) {
        Engine::SceneObject& buttonObject = world.Create("Tab", &screen.GetTransform());
        auto& tab = buttonObject.AddComponent<TabButton>();
        tab.rectTransform = &buttonObject.AddComponent<Engine::ScreenRect>();
        tab.button = &buttonObject.AddComponent<Engine::Button>();
        // Without buttons tabButton stays unset, which the manager has to cope with.
        group.tabButton = &tab;
      }
      tabs->groups.push_back(group);
    }
    screen.SetActive(true);
    world.Frames(1);
    return *tabs;
  }
  float StripX() const { return tabs->mainContainer->anchoredPosition.x; }
  int Selected() const { return tabs->SelectedGroup()->Index(); }
  /// A whole drag on the strip, `dx` pixels sideways, from `press`.
  void Drag(float dx, Engine::Vector2 press = {500.0f, 500.0f}) {
    // Position and press are the same at the start, so the drag begins with no travel.
    const Engine::PointerEventData begin{press, press, {}, true};
    const Engine::PointerEventData end{{press.x + dx, press.y}, press, {}, true};
    tabs->OnBeginDrag(begin);
    tabs->OnDrag(end);
    tabs->OnEndDrag(end);
  }

  Testing::FrameworkWorld world;
  TabManager* tabs = nullptr;
};

TEST_F(TabManagerTest, ASwipeTurnsThePageOnlyPastHalfAPage) {
  Build(3);
  // No test sets startIndex, whose default is 1, so a screen of three pages opens on the middle
  // one.
  ASSERT_EQ(Selected(), 1);
  EXPECT_FLOAT_EQ(StripX(), -1000.0f) << "placed at once at start";
  struct Case {
    float dx;
    bool useSwipe;
    int page;
  };
  // Half a page is 500 pixels. A drag of 400 falls back to page 1, one of 600 turns to page 2, and
  // the same 600 with swiping off changes nothing.
  for (const Case& item : {Case{-400.0f, true, 1}, Case{-600.0f, false, 1}, Case{-600.0f, true, 2}}) {
    SCOPED_TRACE(testing::Message() << item.dx << (item.useSwipe ? " swipe" : " no swipe"));
    // Each case starts again from page 1, placed at once, so that no glide from the case before is
    // still under way.
    tabs->SetNewGroup(&tabs->groups[1], true);
    tabs->useSwipe = item.useSwipe;
    Drag(item.dx);
    EXPECT_EQ(Selected(), item.page);
    world.Seconds(1.5);
    EXPECT_NEAR(StripX(), -1000.0f * static_cast<float>(item.page), 0.5f);
    // The strip shrinks during a drag and must be back at full size once it has settled.
    EXPECT_NEAR(tabs->mainContainer->GetTransform().LocalScale().x, 1.0f, 1e-3f);
  }
}

TEST_F(TabManagerTest, TheStripFollowsTheFingerToOffsetPastEitherEndAndShrinks) {
  Build(3);
  // data() points to the first group, so the drag to the right starts at the near end of the
  // strip.
  tabs->SetNewGroup(tabs->groups.data(), true);
  const Engine::Vector2 press{500.0f, 500.0f};
  tabs->OnBeginDrag({press, press, {}, true});
  tabs->OnDrag({{press.x + 300.0f, press.y}, press, {}, true});
  // A drag of 300 to the right would put the strip at 300, but it stops 20 past the first page.
  EXPECT_FLOAT_EQ(StripX(), 20.0f);
  // The expected scale is 0.9988, since shrinking grows with the strip's actual travel, which is
  // small here.
  EXPECT_FLOAT_EQ(tabs->mainContainer->GetTransform().LocalScale().x, 1.0f - 0.03f * 0.04f);
  tabs->OnDrag({{press.x - 5000.0f, press.y}, press, {}, true});
  // The last page rests at -2000, so the far limit with the same offset is -2020. The scale has
  // reached its lowest value, 0.97.
  EXPECT_FLOAT_EQ(StripX(), -2020.0f);
  EXPECT_FLOAT_EQ(tabs->mainContainer->GetTransform().LocalScale().x, 0.97f);
  tabs->OnEndDrag({{press.x - 5000.0f, press.y}, press, {}, true});
  // The finger went far enough for several pages, yet the selection moves only from 0 to 1.
  EXPECT_EQ(Selected(), 1) << "one page per swipe";

  tabs->SetNewGroup(&tabs->groups[2], true);
  // There is no page after the last one, so the call leaves the selection at 2.
  tabs->NextPage();
  EXPECT_EQ(Selected(), 2);
}

TEST_F(TabManagerTest, ADragThatBeginsOnAnIgnoredListLeavesTheStripStill) {
  Build(3);
  Engine::SceneObject& list = world.Create("List", &tabs->groups[1].tabContainer->Object().GetTransform());
  list.AddComponent<Engine::ScreenRect>().size = {400.0f, 400.0f};
  // The marker sits on the list while the press lands on its child row, so the manager has to look
  // up through the parents of the object that was hit.
  list.AddComponent<Velkor::UI::TabSystem::TabIgnoreDrag>();
  Engine::SceneObject& row = world.Create("Row", &list.GetTransform());
  row.AddComponent<Engine::ScreenRect>().size = {400.0f, 100.0f};
  row.AddComponent<Engine::Image>();
  const auto corners = row.Get<Engine::ScreenRect>()->ScreenCorners();
  // Corners 0 and 2 lie opposite each other, so their mean is the middle of the row.
  const Engine::Vector2 onRow{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  // The test means something only if the press really hits the row and not another object.
  ASSERT_EQ(world.World().PointerRouter().HitTest(onRow), &row);

  // 600 pixels would turn the page anywhere else, as the swipe test shows.
  Drag(-600.0f, onRow);
  EXPECT_FLOAT_EQ(StripX(), -1000.0f);
  EXPECT_EQ(Selected(), 1);
}

TEST_F(TabManagerTest, ATabTappedWhilePausedGlidesAndAnimatesOnRealTime) {
  Build(3);
  world.World().Time().SetTimeScale(0.0f);
  TabButton& third = *tabs->groups[2].tabButton;
  third.button->Click();
  EXPECT_EQ(Selected(), 2);
  // Selecting a tab blocks its button and frees that of the page just left.
  EXPECT_FALSE(third.button->interactable) << "a selected tab is not tapped again";
  EXPECT_TRUE(tabs->groups[1].tabButton->button->interactable);
  // Game time is stopped, so reaching the end position and sizes shows that both animations use
  // real time.
  world.Seconds(1.0);
  EXPECT_NEAR(StripX(), -2000.0f, 0.5f);
  EXPECT_EQ(third.rectTransform->size, third.selectedSize);
  EXPECT_EQ(tabs->groups[1].tabButton->rectTransform->size, third.normalSize);
}

TEST_F(TabManagerTest, BadSettingsShowTheFirstPageInsteadOfFailing) {
  Build(1, false);  // one page, no tab button, the default startIndex 1
  EXPECT_EQ(Selected(), 0);
  EXPECT_FLOAT_EQ(StripX(), 0.0f);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "startIndex 1 is not a group; expected 0 to 0"));

  // The distance divides the travel when the shrinking is worked out, so zero must lead to the
  // full shrink of 0.97 and not to an invalid scale.
  tabs->swipeMinDistance = 0.0f;
  const Engine::Vector2 press{500.0f, 500.0f};
  tabs->OnBeginDrag({press, press, {}, true});
  tabs->OnDrag({{press.x - 10.0f, press.y}, press, {}, true});
  EXPECT_FLOAT_EQ(tabs->mainContainer->GetTransform().LocalScale().x, 0.97f) << "no NaN from a zero divisor";
  tabs->OnEndDrag({{press.x - 10.0f, press.y}, press, {}, true});
  // With a distance of zero even 10 pixels count as a swipe, but a single page has no neighbour to
  // turn to.
  EXPECT_EQ(Selected(), 0);
  world.Seconds(1.0);
  EXPECT_NEAR(StripX(), 0.0f, 0.5f);
}

}  // namespace
