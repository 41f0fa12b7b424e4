/*
 * Checks that layers outside 0 to 31 change nothing and write an error line, both when set on an
 * object and when given to the physics layer matrix.
 */
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(SceneObjectTest, ALayerOutOfRangeIsRefusedWithTheLineTheLayerMatrixWrites) {
  Testing::TestWorld test;
  Engine::SceneObject& object = test.Create("Crate");
  // Starts from the highest valid layer, so a refused call can be told from one that resets the
  // layer to 0.
  object.SetLayer(31);
  // Covers the nearest value on each side of the range and one far beyond it.
  for (int layer : {-1, 32, 1000}) {
    object.SetLayer(layer);
    EXPECT_EQ(object.Layer(), 31) << layer;
    EXPECT_TRUE(test.LogLines().Contains(
        Engine::LogLevel::Error,
        "SceneObject.SetLayer on Crate: layers run from 0 to 31, not " + std::to_string(layer) + "; nothing changed"));
  }
  test.World().Physics().IgnoreLayerCollision(0, 32);
  EXPECT_TRUE(test.LogLines().Contains(
      Engine::LogLevel::Error, "Physics.IgnoreLayerCollision: layers run from 0 to 31, not 0 and 32; nothing changed"));
}

}  // namespace
