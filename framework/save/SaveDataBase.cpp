#include "framework/save/SaveDataBase.h"

namespace Velkor::SaveSystem {

void SaveDataBase::Fields(Engine::FieldVisitor& visitor) {
  visitor("id", id);
  visitor("autoSave", autoSave);
}

}  // namespace Velkor::SaveSystem
