#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class ScreenRect;
class TextLabel;
}  // namespace Engine

namespace Velkor::UI::TabSystem {

class TabButton;
class TabContainer;

/// A strip of pages side by side showing one at a time, turned by its tab buttons, by next and previous, or by a
/// swipe; the strip follows the finger while dragged and glides to the selected page on real time.
class TabManager : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
  /// A page with its (optional) button.
  class TabGroup {
  public:
    Engine::Ref<TabContainer> tabContainer;
    Engine::Ref<TabButton> tabButton;
    /// The page number for placing and for next/previous; expected to be the group's list position.
    int index = 0;

    TabContainer* GetTabContainer() const { return tabContainer.Get(); }
    TabButton* GetTabButton() const { return tabButton.Get(); }
    int Index() const { return index; }

    /// A tap on the tab button selects this group.
    void Setup(TabManager& tabManager);
    void Select();
    void UnSelect();

    void Fields(Engine::FieldVisitor& visitor);
  };

  /// Designer-set: the strip holding the pages.
  Engine::Ref<Engine::ScreenRect> mainContainer;
  /// Designer-set: false keeps the page on a drag's release.
  bool useSwipe = true;
  /// Designer-set, 0 to 1: fraction of a page a drag must cover to turn it; also where the shrink is complete.
  float swipeMinDistance = 0.5f;
  /// Designer-set, 0 to 1: the strip's scale at full drag.
  float dragContainerSize = 0.97f;
  /// Designer-set: pixels the strip may be dragged past the first and the last page.
  float offset = 20.0f;
  /// Designer-set: glide rate per second.
  float speed = 10.0f;
  /// Designer-set: list position of the group selected at start.
  int startIndex = 1;
  std::vector<TabGroup> groups;
  /// Designer-set, optional: the screen's title, which shows the selected tab's label.
  Engine::Ref<Engine::TextLabel> title;

  /// Nothing for none or for the selected group; `force` places the strip at once.
  void SetNewGroup(TabGroup* newTabGroup, bool force = false);
  void NextPage();
  void PreviousPage();
  const TabGroup* SelectedGroup() const { return _selectedGroup; }

  void OnBeginDrag(const Engine::PointerEventData& event) override;
  void OnDrag(const Engine::PointerEventData& event) override;
  void OnEndDrag(const Engine::PointerEventData& event) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  int LastPosition() const { return static_cast<int>(groups.size()) - 1; }
  /// The strip's x that shows the page at `index`, clamped to the pages there are.
  float PageX(int index) const;
  void SelectAt(int position);
  void ShowTitle(const TabGroup& group);

  Engine::Vector2 _startMainContainerDragPos;
  bool _isDragging = false;
  float _mainContainerWidth = 0.0f;
  TabGroup* _selectedGroup = nullptr;
};

}  // namespace Velkor::UI::TabSystem
