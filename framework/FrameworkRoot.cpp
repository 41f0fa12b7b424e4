/*
 * Assembles the framework's object tree in code from a design asset. `Build` makes an inactive
 * root with the manager, each helper hangs a module below it and copies the design's values and
 * asset pointers into its components, and the final activation lets them start together.
 * Components are wired to each other by plain pointers into the same tree, so an object that
 * another one points to must stay in place as long as that one uses it.
 */
#include "framework/FrameworkRoot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/FrameworkDesign.h"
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
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/ask/AskPopupAnimation.h"
#include "framework/ui/buttons/AskButton.h"
#include "framework/ui/buttons/ButtonAnimation.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "framework/ui/notifications/NotificationPopupAnimation.h"

namespace Velkor {

namespace {

Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name) {
  // Creating through the world puts the child in its parent's scene and gives it the parent's
  // active state, so nothing below the inactive root starts early.
  return parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
}

/// A rectangle stretched over its parent.
Engine::ScreenRect& FullScreen(Engine::SceneObject& object) {
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // With the anchors on opposite corners of the parent, the size counts as a difference from the
  // parent's own, so zero means equally large.
  rect.size = {0.0f, 0.0f};
  return rect;
}

// Anchors and pivot keep the component's defaults; a caller that needs others sets them on the
// returned rectangle.
Engine::ScreenRect& Placed(Engine::SceneObject& object, Engine::Vector2 anchoredPosition, Engine::Vector2 size) {
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchoredPosition = anchoredPosition;
  rect.size = size;
  return rect;
}

Engine::TextLabel& Label(Engine::SceneObject& object, float fontSize, Engine::Color color) {
  auto& label = object.AddComponent<Engine::TextLabel>();
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

/// The loading cover: the game's title over a bar and the percentage, large enough to read in the smallest window
/// (270 x 480, a quarter of the layout).
void BuildSceneLoader(Engine::SceneObject& root, const FrameworkDesign& design) {
  Engine::SceneObject& object = Child(root, "SceneLoader");
  FullScreen(object);
  auto& group = object.AddComponent<Engine::ScreenGroup>();

  Engine::SceneObject& panel = Child(object, "Cover");
  auto& panelRect = FullScreen(panel);
  panel.AddComponent<Engine::Image>().color = design.coverColor;

  // Only the design's own settings are read here. When they are null the cover has no title, even
  // if the manager later loads settings for itself.
  if (design.settings != nullptr) {
    Engine::SceneObject& title = Child(panel, "Title");
    Placed(title, {0.0f, 260.0f}, {1000.0f, 240.0f});
    // At a quarter of the layout's scale these 170 units come out at about 42 pixels, and the
    // percentage's 100 units at 25.
    Label(title, 170.0f, Engine::Color::White()).text = design.settings->GameName();
  }

  Engine::SceneObject& bar = Child(panel, "LoadingSlider");
  Placed(bar, {0.0f, -80.0f}, {800.0f, 72.0f});
  auto& track = bar.AddComponent<Engine::Image>();
  track.color = {1.0f, 1.0f, 1.0f, 0.18f};
  track.shape = Engine::ImageShape::Rounded;
  auto& slider = bar.AddComponent<Engine::Slider>();
  // The bar only shows progress; the player must not be able to drag it.
  slider.interactable = false;
  Engine::SceneObject& fill = Child(bar, "Fill");
  slider.fillRect = &FullScreen(fill);
  auto& fillImage = fill.AddComponent<Engine::Image>();
  fillImage.color = design.coverBarColor;
  fillImage.shape = Engine::ImageShape::Rounded;

  Engine::SceneObject& text = Child(panel, "LoadingText");
  Placed(text, {0.0f, -240.0f}, {800.0f, 140.0f});
  auto& label = Label(text, 100.0f, Engine::Color::White());

  auto& loader = object.AddComponent<SceneLoaderSystem::SceneLoader>();
  loader.loadingSlider = &slider;
  loader.loadingSliderText = &label;
  loader.loadingTextFormat = "{0}%";
  // The same text the format gives for zero, so the label reads correctly before the loader first
  // writes to it.
  label.text = "0%";
  // Sliding needs the panel's rectangle as well as the group, fading the group alone. Any value
  // other than `Slide` takes the fade.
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
  // This source has no clip of its own here, so it must not play on creation. The ambient source
  // has one and keeps the component's default.
  sfx.playOnCreate = false;
  auto& ambient = Child(object, "AmbientSource").AddComponent<Engine::AudioSource>();
  ambient.clip = design.ambientClip;
  auto& sound = object.AddComponent<SoundSystem::SoundManager>();
  sound.sfxAudioSource = &sfx;
  sound.ambientAudioSource = &ambient;
  sound.click = design.click;
  sound.allSounds = design.allSounds;
  sound.ambientSettings = design.musicSettings;
  sound.sfxSoundSettings = design.soundSettings;

  auto& settings = Child(root, "GameSettings").AddComponent<Core::GameSettings>();
  settings.hapticSettings = design.hapticSettings;
  // The same switch that was given to the sound module's effects, so one saved value governs both.
  settings.sfxSettings = design.soundSettings;
}

/// The toast: a rounded strip at the top of the screen with a round icon on its left and the text beside it,
/// sliding down from above the screen's edge.
void BuildToast(Engine::SceneObject& root, const FrameworkDesign& design) {
  Engine::SceneObject& object = Child(root, "NotificationManager");
  auto& manager = object.AddComponent<NotificationSystem::NotificationManager>();
  manager.icons = design.notificationIcons;

  Engine::SceneObject& toast = Child(object, "Toast");
  auto& rect = Placed(toast, {0.0f, -80.0f}, {940.0f, 190.0f});
  // Anchor and pivot both sit at the middle of the top edge, so the position measures from the
  // screen's top to the strip's top. At y = -80 the strip, 190 high, covers 80 to 270 units below
  // the edge.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
  auto& background = toast.AddComponent<Engine::Image>();
  background.color = design.popupColor;
  background.shape = Engine::ImageShape::Rounded;
  auto& animation = toast.AddComponent<NotificationSystem::NotificationPopupAnimation>();
  animation.canvasGroup = &toast.AddComponent<Engine::ScreenGroup>();
  animation.rectTransform = &rect;
  // With the top 260 units above the edge, the bottom is still 70 above it, so the toast starts
  // wholly out of sight. `to` repeats the resting position set above; change the two together.
  animation.from = {0.0f, 260.0f, 0.0f};
  animation.to = {0.0f, -80.0f, 0.0f};

  Engine::SceneObject& icon = Child(toast, "Icon");
  auto& iconRect = Placed(icon, {115.0f, 0.0f}, {120.0f, 120.0f});
  iconRect.anchorMin = iconRect.anchorMax = {0.0f, 0.5f};
  auto& iconImage = icon.AddComponent<Engine::Image>();
  iconImage.color = {0.98f, 0.8f, 0.25f, 1.0f};
  iconImage.shape = Engine::ImageShape::Circle;
  // The icon is decoration, so the pointer's hit test passes over it.
  iconImage.raycastTarget = false;

  Engine::SceneObject& text = Child(toast, "Text");
  auto& textRect = FullScreen(text);
  textRect.anchoredPosition = {100.0f, 0.0f};
  // The text is 940 - 240 = 700 units wide. With a centred pivot and the shift of 100 it runs from
  // 220 to 920 across the strip, clear of the icon, which ends at 175.
  textRect.size = {-240.0f, 0.0f};

  auto& popup = toast.AddComponent<NotificationSystem::NotificationPopup>();
  popup.text = &Label(text, 52.0f, Engine::Color::White());
  // Messages vary in length while the strip does not, so long ones get a smaller font.
  popup.text->shrinkToFit = true;
  popup.iconImage = &iconImage;
  popup.popupAnimation = &animation;
  manager.notificationPopup = &popup;
}

/// The question: a dimmed backdrop that takes every tap meant for what lies behind it, and a panel rising from
/// below with the question's text over a row of answer buttons copied from a hidden template.
void BuildQuestion(Engine::SceneObject& root, const FrameworkDesign& design) {
  Engine::SceneObject& object = Child(root, "AskManager");
  auto& manager = object.AddComponent<AskSystem::AskManager>();

  Engine::SceneObject& popupObject = Child(object, "Question");
  FullScreen(popupObject);
  popupObject.AddComponent<Engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
  auto& animation = popupObject.AddComponent<AskSystem::AskPopupAnimation>();
  animation.canvasGroup = &popupObject.AddComponent<Engine::ScreenGroup>();

  Engine::SceneObject& panel = Child(popupObject, "Panel");
  // The animation moves the panel's rectangle but holds the group of the whole popup, so the
  // backdrop stays in place while the panel rises.
  animation.rectTransform = &Placed(panel, {}, {1000.0f, 640.0f});
  // With a centred pivot the panel starts between 820 and 180 units below the middle. Half the
  // layout's height is 960, so position alone does not hide it as it does the toast.
  animation.from = {0.0f, -500.0f, 0.0f};
  animation.to = {0.0f, 0.0f, 0.0f};
  auto& panelImage = panel.AddComponent<Engine::Image>();
  panelImage.color = design.popupColor;
  panelImage.shape = Engine::ImageShape::Rounded;

  Engine::SceneObject& question = Child(panel, "Text");
  // Measured from the panel's middle, the question covers -30 to 270 and the answer row -265 to
  // -75, which leaves 45 units between them inside the panel's half height of 320.
  Placed(question, {0.0f, 120.0f}, {940.0f, 300.0f});

  // Two answers of 390 units with 40 between them fill the row's 840 units, 10 in from each side.
  Engine::SceneObject& row = Child(panel, "Answers");
  Placed(row, {0.0f, -170.0f}, {840.0f, 190.0f});
  auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
  // The vertical padding leaves 190 - 2 x 20 = 150 units, exactly the height of an answer.
  layout.padding = {10.0f, 20.0f};
  layout.spacing = 40.0f;

  Engine::SceneObject& answer = Child(row, "Answer");
  Placed(answer, {}, {390.0f, 150.0f});
  auto& answerImage = answer.AddComponent<Engine::Image>();
  answerImage.shape = Engine::ImageShape::Rounded;
  auto& button = answer.AddComponent<Engine::Button>();
  // Points inside the template's own subtree, so in a copy made by `World::Clone` it leads to the
  // copy's image and not to the template's.
  button.image = &answerImage;
  answer.AddComponent<UI::AnimationSystem::ButtonAnimation>();
  // Its click sound, as every button of the game has.
  answer.AddComponent<AskSystem::AskButton>();
  Engine::SceneObject& answerText = Child(answer, "Text");
  FullScreen(answerText);
  Label(answerText, 60.0f, Engine::Color::Black());

  auto& popup = popupObject.AddComponent<AskSystem::AskPopup>();
  popup.questionText = &Label(question, 46.0f, Engine::Color::White());
  // Despite the field's name this is a live button in the tree, not a prefab asset. It has to
  // remain there for as long as answers are copied from it.
  popup.answerButtonPrefab = &button;
  popup.popupAnimation = &animation;
  manager.askPopup = &popup;
}

/// The currencies, then (after the level counter) the scores and the items with their shops.
void BuildWallets(Engine::SceneObject& root, const FrameworkDesign& design) {
  auto& wallets = Child(root, "WalletsManager").AddComponent<WalletSystem::WalletsManager>();
  // The main currency is passed on as it is and not added to `allWallets`; the design must list it
  // there for it to be saved.
  wallets.money = design.money;
  wallets.allWallets = design.allWallets;
}

void BuildScoresAndItems(Engine::SceneObject& root, const FrameworkDesign& design) {
  auto& scores = Child(root, "ScoreManager").AddComponent<ScoreSystem::ScoreManager>();
  // The main score is handed over separately, so `scores` need not contain it.
  scores.mainScore = design.mainScore;
  scores.scores = design.scores;
  auto& items = Child(root, "ItemsManager").AddComponent<ItemSystem::ItemsManager>();
  items.allItems = design.allItems;
  items.shops = design.shops;
}

}  // namespace

Engine::SceneObject& FrameworkRoot::Build(Engine::Scene& scene, const FrameworkDesign& design) {
  // Made through the given scene and not through the world, so it works with no active scene.
  Engine::SceneObject& root = scene.CreateObject("Velkor");
  // Inactive while it is assembled, so in a running scene the manager does not start before its modules exist.
  root.SetActive(false);
  auto& manager = root.AddComponent<Core::VelkorManager>();
  manager.saveOnLoseFocus = design.saveOnLoseFocus;
  // Null is allowed: the manager then loads the default settings asset.
  manager.SetSettings(design.settings);
  // Components of equal priority take their steps in hierarchy order, so the sequence of these
  // calls also orders the modules among themselves. Moving a call can change which module starts
  // first.
  BuildSaveData(root, design);
  BuildSceneLoader(root, design);
  BuildSound(root, design);
  Child(root, "TimeManager").AddComponent<Core::VelkorTimeManager>();
  BuildWallets(root, design);
  auto& levels = Child(root, "LevelsManager").AddComponent<LevelsSystem::LevelsManager>();
  levels.levelsType = design.levelsType;
  levels.levelsCount = design.levelsCount;
  levels.maxStarsCount = design.maxStarsCount;
  BuildScoresAndItems(root, design);
  BuildToast(root, design);
  BuildQuestion(root, design);
  // In a loaded scene the modules start inside this call, before `Build` returns, so every field
  // must be filled by now. In a scene not yet loaded they wait for `ActivateScene`.
  root.SetActive(true);
  return root;
}

}  // namespace Velkor
