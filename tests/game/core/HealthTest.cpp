/*
 * Checks how a health turns hits into a new value, a result, events and messages. The fixture
 * builds each target while its object is inactive, wires its events and a message listener to one
 * shared journal, then activates it and empties the journal. A test therefore sees just what its
 * own calls cause, in the order in which it happens. The cases cover ordinary and killing hits,
 * healing, hits on the dead, forced death and unusual starting values.
 */
#include "game/core/Health.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/HealthMessages.h"
#include "tests/support/TestWorld.h"

namespace {

using Ravlin::Core::DamageData;
using Ravlin::Core::DamageResultData;
using Ravlin::Core::Health;

/// A component beside the health that writes every message it hears into a shared journal.
class MessageJournal final : public Engine::Component,
                             public Ravlin::Core::IDamageHealthEventHandler,
                             public Ravlin::Core::IDieHealthEventHandler {
public:
  // Has to be set before the object is activated: a health that starts at 0 sends its death
  // message during activation, and the handlers use this pointer unchecked.
  std::vector<std::string>* journal = nullptr;
  void OnDamageHealthEvent(const DamageResultData&) override { journal->push_back("damage message"); }
  void OnDieHealthEvent() override { journal->push_back("death message"); }
};

class HealthTest : public ::testing::Test {
protected:
  Health& MakeHealth(float initHealth, float maxHealth = 100.0f) {
    Engine::SceneObject& object = world.Create("Target");
    // Keeps the health from starting until its values and listeners are in place; otherwise it
    // would start from its default values.
    object.SetActive(false);
    auto& health = object.AddComponent<Health>();
    health.initHealth = initHealth;
    health.maxHealth = maxHealth;
    auto& listener = object.AddComponent<MessageJournal>();
    listener.journal = &journal;
    health.OnCurrentHealthChanged.Subscribe([this](float value) { journal.emplace_back("health " + Text(value)); });
    health.OnDie.Subscribe([this] { journal.emplace_back("OnDie"); });
    health.OnDamage.Subscribe([this](const DamageResultData&) { journal.emplace_back("OnDamage"); });
    object.SetActive(true);
    // Drops whatever activation wrote, so that journals compared later begin with the first hit.
    journal.clear();
    return health;
  }
  // Cuts off the fraction, which is enough for the whole numbers used here and keeps the journal
  // entries short: 70.0 becomes "70".
  static std::string Text(float value) { return std::to_string(static_cast<int>(value)); }

  Testing::TestWorld world;
  std::vector<std::string> journal;
};

TEST_F(HealthTest, DamageReportsWhatTheHitActuallyDid) {
  struct Case {
    float start;
    float damage;
    float health;
    float actual;
    bool dead;
  };
  // The actual amount is the health before the hit minus the health after it. A hit of 500 on 70
  // takes 70, and healing 80 by 50 stops at 100, which gives 80 - 100 = -20.
  const Case cases[] = {
      {100.0f, 30.0f, 70.0f, 30.0f, false},
      {70.0f, 500.0f, 0.0f, 70.0f, true},
      // A negative amount heals, capped at the maximum; the report says what changed.
      {80.0f, -50.0f, 100.0f, -20.0f, false},
      {100.0f, 0.0f, 100.0f, 0.0f, false},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE("start " + Text(item.start) + ", damage " + Text(item.damage));
    Health& health = MakeHealth(item.start);
    const DamageResultData result = health.Damage({item.damage, nullptr, {}});
    EXPECT_EQ(health.CurrentHealth(), item.health);
    EXPECT_EQ(result.ActualDamageAmount, item.actual);
    EXPECT_EQ(result.IsTargetDead, item.dead);
    // The result also keeps the amount asked for, so an overkill of 500 still reads 500 beside an
    // actual 70.
    EXPECT_EQ(result.DamageData.DamageAmount, item.damage);
    EXPECT_EQ(health.IsAlive(), !item.dead);
  }
}

TEST_F(HealthTest, AKillingHitRunsEventsAndMessagesInOrderAndDeadIsFinal) {
  Health& health = MakeHealth(70.0f);
  health.Damage({500.0f, nullptr, {}});
  // The new value is announced first, so a death handler already finds the health at 0. The
  // general damage reports come last, after both forms of the death notice.
  EXPECT_EQ(journal, (std::vector<std::string>{"health 0", "OnDie", "death message", "damage message", "OnDamage"}));

  journal.clear();
  const DamageResultData again = health.Damage({10.0f, nullptr, {}});
  EXPECT_EQ(again.ActualDamageAmount, 0.0f);
  EXPECT_TRUE(again.IsTargetDead);
  // A hit on the dead is still reported as damage, but neither the health change nor the death is
  // announced a second time.
  EXPECT_EQ(journal, (std::vector<std::string>{"damage message", "OnDamage"}));
  health.Damage({-50.0f, nullptr, {}});
  EXPECT_EQ(health.CurrentHealth(), 0.0f);
}

TEST_F(HealthTest, ForceDieIsTenThousandFromTheHealthsOwnObject) {
  Health& normal = MakeHealth(100.0f);
  normal.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  DamageResultData seen;
  normal.OnDamage.Subscribe([&seen](const DamageResultData& result) { seen = result; });
  normal.ForceDie();
  EXPECT_FALSE(normal.IsAlive());
  // Forced death is an ordinary hit of fixed size, not a switch: 20000 - 10000 leaves the tough
  // target below alive.
  EXPECT_EQ(seen.DamageData.DamageAmount, 10000.0f);
  EXPECT_EQ(seen.DamageData.Source.Get(), &normal.Object());
  EXPECT_EQ(seen.DamageData.DamagePoint, Engine::Vector3(1.0f, 2.0f, 3.0f));

  Health& tough = MakeHealth(20000.0f, 20000.0f);
  tough.ForceDie();
  EXPECT_TRUE(tough.IsAlive());
  EXPECT_EQ(tough.CurrentHealth(), 10000.0f);
}

TEST_F(HealthTest, StartValuesAndRatio) {
  Health& capped = MakeHealth(150.0f);
  EXPECT_EQ(capped.CurrentHealth(), 100.0f);
  EXPECT_EQ(capped.GetHealthRatio(), 1.0f);

  // A health that starts at 0 is dead on creation and says so then.
  Engine::SceneObject& object = world.Create("Stillborn");
  object.SetActive(false);
  auto& stillborn = object.AddComponent<Health>();
  stillborn.initHealth = 0.0f;
  object.AddComponent<MessageJournal>().journal = &journal;
  // Cleared before activation, unlike in MakeHealth, because the message sent during activation is
  // the one under test. That is why this object is built by hand.
  journal.clear();
  object.SetActive(true);
  EXPECT_FALSE(stillborn.IsAlive());
  EXPECT_EQ(journal, std::vector<std::string>{"death message"});

  Health& noMaximum = MakeHealth(10.0f, 0.0f);
  // A plain division by a maximum of 0 would give infinity or NaN, and neither compares equal to
  // 0.
  EXPECT_EQ(noMaximum.GetHealthRatio(), 0.0f);
}

}  // namespace
