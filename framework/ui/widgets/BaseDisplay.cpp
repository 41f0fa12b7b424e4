#include "framework/ui/widgets/BaseDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace Velkor::Shared {

void BaseDisplay::Fields(Engine::FieldVisitor& visitor) {
  Widget::Fields(visitor);
  visitor("prefix", prefix);
  visitor("suffix", suffix);
  visitor("text", text);
}

void BaseDisplay::OnCreate() { FindLabel(); }

void BaseDisplay::FindLabel() {
  if (!text) text = Get<Engine::TextLabel>();
}

void BaseDisplay::UpdateText(const std::string& txt) {
  // A display written to before its creation step (its object still hidden) finds its label here.
  FindLabel();
  if (text) text->text = prefix + txt + suffix;
}

}  // namespace Velkor::Shared
