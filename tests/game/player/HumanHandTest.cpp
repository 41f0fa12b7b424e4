#include "game/player/HumanHand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vector3;
using Ravlin::Player::BotSkill;
using Ravlin::Player::HumanHand;

constexpr double Frame = 1.0 / 60.0;

TEST(HumanHandTest, ANewWayTakesHoldOnlyAfterTheReactionAndTheAimStaysWithinItsWander) {
  BotSkill skill;
  skill.reactionSeconds = {0.3f, 0.3f};
  skill.aimWanderDegrees = 10.0f;
  skill.aimCorrectSeconds = 0.5f;
  skill.stickPush = {0.7f, 0.9f};
  HumanHand hand(skill, 5);
  const Vector3 east{1.0f, 0.0f, 0.0f};
  const Vector3 west{-1.0f, 0.0f, 0.0f};
  const double cosWander = std::cos(10.0 * 3.14159265 / 180.0) - 1e-4;
  // Frame by frame, leaving out the frame on which the reaction ends (its time is drawn in single precision).
  for (int frame = 0; frame < 120; ++frame) {
    const double now = frame * Frame;
    const bool turned = now >= 1.0;
    const HumanHand::Push push = hand.Follow(turned ? west : east, now);
    const double sinceDecision = turned ? now - 1.0 : now;
    if (std::abs(sinceDecision - 0.3) < Frame) continue;
    if (!turned && sinceDecision < 0.3) {
      EXPECT_EQ(push.direction, Vector3::Zero()) << now;
    } else if (turned && sinceDecision < 0.3) {
      // Turning back: the thumb runs on east for the reaction's time, as past a token just taken.
      EXPECT_GT(Vector3::Dot(push.direction, east), 0.9f) << now;
    } else {
      EXPECT_GE(Vector3::Dot(push.direction, turned ? west : east), cosWander) << now;
      EXPECT_GE(push.strength, 0.7f);
      EXPECT_LE(push.strength, 0.9f);
    }
  }
}

TEST(HumanHandTest, AWrongTurnGoesWellAwayFromTheWayMeantAndEnds) {
  BotSkill skill;
  skill.wrongTurnChance = 1.0f;
  skill.wrongTurnSeconds = {0.5f, 0.5f};
  HumanHand hand(skill, 9);
  const Vector3 north{0.0f, 0.0f, 1.0f};
  EXPECT_LT(Vector3::Dot(hand.Follow(north, 0.0).direction, north), 0.35f);
  EXPECT_LT(Vector3::Dot(hand.Follow(north, 0.45).direction, north), 0.35f);
  EXPECT_GT(Vector3::Dot(hand.Follow(north, 0.55).direction, north), 0.999f);
}

}  // namespace
