/*
 * Checks a wallet that keeps a main balance and a separate current value, limits both, raises
 * events and writes changes to a key-value store. The fixture subscribes to the three events first
 * and leaves loading to the test, because limits and stored values have to be in place before
 * Setup reads the balance. Operations then return a result, add lines to the journal and, once the
 * wallet has a store, write a changed balance at once; a separate changed flag stays set until
 * Save succeeds. The last test kills a child process to show that the immediate write does not
 * depend on an orderly shutdown.
 */
#include "framework/progression/Wallet.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/progression/AmountText.h"
#include "tests/framework/progression/HeldSaveFile.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WebAssemblyLimits.h"

namespace Velkor::WalletSystem {
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Wallet. A failed comparison then prints the fields instead of raw bytes.
void PrintTo(const Wallet::WalletModifyResult& r, std::ostream* out) {
  *out << "(" << static_cast<int>(r.Operation) << ", " << r.OldAmount << ", " << r.CurrentAmount << ", " << r.MainAmount
       << ", " << r.ModifiedAmount << ", " << r.Successful << ")";
}
}  // namespace Velkor::WalletSystem

namespace {

using Velkor::Shared::AmountText;
using Velkor::Shared::ModifyOperation;
using Velkor::WalletSystem::Wallet;
using Result = Wallet::WalletModifyResult;

/// A default wallet (start 10, lower limit 0) with the id "Money", and a journal of its events.
class WalletTest : public ::testing::Test {
protected:
  // Must match the key the wallet forms from the id "Money". Being static, it can also be used in
  // the captureless lambdas of the broken-balance cases.
  static constexpr const char* key = "WalletKEY_Money";

  WalletTest() {
    wallet.walletID = "Money";
    wallet.SetName("MoneyWallet");
    wallet.OnMainValueChanged.Subscribe([this](double value) { journal.push_back("main " + AmountText(value)); });
    wallet.OnCurrentValueChanged.Subscribe([this](double value) { journal.push_back("current " + AmountText(value)); });
    wallet.OnWalletModified.Subscribe([this](const Result& result) {
      journal.push_back("modified " + AmountText(result.ModifiedAmount) + (result.Successful ? " ok" : " no"));
    });
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }
  void Load() { wallet.Setup(Store(), world.World().Log()); }
  // The fallback -1 lies below the wallet's lower limit 0, so a missing key cannot pass for a
  // balance.
  double Stored() { return Store().Load(key, -1.0); }

  Testing::TestWorld world;
  Wallet wallet;
  std::vector<std::string> journal;
};

TEST_F(WalletTest, EveryOperationGivesItsResultAndRaisesInOrder) {
  Load();
  struct Step {
    const char* call;
    Result (*run)(Wallet&);
    Result expected;
    std::vector<std::string> events;
  };
  // The steps share one wallet, so each starts from the balance the one before left. The forced
  // Remove(20) takes only the 12 that are there and reports -12, whereas Remove(20, false) refuses
  // and changes nothing. ResetCurrentValue leaves the balance alone and therefore reports no
  // success, even when it clears the current value; that event is raised only if the value really
  // changes.
  const Step steps[] = {
      {"Add(5)",
       [](Wallet& w) { return w.Add(5); },
       {ModifyOperation::Add, 10, 5, 15, 5, true},
       {"main 15", "current 5", "modified 5 ok"}},
      {"Remove(3)",
       [](Wallet& w) { return w.Remove(3); },
       {ModifyOperation::Remove, 15, 2, 12, -3, true},
       {"main 12", "current 2", "modified -3 ok"}},
      {"Remove(20, false)",
       [](Wallet& w) { return w.Remove(20, false); },
       {ModifyOperation::Remove, 12, 2, 12, 0, false},
       {"modified 0 no"}},
      // Forced: the lower limit empties the wallet; the current value stops at the limit too.
      {"Remove(20)",
       [](Wallet& w) { return w.Remove(20); },
       {ModifyOperation::Remove, 12, 0, 0, -12, true},
       {"main 0", "current 0", "modified -12 ok"}},
      {"Add(2.5)",
       [](Wallet& w) { return w.Add(2.5); },
       {ModifyOperation::Add, 0, 2.5, 2.5, 2.5, true},
       {"main 2.5", "current 2.5", "modified 2.5 ok"}},
      {"ResetCurrentValue()",
       [](Wallet& w) { return w.ResetCurrentValue(); },
       {ModifyOperation::Reset, 2.5, 0, 2.5, 0, false},
       {"current 0", "modified 0 no"}},
      {"ResetCurrentValue() again",
       [](Wallet& w) { return w.ResetCurrentValue(); },
       {ModifyOperation::Reset, 2.5, 0, 2.5, 0, false},
       {"modified 0 no"}},
      {"Add(5)",
       [](Wallet& w) { return w.Add(5); },
       {ModifyOperation::Add, 2.5, 5, 7.5, 5, true},
       {"main 7.5", "current 5", "modified 5 ok"}},
      {"ResetWallet()",
       [](Wallet& w) { return w.ResetWallet(); },
       {ModifyOperation::Reset, 7.5, 0, 10, 2.5, true},
       {"main 10", "current 0", "modified 2.5 ok"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.call);
    // Without this the events of earlier steps would still be in the journal when it is compared.
    journal.clear();
    EXPECT_EQ(step.run(wallet), step.expected);
    EXPECT_EQ(journal, step.events);
    EXPECT_EQ(Stored(), wallet.MainValue()) << "every real change is written at once";
  }
}

TEST_F(WalletTest, AFullWalletTakesNothingButStillReports) {
  // The start balance 10 is already at the default maximum. After Remove(4) the balance is 6, so
  // Add(5) can take only 10 - 6 = 4.
  wallet.hasMaxAmount = true;
  Load();
  EXPECT_EQ(wallet.Add(5), (Result{ModifyOperation::Add, 10, 0, 10, 0, false}));
  EXPECT_EQ(journal, std::vector<std::string>{"modified 0 no"});
  EXPECT_FALSE(wallet.HasChanged());
  EXPECT_FALSE(Store().HasKey(key));
  wallet.Remove(4);
  EXPECT_EQ(wallet.Add(5), (Result{ModifyOperation::Add, 6, 4, 10, 4, true})) << "only what the limit allows";
}

TEST_F(WalletTest, HasAmountComparesWithTheBalance) {
  Load();
  // The comparison includes equality: exactly 10 is covered by a balance of 10, and a negative
  // amount is always covered.
  EXPECT_TRUE(wallet.HasAmount(10));
  EXPECT_FALSE(wallet.HasAmount(10.5));
  EXPECT_TRUE(wallet.HasAmount(-1));
}

TEST_F(WalletTest, ChangesAreWrittenAtOnceAndSaveWritesWhatIsMarkedChanged) {
  Load();
  EXPECT_FALSE(Store().HasKey(key)) << "nothing is written at load";
  wallet.Save();
  EXPECT_FALSE(Store().HasKey(key)) << "nothing changed";

  wallet.Add(5);
  EXPECT_EQ(Stored(), 15);
  EXPECT_TRUE(wallet.HasChanged()) << "the flag is kept besides the immediate write";
  wallet.Save();
  EXPECT_FALSE(wallet.HasChanged());

  // A reset to the balance it already holds is still marked and written.
  wallet.ResetWallet();
  // Plants a wrong value behind the wallet's back. The next reset finds the balance at 10 already,
  // so only a real write can turn the stored 99 back into 10.
  Store().Save(key, 99.0);
  wallet.ResetWallet();
  EXPECT_EQ(Stored(), 10);
  EXPECT_TRUE(wallet.HasChanged());
  wallet.ResetCurrentValue();
  EXPECT_TRUE(wallet.HasChanged());
}

TEST_F(WalletTest, AWalletNoManagerLoadedNeverWrites) {
  // Load() is left out on purpose: without Setup the wallet has no store, so Save has nowhere to
  // write and the changed flag stays set.
  wallet.Add(5);
  wallet.ResetWallet();
  wallet.Save();
  EXPECT_FALSE(Store().HasKey(key));
  EXPECT_TRUE(wallet.HasChanged());
}

TEST_F(WalletTest, LoadingAppliesTheLimitsAndWritesBackOnlyAfterAChange) {
  Store().Save(key, 50.0);
  wallet.hasMaxAmount = true;
  wallet.maxAmount = 20;
  Load();
  EXPECT_EQ(wallet.MainValue(), 20);
  EXPECT_EQ(wallet.CurrentValue(), 0);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(wallet.HasChanged());
  // The balance was limited from 50 to 20 in memory only. The first change writes 20 - 1 = 19, and
  // until then the stored 50 survives.
  EXPECT_EQ(Stored(), 50);
  wallet.Remove(1);
  EXPECT_EQ(Stored(), 19);
}

TEST_F(WalletTest, ABrokenStoredBalanceStartsFromTheStartAmountWithAnErrorLine) {
  struct Case {
    const char* name;
    void (*store)(Engine::KeyValueStore&);
    const char* line;
  };
  // An infinite or NaN double is read and then rejected, while the int 7 fails earlier because the
  // key holds another type than the double asked for. In these cases the wallet falls back to 10.
  const Case cases[] = {
      {"infinite", [](Engine::KeyValueStore& s) { s.Save(key, std::numeric_limits<double>::infinity()); },
       "Wallet MoneyWallet: the balance stored under \"WalletKEY_Money\" is inf; expected a finite number, so the "
       "wallet starts from its start amount 10"},
      {"not a number", [](Engine::KeyValueStore& s) { s.Save(key, std::numeric_limits<double>::quiet_NaN()); },
       "the balance stored under \"WalletKEY_Money\" is "},
      {"another type", [](Engine::KeyValueStore& s) { s.Save(key, 7); }, "Saved key \"WalletKEY_Money\" holds a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.store(Store());
    Load();
    EXPECT_EQ(wallet.MainValue(), 10);
    EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, c.line));
  }
}

TEST_F(WalletTest, NonFiniteAmountsAreRefused) {
  Load();
  // NaN compares false with every number, so limit checks alone would not stop it; the amount has
  // to be refused before it reaches the balance.
  EXPECT_FALSE(wallet.Add(std::numeric_limits<double>::quiet_NaN()).Successful);
  EXPECT_FALSE(wallet.Remove(std::numeric_limits<double>::infinity()).Successful);
  EXPECT_EQ(wallet.MainValue(), 10);
  EXPECT_FALSE(Store().HasKey(key));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error,
                                        "Wallet MoneyWallet: Add(nan) refused; expected a finite amount"));
}

TEST_F(WalletTest, AFailedWriteKeepsTheWalletMarkedChanged) {
  Load();
  wallet.Add(5);
  {
    // Writes fail while `held` exists. The inner block ends its life before the second Save, which
    // then succeeds and clears the flag.
    Testing::HeldSaveFile held(Store());
    wallet.Save();
    EXPECT_TRUE(wallet.HasChanged());
  }
  wallet.Save();
  EXPECT_FALSE(wallet.HasChanged());
}

TEST(WalletCrashTest, ABalanceSurvivesAProcessKilledRightAfterTheChange) {
  RAVLIN_SKIP_IN_WEBASSEMBLY("child processes");
  Testing::TempDir data;
  // Called once in the child and once in the parent, so both worlds open the same folder with
  // separately built options.
  const auto options = [&data] {
    Engine::World::Options made;
    made.dataDirectory = data.Path();
    return made;
  };
  // The pipe must exist before fork so that both processes inherit it; it tells the parent when
  // the change is done.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ends[0]);
    Testing::TestWorld childWorld(options());
    Wallet wallet;
    wallet.Setup(childWorld.World().Store(), childWorld.World().Log());
    wallet.Add(7);
    const char done = 1;
    // Sent only after Add has returned, so the parent cannot kill the child before the balance was
    // due to be written. The endless pause keeps destructors from running and saving anything
    // late.
    if (write(ends[1], &done, 1) != 1) _exit(2);
    for (;;) pause();
  }
  // With the parent's copy of the write end closed, a child that dies early makes read return 0
  // instead of blocking for ever.
  close(ends[1]);
  char done = 0;
  ASSERT_EQ(read(ends[0], &done, 1), 1);
  close(ends[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone before the folder is opened again, and confirms that a
  // signal ended it.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  Testing::TestWorld reopened(options());
  Wallet wallet;
  wallet.Setup(reopened.World().Store(), reopened.World().Log());
  // The start amount 10 plus the child's 7.
  EXPECT_EQ(wallet.MainValue(), 17);
}

}  // namespace
