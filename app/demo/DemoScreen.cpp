#include "app/demo/DemoScreen.h"

#include <string>

#include "app/demo/DemoSliderSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "framework/sound/SoundManager.h"

namespace App {

namespace {

using Engine::Vector2;

struct Placement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{};
  Vector2 size{};
};

Engine::ScreenRect& AddRect(Engine::World& world, std::string name, Engine::SceneObject& parent,
                            const Placement& placement) {
  Engine::SceneObject& object = world.CreateObject(std::move(name), &parent.GetTransform());
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchorMin = placement.anchorMin;
  rect.anchorMax = placement.anchorMax;
  rect.pivot = placement.pivot;
  rect.anchoredPosition = placement.position;
  rect.size = placement.size;
  return rect;
}

Engine::Image& AddImage(Engine::ScreenRect& rect, Engine::Color color, Engine::ImageShape shape, bool takesInput) {
  auto& image = rect.Object().AddComponent<Engine::Image>();
  image.color = color;
  image.shape = shape;
  image.raycastTarget = takesInput;
  return image;
}

/// A label filling its parent's rectangle.
Engine::TextLabel& AddLabel(Engine::World& world, Engine::SceneObject& parent, std::string text, float fontSize) {
  Engine::ScreenRect& rect = AddRect(world, "Label", parent, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}});
  auto& label = rect.Object().AddComponent<Engine::TextLabel>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

}  // namespace

DemoScreen DemoScreen::Build(Engine::World& world) {
  DemoScreen screen;
  Engine::SceneObject& root = world.CreateObject("Screen");
  auto& rootRect = root.AddComponent<Engine::ScreenRect>();
  rootRect.anchorMin = {0.0f, 0.0f};
  rootRect.anchorMax = {1.0f, 1.0f};
  rootRect.size = {0.0f, 0.0f};

  // First in hierarchy order, so everything after it lies on top for the pointer.
  Engine::ScreenRect& stickArea =
      AddRect(world, "Joystick Area", root, {{0.0f, 0.0f}, {1.0f, 0.7f}, {0.5f, 0.5f}, {}, {}});
  AddImage(stickArea, Engine::Color::Clear(), Engine::ImageShape::Rectangle, true);
  auto& joystick = stickArea.Object().AddComponent<Engine::OnScreenJoystick>();
  joystick.movementRange = 120.0f;
  // Its rest place, where the keys show it: low on the screen, clear of the capsule, above the slider.
  Engine::ScreenRect& stickBase = AddRect(world, "Stick Base", stickArea.Object(),
                                          {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 400.0f}, {280.0f, 280.0f}});
  AddImage(stickBase, {1.0f, 1.0f, 1.0f, 0.35f}, Engine::ImageShape::Circle, false);
  Engine::ScreenRect& stickHandle = AddRect(world, "Stick Handle", stickBase.Object(), {.size = {130.0f, 130.0f}});
  AddImage(stickHandle, {1.0f, 1.0f, 1.0f, 0.85f}, Engine::ImageShape::Circle, false);
  joystick.background = &stickBase;
  joystick.handle = &stickHandle;
  screen.joystick = &joystick;

  Engine::ScreenRect& banner =
      AddRect(world, "Title", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {860.0f, 150.0f}});
  AddImage(banner, {0.1f, 0.12f, 0.2f, 0.55f}, Engine::ImageShape::Rounded, false);
  screen.title = &AddLabel(world, banner.Object(), "Ravlin demo", 88.0f);

  Engine::ScreenRect& buttonRect = AddRect(
      world, "Toast Button", root, {{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-60.0f, 70.0f}, {340.0f, 140.0f}});
  auto& buttonImage = AddImage(buttonRect, ButtonColor, Engine::ImageShape::Rounded, true);
  auto& button = buttonRect.Object().AddComponent<Engine::Button>();
  button.image = &buttonImage;
  AddLabel(world, buttonRect.Object(), "Toast", 60.0f);
  screen.toastButton = &button;

  Engine::ScreenRect& sliderRect =
      AddRect(world, "Slider", root, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {60.0f, 110.0f}, {520.0f, 60.0f}});
  AddImage(sliderRect, {0.1f, 0.12f, 0.2f, 0.7f}, Engine::ImageShape::Rounded, true);
  auto& slider = sliderRect.Object().AddComponent<Engine::Slider>();
  Engine::ScreenRect& fill = AddRect(world, "Fill", sliderRect.Object(), {{0.0f, 0.0f}, {0.5f, 1.0f}, {}, {}, {}});
  AddImage(fill, {0.35f, 0.75f, 1.0f, 1.0f}, Engine::ImageShape::Rounded, false);
  auto& setting = sliderRect.Object().AddComponent<DemoSliderSetting>();
  setting.fill = &fill;
  Engine::ScreenRect& sliderCaption = AddRect(world, "Slider Caption", sliderRect.Object(),
                                              {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {0.0f, 60.0f}});
  AddLabel(world, sliderCaption.Object(), "Slider", 44.0f).alignment = Engine::TextAlignment::LowerLeft;
  screen.slider = &slider;

  Engine::ScreenRect& toastRect =
      AddRect(world, "Toast", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {900.0f, 150.0f}});
  auto& toastGroup = toastRect.Object().AddComponent<Engine::ScreenGroup>();
  toastGroup.interactable = false;
  toastGroup.blocksRaycasts = false;
  AddImage(toastRect, {0.08f, 0.08f, 0.12f, 0.88f}, Engine::ImageShape::Rounded, false);
  AddLabel(world, toastRect.Object(), "Hello from the toast!", 60.0f);
  auto& toast = toastRect.Object().AddComponent<DemoToast>();
  screen.toast = &toast;
  button.onClick.Subscribe([shown = Engine::Ref<DemoToast>(&toast)] {
    if (auto* sound = Velkor::SoundSystem::SoundManager::Instance()) sound->Click();
    if (shown) shown->Show();
  });
  return screen;
}

}  // namespace App
