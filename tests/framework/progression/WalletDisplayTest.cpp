/*
 * Checks that a wallet display mirrors its wallet in a label, a name label and an icon, and that
 * changes punch the image. The fixture loads one wallet from the test world's store and builds
 * displays over it on request. A wallet change goes through the display into the label first and
 * then into OnChange, whose operations the fixture records. The last test works without the
 * fixture: it builds a display from scene text and writes it back, to pin the key that holds the
 * display type.
 */
#include "framework/progression/WalletDisplay.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::WalletSystem::Wallet;
using Velkor::WalletSystem::WalletDisplay;

/// A display with a label, a name label, an icon and a punched image, over a wallet "Money" holding 10.
class WalletDisplayTest : public ::testing::Test {
protected:
  WalletDisplayTest() {
    wallet.walletName = "Coins";
    wallet.walletSprite = "CoinIcon";
    wallet.Setup(world.World().Store(), world.World().Log());
  }
  // Builds the object inactive, so that the display first becomes active with its wallet, its
  // targets and the subscriber in place. A second call points `label`, `name` and `icon` at the
  // new display's components, so later checks no longer look at the first one.
  WalletDisplay& Display(WalletDisplay::WalletDisplayType type) {
    Engine::SceneObject& object = world.Create("Display");
    object.SetActive(false);
    label = &object.AddComponent<Engine::TextLabel>();
    name = &world.Create("Name", &object.GetTransform()).AddComponent<Engine::TextLabel>();
    icon = &world.Create("Icon", &object.GetTransform()).AddComponent<Engine::Image>();
    auto& display = object.AddComponent<WalletDisplay>();
    display.type = type;
    display.wallet = &wallet;
    display.walletNameText = name;
    display.walletImage = icon;
    display.shakeImage = icon;
    display.OnChange.Subscribe([this](const Wallet::WalletModifyResult& result) {
      changes.push_back(result.Operation);
      EXPECT_EQ(label->text.empty(), false) << "the text is shown before OnChange";
    });
    object.SetActive(true);
    return display;
  }
  Engine::Vector3 IconScale() const { return icon->GetTransform().LocalScale(); }

  Testing::TestWorld world;
  Wallet wallet;
  Engine::TextLabel* label = nullptr;
  Engine::TextLabel* name = nullptr;
  Engine::Image* icon = nullptr;
  std::vector<Velkor::Shared::ModifyOperation> changes;
};

TEST_F(WalletDisplayTest, ShowsTheChosenAmountWithItsNameAndIconAndFollowsTheWallet) {
  WalletDisplay& main = Display(WalletDisplay::WalletDisplayType::MainAmount);
  EXPECT_EQ(label->text, "10");
  EXPECT_EQ(name->text, "Coins");
  EXPECT_EQ(icon->sprite, "CoinIcon");
  EXPECT_EQ(main.GetRenameName(), "WalletDisplay - MainAmount - Coins");
  wallet.Add(2.5);
  EXPECT_EQ(label->text, "12.5");
  // Binary doubles cannot hold 0.1 or 0.2 exactly, so 12.5 + 0.1 + 0.2 may miss 12.8 in its last
  // bits; rounding to 15 digits hides that.
  wallet.Add(0.1);
  wallet.Add(0.2);
  EXPECT_EQ(label->text, "12.8") << "up to 15 significant digits";
  // Neighbouring doubles near 1e20 lie 16384 apart, so the 12.8 already held vanishes in the sum.
  wallet.Add(1e20);
  EXPECT_EQ(label->text, "1e+20");

  WalletDisplay& current = Display(WalletDisplay::WalletDisplayType::CurrentAmount);
  EXPECT_EQ(label->text, "1e+20") << "the current value";
  // Both amounts read 1e+20 up to here; clearing only the current one shows which of them this
  // label follows.
  wallet.ResetCurrentValue();
  EXPECT_EQ(label->text, "0");
  EXPECT_EQ(current.GetRenameName(), "WalletDisplay - CurrentAmount - Coins");

  current.Object().SetActive(false);
  // The current value becomes 1, but the label keeps the text it had when its object was switched
  // off.
  wallet.Add(1);
  EXPECT_EQ(label->text, "0") << "a hidden display no longer listens";
}

TEST_F(WalletDisplayTest, ChangesPunchTheImageButResetsDoNot) {
  Display(WalletDisplay::WalletDisplayType::MainAmount);
  wallet.ResetCurrentValue();
  world.Frames(2);
  EXPECT_EQ(IconScale(), (Engine::Vector3{1, 1, 1})) << "no punch for a reset";
  wallet.Add(1);
  world.Frames(3);
  EXPECT_NE(IconScale(), (Engine::Vector3{1, 1, 1})) << "punching";
  // Comes while the first punch is still moving the icon, so the scale to settle on must be the
  // one from before that punch, not the one in mid-motion.
  wallet.Remove(1, false);
  world.Seconds(0.3);
  EXPECT_EQ(IconScale(), (Engine::Vector3{1, 1, 1})) << "settled on its scale";
  // The balance is back at 10, so this unforced removal is refused. It still reaches OnChange and
  // gives the second Remove in the list below.
  wallet.Remove(100, false);
  EXPECT_EQ(changes, (std::vector<Velkor::Shared::ModifyOperation>{
                         Velkor::Shared::ModifyOperation::Reset, Velkor::Shared::ModifyOperation::Add,
                         Velkor::Shared::ModifyOperation::Remove, Velkor::Shared::ModifyOperation::Remove}));
}

TEST(WalletDisplaySceneFileTest, TheAmountShownIsWalletTypeInSceneFilesWhereTypeNamesTheComponent) {
  Testing::FrameworkWorld world;
  Engine::World& engine = world.World();
  engine.Assets().LoadFiles({{"Coins.json", R"({"type": "Wallet", "name": "Coins", "walletID": "Coins"})"}});
  Engine::Scene& scene = engine.CreateScene("Displays");
  engine.SceneFiles().BuildSceneText("Displays.json", R"({"objects": [
    {"name": "Earned", "components": [{"type": "TextLabel"},
      {"type": "WalletDisplay", "wallet": "Coins", "walletType": "CurrentAmount", "suffix": " $"}]}
  ]})",
                                     scene);
  // The message calls front() only when the check fails, which means there is at least one line to
  // show.
  ASSERT_TRUE(world.LogLines().Lines().empty()) << world.LogLines().Lines().front().text;
  auto* display = scene.Roots().front()->Get<WalletDisplay>();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->type, WalletDisplay::WalletDisplayType::CurrentAmount);
  const std::string written = Engine::SceneWriter(engine.Types(), engine.Log()).Write(*scene.Roots().front());
  EXPECT_NE(written.find(R"("walletType": "CurrentAmount")"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("type": "WalletDisplay")"), std::string::npos) << written;
}

}  // namespace
