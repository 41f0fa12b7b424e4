/*
 * Folds the events of a trace, line by line, into one MatchResult. Times count from the first
 * StartGame, and the first decision and the first rival arrival are kept, while refusals and
 * deaths add up over the whole trace. A trace with no win or loss stays Undecided.
 */
#include "app/balance/MatchResult.h"

#include <nlohmann/json.hpp>

namespace App::Balance {

namespace {

constexpr const char* PlayerTeam = "Player";

// A missing key or a value that is not a string reads as empty text, so the comparisons in
// FromTrace simply do not match.
std::string Text(const nlohmann::json& event, const char* key) {
  const auto found = event.find(key);
  return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

MatchResult MatchResult::Failed(const MatchJob& job, std::string failure) {
  MatchResult result;
  result.job = job;
  result.outcome = Outcome::Failed;
  result.failure = std::move(failure);
  return result;
}

MatchResult MatchResult::FromTrace(const MatchJob& job, std::istream& trace) {
  MatchResult result;
  result.job = job;
  std::optional<double> startedAt;
  std::string line;
  for (int number = 1; std::getline(trace, line); ++number) {
    // Blank lines are skipped but still counted, so the number in a failure is the line's place in
    // the file.
    if (line.empty()) continue;
    // With exceptions off, bad JSON gives a discarded value, which is no object and so fails the
    // check below.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || !event.contains("time") || !event["time"].is_number()) {
      return Failed(job, "trace line " + std::to_string(number) + " is not a timed JSON event");
    }
    const double time = event["time"].get<double>();
    const std::string kind = Text(event, "event");
    const bool player = Text(event, "team") == PlayerTeam;
    // StartGame at 2.5 and WinGame at 32.5 give 30 seconds; before a StartGame, times count from
    // 0.
    const double sinceStart = time - startedAt.value_or(0.0);
    if (kind == "action") {
      const std::string action = Text(event, "action");
      if (action == "StartGame" && !startedAt) startedAt = time;
      if ((action == "WinGame" || action == "LoseGame") && !result.decidedAfter) {
        result.outcome = action == "WinGame" ? Outcome::Won : Outcome::Lost;
        result.decidedAfter = sinceStart;
      }
    } else if (kind == "refused" && player) {
      ++result.bridgeRefusals;
    } else if (kind == "gate" && player && !event.value("opened", true)) {
      // A gate event without `opened` counts as opened and does not get here.
      ++result.gateRefusals;
    } else if (kind == "death" && player) {
      ++result.deaths;
    } else if (kind == "goal" && !player && !result.firstRivalArrival) {
      result.firstRivalArrival = sinceStart;
    }
  }
  return result;
}

}  // namespace App::Balance
