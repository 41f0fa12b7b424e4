// The shop screen drawn by the game's renderer, before and after a tap buys the second item: its slot's
// picture turns from a silhouette to the item's colours and the selection marker moves to it.
#include <gtest/gtest.h>

#include "app/render/FrameRenderer.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemsManager.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "tests/app/OffscreenPicture.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/framework/progression/ShopScreen.h"
#include "tests/support/TestWorld.h"

namespace {

// Draws into a picture of fixed size and samples single pixels at the middle of screen elements,
// so the checks compare colours rather than whole images.
class ShopScreenPictureTest : public Testing::OffscreenPicture {
protected:
  // The window size, the Render calls and the 960 in Centre all have to agree with this size, or
  // the sampled pixels miss their elements.
  std::array<int, 2> PictureSize() const override { return {540, 960}; }

  /// The centre of an element in picture pixels from the top left.
  static std::array<int, 2> Centre(const Engine::Component& element) {
    // The mean of two opposite corners is the centre. Screen y grows upwards and picture y
    // downwards, so a centre at y 800 becomes 160.
    const auto corners = element.Get<Engine::ScreenRect>()->ScreenCorners();
    return {static_cast<int>((corners[0].x + corners[2].x) / 2),
            static_cast<int>(960 - (corners[0].y + corners[2].y) / 2)};
  }
  // Reads the picture as last rendered, so a change in the world shows here only after another
  // Render.
  std::array<int, 3> PixelAt(const Engine::Component& element) {
    const auto [x, y] = Centre(element);
    return Pixel(x, y);
  }
};

TEST_F(ShopScreenPictureTest, ATapBuysTheItemAndTheSlotsShowIt) {
  Testing::TestWorld world;
  world.World().Screen().SetWindowSize(540, 960);
  Testing::EngineManagerRig rig(world);
  Velkor::WalletSystem::Wallet money;
  // No price is set in this test: 25 at the start and 5 at the end mean that the purchase takes
  // 20.
  money.startAmount = 25;
  auto& wallets = rig.AddModule<Velkor::WalletSystem::WalletsManager>("Wallets");
  wallets.money = &money;
  wallets.allWallets = {&money};
  Velkor::ItemSystem::Item items[3];
  Velkor::ItemSystem::Shop shop;
  for (int i = 0; i < 3; ++i) {
    items[i].itemName = "Item" + std::to_string(i);
    shop.allItemsInShop.push_back(&items[i]);
  }
  items[0].isFree = true;
  auto& manager = rig.AddModule<Velkor::ItemSystem::ItemsManager>("Items");
  manager.allItems = {&items[0], &items[1], &items[2]};
  manager.shops = {&shop};
  rig.Start();
  Testing::ShopScreen screen(world.World(), shop);
  screen.Show();
  world.Seconds(1);
  App::FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");
  const App::PixelRect full{0, 0, 540, 960};
  renderer.Render(world.World(), 540, 960, full);

  // Read before the tap and used as the reference for both pictures.
  const Engine::Color marker = screen.Slot(0).selectedObject->color;
  EXPECT_TRUE(Near(PixelAt(*screen.Slot(0).image), {255, 255, 255})) << "the free item in its colours";
  EXPECT_TRUE(Near(PixelAt(*screen.Slot(1).image), {0, 0, 0})) << "a locked item's silhouette";
  EXPECT_TRUE(Near(PixelAt(*screen.Slot(0).selectedObject), Bytes(marker)));
  EXPECT_TRUE(Near(PixelAt(*screen.Slot(1).lockedObject), Bytes(screen.Slot(1).lockedObject->color)));
  EXPECT_TRUE(Near(PixelAt(*screen.Slot(1).selectedObject), Bytes(screen.Slot(1).Get<Engine::Image>()->color)))
      << "no marker: the slot's own background";

  // The pointer takes the same top-left pixels as the picture, so the result of Centre goes in
  // unchanged.
  const auto [x, y] = Centre(screen.Slot(1));
  world.World().Input().SetPointer(true, {static_cast<float>(x), static_cast<float>(y)});
  // A frame runs between press and release, so the world sees the pointer down before it sees it
  // let go.
  world.Frames(1);
  world.World().Input().SetPointer(false, {static_cast<float>(x), static_cast<float>(y)});
  world.Seconds(1);
  renderer.Render(world.World(), 540, 960, full);
  EXPECT_EQ(money.MainValue(), 5);
  EXPECT_TRUE(Near(PixelAt(*screen.Slot(1).image), {255, 255, 255})) << "bought";
  EXPECT_TRUE(Near(PixelAt(*screen.Slot(1).selectedObject), Bytes(marker)));
  // The marker must have left the first slot, not just appeared on the second.
  EXPECT_FALSE(Near(PixelAt(*screen.Slot(0).selectedObject), Bytes(marker)));
}

}  // namespace
