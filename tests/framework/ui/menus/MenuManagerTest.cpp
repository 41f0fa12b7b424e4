/*
 * Checks how MenuManager registers, finds, opens and closes menus, and how their fades run. Most
 * tests add menus to a UiBuilder, adjust their fields, call Finish and only then open or close
 * them, through the manager or on the menu itself. The tests advance time themselves, so checks
 * can fall just before and just after a delay or fade ends. Mistakes in the set-up are expected as
 * error lines that leave the other menus working, while asking for a menu as the wrong type
 * throws.
 */
#include "framework/ui/menus/MenuManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "framework/ui/UiBuilder.h"
#include "framework/ui/menus/InGameMenu.h"
#include "framework/ui/menus/MenuAnimation.h"
#include "framework/ui/widgets/UIManager.h"
#include "framework/ui/widgets/WidgetManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::UI::MenuLook;
using Velkor::UI::MenuSystem::InGameMenu;
using Velkor::UI::MenuSystem::Menu;
using Velkor::UI::MenuSystem::MenuManager;
using State = Velkor::UI::WidgetSystem::Widget::WidgetState;

/// A feedback that plays for a second, so "was it played" can be read afterwards.
Engine::FeedbackSequence& LongFeedback(Engine::SceneObject& on) {
  auto& feedback = on.AddComponent<Engine::FeedbackSequence>();
  Engine::FeedbackItem burst;
  burst.kind = Engine::FeedbackKind::Particles;
  // Must outlast the time between the triggering call and the check, or a feedback that did play
  // would look as if it had not.
  burst.duration = 1.0f;
  feedback.items.push_back(burst);
  return feedback;
}

class MenuManagerTest : public ::testing::Test {
protected:
  // The returned menu can still be changed: the set-up looks at fields such as rectTransform and
  // resetPos in ui.Finish(), so tests set them before that call.
  Menu& Add(const std::string& name, MenuLook look = MenuLook::Plain) {
    Velkor::UI::MenuDescription description;
    description.name = name;
    description.look = look;
    return ui.AddMenu(description);
  }
  MenuManager& Menus() { return ui.Menus(); }
  // Reads the object's own active flag and not State(): a closing menu with a fade keeps its
  // object active until the fade ends.
  bool Shown(const Menu& menu) const { return menu.Object().ActiveSelf(); }

  // The world is declared before the builder, which is made from it, and so is also destroyed
  // after it.
  Testing::TestWorld world;
  Velkor::UI::UiBuilder ui{world.World()};
};

TEST(MenuSetUpTest, EitherOrderOfTheModulesLeavesOnlyTheStartMenuShownAndActiveWithoutFeedbacks) {
  for (bool registryFirst : {true, false}) {
    SCOPED_TRACE(registryFirst ? "widget registry first" : "menu manager first");
    Testing::TestWorld world;
    Engine::SceneObject& root = world.Create("UI");
    // Everything is assembled under an inactive root, so the set-up does not start on a half-built
    // hierarchy.
    root.SetActive(false);
    root.AddComponent<Velkor::UI::UIManager>();
    // The second module lies on a child of the root, which holds the menus: they lie below both.
    Engine::SceneObject& holder = world.Create("Holder", &root.GetTransform());
    MenuManager* manager = nullptr;
    if (registryFirst) {
      root.AddComponent<Velkor::UI::WidgetSystem::WidgetManager>();
      manager = &holder.AddComponent<MenuManager>();
    } else {
      manager = &root.AddComponent<MenuManager>();
      holder.AddComponent<Velkor::UI::WidgetSystem::WidgetManager>();
    }
    auto menu = [&](const char* name) -> Menu& {
      Engine::SceneObject& object = world.Create(name, &holder.GetTransform());
      auto& added = object.AddComponent<Menu>();
      added.widgetName = name;
      added.rectTransform = &object.AddComponent<Engine::ScreenRect>();
      // Any position other than zero would do; the check further down shows that the set-up moved
      // the menu back to zero.
      added.rectTransform->anchoredPosition = {30.0f, 40.0f};
      auto& fade = object.AddComponent<Velkor::UI::MenuSystem::MenuAnimation>();
      fade.canvasGroup = &object.AddComponent<Engine::ScreenGroup>();
      added.openFeedbacks = &LongFeedback(object);
      added.closeFeedbacks = &LongFeedback(object);
      return added;
    };
    Menu& start = menu("Start");
    Menu& inGame = menu("InGame");
    Menu& win = menu("Win");
    manager->startMenu = &start;
    // Activation starts the set-up, so startMenu and all menus must be in place by now. No time
    // runs before the checks, so a feedback started by the set-up would still be playing.
    root.SetActive(true);

    EXPECT_TRUE(start.Object().ActiveSelf());
    EXPECT_EQ(start.State(), State::Active);
    EXPECT_FALSE(start.openFeedbacks->IsPlaying());
    for (Menu* hidden : {&inGame, &win}) {
      EXPECT_FALSE(hidden->Object().ActiveSelf());
      EXPECT_EQ(hidden->State(), State::InActive);
      EXPECT_FALSE(hidden->closeFeedbacks->IsPlaying());
      EXPECT_EQ(hidden->rectTransform->anchoredPosition, Engine::Vector2::Zero());
    }
    // Every menu got its fade from the registry.
    inGame.OpenWidget();
    EXPECT_EQ(inGame.State(), State::AnimateIn);
    EXPECT_TRUE(inGame.openFeedbacks->IsPlaying());
  }
}

TEST_F(MenuManagerTest, AnOpeningMenuIsDrawnAboveTheOthersWhichStayOpen) {
  Menu& win = Add("Win");
  Menu& inGame = ui.AddMenu<InGameMenu>({"InGame", MenuLook::Plain});
  ui.Finish();
  Menus().OpenMenu("InGame");
  Menus().OpenMenu("Win");
  EXPECT_TRUE(inGame.IsActive());
  EXPECT_TRUE(win.IsActive());
  EXPECT_GT(win.GetTransform().SiblingIndex(), inGame.GetTransform().SiblingIndex());
  Menus().OpenMenu(inGame);
  EXPECT_GT(inGame.GetTransform().SiblingIndex(), win.GetTransform().SiblingIndex()) << "opened again: in front";
  // With this flag off, opening leaves the sibling order alone, and InGame stays in front from the
  // call before.
  win.setLastSiblingOnActivate = false;
  Menus().OpenMenu(win, 0.0f);
  EXPECT_GT(inGame.GetTransform().SiblingIndex(), win.GetTransform().SiblingIndex());
  EXPECT_EQ(win.GetRenameName(), "Menu - Win");
}

TEST(MenuDelayTest, APositiveDelayWaitsThatMuchRealTimeAlsoWhilePaused) {
  struct Case {
    float delay;
    bool atOnce;
  };
  for (const Case& item : {Case{-1.0f, true}, Case{0.0f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(item.delay);
    Testing::TestWorld world;
    Velkor::UI::UiBuilder ui{world.World()};
    Menu& pause = ui.AddMenu({"Pause", MenuLook::Plain});
    ui.Finish();
    // Game time stands still from here, so a delay counted on it would never end.
    world.World().Time().SetTimeScale(0.0f);
    ui.Menus().OpenMenu(pause, item.delay);
    EXPECT_EQ(pause.IsActive(), item.atOnce);
    world.Seconds(0.45);
    EXPECT_EQ(pause.IsActive(), item.atOnce);
    world.Seconds(0.1);
    EXPECT_TRUE(pause.IsActive());
  }
}

TEST_F(MenuManagerTest, DelayedCallsAreIndependentOfEachOtherAndOfWhatHappensMeanwhile) {
  Menu& menu = Add("Shop");
  ui.Finish();
  // This opening falls due at 1.0 second. The close on the next line takes effect at once but does
  // not cancel it.
  Menus().OpenMenu("Shop", 1.0f);
  Menus().CloseMenu("Shop");
  EXPECT_FALSE(menu.IsActive());
  Menus().OpenMenu(menu);
  // Falls due at 0.5 seconds, so the menu is closed at 0.55 and open again at 1.05, after the
  // first call has come due.
  Menus().CloseMenu(menu, 0.5f);
  EXPECT_TRUE(menu.IsActive());
  world.Seconds(0.55);
  EXPECT_FALSE(menu.IsActive());
  world.Seconds(0.5);
  EXPECT_TRUE(menu.IsActive()) << "the first call still opens it when its time comes";
  Menus().OpenMenu("Shop", 0.5f);
  // The menu goes while an opening is still pending, and the 0.6 seconds that follow carry the
  // world past its 0.5 delay.
  world.World().Destroy(menu.Object());
  world.Seconds(0.6);
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "")) << "a destroyed menu is left alone";
}

TEST_F(MenuManagerTest, ADuplicateNameIsAnErrorLineAndTheSetUpGoesOn) {
  Menu& start = Add("Start");
  Menu& win = Add("Win");
  Menu& twin = Add("Win");
  // Added after the duplicate on purpose: finding it later shows that the refusal did not end the
  // registration.
  Menu& lose = Add("Lose");
  ui.SetStartMenu(start);
  ui.Finish();

  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error,
      "MenuManager on UI: a second menu is named \"Win\" (on Win); menu names must be unique. The first menu keeps "
      "the name, this one is left out."));
  Menu* found = nullptr;
  ASSERT_TRUE(Menus().TryGetMenu("Win", found));
  EXPECT_EQ(found, &win);
  EXPECT_FALSE(Shown(twin)) << "force-closed before it was refused";
  ASSERT_TRUE(Menus().TryGetMenu("Lose", found)) << "later menus are still registered";
  EXPECT_EQ(found, &lose);
  EXPECT_TRUE(Shown(start));
  EXPECT_EQ(start.State(), State::Active);
}

// Loose has resetPos on but no rectangle and is refused. Unplaced has neither and is accepted.
// Moved has both, so its position goes from (5, 6) to zero.
TEST_F(MenuManagerTest, AMenuThatCannotBePlacedIsLeftOutWithAnErrorLine) {
  Menu& start = Add("Start");
  Menu& loose = Add("Loose");
  loose.rectTransform = nullptr;
  Menu& unplaced = Add("Unplaced");
  unplaced.rectTransform = nullptr;
  unplaced.resetPos = false;
  Menu& moved = Add("Moved");
  moved.rectTransform->anchoredPosition = {5.0f, 6.0f};
  ui.SetStartMenu(start);
  ui.Finish();

  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error,
                                        "Menu \"Loose\" on Loose: resetPos is set but rectTransform is not assigned"));
  Menu* found = nullptr;
  EXPECT_FALSE(Menus().TryGetMenu("Loose", found));
  // A failed lookup must not hand out a menu, so the pointer is still null.
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(Menus().TryGetMenu("Unplaced", found)) << "without resetPos no rectangle is needed";
  EXPECT_TRUE(Menus().TryGetMenu("Moved", found));
  EXPECT_EQ(moved.rectTransform->anchoredPosition, Engine::Vector2::Zero());
  EXPECT_EQ(start.State(), State::Active);
}

TEST_F(MenuManagerTest, UnknownNamesAreIgnoredAndAWrongMenuTypeIsAProgrammingError) {
  Add("Start");
  ui.AddMenu<InGameMenu>({"InGame", MenuLook::Plain});
  ui.Finish();
  Menus().OpenMenu("Nowhere");
  Menus().CloseMenu("Nowhere", 1.0f);
  // Runs past the 1.0 second delay, so that the close of an unknown name comes due before the log
  // is read.
  world.Seconds(1.1);
  EXPECT_TRUE(world.LogLines().Lines().empty());

  InGameMenu* inGame = nullptr;
  EXPECT_TRUE(Menus().TryGetMenu("InGame", inGame));
  EXPECT_NE(inGame, nullptr);
  EXPECT_FALSE(Menus().TryGetMenu("Nowhere", inGame));
  // Start exists but is a plain Menu. A name that is not found gives false, while a name found
  // with another type throws.
  EXPECT_THROW(Menus().TryGetMenu("Start", inGame), std::logic_error);
  EXPECT_EQ(MenuManager::Instance(), &Menus());
}

TEST_F(MenuManagerTest, AFadingMenuStaysShownAndDeafForItsFadeThenHides) {
  Menu& menu = Add("Settings", MenuLook::Fade);
  menu.closeFeedbacks = &LongFeedback(menu.Object());
  ui.Finish();
  auto& group = *menu.Get<Engine::ScreenGroup>();
  world.World().Time().SetTimeScale(0.0f);  // menus fade on real time

  menu.OpenWidget();
  // An opening menu takes input from the start, while it is still fully transparent.
  EXPECT_TRUE(group.interactable);
  EXPECT_EQ(group.alpha, 0.0f);
  world.Seconds(0.55);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_EQ(menu.State(), State::Active);

  menu.CloseWidget();
  EXPECT_TRUE(menu.closeFeedbacks->IsPlaying()) << "with the fade, not after it";
  // Closing works the other way round: input is refused at once, though the menu stays visible
  // until the fade ends.
  EXPECT_FALSE(group.interactable);
  // The two checks fall at 0.45 and 0.55 seconds after the close, on either side of the fade's
  // end.
  world.Seconds(0.45);
  EXPECT_TRUE(Shown(menu));
  EXPECT_GT(group.alpha, 0.0f);
  world.Seconds(0.1);
  EXPECT_FALSE(Shown(menu));
  EXPECT_EQ(menu.State(), State::InActive);
}

TEST_F(MenuManagerTest, AFadeWithoutItsScreenGroupIsAnErrorLineAndDoesNotHang) {
  Menu& menu = Add("Settings", MenuLook::Fade);
  menu.Get<Velkor::UI::MenuSystem::MenuAnimation>()->canvasGroup = nullptr;
  ui.SetStartMenu(menu);
  ui.Finish();
  // No time is run after this call, so the menu must be hidden when it returns. A close that
  // waited for a fade would still be showing it.
  menu.CloseWidget();
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error,
                                        "MenuAnimation on Settings: canvasGroup is not assigned; expected the menu's "
                                        "ScreenGroup. It opens and closes without a fade."));
  EXPECT_FALSE(Shown(menu));
  EXPECT_EQ(menu.State(), State::InActive);
}

TEST_F(MenuManagerTest, AForcedCloseStopsAPendingFade) {
  Menu& menu = Add("Settings", MenuLook::Fade);
  ui.Finish();
  menu.OpenWidget();
  // Stops in the middle of the fade in, so that there is a running tween for the forced close to
  // end.
  world.Seconds(0.2);
  menu.CloseWidget(true);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
  // Long enough for the fade to have finished. A tween left running could complete the opening now
  // and turn the state back to Active.
  world.Seconds(0.5);
  EXPECT_EQ(menu.State(), State::InActive);
}

TEST_F(MenuManagerTest, APopUpOpenedWhilePausedFadesInWithItsPanelAtScaleZero) {
  Menu& pause = Add("Pause", MenuLook::Popup);
  ui.Finish();
  Engine::Transform& panel = Velkor::UI::UiBuilder::ContentOf(pause).GetTransform();
  world.World().Time().SetTimeScale(0.0f);
  pause.OpenWidget();
  // With the time scale at zero the fade still ends, as it runs on real time, and makes the menu
  // Active. The panel's scale runs on game time and stays at zero.
  world.Seconds(1.0);
  EXPECT_EQ(pause.Get<Engine::ScreenGroup>()->alpha, 1.0f);
  EXPECT_EQ(pause.State(), State::Active) << "the completion belongs to the fade";
  EXPECT_EQ(panel.LocalScale(), Engine::Vector3::Zero());
  world.World().Time().SetTimeScale(1.0f);
  // Game time runs again, so the panel's growth, held back until now, reaches full size.
  world.Seconds(0.55);
  EXPECT_EQ(panel.LocalScale(), Engine::Vector3::One());

  pause.CloseWidget();
  world.Seconds(0.55);
  EXPECT_EQ(panel.LocalScale(), Engine::Vector3::Zero());
  EXPECT_FALSE(Shown(pause));
}

}  // namespace
