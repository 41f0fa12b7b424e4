#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreType.h"
#include "framework/ui/widgets/BaseDisplay.h"

namespace Engine {
class Image;
}

namespace Velkor::ScoreSystem {

/// Shows the current or the best value of one score and follows it as it changes.
class ScoreDisplay : public Shared::BaseDisplay {
public:
  /// Designer-set; `scoreData` is required.
  ScoreData* scoreData = nullptr;
  /// Optional: receives the score's icon.
  Engine::Ref<Engine::Image> scoreImage;
  ScoreType scoreType = ScoreType::CurrentScore;

  std::string GetRenameName() const override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

private:
  void OnBestScoreChanged(std::int32_t bestScore);
  void OnScoreModified(ScoreData::ScoreModifyData data);
  void Show(std::int32_t value);
};

}  // namespace Velkor::ScoreSystem
