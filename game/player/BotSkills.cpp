/*
 * Loads the list of bot skills, filters it and looks skills up by name. The expert is never taken
 * from the list: CheckFields refuses that name, while Find and Names supply it from the defaults,
 * so it exists even when the asset cannot be loaded.
 */
#include "game/player/BotSkills.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Registry.h"

namespace Ravlin::Player {

BotSkills BotSkills::Read(Engine::Log& log, const std::filesystem::path& folder) {
  Engine::Registry types;
  types.Assets().Add<BotSkills>("BotSkills");
  Engine::Assets assets(log, folder, types);
  // The result is copied out because the asset store is local and ends with this call.
  if (const auto* skills = assets.Load<BotSkills>(AssetName)) return *skills;
  return {};
}

void BotSkills::Fields(Engine::FieldVisitor& visitor) { visitor("skills", skills); }

void BotSkills::CheckFields(const Expect& expected) {
  std::vector<BotSkill> sound;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    const BotSkill& skill = skills[i];
    const std::string at = "skills[" + std::to_string(i) + "]";
    if (!skill.Check(at, expected)) continue;
    // Names are compared only with skills already accepted, so the first sound one keeps the name,
    // and a skill dropped for bad values does not reserve its own.
    const bool taken = skill.name == BotSkill::Expert ||
                       std::any_of(sound.begin(), sound.end(), [&](const BotSkill& s) { return s.name == skill.name; });
    if (taken) {
      expected(at + ".name", "a name no other skill has (\"expert\" is the bot itself)", "\"" + skill.name + "\"");
      continue;
    }
    sound.push_back(skill);
  }
  // Refused entries are dropped, so positions may shift; the reported paths use the positions
  // before that.
  skills = std::move(sound);
}

std::optional<BotSkill> BotSkills::Find(std::string_view name) const {
  if (name == BotSkill::Expert) return BotSkill{};
  const auto found = std::find_if(skills.begin(), skills.end(), [&](const BotSkill& s) { return s.name == name; });
  if (found == skills.end()) return std::nullopt;
  return *found;
}

std::vector<std::string> BotSkills::Names() const {
  std::vector<std::string> names{std::string(BotSkill::Expert)};
  for (const BotSkill& skill : skills) names.push_back(skill.name);
  return names;
}

}  // namespace Ravlin::Player
