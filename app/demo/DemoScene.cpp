/*
 * Builds the demo from its scene file, keeps references to the objects it reports on, and sums the
 * run up in one sentence. `Build` has to come first, because `TapTargets` and `Summary` read the
 * references it finds. Those can be empty, so both test them before use.
 */
#include "app/demo/DemoScene.h"

#include <cstdio>

#include "animation/AnimationTypes.h"
#include "app/demo/DemoPlayer.h"
#include "app/demo/DemoSliderSetting.h"
#include "app/demo/DemoTypes.h"
#include "app/demo/DemoZone.h"
#include "engine/scene/ObjectPath.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/FrameworkRoot.h"

namespace App {

namespace {

std::string Times(int count) {
  if (count == 1) return "once";
  if (count == 2) return "twice";
  return std::to_string(count) + " times";
}

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

void DemoScene::Build(Engine::World& world) {
  // The types have to be registered before `BuildScene`, since the scene file names its components
  // by them.
  Lumora::RegisterAnimationTypes(world.Types());
  RegisterDemoTypes(world.Types());
  Engine::Scene& scene = world.CreateScene(SceneName);
  world.SetActiveScene(scene);
  // The framework runs below the demo as it will below the game: its manager, saved switches and sound.
  if (auto* design = world.Assets().Load<Velkor::Core::FrameworkDesign>(FrameworkAssetName)) {
    Velkor::Core::FrameworkRoot::Build(scene, *design);
  }
  world.SceneFiles().BuildScene(SceneName, scene);
  _sky = Find<GradientSkybox::SkyboxManager>(scene, "Sky");
  _player = Find<DemoPlayer>(scene, "Player");
  _zone = Find<DemoZone>(scene, "Zone");
  _looseBox = FindObject(scene, "Loose Box");
  // Taken before the scene is activated, so `Summary` measures the box from where the scene file
  // put it.
  if (_looseBox) _looseBoxStart = _looseBox->GetTransform().Position();
  _screen = DemoScreen::Find(scene);

  // Every run opens the store: a damaged save file is reported and moved aside here, and the demo goes on.
  _runNumber = world.Store().Load(RunCountKey, 0) + 1;
  world.Store().Save(RunCountKey, _runNumber);
  world.Log().Info("Demo run " + std::to_string(_runNumber));

  // Comes last, so the references, the box's start and the run number are set before the scene is
  // activated.
  world.ActivateScene(scene);
}

// The roots are gathered as plain pointers for this lookup; the scene keeps owning them.
Engine::SceneObject* DemoScene::FindObject(const Engine::Scene& scene, std::string_view path) {
  std::vector<Engine::SceneObject*> roots;
  for (const auto& root : scene.Roots()) roots.push_back(root.get());
  return Engine::ObjectPath::Find(nullptr, path, roots);
}

// A missing part is left out, so places in the list are not fixed: without the button, the slider
// comes first.
std::vector<PixelRect> DemoScene::TapTargets(Engine::World& world) const {
  std::vector<PixelRect> targets;
  const float screenHeight = world.Screen().WindowSize().y;
  if (_screen.toastButton) {
    targets.push_back(PixelRect::Of(*_screen.toastButton->Get<Engine::ScreenRect>(), screenHeight));
  }
  if (_screen.slider) targets.push_back(PixelRect::Of(*_screen.slider->Get<Engine::ScreenRect>(), screenHeight));
  return targets;
}

// Needs `_screen.slider` to be set, which `Summary` tests before it calls this.
std::string DemoScene::SliderStory() const {
  // The value it started from comes from the save store, so only what this run did goes into the story.
  const auto* setting = _screen.slider->Get<DemoSliderSetting>();
  if (setting == nullptr || setting->Changes() == 0) return "the slider was left alone";
  return "the slider was set " + Times(setting->Changes()) + ", last to " + OneDecimal(_screen.slider->Value());
}

std::string DemoScene::Summary() const {
  // Tests the references used below and in `SliderStory`, as an object may have gone since
  // `Build`.
  if (!_player || !_zone || !_looseBox || !_screen.toast || !_screen.slider) return "Part of the demo scene is gone.";
  const Engine::Vector3 at = _player->GetTransform().Position();
  const Engine::Vector3 box = _looseBox->GetTransform().Position();
  // Height is left out, so a box that merely drops has not moved: from (0, 1, 0) to (3, 0, 4)
  // counts as 5.0 m.
  const float boxMoved = Engine::Vector3::Distance(Engine::Vector3(box.x, 0.0f, box.z),
                                                   Engine::Vector3(_looseBoxStart.x, 0.0f, _looseBoxStart.z));
  return "The capsule walked " + OneDecimal(_player->Distance()) + " m and stopped at (" + OneDecimal(at.x) + ", " +
         OneDecimal(at.z) + "); it entered the zone " + Times(_zone->Visits()) +
         (_zone->IsLit() ? " and stands in it" : "") + ", shoved the loose box " + Times(_player->Pushes()) + ", " +
         OneDecimal(boxMoved) + " m from where it began; the toast showed " + Times(_screen.toast->TimesShown()) +
         "; " + SliderStory() + ".";
}

}  // namespace App
