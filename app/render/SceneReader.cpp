/*
 * Walks a world's scenes and copies what they show into two lists: meshes and world labels into
 * the draw list, images and screen texts into the UI list. Each read empties both lists, fills in
 * the camera and the sky, then goes down from every scene's roots, adding an object's own
 * components before its children. The clip held by the UI list is the state that changes on the
 * way: a mask narrows it for its children and puts it back afterwards.
 */
#include "app/render/SceneReader.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenMask.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"

namespace App {

namespace {

void ReadCamera(Engine::World& world, CameraView& view) {
  // Reset first, so a world without a main camera leaves the defaults and not the previous frame's
  // view.
  view = CameraView{};
  Engine::Camera* camera = Engine::Camera::Main(world);
  if (camera == nullptr) return;
  const Engine::Transform& transform = camera->GetTransform();
  view.rotation = transform.Rotation();
  // The shake offset is turned by the camera's rotation before it is added, so it follows the
  // camera's own axes whichever way the camera looks.
  view.position = transform.Position() + view.rotation * camera->ShakeOffset();
  view.verticalFieldOfView = camera->fieldOfView;
  view.nearPlane = camera->nearClip;
  view.farPlane = camera->farClip;
  view.background = camera->backgroundColor;
}

void ReadSky(const Engine::World& world, DrawList& draw) {
  const Engine::Scene* scene = world.ActiveScene();
  const Engine::Material* sky = scene != nullptr ? scene->SkyMaterial() : nullptr;
  if (sky != nullptr) {
    draw.SetSky({sky->GetColor(Engine::Material::SkyTopColor), sky->GetColor(Engine::Material::SkyBottomColor)});
  }
}

/// Rich-text colour tags stay in a label's text; they are not drawn.
std::string WithoutTags(const std::string& text) {
  // For "<color=red>Hi</color>" the first tag ends at index 10, "Hi" is copied from 11 and 12, and
  // the closing tag from 13 to 20 is skipped, which leaves "Hi".
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Near the end of the text, compare looks at just the characters that remain, so a cut-off tag
    // does not match and nothing is read past the end.
    const bool opening = text.compare(i, 7, "<color=") == 0;
    const bool closing = text.compare(i, 8, "</color>") == 0;
    if (opening || closing) {
      // A tag without a closing '>' falls through and is copied as ordinary text.
      const std::size_t end = text.find('>', i);
      if (end != std::string::npos) {
        // Stops on the '>' itself; the loop's own increment steps past it.
        i = end;
        continue;
      }
    }
    plain += text[i];
  }
  return plain;
}

class Reader {
public:
  Reader(float screenHeight, float scale, DrawList& draw, UiDrawList& ui)
      : _screenHeight(screenHeight), _scale(scale), _draw(draw), _ui(ui) {}

  void Read(const Engine::SceneObject& object) {
    // Returning here skips the whole subtree, so children of an inactive object are not visited.
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    const Engine::ScreenMask* mask = nullptr;
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      // The renderer is a final class: comparing types is all it takes, and most objects have one.
      const Engine::Component& item = *component;
      if (typeid(item) == typeid(Engine::MeshRenderer)) {
        ReadMesh(object, static_cast<const Engine::MeshRenderer&>(*component));
      } else if (typeid(item) == typeid(Engine::ScreenMask)) {
        // The mask is only remembered here. The clip changes after this loop, so the object's own
        // graphics are cut by an outer mask but not by this one, whatever the order of the
        // components.
        mask = static_cast<const Engine::ScreenMask*>(component.get());
      } else if (const auto* graphic = dynamic_cast<const Engine::Graphic*>(component.get())) {
        ReadGraphic(object, *graphic);
      }
    }
    // A mask without a rectangle has no window to cut with; its children are then read under the
    // clip already in force.
    const auto* rect = mask != nullptr ? object.Get<Engine::ScreenRect>() : nullptr;
    if (rect == nullptr) {
      for (const auto& child : object.Children()) Read(*child);
      return;
    }
    // This must be a copy: Clip() returns a reference to the very value that SetClip overwrites
    // below.
    const std::optional<PixelRect> outer = _ui.Clip();
    const PixelRect window = PixelsOf(*rect);
    // Nested masks overlap, so an inner mask can narrow the outer window but not widen it.
    _ui.SetClip(outer ? PixelRect::Overlap(*outer, window) : window);
    for (const auto& child : object.Children()) Read(*child);
    // Siblings read after this object need the outer clip again; an unset one removes clipping.
    _ui.SetClip(outer);
  }

private:
  void ReadMesh(const Engine::SceneObject& object, const Engine::MeshRenderer& renderer) {
    const Engine::Material* material = renderer.DrawnMaterial();
    const Engine::Color color =
        material != nullptr ? material->GetColor(Engine::Material::BaseColor) : Engine::Color::White();
    const Engine::Transform& transform = object.GetTransform();
    _draw.Add(renderer.mesh, color.a < 1.0f, transform.Position(), transform.Rotation(), transform.LossyScale(), color);
  }

  void ReadGraphic(const Engine::SceneObject& object, const Engine::Graphic& graphic) {
    // The rectangle may be null. A world label does without it, while images and screen labels are
    // then skipped.
    const auto* rect = object.Get<Engine::ScreenRect>();
    if (const auto* label = dynamic_cast<const Engine::TextLabel*>(&graphic)) {
      ReadLabel(object, rect, *label);
    } else if (const auto* image = dynamic_cast<const Engine::Image*>(&graphic); image != nullptr && rect != nullptr) {
      ReadImage(*rect, *image);
    }
  }

  void ReadLabel(const Engine::SceneObject& object, const Engine::ScreenRect* rect, const Engine::TextLabel& label) {
    if (label.worldSpace) {
      // World labels give their size in hundredths of a world unit.
      const float height = label.fontSize / 100.0f * object.GetTransform().LossyScale().y;
      _draw.AddLabel({WithoutTags(label.text), object.GetTransform().Position(), height, label.DrawColor(),
                      label.Faded(label.outlineColor), label.outlineWidth * height});
    } else if (rect != nullptr) {
      // The font size carries only the screen's scale, and dividing by that scale leaves the
      // widget's own for the text scale. With a screen scale of 2 and a widget at 1.5, font size
      // 40 becomes 80 pixels and the text scale is 3 / 2 = 1.5.
      _ui.AddText(PixelsOf(*rect), WithoutTags(label.text), label.fontSize * _scale, label.DrawColor(), label.alignment,
                  LayoutScale(*rect) / _scale, label.shrinkToFit);
    }
  }

  void ReadImage(const Engine::ScreenRect& rect, const Engine::Image& image) {
    const PixelRect pixels = PixelsOf(rect);
    // A sprite fills the whole rectangle whatever the shape; the shapes outline plain colour.
    switch (image.sprite.empty() ? image.shape : Engine::ImageShape::Rectangle) {
      case Engine::ImageShape::Rounded:
        // A quarter of the shorter side, at most 24 layout units: at scale 1, a 200 by 60 box gets
        // 15 and a 200 by 200 box gets 24 instead of 50.
        _ui.AddRect(pixels, image.DrawColor(), std::min(std::min(pixels.width, pixels.height) * 0.25f, 24.0f * _scale));
        break;
      case Engine::ImageShape::Circle:
        _ui.AddRect(pixels, image.DrawColor(), std::min(pixels.width, pixels.height) * 0.5f);
        break;
      case Engine::ImageShape::Rectangle:
        _ui.AddRect(pixels, image.DrawColor(), 0.0f, image.sprite);
        break;
    }
  }

  PixelRect PixelsOf(const Engine::ScreenRect& rect) const { return PixelRect::Of(rect, _screenHeight); }

  /// Pixels per layout unit inside the rectangle: the screen's scale times the scales of the rectangle and its
  /// parents, so text grows and shrinks with a widget's scale animation and a button's press.
  static float LayoutScale(const Engine::ScreenRect& rect) {
    const Engine::Affine2 toScreen = rect.Layout().toScreen;
    // Uses the length of the pair and not d alone, which would shrink towards zero as the
    // rectangle turns.
    return std::hypot(toScreen.c, toScreen.d);
  }

  float _screenHeight;
  float _scale;
  DrawList& _draw;
  UiDrawList& _ui;
};

}  // namespace

void SceneReader::Read(Engine::World& world, DrawList& draw, UiDrawList& ui) {
  draw.Clear();
  ui.Clear();
  ReadCamera(world, draw.Camera());
  ReadSky(world, draw);
  Reader reader(world.Screen().WindowSize().y, world.Screen().ScaleFactor(), draw, ui);
  Engine::VisitScenesInScreenOrder(world.Scenes(), [&](const Engine::Scene& scene) {
    for (const auto& root : scene.Roots()) reader.Read(*root);
  });
}

}  // namespace App
