/*
 * Mirrors one wallet amount into a text and gives an image a short punch when the wallet is
 * modified. Enabling subscribes and shows the present amounts, name and icon; after that each
 * modification updates the text, may punch the image and is then passed on through OnChange, so
 * its listeners find the text already updated.
 */
#include "framework/progression/WalletDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/core/EnumText.h"
#include "framework/progression/AmountText.h"

namespace Velkor::WalletSystem {

namespace {
constexpr float PunchDuration = 0.2f;
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0f;
}  // namespace

void WalletDisplay::OnEnabled() {
  BaseDisplay::OnEnabled();
  if (wallet == nullptr) {
    World().Log().Error("WalletDisplay on " + Object().Name() + ": wallet is not assigned; expected a wallet to show");
    return;
  }
  wallet->OnWalletModified.Subscribe(this, &WalletDisplay::OnWalletModified);
  Show(wallet->MainValue(), wallet->CurrentValue());
  if (walletNameText) walletNameText->text = wallet->WalletName();
  if (walletImage) walletImage->sprite = wallet->WalletSprite();
}

void WalletDisplay::OnDisabled() {
  BaseDisplay::OnDisabled();
  if (wallet != nullptr) wallet->OnWalletModified.Unsubscribe(this, &WalletDisplay::OnWalletModified);
}

void WalletDisplay::Show(double mainAmount, double currentAmount) {
  // After 2 is added to a balance of 10 in a fresh wallet, MainAmount shows 12 and CurrentAmount
  // shows 2.
  UpdateText(Shared::AmountText(type == WalletDisplayType::MainAmount ? mainAmount : currentAmount));
}

void WalletDisplay::OnWalletModified(Wallet::WalletModifyResult result) {
  Show(result.MainAmount, result.CurrentAmount);
  // The wallet also reports an Add or Remove that changed nothing, so those punch too; both kinds
  // of reset only update the text.
  if (shakeImage && shakeImageOnAdjust && result.Operation != Shared::ModifyOperation::Reset) Punch();
  OnChange.Raise(result);
}

void WalletDisplay::Punch() {
  Engine::Transform& transform = shakeImage->GetTransform();
  // No tween handle is kept, so a running punch is found by its target. Cut off midway it would
  // leave an odd scale for the next punch to start from, hence the return to 1 before the new one.
  World().Tweens().Kill(&transform);
  transform.SetLocalScale({1, 1, 1});
  // The completion callback holds its own image reference instead of this display, and tests it
  // because the image may be gone by then.
  Engine::TransformTweens::PunchScale(transform, {shakeAmount, shakeAmount, shakeAmount}, PunchDuration, PunchVibrato,
                                      PunchElasticity)
      .OnComplete([target = Engine::Ref<Engine::Image>(shakeImage)] {
        if (target) target->GetTransform().SetLocalScale({1, 1, 1});
      });
}

std::string WalletDisplay::GetRenameName() const {
  // Without a wallet the name part is empty and the text ends after the second dash.
  return "WalletDisplay - " + Core::EnumText(type) + " - " + (wallet != nullptr ? wallet->walletName : std::string());
}

void WalletDisplay::Fields(Engine::FieldVisitor& visitor) {
  BaseDisplay::Fields(visitor);
  visitor("walletType", type);
  visitor("wallet", wallet);
  visitor("walletNameText", walletNameText);
  visitor("walletImage", walletImage);
  visitor("shakeImageOnAdjust", shakeImageOnAdjust);
  visitor("shakeAmount", shakeAmount);
  visitor("shakeImage", shakeImage);
}

}  // namespace Velkor::WalletSystem
