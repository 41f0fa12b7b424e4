// A race of the player and two rivals driven by seeded input hashes to one value: on every run, in the same
// process, and in the optimised and the sanitizer builds alike.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/CapsuleController.h"
#include "game/core/Health.h"
#include "game/numbers/CharacterNumber.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberBody.h"
#include "tests/game/LevelFixture.h"
#include "tests/support/StateHash.h"

namespace {

using Engine::Vector3;

class DeterminismTest : public Testing::LevelFixture {
protected:
  std::uint64_t Race() {
    std::vector<Ravlin::BuiltCharacter> racers = {AddPlayer(), AddRival({3.0f, 0.0f, 2.0f}, 1),
                                                  AddRival({-3.0f, 0.0f, 2.0f}, 0, Ravlin::Core::TeamType::Team2)};
    Engine::Random random(2026);
    std::vector<Vector3> rivalWalks(racers.size());
    // Positions to a tenth of a millimetre.
    Testing::StateHash hash(10000.0f);
    for (int frame = 0; frame < 600; ++frame) {
      if (frame % 30 == 0) HoldStick({random.Range(-0.6f, 0.6f), random.Range(-0.6f, 0.6f)});
      if (frame % 45 == 0) {
        for (auto& walk : rivalWalks) walk = {random.Range(-4.0f, 4.0f), 0.0f, random.Range(-4.0f, 4.0f)};
      }
      for (std::size_t i = 1; i < racers.size(); ++i) racers[i].motor->MoveController(rivalWalks[i] / 60.0f);
      if (frame % 50 == 25) {
        auto& racer = racers[static_cast<std::size_t>(random.Range(0, 3))];
        const int amount = random.Range(1, 15);
        if (random.Value() < 0.6f) {
          racer.number->AddNumber(amount);
        } else {
          racer.number->RemoveNumber(amount);
        }
      }
      if (frame % 120 == 90) {
        auto& racer = racers[static_cast<std::size_t>(random.Range(0, 3))];
        if (racer.motor->SetFall(true, false)) racer.motor->KnockBack(racer.motor->GetTransform().Forward() * -15.0f);
      }
      world.Frames(1);
      if (frame % 10 != 9) continue;
      for (const auto& racer : racers) {
        hash.Add(racer.object->GetTransform().Position());
        hash.Add(racer.object->GetTransform().Forward());
        hash.Add(std::int64_t{racer.number->CurrentNumber()});
        hash.Add(std::int64_t{racer.motor->IsGrounded() ? 1 : 0});
        hash.Add(std::int64_t{racer.motor->IsFalling() ? 1 : 0});
        hash.Add(std::int64_t{racer.motor->IsGameOn() ? 1 : 0});
        hash.Add(std::int64_t{racer.health->IsAlive() ? 1 : 0});
        for (const auto* slot : {racer.number->characterNumberBody1.Get(), racer.number->characterNumberBody2.Get()}) {
          hash.Add(std::int64_t{slot->GetNumberBody() != nullptr ? slot->GetNumberBody()->NumberIndex() : -1});
        }
      }
      hash.Add(static_cast<std::int64_t>(State()));
    }
    return hash.Value();
  }
};

// The value of this race on each processor: the 64-bit Arm build may fuse multiplications and additions, which
// changes the last bits of the physics. Elsewhere each race is only compared with the first of the process.
#if defined(__x86_64__)
constexpr std::uint64_t RaceHash = 8455822247072399227u;
#elif defined(__aarch64__)
constexpr std::uint64_t RaceHash = 18414490731284419992u;
#endif

void ExpectTheSameRace(std::uint64_t hash) {
  static const std::uint64_t first = hash;
  EXPECT_EQ(hash, first);
#if defined(__x86_64__) || defined(__aarch64__)
  EXPECT_EQ(hash, RaceHash);
#endif
}

TEST_F(DeterminismTest, ASeededRaceAlwaysHashesTheSame) { ExpectTheSameRace(Race()); }

TEST_F(DeterminismTest, ASeededRaceHashesTheSameAgainInTheSameProcess) { ExpectTheSameRace(Race()); }

}  // namespace
