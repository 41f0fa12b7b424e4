/*
 * Turns a question into a row of cloned buttons and the first tap into its answer. Ask clears the
 * old row and the answered flag, AddButton wires each clone to Answer, and Answer runs the
 * callbacks before it sends the popup away.
 */
#include "framework/ui/ask/AskPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/ui/ask/AskPopupAnimation.h"

namespace Velkor::AskSystem {

void AskPopup::Fields(Engine::FieldVisitor& visitor) {
  visitor("questionText", questionText);
  visitor("answerButtonPrefab", answerButtonPrefab);
  visitor("popupAnimation", popupAnimation);
}

void AskPopup::OnCreate() {
  if (answerButtonPrefab) answerButtonPrefab->Object().SetActive(false);
}

void AskPopup::Ask(const Question& question, const std::function<void(const QuestionAnswer&)>& onAnswer) {
  Object().SetActive(true);
  _answered = false;
  if (popupAnimation) popupAnimation->AnimateIn();
  for (const Engine::Ref<Engine::Button>& button : _buttons) {
    if (button) World().Destroy(button->Object());
  }
  _buttons.clear();
  if (questionText) questionText->text = question.Text();
  if (!answerButtonPrefab) {
    World().Log().Error("AskPopup on " + Object().Name() +
                        ": answerButtonPrefab is not assigned; expected an answer button template. The question \"" +
                        question.Text() + "\" shows no answers.");
    return;
  }
  for (const QuestionAnswer& answer : question.QuestionAnswers()) AddButton(answer, onAnswer);
}

void AskPopup::AddButton(const QuestionAnswer& answer, const std::function<void(const QuestionAnswer&)>& onAnswer) {
  Engine::SceneObject& templateObject = answerButtonPrefab->Object();
  Engine::SceneObject& copy = World().Clone(templateObject, templateObject.GetTransform().Parent());
  // Appending each clone keeps the row in answer order, behind the hidden template.
  copy.GetTransform().MoveToLastChild();
  // The template is inactive, so its copy has to be switched on.
  copy.SetActive(true);
  auto* button = copy.Get<Engine::Button>();
  if (button->image) button->image->color = answer.Color();
  if (auto* label = copy.GetInChildren<Engine::TextLabel>(true)) label->text = answer.Answer();
  // Captures copies, because the references passed to Ask may be gone by the time of the tap.
  button->onClick.Subscribe([this, answer, onAnswer] { Answer(answer, onAnswer); });
  _buttons.emplace_back(button);
}

void AskPopup::Answer(const QuestionAnswer& answer, const std::function<void(const QuestionAnswer&)>& onAnswer) {
  // A second tap during the exit would run the answer again (pay twice, reset twice).
  if (_answered) return;
  // Set before the callbacks, so one that leads back here cannot run the answer twice.
  _answered = true;
  // Runs before onAnswer, so AskManager still counts the question as pending and drops an unforced
  // question asked from this callback.
  answer.Select();
  if (onAnswer) onAnswer(answer);
  if (popupAnimation) {
    popupAnimation->AnimateOut([this] { Object().SetActive(false); });
  } else {
    Object().SetActive(false);
  }
}

}  // namespace Velkor::AskSystem
