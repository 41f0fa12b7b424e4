/*
 * Builds digit and dollar models out of scaled boxes. Rectangles merges the lit cells of a glyph
 * into larger runs, AddGlyph turns each run into a box, and Figure makes the root with its
 * animator, pose and legs. BuildDigit and BuildDollar call Figure first, because it hands out the
 * figure transform that AddGlyph fills. Both steps append their renderers to the same skin list,
 * so the legs come before the glyph.
 */
#include "game/numbers/BlockModels.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"
#include "game/numbers/BlockModelPose.h"
#include "game/numbers/NumberBody.h"

namespace Ravlin::NumberSystem::BlockModels {

namespace {

using Engine::Vector3;

/// A 5 × 7 glyph, top row first, each row as the viewer behind the model reads it ('#' lit, '.' dark).
using Glyph = std::array<const char*, GlyphRows>;

// The digit is the index, so the order of the entries matters. Each entry needs seven strings of
// five characters, since Lit reads any cell without a bounds check.
constexpr std::array<Glyph, 10> DigitGlyphs = {{
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};
constexpr Glyph DollarGlyph = {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."};

constexpr float Cell = 0.1f;
constexpr float Depth = 0.15f;
/// The glyph's lowest row stands this high over the model's origin, where the legs meet it.
constexpr float Bottom = 0.06f;
constexpr float LegHalfSpacing = 0.11f;
// Has to agree with HipHeight in BlockModelPose.cpp, also 0.3: the defeat pose sinks the hips by
// that length, and with a different leg the feet would leave the ground line as the model
// flattens.
constexpr float LegLength = 0.3f;
constexpr float LegThickness = 0.1f;

bool Lit(const Glyph& glyph, int row, int column) { return glyph[static_cast<std::size_t>(row)][column] == '#'; }

// The size becomes the block's own local scale, so a block should stay without children: they
// would be stretched with it.
Engine::MeshRenderer& Block(Engine::World& world, const char* name, Engine::Transform& parent, Vector3 centre,
                            Vector3 size) {
  Engine::SceneObject& block = world.CreateObject(name, &parent);
  block.GetTransform().SetLocalPosition(centre);
  block.GetTransform().SetLocalScale(size);
  return block.AddComponent<Engine::MeshRenderer>();
}

/// The glyph's blocks under `figure`: each rectangle of `Rectangles` one box of flush cells.
void AddGlyph(Engine::World& world, const Glyph& glyph, float scale, Engine::Transform& figure,
              std::vector<Engine::Ref<Engine::MeshRenderer>>& skin) {
  // The scale acts on the cells alone. Bottom and Depth stay as they are, so a smaller glyph still
  // meets the same legs.
  const float cell = Cell * scale;
  for (const CellRectangle& rectangle : Rectangles(glyph)) {
    const float columns = static_cast<float>(rectangle.lastColumn - rectangle.firstColumn + 1);
    const float rows = static_cast<float>(rectangle.lastRow - rectangle.firstRow + 1);
    // Column 2 is the middle; row 0 is the top.
    const float x = (static_cast<float>(rectangle.firstColumn + rectangle.lastColumn) / 2.0f - 2.0f) * cell;
    // Rows under the middle of the rectangle; the half cell added below moves from a row's lower
    // edge to its centre. The stem of the one covers rows 2 to 5: 6 - 3.5 = 2.5 rows below, so y =
    // 0.06 + 3 × 0.1 = 0.36, and with a height of 0.4 it reaches from 0.16 to 0.56.
    const float rowsBelow =
        static_cast<float>(GlyphRows - 1) - static_cast<float>(rectangle.firstRow + rectangle.lastRow) / 2.0f;
    const float y = Bottom + (rowsBelow + 0.5f) * cell;
    skin.emplace_back(Block(world, "Block", figure, {x, y, 0.0f}, {columns * cell, rows * cell, Depth}));
  }
}

/// The model root with its animator and pose, a figure for the glyph and two legs; returns the root.
Engine::SceneObject& Figure(Engine::World& world, std::string name, Engine::Transform* parent,
                            std::vector<Engine::Ref<Engine::MeshRenderer>>& skin, Engine::Transform*& figure) {
  Engine::SceneObject& root = world.CreateObject(std::move(name), parent);
  auto& animator = root.AddComponent<Engine::Animator>();
  animator.states = AnimatorStates();
  // A happy hop only interrupts walking, never the victory or the defeat.
  animator.transitions = {{"Happy", BlockModelPose::LocomotionState, BlockModelPose::HappyState}};
  auto& pose = root.AddComponent<BlockModelPose>();
  pose.animator = animator;
  Engine::SceneObject& figureObject = world.CreateObject("Figure", &root.GetTransform());
  pose.figure = figureObject;
  figure = &figureObject.GetTransform();
  const Vector3 legSize{LegThickness, LegLength, LegThickness};
  for (const float side : {1.0f, -1.0f}) {
    Engine::SceneObject& leg = world.CreateObject(side > 0.0f ? "Left Leg" : "Right Leg", &root.GetTransform());
    leg.GetTransform().SetLocalPosition({side * LegHalfSpacing, 0.0f, 0.0f});
    // The leg object sits at the hip and its block hangs half a length lower, so the pose can
    // swing the leg about its top and shorten it towards the hip by turning and scaling the leg
    // object.
    skin.emplace_back(Block(world, "Block", leg.GetTransform(), {0.0f, -LegLength / 2.0f, 0.0f}, legSize));
    (side > 0.0f ? pose.leftLeg : pose.rightLeg) = leg;
  }
  return root;
}

}  // namespace

std::vector<CellRectangle> Rectangles(const std::array<const char*, GlyphRows>& glyph) {
  // Runs of lit cells in each row, and a run grown downwards while the row below has the same run.
  std::vector<CellRectangle> rectangles;
  // Marks cells already inside a block. Without it, rows 3 to 5 of the one's stem would each start
  // a block again inside the one that began at row 2.
  std::array<std::array<bool, GlyphColumns>, GlyphRows> taken{};
  for (int row = 0; row < GlyphRows; ++row) {
    for (int column = 0; column < GlyphColumns; ++column) {
      if (!Lit(glyph, row, column) || taken[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]) {
        continue;
      }
      // Blocks take whole runs, so when the first cell of a run is free the rest is too, and the
      // scan to the right needs no look at `taken`.
      int last = column;
      while (last + 1 < GlyphColumns && Lit(glyph, row, last + 1)) ++last;
      // The run below must have exactly the same ends; a wider one is not split. In the one, row 0
      // is lit at column 2 but row 1 at columns 1 and 2, so the first block stops at row 0.
      auto sameRun = [&](int below) {
        for (int c = column; c <= last; ++c) {
          if (!Lit(glyph, below, c)) return false;
        }
        return (column == 0 || !Lit(glyph, below, column - 1)) &&
               (last + 1 == GlyphColumns || !Lit(glyph, below, last + 1));
      };
      int lastRow = row;
      while (lastRow + 1 < GlyphRows && sameRun(lastRow + 1)) ++lastRow;
      for (int r = row; r <= lastRow; ++r) {
        for (int c = column; c <= last; ++c) taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
      }
      rectangles.push_back({row, lastRow, column, last});
      // The loop's own step then goes on to last + 1, which is dark or past the edge.
      column = last;
    }
  }
  return rectangles;
}

const std::array<const char*, GlyphRows>& DigitGlyph(int digit) {
  // The remainder keeps the index inside the table, so 12 gives the glyph of 2.
  return DigitGlyphs[static_cast<std::size_t>(digit) % DigitGlyphs.size()];
}

const std::vector<std::string>& AnimatorStates() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> states = {BlockModelPose::LocomotionState, BlockModelPose::HappyState,
                                                  BlockModelPose::VictoryState, BlockModelPose::DefeatState};
  return states;
}

NumberBody& BuildDigit(Engine::World& world, int digit, Engine::Transform* parent) {
  std::vector<Engine::Ref<Engine::MeshRenderer>> skin;
  Engine::Transform* figure = nullptr;
  Engine::SceneObject& root = Figure(world, "Digit " + std::to_string(digit), parent, skin, figure);
  AddGlyph(world, DigitGlyph(digit), 1.0f, *figure, skin);
  auto& body = root.AddComponent<NumberBody>();
  body.numberIndex = digit;
  body.animator = root.Get<Engine::Animator>();
  body.bodySkin = std::move(skin);
  return body;
}

Dollar BuildDollar(Engine::World& world, Engine::Transform* parent) {
  Dollar dollar;
  Engine::Transform* figure = nullptr;
  Engine::SceneObject& root = Figure(world, "Dollar", parent, dollar.skin, figure);
  // A little smaller than a digit, so the number reads first.
  AddGlyph(world, DollarGlyph, 0.8f, *figure, dollar.skin);
  // The animator belongs to the root object, so this pointer is good only while the model exists.
  dollar.animator = root.Get<Engine::Animator>();
  return dollar;
}

}  // namespace Ravlin::NumberSystem::BlockModels
