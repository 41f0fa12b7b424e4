#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/player/BotSkill.h"

namespace Engine {
class Log;
}

namespace Ravlin::Player {

/// The player bot's skill levels besides `BotSkill::Expert`, designer data: the models of people a balancing run
/// plays as. A skill with a value out of bounds is reported and left out, as is a second one of the same name.
class BotSkills final : public Engine::Asset {
public:
  static constexpr const char* AssetName = "BotSkills";
  /// Where the shipped skills are: an asset folder of their own, since the game's worlds read content/assets
  /// with the types of the layers below the game, which know no skill of the bot.
  static constexpr const char* Folder = "content/skills";

  /// The skills asset of the asset files in `folder`; every problem in them is an error line in `log`, and what
  /// cannot be read is left out (none at all: the expert alone).
  static BotSkills Read(Engine::Log& log, const std::filesystem::path& folder);

  std::vector<BotSkill> skills;

  void Fields(Engine::FieldVisitor& visitor) override;
  void CheckFields(const Expect& expected) override;

  /// The skill of that name (the expert for `BotSkill::Expert`); nullopt when there is none.
  std::optional<BotSkill> Find(std::string_view name) const;
  /// Every skill's name, the expert's first.
  std::vector<std::string> Names() const;
};

}  // namespace Ravlin::Player
