/*
 * Carries out the one function chosen for a button when it is tapped. The base click runs first,
 * then a switch looks up the manager it needs and calls it; no manager is kept between taps, so a
 * button can outlive or precede them. The Find helpers write the error line themselves and return
 * null, which leaves their callers only a null test. Resetting the game and the test question go
 * through the ask manager and take effect only on "Yes".
 */
#include "framework/ui/buttons/ActionButton.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/EnumText.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"
#include "framework/gameloop/GameManager.h"
#include "framework/gameloop/PauseManager.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/notifications/NotificationManager.h"

namespace Velkor::UI::Core {

using GameLoopSystem::GameManager;
using GameLoopSystem::PauseManager;
using NotificationSystem::NotificationIconType;
using NotificationSystem::NotificationManager;

void ActionButton::Fields(Engine::FieldVisitor& visitor) {
  SimpleButton::Fields(visitor);
  visitor("function", function);
}

std::string ActionButton::GetRenameName() const { return "Action Button - " + Velkor::Core::EnumText(function); }

void ActionButton::Click() {
  SimpleButton::Click();
  // There is no default case: a function added to the enum without a case here plays its click and
  // does nothing more.
  switch (function) {
    case ActionButtonFunction::StartGame:
      if (GameManager* game = FindGameManager()) game->StartGame();
      break;
    case ActionButtonFunction::Pause:
      if (PauseManager* pause = FindPauseManager()) pause->Pause();
      break;
    case ActionButtonFunction::UnPause:
      if (PauseManager* pause = FindPauseManager()) pause->UnPause();
      break;
    case ActionButtonFunction::Lose:
      if (GameManager* game = FindGameManager()) game->LoseGame();
      break;
    case ActionButtonFunction::Win:
      if (GameManager* game = FindGameManager()) game->WinGame();
      break;
    case ActionButtonFunction::ReloadGame:
      if (GameManager* game = FindGameManager()) game->RestartGame();
      break;
    case ActionButtonFunction::PrivacyPolicy:
      if (Velkor::Core::VelkorManager* engine = Velkor::Core::VelkorManager::Instance()) {
        // Two failures end differently: a page that does not open is shown to the player as a
        // toast, a missing engine only gets an error line.
        if (!engine->OpenPrivacyPolicy()) NotifyPageNotOpened(*engine);
      } else {
        ReportMissing("no VelkorManager is running");
      }
      break;
    case ActionButtonFunction::ResetGame:
      AskResetGame();
      break;
    case ActionButtonFunction::TestNotify:
      if (auto* notifications = NotificationManager::Instance()) {
        notifications->Notify("Test Notification", NotificationIconType::Idle, true, 2.0f);
      } else {
        ReportMissing("no NotificationManager is running");
      }
      break;
    case ActionButtonFunction::AddMoney:
      if (WalletSystem::Wallet* money = FindMoneyWallet()) money->Add(5.0);
      break;
    case ActionButtonFunction::TestAsk:
      AskTestQuestion();
      break;
    case ActionButtonFunction::TestAddScore:
      if (ScoreSystem::ScoreData* score = FindMainScore()) score->Add(1);
      break;
  }
}

void ActionButton::NotifyPageNotOpened(Velkor::Core::VelkorManager& engine) {
  auto* notifications = NotificationManager::Instance();
  if (notifications == nullptr) return;  // the engine has written its line; there is no toast to show it on
  const Velkor::Core::VelkorSettings* settings = engine.GetSettings();
  // With settings the address stands on a second line of the toast; without them the toast is the
  // first line alone.
  const std::string address = settings != nullptr ? "\n" + settings->PrivacyPolicy() : "";
  notifications->Notify("Could not open the page" + address, NotificationIconType::Warning, true, 3.0f);
}

void ActionButton::AskResetGame() const {
  auto* ask = AskSystem::AskManager::Instance();
  if (ask == nullptr) return ReportMissing("no AskManager is running");
  // Runs when "Yes" is tapped, which may be long after this call, so it captures nothing and looks
  // the engine up again. If the engine is gone by then, nothing is reset.
  static const auto reset = [] {
    if (Velkor::Core::VelkorManager* engine = Velkor::Core::VelkorManager::Instance()) engine->ResetAllGameData();
  };
  // Game time freezes until the answer. The question is not forced, so it is dropped while another
  // one waits.
  ask->Ask(YesNoQuestion("Would you like to reset all game Data?", reset), true, false);
}

void ActionButton::AskTestQuestion() const {
  auto* ask = AskSystem::AskManager::Instance();
  if (ask == nullptr) return ReportMissing("no AskManager is running");
  static const auto addDiamonds = [] {
    WalletSystem::Wallet* diamond = nullptr;
    auto* wallets = WalletSystem::WalletsManager::Instance();
    // The wallet is found by its name; without a manager or a wallet called "Diamond" the answer
    // adds nothing and writes no line.
    if (wallets != nullptr && wallets->TryGetWallet("Diamond", diamond)) diamond->Add(10.0);
  };
  ask->Ask(YesNoQuestion("Would you love to have 10 extra Diamond", addDiamonds), true, false);
}

WalletSystem::Wallet* ActionButton::FindMoneyWallet() const {
  auto* wallets = WalletSystem::WalletsManager::Instance();
  if (wallets == nullptr) {
    ReportMissing("no WalletsManager is running");
    return nullptr;
  }
  // No early return is needed: the null goes on to the caller, which tests for it.
  if (wallets->GetMoneyWallet() == nullptr) ReportMissing("the WalletsManager has no money wallet assigned");
  return wallets->GetMoneyWallet();
}

ScoreSystem::ScoreData* ActionButton::FindMainScore() const {
  auto* scores = ScoreSystem::ScoreManager::Instance();
  if (scores == nullptr) {
    ReportMissing("no ScoreManager is running");
    return nullptr;
  }
  if (scores->MainScore() == nullptr) ReportMissing("the ScoreManager has no main score assigned");
  return scores->MainScore();
}

// Taking a plain function pointer admits only lambdas without captures, so an answer cannot hold
// on to a button that is destroyed while the question is open. The order of the list is the order
// of the answer buttons, "Yes" first.
AskSystem::Question ActionButton::YesNoQuestion(std::string text, void (*onYes)()) {
  static const auto nothing = [] {};
  return AskSystem::Question(std::move(text), {AskSystem::QuestionAnswer("Yes", {0.0f, 1.0f, 1.0f, 1.0f}, onYes),
                                               AskSystem::QuestionAnswer("No", {1.0f, 0.0f, 0.0f, 1.0f}, nothing)});
}

GameManager* ActionButton::FindGameManager() const {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) ReportMissing("there is no GameManager in the scene");
  return game;
}

PauseManager* ActionButton::FindPauseManager() const {
  GameManager* game = FindGameManager();
  // FindGameManager has already written its line, so one tap reports one cause.
  if (game == nullptr) return nullptr;
  if (game->PauseManager() == nullptr) ReportMissing("the GameManager has no pauseManager assigned");
  return game->PauseManager();
}

// `what` is put in the middle of a sentence, so pass a clause without a final full stop, such as
// "no AskManager is running".
void ActionButton::ReportMissing(const std::string& what) const {
  World().Log().Error("ActionButton " + Velkor::Core::EnumText(function) + " on " + Object().Name() + ": " + what +
                      "; the tap does nothing.");
}

}  // namespace Velkor::UI::Core
