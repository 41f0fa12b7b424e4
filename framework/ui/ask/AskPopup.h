#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/ask/Question.h"

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Velkor::AskSystem {

class AskPopupAnimation;

/// Shows a question with one button per answer, copied from a template into the template's row.
class AskPopup : public Engine::Component {
public:
  Engine::Ref<Engine::TextLabel> questionText;
  /// Designer-set: the template of an answer button, a child of the row; hidden on creation.
  Engine::Ref<Engine::Button> answerButtonPrefab;
  Engine::Ref<AskPopupAnimation> popupAnimation;

  /// Shows `question`, replacing the buttons of any earlier one. The first answer tapped runs its callback,
  /// then `onAnswer`, and sends the popup away; later taps are ignored.
  void Ask(const Question& question, const std::function<void(const QuestionAnswer&)>& onAnswer = {});

  /// The answer buttons of the current question, in answer order.
  const std::vector<Engine::Ref<Engine::Button>>& Buttons() const { return _buttons; }

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;

private:
  void AddButton(const QuestionAnswer& answer, const std::function<void(const QuestionAnswer&)>& onAnswer);
  void Answer(const QuestionAnswer& answer, const std::function<void(const QuestionAnswer&)>& onAnswer);

  std::vector<Engine::Ref<Engine::Button>> _buttons;
  /// Set by the first answer of the current question.
  bool _answered = false;
};

}  // namespace Velkor::AskSystem
