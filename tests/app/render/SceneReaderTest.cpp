/*
 * Builds small scenes from components, has the scene reader turn them into a world draw list and a
 * UI draw list, and checks the lists without drawing anything. A test sets up its objects, runs
 * frames where a component needs time to act, calls Read and looks at batches, camera, labels, sky
 * or UI items. The order of the UI items matters as much as their content, because later items lie
 * over earlier ones. Several tests change the scene and read again into the same lists.
 */
#include "app/render/SceneReader.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/ui/UiBuilder.h"
#include "framework/ui/menus/MenuManager.h"
#include "tests/support/TestWorld.h"

namespace {

class SceneReaderTest : public testing::Test {
protected:
  Testing::TestWorld test;
  App::DrawList draw;
  App::UiDrawList ui;

  // The window is half the 1080 x 1920 layout in both directions, so layout lengths come out
  // halved in pixels throughout these tests.
  SceneReaderTest() { test.World().Screen().SetWindowSize(540.0f, 960.0f); }

  // Each read replaces what the lists held before. The item counts after a second Read depend on
  // that.
  void Read() { App::SceneReader::Read(test.World(), draw, ui); }

  /// A screen rectangle of `size` layout units at the root's centre.
  Engine::ScreenRect& Rect(const std::string& name, Engine::Vector2 size, Engine::Transform* parent = nullptr) {
    auto& rect = test.Create(name, parent).AddComponent<Engine::ScreenRect>();
    rect.size = size;
    return rect;
  }
};

TEST_F(SceneReaderTest, BatchesEnabledRenderersOfActiveObjectsWithTheirMaterialsColour) {
  Engine::Material red;
  red.SetColor(Engine::Material::BaseColor, {1.0f, 0.0f, 0.0f});
  Engine::Material glass;
  glass.SetColor(Engine::Material::BaseColor, {1.0f, 1.0f, 1.0f, 0.5f});
  // No mesh is set here, and the three are later found in the box batch, which makes the box a
  // renderer's default shape.
  for (int i = 0; i < 3; ++i) test.Create("Box").AddComponent<Engine::MeshRenderer>().SetSharedMaterial(&red);
  auto& sphere = test.Create("Sphere").AddComponent<Engine::MeshRenderer>();
  sphere.mesh = Engine::MeshShape::Sphere;
  sphere.SetSharedMaterial(&glass);
  // Two ways to hide a renderer: this object is inactive as a whole, while the next one has only
  // its component switched off.
  test.Create("Hidden").AddComponent<Engine::MeshRenderer>().Object().SetActive(false);
  test.Create("Off").AddComponent<Engine::MeshRenderer>().SetEnabled(false);
  auto& scaled = test.Create("Scaled");
  scaled.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  scaled.GetTransform().SetLocalScale({2.0f, 3.0f, 4.0f});
  scaled.AddComponent<Engine::MeshRenderer>().mesh = Engine::MeshShape::Cylinder;
  Read();

  std::size_t used = 0;
  // Batches exist for shapes nobody uses too, so only the filled ones count: opaque boxes, the
  // transparent sphere and the opaque cylinder.
  for (const App::DrawBatch& batch : draw.Batches()) used += batch.instances.empty() ? 0 : 1;
  EXPECT_EQ(used, 3u);
  const auto& boxes = draw.Batches()[static_cast<std::size_t>(Engine::MeshShape::Box)];
  ASSERT_EQ(boxes.instances.size(), 3u);
  EXPECT_EQ(boxes.instances[0].color, (std::array<float, 4>{1.0f, 0.0f, 0.0f, 1.0f}));
  // The transparent batches follow the opaque ones in the same order of shapes, hence the offset
  // by MeshShapeCount. The material's alpha of 0.5 put the sphere there.
  const auto& glassBatch = draw.Batches()[App::MeshShapeCount + static_cast<std::size_t>(Engine::MeshShape::Sphere)];
  EXPECT_TRUE(glassBatch.transparent);
  EXPECT_EQ(glassBatch.instances.size(), 1u);
  const auto& cylinder = draw.Batches()[static_cast<std::size_t>(Engine::MeshShape::Cylinder)].instances.at(0);
  // The matrix runs column by column: the scale 2, 3, 4 is on the diagonal and the position 1, 2,
  // 3 in the last four elements.
  EXPECT_EQ(cylinder.model, (std::array<float, 16>{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1}));
  EXPECT_EQ(cylinder.color, (std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f})) << "no material draws white";
}

TEST_F(SceneReaderTest, TakesTheMainCameraWithItsShake) {
  // This camera is created first but not marked as main, so taking simply the first one found
  // would fail the test.
  auto& other = test.Create("Other").AddComponent<Engine::Camera>();
  other.GetTransform().SetPosition({9.0f, 9.0f, 9.0f});
  auto& main = test.Create("Main").AddComponent<Engine::Camera>();
  main.isMain = true;
  main.fieldOfView = 40.0f;
  main.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  Read();
  EXPECT_EQ(draw.Camera().position, (Engine::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(draw.Camera().verticalFieldOfView, 40.0f);
  main.Shake(0.5f, 1.0f);
  // A few frames give the shake time to move the view. The offset is not predicted, so the test
  // asks only for a different position.
  test.Frames(3);
  Read();
  EXPECT_NE(draw.Camera().position, (Engine::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(SceneReaderTest, LaysOutTheScreenInPixelsWithGroupOpacityAndPlainText) {
  // 540 x 960 pixels show the 1080 x 1920 layout at half size.
  auto& panel = Rect("Panel", {400.0f, 200.0f});
  panel.anchoredPosition = {100.0f, 0.0f};
  panel.Object().AddComponent<Engine::ScreenGroup>().alpha = 0.5f;
  auto& image = panel.Object().AddComponent<Engine::Image>();
  image.color = {0.0f, 1.0f, 0.0f, 0.8f};
  image.shape = Engine::ImageShape::Circle;
  auto& caption = Rect("Caption", {400.0f, 100.0f}, &panel.GetTransform());
  auto& label = caption.Object().AddComponent<Engine::TextLabel>();
  label.text = "Score <color=green>12</color>";
  label.fontSize = 40.0f;
  label.alignment = Engine::TextAlignment::UpperLeft;
  // An image with alpha 0 would change no pixel, so the reader leaves it out and two items remain.
  Rect("Invisible", {50.0f, 50.0f}).Object().AddComponent<Engine::Image>().color = Engine::Color::Clear();
  Read();

  ASSERT_EQ(ui.Items().size(), 2u) << "the clear image is not drawn";
  const App::UiItem& drawn = ui.Items()[0];
  EXPECT_EQ(drawn.kind, App::UiItem::Kind::Rect);
  // The window's centre at 270, less half of the 200 pixel width, plus the panel's shift of 100
  // layout units, which is 50 pixels.
  EXPECT_FLOAT_EQ(drawn.rect.x, 270.0f - 100.0f + 50.0f);
  EXPECT_FLOAT_EQ(drawn.rect.y, 480.0f - 50.0f);
  EXPECT_FLOAT_EQ(drawn.rect.width, 200.0f);
  EXPECT_FLOAT_EQ(drawn.rect.height, 100.0f);
  // The image's own 0.8 times the group's 0.5. The caption below the panel takes the same group
  // factor, 1 * 0.5.
  EXPECT_FLOAT_EQ(drawn.color.a, 0.4f);
  // Half the shorter side of the 200 x 100 rectangle.
  EXPECT_FLOAT_EQ(drawn.cornerRadius, 50.0f) << "a circle";
  const App::UiItem& text = ui.Items()[1];
  // The colour tags are removed and only the text between them stays.
  EXPECT_EQ(text.text, "Score 12");
  EXPECT_FLOAT_EQ(text.fontPixels, 20.0f);
  EXPECT_FLOAT_EQ(text.color.a, 0.5f);
  EXPECT_EQ(text.alignment, Engine::TextAlignment::UpperLeft);
}

TEST_F(SceneReaderTest, ShowsAJoysticksVisualsOnlyWhilePressedAndPutsWorldLabelsInTheWorld) {
  auto& area = Rect("Area", {1080.0f, 1000.0f});
  // The area's image is fully clear and never becomes an item, so what is counted below is the
  // joystick's base alone.
  area.Object().AddComponent<Engine::Image>().color = Engine::Color::Clear();
  auto& stick = area.Object().AddComponent<Engine::OnScreenJoystick>();
  auto& base = Rect("Base", {200.0f, 200.0f}, &area.GetTransform());
  base.Object().AddComponent<Engine::Image>();
  stick.background = &base;
  auto& sign = test.Create("Sign");
  sign.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
  auto& worldLabel = sign.AddComponent<Engine::TextLabel>();
  worldLabel.worldSpace = true;
  worldLabel.text = "Goal";
  worldLabel.fontSize = 50.0f;
  // One frame lets the joystick hide its base before the first read.
  test.Frames(1);
  Read();
  EXPECT_TRUE(ui.Items().empty());
  ASSERT_EQ(draw.Labels().size(), 1u);
  EXPECT_EQ(draw.Labels()[0].text, "Goal");
  // A world label's height is its font size divided by 100: 50 becomes 0.5 units.
  EXPECT_FLOAT_EQ(draw.Labels()[0].height, 0.5f);
  EXPECT_EQ(draw.Labels()[0].position, (Engine::Vector3{0.0f, 3.0f, 0.0f}));

  // A held direction key is enough to press the joystick, without any pointer. Its base then
  // becomes visible and gives the one item.
  test.World().Input().SetKey(Engine::Key::Right, true);
  test.Frames(2);
  ASSERT_TRUE(stick.IsPressed());
  Read();
  EXPECT_EQ(ui.Items().size(), 1u);
}

TEST_F(SceneReaderTest, AWidgetsScaleShrinksItsRectanglesAndItsTextAndItsGroupsOpacityFadesThem) {
  auto& panel = Rect("Panel", {400.0f, 200.0f});
  panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  panel.Object().AddComponent<Engine::ScreenGroup>().alpha = 0.25f;
  panel.Object().AddComponent<Engine::Image>();
  auto& caption = Rect("Caption", {400.0f, 100.0f}, &panel.GetTransform());
  auto& label = caption.Object().AddComponent<Engine::TextLabel>();
  label.text = "Paused";
  label.fontSize = 40.0f;
  Read();

  ASSERT_EQ(ui.Items().size(), 2u);
  // Half the screen's half size, about the centre.
  EXPECT_FLOAT_EQ(ui.Items()[0].rect.width, 100.0f);
  EXPECT_FLOAT_EQ(ui.Items()[0].rect.x, 270.0f - 50.0f);
  EXPECT_FLOAT_EQ(ui.Items()[0].color.a, 0.25f);
  EXPECT_FLOAT_EQ(ui.Items()[1].fontPixels, 20.0f) << "the glyphs at rest";
  // The scale travels apart from the font size: 40 units stay 20 pixels, and textScale 0.5 brings
  // the drawn glyphs to 10. The caption has no scale of its own and takes the panel's.
  EXPECT_FLOAT_EQ(ui.Items()[1].textScale, 0.5f);
  EXPECT_FLOAT_EQ(ui.Items()[1].rect.width, 100.0f);
  EXPECT_FLOAT_EQ(ui.Items()[1].color.a, 0.25f);
  // At scale 0 the panel's image is still listed, with no size, while the text is dropped; so one
  // item remains.
  panel.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
  Read();
  EXPECT_EQ(ui.Items().size(), 1u) << "text at scale 0 is not drawn";
}

TEST_F(SceneReaderTest, MenusAreDrawnInTheOrderTheyWereLastOpened) {
  Velkor::UI::UiBuilder builder(test.World());
  Velkor::UI::MenuDescription inGame{"InGame", Velkor::UI::MenuLook::Plain};
  inGame.background = {0.0f, 0.0f, 1.0f, 1.0f};
  Velkor::UI::MenuDescription win{"Win", Velkor::UI::MenuLook::Plain};
  win.background = {0.0f, 1.0f, 0.0f, 1.0f};
  // Win is added before InGame, the reverse of the order in which they are first opened, so
  // drawing by creation order would fail the first comparison.
  builder.AddMenu(win);
  builder.AddMenu(inGame);
  builder.Finish();
  // The green channel tells the menus apart: 1 is Win and 0 is InGame.
  auto drawnGreens = [&] {
    std::vector<float> greens;
    for (const App::UiItem& item : ui.Items()) greens.push_back(item.color.g);
    return greens;
  };
  Read();
  EXPECT_TRUE(ui.Items().empty()) << "every menu starts hidden";

  builder.Menus().OpenMenu("InGame");
  builder.Menus().OpenMenu("Win");
  Read();
  EXPECT_EQ(drawnGreens(), (std::vector<float>{0.0f, 1.0f})) << "Win over InGame";
  // InGame is still open here. Opening it again moves it to the end of the order, over Win, and
  // closes neither.
  builder.Menus().OpenMenu("InGame");
  Read();
  EXPECT_EQ(drawnGreens(), (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(SceneReaderTest, WhatIsKeptAcrossLoadsIsDrawnOverEveryScene) {
  Engine::SceneObject& cover = test.Create("Cover");
  cover.AddComponent<Engine::ScreenRect>();
  cover.AddComponent<Engine::Image>().color = {1.0f, 0.0f, 0.0f, 1.0f};
  // The cover was created before the menu and would lie under it by creation order. Being kept is
  // what moves it to the end.
  test.World().KeepAcrossLoads(cover);
  Engine::SceneObject& menu = test.Create("Menu");
  menu.AddComponent<Engine::ScreenRect>();
  menu.AddComponent<Engine::Image>().color = {0.0f, 0.0f, 1.0f, 1.0f};
  Read();
  ASSERT_EQ(ui.Items().size(), 2u);
  EXPECT_EQ(ui.Items()[0].color.b, 1.0f) << "the scene's menu first";
  EXPECT_EQ(ui.Items()[1].color.r, 1.0f) << "the kept cover over it";
}

TEST_F(SceneReaderTest, AMaskClipsEverythingBelowItToItsRectangleAndNestedMasksToTheirOverlap) {
  Engine::ScreenRect& window = Rect("Window", {400.0f, 400.0f});
  window.Object().AddComponent<Engine::ScreenMask>();
  Engine::ScreenRect& inner = Rect("Inner", {200.0f, 800.0f}, &window.GetTransform());
  inner.Object().AddComponent<Engine::ScreenMask>();
  Rect("Page", {1000.0f, 1000.0f}, &inner.GetTransform()).Object().AddComponent<Engine::Image>();
  // This rectangle is not a child of either mask, so the clip has to end with the masked branch.
  Rect("After", {100.0f, 100.0f}).Object().AddComponent<Engine::Image>();
  Read();
  ASSERT_EQ(ui.Items().size(), 2u);
  // Half size on a 540 x 960 window: the inner mask is 100 pixels wide, and the outer one 200 pixels tall.
  const App::PixelRect clip = ui.Items()[0].clip.value();
  // In pixels the outer mask spans 170 to 370 across and 380 to 580 down, the inner one 220 to 320
  // and 280 to 680. Their overlap starts at (220, 380) and is 100 x 200.
  EXPECT_FLOAT_EQ(clip.x, 220.0f);
  EXPECT_FLOAT_EQ(clip.y, 380.0f);
  EXPECT_FLOAT_EQ(clip.width, 100.0f);
  EXPECT_FLOAT_EQ(clip.height, 200.0f);
  EXPECT_FALSE(ui.Items()[1].clip.has_value()) << "nothing after the mask is clipped";
}

TEST_F(SceneReaderTest, TakesTheSkyOfTheActiveScene) {
  Read();
  EXPECT_FALSE(draw.Sky().has_value()) << "no sky material: the camera's background";
  Engine::Material dusk;
  dusk.SetColor(Engine::Material::SkyTopColor, {0.2f, 0.1f, 0.5f});
  dusk.SetColor(Engine::Material::SkyBottomColor, {1.0f, 0.5f, 0.2f});
  test.World().ActiveScene()->SetSkyMaterial(&dusk);
  Read();
  ASSERT_TRUE(draw.Sky().has_value());
  EXPECT_EQ(draw.Sky()->top, (Engine::Color{0.2f, 0.1f, 0.5f}));
  EXPECT_EQ(draw.Sky()->bottom, (Engine::Color{1.0f, 0.5f, 0.2f}));
  // The new scene has no sky material, while the first one keeps its own. An empty sky after the
  // switch shows that the reader asks the active scene each time and that nothing stays from the
  // read before.
  Engine::Scene& other = test.World().CreateScene("Other");
  test.World().SetActiveScene(other);
  Read();
  EXPECT_FALSE(draw.Sky().has_value()) << "the sky of the scene that is active now";
}

}  // namespace
