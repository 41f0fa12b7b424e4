/*
 * Feeds short hand-written traces, one JSON event per line, to the trace reader and checks the
 * summary it returns. The first test mixes the player's events with the rivals' to show which ones
 * count; the second sets a match that ends without a decision against a trace that cannot be read.
 */
#include "app/balance/MatchResult.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using App::Balance::MatchJob;
using App::Balance::MatchResult;
using Outcome = MatchResult::Outcome;

// Every trace is read as the same job, level 4 with seed 7, so a test can check that the job comes
// back with the result.
MatchResult Read(const std::string& trace) {
  std::istringstream input(trace);
  return MatchResult::FromTrace(MatchJob{4, "casual", 7}, input);
}

TEST(MatchResult, CountsThePlayersTroublesAndTimesFromTheStart) {
  const MatchResult result =
      Read(R"({"frame":1,"time":0.0,"event":"stage","character":"Player","team":"Player","stage":0}
{"frame":50,"time":1.0,"event":"action","action":"StartGame"}
{"frame":90,"time":2.5,"event":"refused","character":"Player","team":"Player","stage":0,"bridge":0,"step":3,"cost":2,"number":1}
{"frame":91,"time":2.6,"event":"refused","character":"Player","team":"Player","stage":0,"bridge":0,"step":3,"cost":2,"number":1}
{"frame":92,"time":2.7,"event":"refused","character":"Rival 1","team":"Team1","stage":0,"bridge":1,"step":1,"cost":2,"number":1}
{"frame":99,"time":3.0,"event":"gate","gate":0,"result":5,"character":"Player","team":"Player","number":4,"opened":false}
{"frame":99,"time":3.1,"event":"gate","gate":0,"result":5,"character":"Player","team":"Player","number":5,"opened":true}
{"frame":99,"time":3.2,"event":"gate","gate":0,"result":5,"character":"Rival 2","team":"Team2","number":3,"opened":false}
{"frame":300,"time":12.0,"event":"goal","character":"Rival 2","team":"Team2"}
{"frame":300,"time":12.0,"event":"action","action":"LoseGame"}
{"frame":310,"time":12.5,"event":"goal","character":"Rival 1","team":"Team1"}
{"frame":320,"time":13.0,"event":"death","character":"Player","team":"Player"}
{"frame":320,"time":13.0,"event":"action","action":"WinGame"}
)");
  // The first decision stands: LoseGame at 12.0 is not overturned by WinGame at 13.0.
  EXPECT_EQ(result.outcome, Outcome::Lost);
  // Times run from StartGame at 1.0, not from the trace's first event, so 12.0 gives 11.0. The
  // fallback of -1 makes a missing value fail the check.
  EXPECT_NEAR(result.decidedAfter.value_or(-1.0), 11.0, 1e-9);
  EXPECT_NEAR(result.firstRivalArrival.value_or(-1.0), 11.0, 1e-9);
  // Only the player's refusals at 2.5 and 2.6 count, though both are for the same step; the
  // rival's at 2.7 does not.
  EXPECT_EQ(result.bridgeRefusals, 2);
  // The player's gate event at 3.1 opened the gate and the one at 3.2 is a rival's, which leaves
  // the one at 3.0.
  EXPECT_EQ(result.gateRefusals, 1);
  EXPECT_EQ(result.deaths, 1);
}

TEST(MatchResult, TellsAnUndecidedMatchFromABrokenTrace) {
  const MatchResult undecided = Read(R"({"frame":50,"time":1.0,"event":"action","action":"StartGame"}
{"frame":10850,"time":181.0,"event":"goal","character":"Player","team":"Player"}
)");
  // The player's goal alone decides nothing without a WinGame or LoseGame action, and it is no
  // rival arrival either.
  EXPECT_EQ(undecided.outcome, Outcome::Undecided);
  EXPECT_FALSE(undecided.decidedAfter);
  EXPECT_FALSE(undecided.firstRivalArrival);

  const MatchResult broken = Read("{\"frame\":1,\"time\":0.0,\"event\":\"action\",\"action\":\"StartGame\"}\n{\"fra");
  // The second line breaks off in the middle of an event, which fails the whole result even though
  // the first line is good.
  EXPECT_EQ(broken.outcome, Outcome::Failed);
  EXPECT_EQ(broken.failure, "trace line 2 is not a timed JSON event");
  EXPECT_EQ(broken.job.seed, 7u);
}

}  // namespace
