#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace Velkor::AskSystem {

/// One answer of a question: its text, the colour of its button and what choosing it does.
class QuestionAnswer {
public:
  QuestionAnswer(std::string answer, Engine::Color color, std::function<void()> callback = {})
      : _answer(std::move(answer)), _color(color), _callback(std::move(callback)) {}

  const std::string& Answer() const { return _answer; }
  Engine::Color Color() const { return _color; }
  void Select() const {
    if (_callback) _callback();
  }

private:
  std::string _answer;
  Engine::Color _color;
  std::function<void()> _callback;
};

/// A question with its answers in the order their buttons stand. The answers are shared, not copied.
class Question {
public:
  Question(std::string text, std::shared_ptr<std::vector<QuestionAnswer>> answers)
      : _text(std::move(text)), _answers(std::move(answers)) {}
  Question(std::string text, std::vector<QuestionAnswer> answers)
      : Question(std::move(text), std::make_shared<std::vector<QuestionAnswer>>(std::move(answers))) {}

  const std::string& Text() const { return _text; }
  const std::vector<QuestionAnswer>& QuestionAnswers() const { return *_answers; }

private:
  std::string _text;
  std::shared_ptr<std::vector<QuestionAnswer>> _answers;
};

}  // namespace Velkor::AskSystem
