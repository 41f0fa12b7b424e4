/*
 * Builds a complete shop screen in a world, for tests that tap through it. The constructor creates
 * a tree of rectangles, images, labels and a button, wires the shop, the preview and one slot
 * template into it, and leaves it inactive. Show activates it, ShopUI then makes the slots from
 * the template, and Slot and WindowPoint reach them. Call Show, and let a frame pass for the
 * layout, before asking for a slot's position.
 */
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/progression/ShopItemSlot.h"
#include "framework/progression/ShopUI.h"
#include "framework/progression/ShopUIPreview.h"

namespace Testing {

/// A shop screen as a designer lays it out: a preview at the top and a grid of slots (three to a row, 300
/// units square) copied from a hidden template, each a button with its picture, marker, lock, name and price.
struct ShopScreen {
  static constexpr float Cell = 300.0f;

  ShopScreen(Engine::World& world, Velkor::ItemSystem::Shop& shop) {
    Engine::SceneObject& root = world.CreateObject("ShopScreen");
    // Inactive until Show, so no component is enabled half wired and the framework can be started
    // first.
    root.SetActive(false);
    Stretch(root.AddComponent<Engine::ScreenRect>());
    root.AddComponent<Engine::Image>().color = {0.1f, 0.1f, 0.2f, 1.0f};

    Engine::SceneObject& previewObject = Child(world, root, "Preview", {400, 400});
    auto& previewRect = *previewObject.Get<Engine::ScreenRect>();
    previewRect.anchorMin = previewRect.anchorMax = {0.5f, 1.0f};
    previewRect.anchoredPosition = {0, -300};
    auto& previewImage = previewObject.AddComponent<Engine::Image>();
    previewImage.raycastTarget = false;
    preview = &root.AddComponent<Velkor::ItemSystem::ShopUIPreview>();
    preview->shop = &shop;
    preview->image = &previewImage;

    Engine::SceneObject& list = Child(world, root, "List", {0, 0});
    Stretch(*list.Get<Engine::ScreenRect>());
    auto& grid = list.AddComponent<Engine::GridLayoutGroup>();
    grid.cellSize = {Cell, Cell};
    grid.spacing = {45, 45};
    // 700 units in y leave room for the preview, which is 400 high and anchored 300 below the top.
    // In x, three cells and two gaps take 3 * 300 + 2 * 45 = 990 units.
    grid.padding = {45, 700};
    grid.columns = 3;

    // The template lives in the list itself, beside the copies ShopUI makes from it.
    Engine::SceneObject& slotObject = Child(world, list, "Slot", {Cell, Cell});
    auto& background = slotObject.AddComponent<Engine::Image>();
    background.color = {0.3f, 0.3f, 0.4f, 1.0f};
    auto& button = slotObject.AddComponent<Engine::Button>();
    button.image = &background;
    auto& slot = slotObject.AddComponent<Velkor::ItemSystem::ShopItemSlot>();
    slot.unlockButton = &button;
    slot.image = &Decoration(world, slotObject, "Picture", {200, 200}, {1, 1, 1, 1});
    slot.selectedObject = &Decoration(world, slotObject, "Selected", {280, 20}, {0.2f, 0.9f, 0.3f, 1});
    slot.selectedObject->Get<Engine::ScreenRect>()->anchoredPosition = {0, -130};
    slot.lockedObject = &Decoration(world, slotObject, "Lock", {60, 60}, {0.9f, 0.8f, 0.1f, 1});
    slot.lockedObject->Get<Engine::ScreenRect>()->anchoredPosition = {100, 100};
    slot.nameText = &Label(world, slotObject, "Name", 110);
    slot.costText = &Label(world, slotObject, "Cost", -110);

    ui = &root.AddComponent<Velkor::ItemSystem::ShopUI>();
    ui->shop = &shop;
    ui->shopItemSlotPrefab = &slot;
    object = &root;
  }

  static void Stretch(Engine::ScreenRect& rect) {
    // Anchors on opposite corners with no extra size make the rectangle as large as its parent.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
  }
  static Engine::SceneObject& Child(Engine::World& world, Engine::SceneObject& parent, const char* name,
                                    Engine::Vector2 size) {
    Engine::SceneObject& child = world.CreateObject(name, &parent.GetTransform());
    child.AddComponent<Engine::ScreenRect>().size = size;
    return child;
  }
  static Engine::Image& Decoration(Engine::World& world, Engine::SceneObject& parent, const char* name,
                                   Engine::Vector2 size, Engine::Color color) {
    auto& image = Child(world, parent, name, size).AddComponent<Engine::Image>();
    image.color = color;
    // Pictures and markers let the pointer through, so a tap in the middle of a slot reaches the
    // button's background image.
    image.raycastTarget = false;
    return image;
  }
  static Engine::TextLabel& Label(Engine::World& world, Engine::SceneObject& parent, const char* name, float y) {
    Engine::SceneObject& object = Child(world, parent, name, {280, 60});
    object.Get<Engine::ScreenRect>()->anchoredPosition = {0, y};
    return object.AddComponent<Engine::TextLabel>();
  }

  void Show() { object->SetActive(true); }
  Velkor::ItemSystem::ShopItemSlot& Slot(std::size_t index) const { return *ui->Slots().at(index); }
  /// The centre of a slot in window pixels (from the top left), where a tap presses it.
  Engine::Vector2 WindowPoint(std::size_t index, Engine::World& world) const {
    const auto corners = Slot(index).Get<Engine::ScreenRect>()->ScreenCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre. Screen y counts up
    // and window y down: in a window 1920 high, a centre at y 1500 becomes 420.
    const Engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, world.Screen().WindowSize().y - centre.y};
  }

  // Set by the constructor; the objects belong to the world, so these pointers are of use only
  // while it lives.
  Engine::SceneObject* object = nullptr;
  Velkor::ItemSystem::ShopUI* ui = nullptr;
  Velkor::ItemSystem::ShopUIPreview* preview = nullptr;
};

}  // namespace Testing
