/*
 * Builds the framework's object tree in code and copies the design's values into its components.
 * Build creates the root, switches it off, and passes it with the design to one helper after
 * another; each hangs its modules below the root and wires them to the parts it has just made.
 * Only when all are in place is the root switched on again, so the order inside Build is part of
 * its contract.
 */
#include "framework/core/FrameworkRoot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/progression/ItemsManager.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/WalletsManager.h"
#include "framework/save/SaveDataManager.h"
#include "framework/scene/SceneLoader.h"
#include "framework/scene/SceneLoaderAnimation.h"
#include "framework/scene/SceneLoaderAnimation2.h"
#include "framework/sound/GameSettings.h"
#include "framework/sound/SoundManager.h"

namespace Velkor::Core {

namespace {

// Takes the world from the parent, so a child always lands in the same world as the root it hangs
// from.
Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name) {
  return parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
}

/// A rectangle stretched over its parent.
Engine::ScreenRect& FullScreen(Engine::SceneObject& object) {
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.size = {0.0f, 0.0f};
  return rect;
}

// Sets position and size only and leaves the anchors at their defaults, unlike FullScreen, which
// spans the parent.
Engine::ScreenRect& Placed(Engine::SceneObject& object, Engine::Vector2 anchoredPosition, Engine::Vector2 size) {
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchoredPosition = anchoredPosition;
  rect.size = size;
  return rect;
}

// The group sits on the loader object, above the cover, bar and text, so either animation can
// address all three through one component.
void BuildSceneLoader(Engine::SceneObject& root, const FrameworkDesign& design) {
  Engine::SceneObject& object = Child(root, "SceneLoader");
  FullScreen(object);
  auto& group = object.AddComponent<Engine::ScreenGroup>();

  Engine::SceneObject& panel = Child(object, "Cover");
  auto& panelRect = FullScreen(panel);
  panel.AddComponent<Engine::Image>().color = design.coverColor;

  Engine::SceneObject& bar = Child(object, "LoadingSlider");
  // If rectangles are centred on their position, the bar covers y -320 to -280 and the text below
  // covers -420 to -340, which leaves a gap of 20.
  Placed(bar, {0.0f, -300.0f}, {700.0f, 40.0f});
  auto& slider = bar.AddComponent<Engine::Slider>();
  // The bar only shows progress, so it must not react to the player's input.
  slider.interactable = false;

  Engine::SceneObject& text = Child(object, "LoadingText");
  Placed(text, {0.0f, -380.0f}, {700.0f, 80.0f});
  auto& label = text.AddComponent<Engine::TextLabel>();
  label.text = "0/100";

  // The loader gets plain addresses of the slider and label made above, so those objects have to
  // stay alive as long as it uses them.
  auto& loader = object.AddComponent<SceneLoaderSystem::SceneLoader>();
  loader.loadingSlider = &slider;
  loader.loadingSliderText = &label;
  // Exactly one animation is added. Slide also gets the cover's rectangle to work on; any other
  // cover value ends in the fade, which needs the group alone.
  if (design.cover == SceneCover::Slide) {
    auto& slide = object.AddComponent<SceneLoaderSystem::SceneLoaderAnimation2>();
    slide.duration = design.coverDuration;
    slide.fadeObject = &panelRect;
    slide.canvasGroup = &group;
  } else {
    auto& fade = object.AddComponent<SceneLoaderSystem::SceneLoaderAnimation>();
    fade.duration = design.coverDuration;
    fade.canvasGroup = &group;
  }
}

void BuildSaveData(Engine::SceneObject& root, const FrameworkDesign& design) {
  Child(root, "SaveDataManager").AddComponent<SaveSystem::SaveDataManager>().saveData = design.saveData;
}

/// The sound module with its effect and ambient sources, and the settings component that applies the sound and
/// haptics switches to the feedbacks and the device.
void BuildSound(Engine::SceneObject& root, const FrameworkDesign& design) {
  Engine::SceneObject& object = Child(root, "SoundManager");
  auto& sfx = Child(object, "SfxSource").AddComponent<Engine::AudioSource>();
  // Keeps the effect source silent when it is created; the ambient source below keeps its default
  // for this.
  sfx.playOnCreate = false;
  auto& ambient = Child(object, "AmbientSource").AddComponent<Engine::AudioSource>();
  ambient.clip = design.ambientClip;
  // Added after both sources because it stores their addresses.
  auto& sound = object.AddComponent<SoundSystem::SoundManager>();
  sound.sfxAudioSource = &sfx;
  sound.ambientAudioSource = &ambient;
  sound.click = design.click;
  sound.allSounds = design.allSounds;
  sound.ambientSettings = design.musicSettings;
  sound.sfxSoundSettings = design.soundSettings;

  auto& settings = Child(root, "GameSettings").AddComponent<GameSettings>();
  settings.hapticSettings = design.hapticSettings;
  // The same design value as sfxSoundSettings above; give both the same one, or the manager and
  // this component would follow different switches.
  settings.sfxSettings = design.soundSettings;
}

/// The currencies, then (after the level counter) the scores and the items with their shops.
void BuildWallets(Engine::SceneObject& root, const FrameworkDesign& design) {
  auto& wallets = Child(root, "WalletsManager").AddComponent<WalletSystem::WalletsManager>();
  wallets.money = design.money;
  wallets.allWallets = design.allWallets;
}

// Kept apart from BuildWallets so that Build can create the level counter between the two.
void BuildScoresAndItems(Engine::SceneObject& root, const FrameworkDesign& design) {
  auto& scores = Child(root, "ScoreManager").AddComponent<ScoreSystem::ScoreManager>();
  scores.mainScore = design.mainScore;
  scores.scores = design.scores;
  auto& items = Child(root, "ItemsManager").AddComponent<ItemSystem::ItemsManager>();
  items.allItems = design.allItems;
  items.shops = design.shops;
}

}  // namespace

// Each call creates a new root in the scene and returns a reference to it, already active.
Engine::SceneObject& FrameworkRoot::Build(Engine::Scene& scene, const FrameworkDesign& design) {
  Engine::SceneObject& root = scene.CreateObject("Velkor");
  // Inactive while it is assembled, so in a running scene the manager does not start before its modules exist.
  root.SetActive(false);
  auto& manager = root.AddComponent<VelkorManager>();
  manager.saveOnLoseFocus = design.saveOnLoseFocus;
  manager.SetSettings(design.settings);
  // These calls fix the order of the root's children, which is also the set-up order, so moving
  // one changes when its module is set up.
  BuildSaveData(root, design);
  BuildSceneLoader(root, design);
  BuildSound(root, design);
  Child(root, "TimeManager").AddComponent<VelkorTimeManager>();
  BuildWallets(root, design);
  auto& levels = Child(root, "LevelsManager").AddComponent<LevelsSystem::LevelsManager>();
  levels.levelsType = design.levelsType;
  levels.levelsCount = design.levelsCount;
  levels.maxStarsCount = design.maxStarsCount;
  BuildScoresAndItems(root, design);
  // Has to stay the last step: values assigned after it could come too late for code that runs on
  // start.
  root.SetActive(true);
  return root;
}

}  // namespace Velkor::Core
