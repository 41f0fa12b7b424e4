/*
 * Runs fades, moves, resizes and colour changes on UI components and checks which clock they
 * follow and when they stop. One test stops the game clock and expects just the tweens set to the
 * real one to finish. The other ties tweens to a component and ends them by killing them or by
 * destroying it.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Ease;

TEST(UiTweens, AFadeOnTheRealClockWithABackOutMoveCompletesWhilePaused) {
  Testing::TestWorld world;
  Engine::SceneObject& toast = world.Create("toast");
  auto& group = toast.AddComponent<Engine::ScreenGroup>();
  auto& rect = toast.AddComponent<Engine::ScreenRect>();
  auto& image = toast.AddComponent<Engine::Image>();
  int completions = 0;
  Engine::Sequence fadeIn = world.World().Tweens().CreateSequence();
  fadeIn.Join(Engine::UiTweens::Fade(group, 1.0f, 0.5f).From(0.0f))
      .Join(Engine::UiTweens::AnchoredPosition(rect, {0, 300}, 0.5f).From(Engine::Vector2{0, 0}).SetEase(Ease::OutBack))
      .SetUpdate(true)
      .OnComplete([&] { ++completions; });
  Engine::UiTweens::Size(rect, {800, 250}, 0.25f);
  Engine::UiTweens::Color(image, Engine::Color::Black(), 0.25f).SetUpdate(true);
  // The starting value applies at once, before any frame has run.
  EXPECT_EQ(group.alpha, 0.0f);
  world.World().Time().SetTimeScale(0.0f);
  float highest = 0.0f;
  for (int frame = 0; frame < 40; ++frame) {
    world.Frames(1);
    highest = std::max(highest, rect.anchoredPosition.y);
  }
  // The back-out ease shoots past its target and returns, so the peak is above 300 while the end
  // is exactly 300.
  EXPECT_GT(highest, 300.0f);
  EXPECT_EQ(rect.anchoredPosition.y, 300.0f);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_EQ(image.color, Engine::Color::Black());
  EXPECT_EQ(rect.size, (Engine::Vector2{100, 100}));  // on the game clock: still
  EXPECT_EQ(completions, 1);
}

TEST(UiTweens, TargetTheirComponentAndEndSilentlyWithIt) {
  Testing::TestWorld world;
  Engine::SceneObject& panel = world.Create("panel");
  auto& group = panel.AddComponent<Engine::ScreenGroup>();
  int completions = 0;
  Engine::UiTweens::Fade(group, 0.0f, 1.0f).OnComplete([&] { ++completions; });
  Engine::UiTweens::Fade(group, 0.0f, 1.0f);
  // Both fades are found by the address of the component they act on. Killing them does not run
  // the completion callback.
  EXPECT_EQ(world.World().Tweens().Kill(&group), 2);
  Engine::UiTweens::Fade(group, 0.0f, 1.0f).OnComplete([&] { ++completions; });
  world.Frames(2);
  world.World().Destroy(group);
  // Twice the length of the fade, so it would have completed had it outlived the group.
  world.Seconds(2.0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
}

}  // namespace
