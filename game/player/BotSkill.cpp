/*
 * Validates a bot's skill record and answers two questions about it: which gate equations it can
 * read, and whether it differs from the expert. Check reports bad values through the caller's
 * callback and changes nothing, using the small text helpers to show what was found. Reads and
 * Human work from the fields as they stand, so they rely on values that Check would accept.
 */
#include "game/player/BotSkill.h"

#include <cctype>
#include <cstdio>

namespace Ravlin::Player {

namespace {

std::string Text(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
  return text;
}

std::string Text(Engine::Vector2 range) {
  char text[64];
  std::snprintf(text, sizeof(text), "[%g, %g]", static_cast<double>(range.x), static_cast<double>(range.y));
  return text;
}

std::string Quoted(const std::string& text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

bool Within(float value, float least, float most) { return value >= least && value <= most; }

// The upper end is tested against the lower one, so a reversed range fails: with bounds 0 to 5,
// [2, 1] is refused because 1 is below 2. A NaN at either end fails too, since its comparisons are
// false.
bool Within(Engine::Vector2 range, float least, float most) {
  return Within(range.x, least, most) && Within(range.y, range.x, most);
}

}  // namespace

void BotSkill::Fields(Engine::FieldVisitor& visitor) {
  visitor("name", name);
  visitor("reactionSeconds", reactionSeconds);
  visitor("aimWanderDegrees", aimWanderDegrees);
  visitor("aimCorrectSeconds", aimCorrectSeconds);
  visitor("stickPush", stickPush);
  visitor("sightMetres", sightMetres);
  visitor("plansWholeBridge", plansWholeBridge);
  visitor("gateOperators", gateOperators);
  visitor("largestGateNumber", largestGateNumber);
  visitor("wrongTurnChance", wrongTurnChance);
  visitor("wrongTurnSeconds", wrongTurnSeconds);
}

bool BotSkill::Check(const std::string& at,
                     const std::function<void(const std::string& field, std::string_view expected,
                                              const std::string& found)>& expected) const {
  bool sound = true;
  // A failed test is noted and the rest still run, so one pass reports every bad field.
  const auto expect = [&](bool holds, const char* field, std::string_view what, const std::string& found) {
    if (holds) return;
    sound = false;
    expected(std::string(at).append(".").append(field), what, found);
  };
  expect(!name.empty(), "name", "a name for --skill", Quoted(name));
  expect(Within(reactionSeconds, 0.0f, 5.0f), "reactionSeconds", "[least, most] seconds from 0 to 5",
         Text(reactionSeconds));
  expect(Within(aimWanderDegrees, 0.0f, 90.0f), "aimWanderDegrees", "degrees from 0 to 90", Text(aimWanderDegrees));
  expect(Within(aimCorrectSeconds, 0.0f, 10.0f), "aimCorrectSeconds", "seconds from 0 to 10", Text(aimCorrectSeconds));
  // Below a fifth of its way the stick hardly moves the character at all.
  expect(Within(stickPush, 0.2f, 1.0f), "stickPush", "[least, most] fractions of the stick's way from 0.2 to 1",
         Text(stickPush));
  expect(sightMetres > 0.0f && sightMetres <= 10000.0f, "sightMetres", "metres above 0 and at most 10000",
         Text(sightMetres));
  expect(gateOperators.find_first_not_of("+-*x/") == std::string::npos, "gateOperators", "operators among + - * x /",
         Quoted(gateOperators));
  expect(largestGateNumber >= 0, "largestGateNumber", "a number of 0 or more", std::to_string(largestGateNumber));
  expect(Within(wrongTurnChance, 0.0f, 1.0f), "wrongTurnChance", "a chance from 0 to 1", Text(wrongTurnChance));
  expect(Within(wrongTurnSeconds, 0.0f, 10.0f), "wrongTurnSeconds", "[least, most] seconds from 0 to 10",
         Text(wrongTurnSeconds));
  return sound;
}

// Looks at the operands and operators, never at the result. With "+" and a largest number of 9,
// "6+6" is read although it makes 12, while "20-7" is refused at the 0, when the number reaches
// 20.
bool BotSkill::Reads(std::string_view text) const {
  long long number = 0;
  bool inNumber = false;
  for (const char character : text) {
    // The cast is needed because isdigit is undefined for negative char values other than EOF.
    if (std::isdigit(static_cast<unsigned char>(character)) != 0) {
      number = (inNumber ? number * 10 : 0) + (character - '0');
      inNumber = true;
      // Testing after each digit also keeps the sum small: a number that goes on is at most the
      // int limit, so ten times it plus a digit fits in long long.
      if (number > largestGateNumber) return false;
      continue;
    }
    // Any non-digit ends the number, a space included, so "1 2" counts as 1 and 2, not 12.
    inNumber = false;
    if (character == ' ') continue;
    if (gateOperators.find(character) == std::string::npos) return false;
  }
  return true;
}

bool BotSkill::Human() const {
  // A default record is the expert, so its fields serve as the yardstick. For ranges, the end
  // furthest from the expert decides: a reaction of [0, 0.3] or a push of [0.8, 1] is enough. The
  // operators are compared as text, order included.
  const BotSkill expert;
  return reactionSeconds.y > 0.0f || aimWanderDegrees > 0.0f || stickPush.x < 1.0f ||
         sightMetres < expert.sightMetres || !plansWholeBridge || gateOperators != expert.gateOperators ||
         largestGateNumber != expert.largestGateNumber || wrongTurnChance > 0.0f;
}

}  // namespace Ravlin::Player
