/*
 * Checks that registration lets a component be made from its type name and the same name be read
 * back from the component.
 */
#include "game/player/CharacterTypes.h"

#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/player/PlayerController.h"

namespace {

TEST(CharacterTypesTest, DesignerFilesCanNameEveryCharacterType) {
  Engine::Registry registry;
  Ravlin::Player::RegisterCharacterTypes(registry);
  for (const char* name :
       {"Character", "Health", "LevelManager", "WorldCanvas", "TeamManager", "CharacterNumberController",
        "CharacterNumber", "NumberBody", "CharacterItem", "BlockModelPose", "PlayerInputs", "PlayerController",
        "PlayerNumber", "JoystickRotator", "PlayerWorldCanvas"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<Engine::Component> made = registry.Components().Make(name);
    ASSERT_NE(made, nullptr);
    // `NameOf` gives a pointer, so a null has to end the test before the next line dereferences
    // it.
    ASSERT_NE(registry.Components().NameOf(*made), nullptr);
    EXPECT_EQ(*registry.Components().NameOf(*made), name);
  }
  // The temporary component lives until the whole comparison is done, so the cast pointer is still
  // valid when tested.
  EXPECT_NE(dynamic_cast<Ravlin::Player::PlayerController*>(registry.Components().Make("PlayerController").get()),
            nullptr);
}

}  // namespace
