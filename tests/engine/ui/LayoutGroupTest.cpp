/*
 * Checks where rows, columns and grids put their children, with a hidden second child that must
 * take up no room. A test builds a container, sets the group's options on the returned reference,
 * and only then asks for the corners, which runs the frame that does the layout. The child
 * pointers collected while building are what the corners are read from, so both steps share that
 * list.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Vector2;

/// A 1000 x 800 container in the middle of the screen (its top left at (40, 1360) in screen pixels) with
/// children of the given sizes, the second of them hidden.
class LayoutGroupTest : public ::testing::Test {
protected:
  template <class Group>
  Group& Container(std::vector<Vector2> sizes) {
    Engine::SceneObject& container = world.Create("List");
    container.AddComponent<Engine::ScreenRect>().size = {1000, 800};
    auto& group = container.AddComponent<Group>();
    group.padding = {10, 20};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      Engine::SceneObject& child = world.Create("Child", &container.GetTransform());
      // Hidden children are recorded too, so that indices here match those of the sizes.
      children.push_back(&child.AddComponent<Engine::ScreenRect>());
      children.back()->size = sizes[i];
      if (i == 1) child.SetActive(false);
    }
    return group;
  }
  /// Top left corners of the shown children, relative to the container's top left.
  std::vector<Vector2> Corners() {
    world.Frames(1);
    std::vector<Vector2> corners;
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (i == 1) continue;
      const Vector2 topLeft = children[i]->ScreenCorners()[1];
      // Corner 1 is the top left. The result has y down from the container's top edge, so padding
      // and spacing can be read straight off it.
      corners.emplace_back(topLeft.x - 40, 1360 - topLeft.y);
    }
    return corners;
  }

  Testing::TestWorld world;
  std::vector<Engine::ScreenRect*> children;
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenLeftToRightSkippingHiddenOnes) {
  // The third child starts at 10 + 100 + 5 = 115 and the fourth at 115 + 200 + 5 = 320; the hidden
  // 500 adds neither width nor spacing.
  Container<Engine::HorizontalLayoutGroup>({{100, 50}, {500, 50}, {200, 80}, {50, 50}}).spacing = 5;
  EXPECT_EQ(Corners(), (std::vector<Vector2>{{10, 20}, {115, 20}, {320, 20}}));
}

TEST_F(LayoutGroupTest, AColumnPlacesChildrenTopToBottom) {
  Container<Engine::VerticalLayoutGroup>({{100, 50}, {500, 500}, {200, 80}, {50, 50}}).spacing = 5;
  EXPECT_EQ(Corners(), (std::vector<Vector2>{{10, 20}, {10, 75}, {10, 160}}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfCellsAndSizesTheChildren) {
  struct Case {
    const char* name;
    int columns;
    float cellWidth;
    std::vector<Vector2> corners;
  };
  // Three children are shown. With 300 wide cells the step is 310 across and 210 down. Zero
  // columns means as many as fit, but at least one, even when a cell is wider than the container
  // or when width plus spacing is -10 + 10 = 0 and could not be divided by.
  const Case cases[] = {
      {"two columns", 2, 300, {{10, 20}, {320, 20}, {10, 230}}},
      {"as many as fit: three of 300", 0, 300, {{10, 20}, {320, 20}, {630, 20}}},
      {"as many as fit: one of 2000", 0, 2000, {{10, 20}, {10, 230}, {10, 440}}},
      {"cells that take no room", 0, -10, {{10, 20}, {10, 230}, {10, 440}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& grid = Container<Engine::GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    grid.columns = c.columns;
    grid.cellSize = {c.cellWidth, 200};
    grid.spacing = {10, 10};
    EXPECT_EQ(Corners(), c.corners);
    EXPECT_EQ(children[0]->size, (Vector2{c.cellWidth, 200}));
    world.World().Destroy(grid.Object());
    // The pointers died with the container, and the next case must find its own children from
    // index 0.
    children.clear();
  }
}

}  // namespace
