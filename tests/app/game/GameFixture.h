#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game/GameScene.h"
#include "app/platform/PixelRect.h"
#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ObjectPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"
#include "framework/core/VelkorSettings.h"
#include "framework/gameloop/GameManager.h"
#include "framework/ui/menus/Menu.h"
#include "framework/ui/menus/MenuManager.h"
#include "game/level/LevelLoader.h"
#include "tests/framework/FrameworkWorld.h"

namespace Testing {

/// The shipped game on a world of its own.
class GameFixture {
public:
  struct Options {
    /// The scene's level loader reads a folder of the test's own, which holds the shipped first level as Level1
    /// and as Level2, so that the next level always has a level to go to.
    bool ownLevels = false;
    /// The screen in pixels.
    float width = 540.0f;
    float height = 960.0f;
    /// Empty: a temporary folder.
    std::filesystem::path dataDirectory;
    /// The SQLite VFS of the save file; empty: the default one.
    std::string saveFileVfs;
    /// The settings' debug mode, which shows the service screen (off in the shipped settings).
    bool debugMode = false;

    static Options OwnLevels() {
      Options options;
      options.ownLevels = true;
      return options;
    }
    static Options Data(std::filesystem::path folder) {
      Options options;
      options.dataDirectory = std::move(folder);
      return options;
    }
    static Options Screen(float screenWidth, float screenHeight) {
      Options options;
      options.width = screenWidth;
      options.height = screenHeight;
      return options;
    }
  };

  GameFixture() : GameFixture(Options{}) {}
  explicit GameFixture(const Options& setting) {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = setting.dataDirectory;
    options.saveFileVfs = setting.saveFileVfs;
    if (setting.ownLevels) options.scenesDirectory = WriteOwnLevels();
    test = std::make_unique<FrameworkWorld>(std::move(options));
    test->World().Screen().SetWindowSize(setting.width, setting.height);
    if (setting.debugMode) World().Assets().Load<Velkor::Core::VelkorSettings>("Settings")->debugMode = true;
  }

  Engine::World& World() { return test->World(); }

  void Build() {
    std::string problem;
    ASSERT_TRUE(game.Build(World(), problem)) << problem;
  }

  /// The first `T` of the running scene.
  template <class T>
  T& Find() {
    for (const auto& root : World().ActiveScene()->Roots()) {
      if (auto* found = root->GetInChildren<T>()) return *found;
    }
    throw std::logic_error("not in the running scene");
  }
  Ravlin::LevelSystem::LevelLoader& Loader() { return Find<Ravlin::LevelSystem::LevelLoader>(); }
  Velkor::UI::MenuSystem::Menu& MenuNamed(const std::string& name) {
    Velkor::UI::MenuSystem::Menu* menu = nullptr;
    if (auto* menus = Velkor::UI::MenuSystem::MenuManager::Instance()) menus->TryGetMenu(name, menu);
    if (menu == nullptr) throw std::logic_error("no menu " + name);
    return *menu;
  }
  bool IsOpen(const std::string& name) { return MenuNamed(name).IsActive(); }
  /// The object at `path` below the screen's root ("Settings/Panel/Back").
  Engine::SceneObject& UiObject(const std::string& path) {
    Engine::SceneObject* found =
        Engine::ObjectPath::Find(&Velkor::UI::MenuSystem::MenuManager::Instance()->Object(), path, {});
    if (found == nullptr) throw std::logic_error("nothing at " + path);
    return *found;
  }
  /// The rectangle of the button of that object name on the menu.
  const Engine::ScreenRect& ButtonOn(const std::string& menu, const std::string& button) {
    for (const Engine::Button* found : MenuNamed(menu).Object().GetAllInChildren<Engine::Button>(true)) {
      if (found->Object().Name() == button) return *found->Get<Engine::ScreenRect>();
    }
    throw std::logic_error("no button " + button + " on " + menu);
  }
  Velkor::GameLoopSystem::GameLoopState State() {
    return Velkor::GameLoopSystem::GameManager::Instance()->CurrentGameLoopState().Value();
  }

  /// The pointer pressed and released over the middle of the rectangle, through the engine's input.
  void Tap(const Engine::ScreenRect& rect) {
    const App::PixelRect bounds = App::PixelRect::Of(rect, World().Screen().WindowSize().y);
    const Engine::Vector2 middle{bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f};
    World().Input().SetPointer(true, middle);
    test->Frames(1);
    World().Input().SetPointer(false, middle);
    test->Frames(1);
  }
  /// A drag on the joystick from low on the screen straight up, held for `seconds`, then let go.
  void Drag(double seconds) {
    const Engine::Vector2 window = World().Screen().WindowSize();
    const Engine::Vector2 from{window.x * 0.5f, window.y * 0.8f};
    World().Input().SetPointer(true, from);
    test->Frames(1);
    for (int step = 1; step <= 5; ++step) {
      World().Input().SetPointer(true, {from.x, from.y - 30.0f * static_cast<float>(step)});
      test->Frames(1);
    }
    test->Seconds(seconds);
    World().Input().SetPointer(false, {from.x, from.y - 150.0f});
    test->Frames(1);
  }

  TempDir content;
  /// Declared before the world it follows, so it outlives it.
  App::GameScene game;
  std::unique_ptr<FrameworkWorld> test;

private:
  std::filesystem::path WriteOwnLevels() {
    std::filesystem::path scenes = content.Path() / "scenes";
    const std::filesystem::path levels = content.Path() / "levels";
    std::filesystem::create_directories(scenes);
    std::filesystem::create_directories(levels);
    std::filesystem::copy_file("content/levels/Level1.json", levels / "Level1.json");
    std::filesystem::copy_file("content/levels/Level1.json", levels / "Level2.json");
    std::ifstream shipped("content/scenes/Game.json");
    std::string scene((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string folder = R"("folder": "content/levels")";
    const std::size_t at = scene.find(folder);
    if (at == std::string::npos) throw std::logic_error("the shipped scene names no level folder");
    scene.replace(at, folder.size(), R"("folder": ")" + levels.string() + "\"");
    std::ofstream(scenes / "Game.json") << scene;
    return scenes;
  }
};

}  // namespace Testing
