#include "game/level/StageTokens.h"

#include <algorithm>
#include <cstdint>

#include "game/level/FloorGeometry.h"
#include "game/level/LevelData.h"
#include "game/level/PickupArea.h"

namespace Ravlin::LevelSystem {

namespace {
/// Every set of different dealt values is tried up to this many of them (4096 sets); beyond, only the values
/// every deal hands out.
constexpr std::size_t MostValuesTriedInEveryDeal = 12;
}  // namespace

StageTokens StageTokens::Of(const LevelData& level, std::size_t stage) {
  const StageData& data = level.stages.at(stage);
  StageTokens tokens;
  for (const AreaTokenData& token : data.tokens) tokens.dealt.push_back(token.value);
  std::sort(tokens.dealt.begin(), tokens.dealt.end());
  tokens.playerShare = PickupSystem::PickupArea::DealtToPlayer(tokens.dealt.size());
  for (const FreeTokenData& token : level.tokens) {
    if (token.team == Core::TeamType::Player && FloorGeometry::Over(token.position, data.centre, data.size)) {
      tokens.loose.push_back(token.value);
    }
  }
  tokens.respawnDelay = data.respawnDelay;
  return tokens;
}

int StageTokens::WorstRound() const {
  int round = 0;
  for (const int value : WorstDeal()) round += std::max(value, 0);
  for (const int value : loose) round += std::max(value, 0);
  return round;
}

void StageTokens::ForEachDeal(const std::function<bool(std::span<const int> values)>& visit) const {
  // Which tokens of one value a team gets makes no difference: only how many of each value there are.
  std::vector<int> values;
  std::vector<std::size_t> counts;
  for (const int value : dealt) {
    if (values.empty() || values.back() != value) {
      values.push_back(value);
      counts.push_back(0);
    }
    ++counts.back();
  }
  std::vector<int> offered;
  if (values.size() > MostValuesTriedInEveryDeal) {
    // The rivals' two thirds cannot take every token of a value that has more tokens than they get.
    const std::size_t rivals = dealt.size() - playerShare;
    for (std::size_t v = 0; v < values.size(); ++v) {
      if (counts[v] > rivals) offered.push_back(values[v]);
    }
    offered.insert(offered.end(), loose.begin(), loose.end());
    visit(offered);
    return;
  }
  if (values.empty()) {
    visit(loose);
    return;
  }
  // A deal can leave the player exactly the values of a set when the set has no more values than the share and
  // tokens enough for it.
  for (std::uint32_t set = 1; set < (std::uint32_t{1} << values.size()); ++set) {
    std::size_t tokensInSet = 0;
    offered.assign(loose.begin(), loose.end());
    for (std::size_t v = 0; v < values.size(); ++v) {
      if ((set & (std::uint32_t{1} << v)) == 0) continue;
      tokensInSet += counts[v];
      offered.push_back(values[v]);
    }
    const std::size_t valuesInSet = offered.size() - loose.size();
    if (valuesInSet <= playerShare && tokensInSet >= playerShare && !visit(offered)) return;
  }
}

}  // namespace Ravlin::LevelSystem
