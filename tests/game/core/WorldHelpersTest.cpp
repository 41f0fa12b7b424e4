/*
 * Checks the pieces that act on characters through contact or time: trip volumes, one-way walls,
 * kill volumes and a weapon fed from a pool. Each test places its objects so that they already
 * overlap, or lie in the line of fire, then runs contacts with `Touch` or lets seconds pass and
 * reads numbers, states and layer flags. The one-way tests share a wall whose opening is a
 * collision flag between two whole layers, so its timing matters for all characters at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/ObjectPool.h"
#include "game/RivalBuilder.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/core/OneWayCollider.h"
#include "game/core/PoolManager.h"
#include "game/core/Shredder.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Velkor::GameLoopSystem::GameLoopState;

class WorldHelpersTest : public Testing::WorldRig {
protected:
  // The wall needs a layer of its own, because passing it is switched per pair of layers; anything
  // else on this layer would open along with it.
  static constexpr int WallLayer = 12;

  /// A wall across z = `z` with its one-way volume in front of it (towards -z), letting through along +z.
  Ravlin::Core::OneWayCollider& AddOneWayWall(float z) {
    Engine::SceneObject& wall = world.Create("Wall");
    wall.SetLayer(WallLayer);
    wall.GetTransform().SetPosition({0.0f, 1.0f, z});
    auto& solid = wall.AddComponent<Engine::BoxCollider>();
    solid.size = {10.0f, 2.0f, 0.2f};
    Engine::SceneObject& volume = world.Create("One Way");
    // Kept inactive until collider, size and wall reference are set, so that the component does
    // not start half wired.
    volume.SetActive(false);
    // For z = 5 the volume spans z = 3.2 to 4.8 and the wall begins at 4.9. A walker placed at z =
    // 4 therefore stands inside the volume, in front of the wall.
    volume.GetTransform().SetPosition({0.0f, 1.0f, z - 1.0f});
    auto& trigger = volume.AddComponent<Engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {10.0f, 2.0f, 1.6f};
    auto& oneWay = volume.AddComponent<Ravlin::Core::OneWayCollider>();
    oneWay.col = solid;
    volume.SetActive(true);
    return oneWay;
  }
  // The flag covers the two layers as a whole: while one character passes, the wall is open to the
  // others as well.
  bool WallOpen() { return world.World().Physics().GetIgnoreLayerCollision(CharacterLayer, WallLayer); }
  /// A character of `team` facing `facing`, entering at `position`.
  Ravlin::Core::Character& Walker(Vector3 position, Vector3 facing) {
    auto& number = AddNumber(TeamType::Team1, position);
    // Turned after building but before the caller runs `Touch`, as the direction counts when the
    // contact is handled.
    number.GetTransform().SetRotation(Engine::Quaternion::LookRotation(facing));
    return *number.character;
  }
};

TEST_F(WorldHelpersTest, TheSmallerNumberTripsAndTheLargerIsKnockedBack) {
  struct Case {
    std::string name;
    int a;
    int b;
    bool bCanFall;
    int aAfter;
    int bAfter;
    bool bFalls;
    bool aKnockedBack;
  };
  // The smaller number loses 1 and falls, so 3 becomes 2, while the larger keeps its number and is
  // knocked back. Where the fall is ruled out, the loss happens twice: 3 - 2 = 1.
  const Case cases[] = {
      {"5 meets 3", 5, 3, true, 5, 2, true, true},
      {"equal numbers", 4, 4, true, 4, 4, false, false},
      // Both trip volumes report the contact; one that cannot fall loses one for each.
      {"3 cannot fall", 5, 3, false, 5, 1, false, true},
  };
  float x = -24.0f;
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    // Pairs stand at x = -12, 0 and 12, out of reach of the pairs from earlier cases.
    x += 12.0f;
    Ravlin::BuiltCharacter a = AddCharacter({"A", TeamType::Player, false, {}, {x, 0.0f, 0.0f}, item.a});
    Ravlin::BuiltCharacter b = AddCharacter({"B", TeamType::Team1, false, {}, {x + 1.0f, 0.0f, 0.0f}, item.b});
    b.motor->canFall = item.bCanFall;
    // Long enough that the fall cannot end before it is checked.
    b.motor->fallFor = 100.0f;
    Ravlin::RivalBuilder::AddTrip(world.World(), a);
    Ravlin::RivalBuilder::AddTrip(world.World(), b);
    Touch();
    EXPECT_EQ(a.number->CurrentNumber(), item.aAfter);
    EXPECT_EQ(b.number->CurrentNumber(), item.bAfter);
    EXPECT_EQ(b.motor->IsFalling(), item.bFalls);
    EXPECT_FALSE(a.motor->IsFalling());
    // Compared with 1 and not with zero, because a decayed knock-back leaves a small remainder
    // behind.
    EXPECT_EQ(a.motor->KnockBackVelocity().Magnitude() > 1.0f, item.aKnockedBack);
  }
}

TEST_F(WorldHelpersTest, AOneWayWallLetsACharacterThroughOnItsFirstApproachOnly) {
  AddOneWayWall(5.0f);
  Ravlin::Core::Character& walker = Walker({0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f});
  Touch();
  EXPECT_TRUE(WallOpen());
  // The number tells how far the walker's direction agrees with the permitted one: 1 along it, -1
  // straight against it.
  EXPECT_TRUE(world.LogLines().Contains("comes facing it at 1.00 and passes"));
  world.Seconds(1.0);
  EXPECT_FALSE(WallOpen());

  // Out and in again, still facing the allowed way: blocked.
  walker.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
  // Contacts must run while the walker is outside, so that the next placement counts as entering
  // again and not as having stayed.
  Touch();
  walker.GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
  Touch();
  EXPECT_FALSE(WallOpen());

  // A first approach facing away is never let through.
  Walker({2.0f, 0.0f, 4.0f}, {0.0f, 0.0f, -1.0f});
  Touch();
  EXPECT_FALSE(WallOpen());
  EXPECT_TRUE(world.LogLines().Contains("comes facing it at -1.00 and is held back"));
}

TEST_F(WorldHelpersTest, ACharacterDestroyedInsideAOneWayVolumeLeavesNoTraceForTheNextOne) {
  AddOneWayWall(5.0f);
  Ravlin::Core::Character& first = Walker({0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f});
  Touch();
  ASSERT_TRUE(WallOpen());
  world.World().Destroy(first.Object());
  // The pass runs out on time although the character that opened the wall is gone.
  world.Seconds(1.0);
  ASSERT_FALSE(WallOpen());

  // A new character, likely built where the freed one lay in memory, is on its own first approach.
  Walker({0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f});
  Touch();
  EXPECT_TRUE(WallOpen());
}

TEST_F(WorldHelpersTest, OverlappingPassesKeepTheWallOpenUntilTheLastEndsAndADisabledWallClosesIt) {
  Ravlin::Core::OneWayCollider& wall = AddOneWayWall(5.0f);
  Walker({-2.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f});
  Touch();
  // The first pass starts at 0 s and the second at 0.5 s, each lasting about 1 s. At 1.1 s just
  // the second holds the wall open, and at 1.6 s both are over.
  world.Seconds(0.5);
  Walker({2.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f});
  Touch();
  world.Seconds(0.6);
  // The first pass has ended; the second still runs.
  EXPECT_TRUE(WallOpen());
  world.Seconds(0.5);
  EXPECT_FALSE(WallOpen());

  Walker({0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 1.0f});
  Touch();
  ASSERT_TRUE(WallOpen());
  // No frame runs before the check: switching the volume off closes the wall at once, even in the
  // middle of a pass.
  wall.Object().SetActive(false);
  EXPECT_FALSE(WallOpen());
}

TEST_F(WorldHelpersTest, AKillVolumeKillsARivalAndLosesTheMatch) {
  Engine::SceneObject& pit = world.Create("Kill Volume");
  pit.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  auto& volume = pit.AddComponent<Engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {4.0f, 4.0f, 4.0f};
  pit.AddComponent<Ravlin::Core::Shredder>();
  // The match has to be running before the rival touches the volume, so that there is a match to
  // lose.
  game->StartGame();
  Ravlin::Core::Character& rival = *AddRival({10.0f, 0.0f, 0.0f}).motor;
  Touch();
  EXPECT_FALSE(rival.health->IsAlive());
  // The match is lost although the victim is a rival and not the player.
  EXPECT_EQ(State(), GameLoopState::Lose);
}

TEST_F(WorldHelpersTest, AWeaponFiresEveryHalfSecondFromAPoolThatDoesNotGrow) {
  Engine::SceneObject& bullet = world.Create("Projectile");
  // This is the original the pool builds from, so it stays inactive and never flies itself.
  bullet.SetActive(false);
  bullet.AddComponent<Engine::PhysicsBody>().isKinematic = true;
  bullet.AddComponent<Engine::SphereCollider>().isTrigger = true;
  // With a shot every 0.5 s and a life of 1 s about two projectiles fly at once, which is where
  // the limit of 3 below comes from.
  bullet.AddComponent<Ravlin::WeaponSystem::Projectile>().lifetime = 1.0f;
  Engine::SceneObject& pools = world.Create("Pools");
  // Held back until the pool has its original and the manager its pool, as both are wired by hand.
  pools.SetActive(false);
  auto& pool = pools.AddComponent<Engine::ObjectPool>();
  pool.original = bullet;
  pools.AddComponent<Ravlin::Core::PoolManager>().projectilePool = pool;
  pools.SetActive(true);

  Engine::SceneObject& gun = world.Create("Weapon");
  gun.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  Engine::SceneObject& muzzle = world.Create("Spawn Point", &gun.GetTransform());
  muzzle.GetTransform().SetLocalRotation(Engine::Quaternion::LookRotation({1.0f, 0.0f, 0.0f}));
  gun.AddComponent<Ravlin::WeaponSystem::Weapon>().spawnPoint = muzzle;

  // The first shot comes after a full interval and not at the start: none at 0.45 s, one at 0.55
  // s, two at 1.05 s.
  world.Seconds(0.45);
  EXPECT_EQ(pool.CountActive(), 0u);
  world.Seconds(0.1);
  EXPECT_EQ(pool.CountActive(), 1u);
  world.Seconds(0.5);
  EXPECT_EQ(pool.CountActive(), 2u);
  // Each flies away along the spawn point's forward axis.
  world.Seconds(5.0);
  // Around ten more shots were fired in those 5 s, so a total of at most 3 means spent projectiles
  // are reused.
  EXPECT_LE(pool.CountActive() + pool.CountInactive(), 3u);

  // A character in the line of fire gains 1 for each hit.
  auto& target = AddNumber(TeamType::Team2, {3.0f, 0.0f, 0.0f}, 1);
  world.Seconds(1.05);
  // It started at 1 and two hits land within 1.05 s, which gives 3.
  EXPECT_EQ(target.CurrentNumber(), 3);
  EXPECT_LE(pool.CountActive() + pool.CountInactive(), 3u);
}

}  // namespace
