// The end menus, which stretch their title in whenever they open.

#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "engine/ui/ScreenRect.h"
#include "framework/ui/UiBuilder.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/WinMenu.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Vector2;

/// Builds an end menu of type `TMenu` with its title label assigned through `label`.
template <class TMenu>
TMenu& BuildEndMenu(Velkor::UI::UiBuilder& ui, const char* name, Engine::Ref<Engine::ScreenRect> TMenu::*label) {
  auto& menu = ui.AddMenu<TMenu>({name, Velkor::UI::MenuLook::Fade, name});
  // The member pointer lets one helper fill `winLabel` or `loseLabel`, which are members of
  // different menu types.
  menu.*label = Velkor::UI::UiBuilder::TitleOf(menu);
  return menu;
}

TEST(EndMenuTest, TheTitleStretchesInOnEveryOpenForcedOrNotOnGameTime) {
  for (bool win : {true, false}) {
    for (bool force : {true, false}) {
      // The same checks run four times, so a failure has to name its combination.
      SCOPED_TRACE(std::string(win ? "Win" : "Lose") + (force ? " forced" : ""));
      Testing::TestWorld world;
      Velkor::UI::UiBuilder ui{world.World()};
      Velkor::UI::MenuSystem::Menu* menu = nullptr;
      if (win) {
        menu = &BuildEndMenu(ui, "Win", &Ravlin::UI::WinMenu::winLabel);
      } else {
        menu = &BuildEndMenu(ui, "Lose", &Ravlin::UI::LoseMenu::loseLabel);
      }
      ui.Finish();
      Engine::ScreenRect& title = *Velkor::UI::UiBuilder::TitleOf(*menu);

      // Paused before opening, so that the stretch can't have begun when the game time resumes.
      // The full second that passes below must leave the title at its start size.
      world.World().Time().SetTimeScale(0.0f);
      menu->OpenWidget(force);
      EXPECT_EQ(title.size, (Vector2{250.0f, 250.0f}));
      world.Seconds(1.0);
      EXPECT_EQ(title.size, (Vector2{250.0f, 250.0f})) << "stands still while paused";
      world.World().Time().SetTimeScale(1.0f);
      // From here the steps add up on game time: 0.05 is still inside the delay of 0.1, 0.15 is
      // within the stretch, and 0.4 is past its end. Only the width grows, from 250 to 800.
      world.Seconds(0.05);
      EXPECT_EQ(title.size, (Vector2{250.0f, 250.0f})) << "after a delay of 0.1 seconds";
      world.Seconds(0.1);
      EXPECT_GT(title.size.x, 250.0f);
      world.Seconds(0.25);
      EXPECT_EQ(title.size, (Vector2{800.0f, 250.0f}));
    }
  }
}

TEST(EndMenuTest, WithoutItsLabelTheMenuOpensPlainly) {
  Testing::TestWorld world;
  Velkor::UI::UiBuilder ui{world.World()};
  // `winLabel` stays unassigned, and the plain look goes with the count below, which expects no
  // tween at all from the opening.
  auto& win = ui.AddMenu<Ravlin::UI::WinMenu>({"Win", Velkor::UI::MenuLook::Plain});
  ui.Finish();
  win.OpenWidget();
  EXPECT_TRUE(win.IsActive());
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
}

}  // namespace
