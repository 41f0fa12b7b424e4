/*
 * Lays pages side by side in one wide container and shows a page by sliding that container.
 * Buttons, swipes and next/previous all end in `SetNewGroup`, which changes only the selection
 * unless forced; `OnFrame` then glides the container to the selected page. A drag takes the
 * container over until it ends, and `_isDragging` keeps the glide out meanwhile. Positions are
 * multiples of the width read on the first frame, so that set-up comes before everything else.
 */
#include "framework/ui/tabs/TabManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/ui/tabs/TabButton.h"
#include "framework/ui/tabs/TabContainer.h"
#include "framework/ui/tabs/TabIgnoreDrag.h"

namespace Velkor::UI::TabSystem {

void TabManager::TabGroup::Fields(Engine::FieldVisitor& visitor) {
  visitor("tabContainer", tabContainer);
  visitor("tabButton", tabButton);
  visitor("index", index);
}

void TabManager::TabGroup::Setup(TabManager& tabManager) {
  // A group without a button is turned to by swipes and next/previous only.
  if (!tabButton) return;
  if (auto* button = tabButton->Get<Engine::Button>()) {
    // The handler keeps the address of this group, an element of `groups`, so the vector must not
    // be resized or reordered after set-up. The manager is held by a `Ref` and tested before use.
    button->onClick.Subscribe([manager = Engine::Ref<TabManager>(&tabManager), this] {
      if (manager) manager->SetNewGroup(this, false);
    });
  }
  tabButton->SetSelection(false);
}

void TabManager::TabGroup::Select() {
  if (tabButton) tabButton->SetSelection(true);
  if (tabContainer) tabContainer->SetSelection(true);
}

void TabManager::TabGroup::UnSelect() {
  if (tabButton) tabButton->SetSelection(false);
}

void TabManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("mainContainer", mainContainer);
  visitor("useSwipe", useSwipe);
  visitor("swipeMinDistance", swipeMinDistance);
  visitor("dragContainerSize", dragContainerSize);
  visitor("offset", offset);
  visitor("speed", speed);
  visitor("startIndex", startIndex);
  visitor("groups", groups);
  visitor("title", title);
}

void TabManager::OnFirstFrame() {
  if (!mainContainer || groups.empty()) {
    World().Log().Error("TabManager on " + Object().Name() +
                        ": expected a ScreenRect in mainContainer and at least one group; the tabs do nothing.");
    return;
  }
  // Read once; a later change of the container's size moves neither the pages nor the glide
  // targets.
  _mainContainerWidth = mainContainer->size.x;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (TabContainer* page = groups[i].GetTabContainer()) {
      if (auto* rect = page->Get<Engine::ScreenRect>()) {
        // Pages are placed by their position in `groups`, while `PageX` uses the group's
        // `Index()`, so the two must agree for the right page to show.
        rect->anchoredPosition = {_mainContainerWidth * static_cast<float>(i), 0.0f};
      }
    }
    groups[i].Setup(*this);
  }
  int start = startIndex;
  if (start < 0 || start > LastPosition()) {
    World().Log().Error("TabManager on " + Object().Name() + ": startIndex " + std::to_string(startIndex) +
                        " is not a group; expected 0 to " + std::to_string(LastPosition()) +
                        ". The first page is shown.");
    start = 0;
  }
  // Has to follow the loop, because `Setup` puts each button in the unselected state. Forced, so
  // the first page appears without a glide.
  SetNewGroup(&groups[static_cast<std::size_t>(start)], true);
}

float TabManager::PageX(int index) const {
  // The container moves opposite to the pages: at width 1000, page 2 sits at x 2000 and is shown
  // with the container at -2000.
  return -_mainContainerWidth * static_cast<float>(std::clamp(index, 0, LastPosition()));
}

void TabManager::ShowTitle(const TabGroup& group) {
  // A group without a button or label leaves the previous title standing.
  if (!title || !group.tabButton || !group.tabButton->text) return;
  title->text = group.tabButton->text->text;
}

void TabManager::SetNewGroup(TabGroup* newTabGroup, bool force) {
  // Selecting the current group again does nothing, even when forced.
  if (newTabGroup == nullptr || newTabGroup == _selectedGroup) return;
  if (_selectedGroup != nullptr) _selectedGroup->UnSelect();
  _selectedGroup = newTabGroup;
  newTabGroup->Select();
  ShowTitle(*newTabGroup);
  if (force && mainContainer) mainContainer->anchoredPosition = {PageX(newTabGroup->Index()), 0.0f};
}

void TabManager::SelectAt(int position) {
  if (groups.empty()) return;
  // Clamping makes next on the last page and previous on the first select the same group again,
  // which `SetNewGroup` ignores.
  SetNewGroup(&groups[static_cast<std::size_t>(std::clamp(position, 0, LastPosition()))], false);
}

void TabManager::NextPage() {
  if (_selectedGroup != nullptr) SelectAt(_selectedGroup->Index() + 1);
}

void TabManager::PreviousPage() {
  if (_selectedGroup != nullptr) SelectAt(_selectedGroup->Index() - 1);
}

void TabManager::OnBeginDrag(const Engine::PointerEventData& event) {
  if (!mainContainer || _selectedGroup == nullptr) return;
  // Tests where the press began, not where the pointer is now. Returning here leaves `_isDragging`
  // false, so the rest of this drag is ignored too.
  Engine::SceneObject* under = World().PointerRouter().HitTest(event.pressPosition);
  if (under != nullptr && under->GetInParents<TabIgnoreDrag>() != nullptr) return;
  _isDragging = true;
  _startMainContainerDragPos = mainContainer->anchoredPosition;
}

void TabManager::OnDrag(const Engine::PointerEventData& event) {
  if (!_isDragging) return;
  const float pages = static_cast<float>(groups.size());
  float x = _startMainContainerDragPos.x + (event.position.x - event.pressPosition.x);
  // With three pages of 1000 and `offset` 100, x stays between -2100 and 100. With a single page
  // the bounds are -`offset` and `offset`, so `offset` must not be negative.
  x = std::clamp(x, _mainContainerWidth * (1.0f - pages) - offset, offset);
  mainContainer->anchoredPosition = {x, 0.0f};
  const float moved = std::abs(x - _startMainContainerDragPos.x);
  const float fullShrink = _mainContainerWidth * swipeMinDistance;
  // A zero page width or swipe distance: any movement is the whole shrink.
  const float d = fullShrink > 0.0f ? std::clamp(moved / fullShrink, 0.0f, 1.0f) : (moved > 0.0f ? 1.0f : 0.0f);
  // With width 1000, `swipeMinDistance` 0.2 and `dragContainerSize` 0.9, a move of 100 gives d 0.5
  // and scale 0.95. The shrink is complete at 200, the distance from which a release turns the
  // page.
  const float scale = 1.0f + (dragContainerSize - 1.0f) * d;
  mainContainer->GetTransform().SetLocalScale({scale, scale, scale});
}

void TabManager::OnEndDrag(const Engine::PointerEventData&) {
  if (!_isDragging) return;
  _isDragging = false;
  const float moved = mainContainer->anchoredPosition.x - _startMainContainerDragPos.x;
  // A short drag, or one with swiping off, keeps the selection, and `OnFrame` glides the container
  // back.
  if (!useSwipe || std::abs(moved) < swipeMinDistance * _mainContainerWidth) return;
  // Dragging right uncovers the page on the left, hence the previous one.
  if (moved > 0.0f) {
    PreviousPage();
  } else if (moved < 0.0f) {
    NextPage();
  }
}

void TabManager::OnFrame() {
  if (_isDragging || !mainContainer || _selectedGroup == nullptr) return;
  const float step = World().Time().UnscaledDeltaTime();
  const float x = mainContainer->anchoredPosition.x;
  const float target = PageX(_selectedGroup->Index());
  // Moves a share of the remaining distance: with `speed` 10 and a step of 0.02, a fifth of it. On
  // a long frame the clamp lands exactly on the target instead of passing it.
  mainContainer->anchoredPosition = {x + (target - x) * std::clamp(speed * step, 0.0f, 1.0f), 0.0f};
  const Engine::Vector3 scale = mainContainer->GetTransform().LocalScale();
  // Undoes the shrink left by a drag, at a fixed rate independent of `speed`.
  mainContainer->GetTransform().SetLocalScale(scale +
                                              (Engine::Vector3::One() - scale) * std::clamp(step * 10.0f, 0.0f, 1.0f));
}

}  // namespace Velkor::UI::TabSystem
