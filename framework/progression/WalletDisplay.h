#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "framework/progression/Wallet.h"
#include "framework/ui/widgets/BaseDisplay.h"

namespace Engine {
class Image;
class TextLabel;
}  // namespace Engine

namespace Velkor::WalletSystem {

/// Shows one amount of one wallet as text and punches an image when the wallet changes.
class WalletDisplay : public Shared::BaseDisplay {
public:
  enum class WalletDisplayType : std::int32_t { MainAmount = 0, CurrentAmount = 1 };

  /// Designer-set: which amount to show; "walletType" in scene files, where "type" names the component.
  WalletDisplayType type = WalletDisplayType::MainAmount;
  /// Designer-set.
  Wallet* wallet = nullptr;
  /// Optional: receives the wallet's name.
  Engine::Ref<Engine::TextLabel> walletNameText;
  /// Optional: receives the wallet's icon.
  Engine::Ref<Engine::Image> walletImage;
  bool shakeImageOnAdjust = true;
  /// The punch's strength.
  float shakeAmount = 0.2f;
  /// Optional: the image punched on every change but a reset.
  Engine::Ref<Engine::Image> shakeImage;

  /// Raised after the display has handled a change.
  Engine::Event<Wallet::WalletModifyResult> OnChange;

  std::string GetRenameName() const override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void OnWalletModified(Wallet::WalletModifyResult result);
  void Show(double mainAmount, double currentAmount);
  void Punch();
};

}  // namespace Velkor::WalletSystem

template <>
struct Engine::EnumNames<Velkor::WalletSystem::WalletDisplay::WalletDisplayType> {
  static constexpr std::array<std::string_view, 2> names{"MainAmount", "CurrentAmount"};
};
