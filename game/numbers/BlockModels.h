#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class MeshRenderer;
class SceneObject;
class Transform;
class World;
}  // namespace Engine

namespace Ravlin::NumberSystem {

class NumberBody;

/// The game's block models: a digit drawn as a 5 × 7 glyph of blocks, and a dollar sign, each on two legs,
/// with an animator (states "locomotion", "happy", "victory", "defeat"; trigger "Happy") whose pose moves the
/// blocks. The figures stand on the model's origin and read from behind, as the camera behind a racing
/// character sees them (a character that turns round at the goal is mirrored).
namespace BlockModels {

constexpr int GlyphRows = 7;
constexpr int GlyphColumns = 5;

/// The glyph of `digit` (0 to 9): its rows from the top, each read left to right by a viewer behind the model,
/// '#' for a lit cell.
const std::array<const char*, GlyphRows>& DigitGlyph(int digit);

/// Cells `firstRow` to `lastRow` and `firstColumn` to `lastColumn`, all lit, drawn as one block.
struct CellRectangle {
  int firstRow = 0;
  int lastRow = 0;
  int firstColumn = 0;
  int lastColumn = 0;
};
/// The lit cells of a glyph as a few blocks instead of one each (the same picture: flush blocks of one
/// material show no seams), each lit cell in exactly one.
std::vector<CellRectangle> Rectangles(const std::array<const char*, GlyphRows>& glyph);

/// The states every block model's animator has, the first being where it starts.
const std::vector<std::string>& AnimatorStates();

/// A digit template of `digit` (0 to 9) under `parent`, its blocks as its skin.
NumberBody& BuildDigit(Engine::World& world, int digit, Engine::Transform* parent);

struct Dollar {
  Engine::Animator* animator = nullptr;
  std::vector<Engine::Ref<Engine::MeshRenderer>> skin;
};
/// A dollar sign model under `parent`.
Dollar BuildDollar(Engine::World& world, Engine::Transform* parent);

}  // namespace BlockModels

}  // namespace Ravlin::NumberSystem
