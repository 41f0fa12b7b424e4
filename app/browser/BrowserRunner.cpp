/*
 * Runs the game inside a web page, where the browser drives it by calling Frame. Start opens the
 * window, sets up the match session, builds the world and the scene, and subscribes to input
 * events; Frame relies on all of that being there. Each Frame fits the canvas to the page, pumps
 * input, advances the world, draws and lets the save be copied. Frame also stores the viewport and
 * the pixel ratio, which Status uses to turn tap targets into page coordinates.
 */
#include "app/browser/BrowserRunner.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/audio/OpenAlAudioOutput.h"
#include "app/platform/PortraitViewport.h"
#include "app/run/DebugMode.h"
#include "engine/time/Clock.h"
#include "framework/FrameworkTypes.h"
#include "framework/progression/LevelsManager.h"

namespace App {

namespace {

// World steps per animation frame on the virtual clock; the wall clock takes one.
constexpr int VirtualStepsPerFrame = 8;

EM_JS(void, MarkMatchOver, (), { Module.ravlinMatchOver = true; });

/// The page's size in CSS pixels: the canvas fills it.
void PageSize(int& width, int& height) {
  // Never below 1, since Frame divides by the page's width to get the pixel ratio.
  width = std::max(EM_ASM_INT({ return window.innerWidth; }), 1);
  height = std::max(EM_ASM_INT({ return window.innerHeight; }), 1);
}

}  // namespace

std::unique_ptr<BrowserRunner> BrowserRunner::Start(RunOptions options, std::unique_ptr<RunnableScene> scene,
                                                    std::string& problem) {
  // The page decides the size, so a width or height in the given options is overwritten.
  PageSize(options.width, options.height);
  auto window = GlWindow::Open(GlWindow::Mode::Visible, options.width, options.height, problem);
  if (!window) return nullptr;
  std::unique_ptr<BrowserRunner> runner(new BrowserRunner(std::move(options), std::move(scene), std::move(window)));
  BrowserRunner& self = *runner;
  self._match.emplace(self._options, self._options.autopilot, problem);
  // The match session reports failure through `problem` alone, so the caller must pass it in
  // empty; old text in it would end the start here.
  if (!problem.empty()) return nullptr;

  Engine::World::Options worldOptions;
  worldOptions.seed = self._options.seed;
  worldOptions.dataDirectory = BrowserSave::Folder;
  // "Headless" in the page means the headless run's virtual clock (a fixed step per frame), still drawn, so
  // a seeded match plays the same here as on the command line.
  worldOptions.clock = self._match->Clock(self._options.headless ? nullptr : std::make_unique<Engine::WallClock>());
  self._world = std::make_unique<Engine::World>(std::move(worldOptions));
  Engine::World& world = *self._world;
  Velkor::RegisterFrameworkTypes(world.Types());
  world.Audio().SetOutput(OpenAlAudioOutput::Open(world.Log()));
  world.Application().SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  world.Screen().SetWindowSize(static_cast<float>(self._options.width), static_cast<float>(self._options.height));
  ApplyDebugOption(self._options, world);
  if (!self._scene->Build(world, problem)) return nullptr;
  self._match->Start(world);
  self._renderer.emplace(RAVLIN_FONT_FILE, "content/sprites");
  // The handlers keep a reference to the runner itself. It lives on the heap, so moving the
  // unique_ptr to the caller leaves that reference valid.
  self._events.onPersonArrives.Subscribe([&self] { self._match->PersonArrives(*self._world); });
  self._events.onFocusChanged.Subscribe([&self](bool hasFocus) { self._match->FocusChanged(hasFocus); });
  return runner;
}

BrowserRunner::BrowserRunner(RunOptions options, std::unique_ptr<RunnableScene> scene, std::unique_ptr<GlWindow> window)
    : _options(std::move(options)), _scene(std::move(scene)), _window(std::move(window)) {}

void BrowserRunner::Frame() {
  Engine::World& world = *_world;
  int pageWidth = 1;
  int pageHeight = 1;
  PageSize(pageWidth, pageHeight);
  int windowWidth = 1;
  int windowHeight = 1;
  _window->WindowSize(windowWidth, windowHeight);
  // Resizes just on a difference, and before the drawable size is read, so the viewport below is
  // worked out from the new canvas.
  if (windowWidth != pageWidth || windowHeight != pageHeight) _window->Resize(pageWidth, pageHeight);
  int width = 1;
  int height = 1;
  _window->DrawableSize(width, height);
  const PixelRect viewport = PortraitViewport(width, height);
  world.Screen().SetWindowSize(viewport.width, viewport.height);
  const Engine::Vector2 points{static_cast<float>(pageWidth), static_cast<float>(pageHeight)};
  _viewport = viewport;
  // Drawable pixels per CSS pixel: a canvas 1600 pixels wide on a page 800 wide gives 2.
  _pixelsPerPoint = static_cast<float>(width) / points.x;
  // Input is pumped once per animation frame, ahead of the steps, so the eight steps of the
  // virtual clock share it.
  _events.Pump(world, viewport, points, _pixelsPerPoint);
  // On the virtual clock the page plays several steps per animation frame, so a seeded match does not wait on
  // drawing; it is the same match either way.
  const int steps = _options.headless ? VirtualStepsPerFrame : 1;
  for (int step = 0; step < steps; ++step) {
    _match->BeforeFrame(world, *_scene);
    world.Frame();
    _match->AfterFrame(world);
    // `_finished` lets FinishMatch run once, although later frames go on stepping the same world.
    // The break leaves out the remaining steps of this frame, so drawing shows the world as the
    // match ended.
    if (!_finished && _match->Over(world)) {
      FinishMatch();
      break;
    }
  }
  _renderer->Render(world, width, height, viewport);
  _save.SyncIfChanged(world.Store().File().Connection());
}

void BrowserRunner::FinishMatch() {
  // The bot's match is decided: its trace and recording are complete, and the page may read them. The page
  // plays on from here as a person would.
  _finished = true;
  const std::string failure = _match->Finish(*_world);
  std::printf("%s\n", failure.empty() ? _scene->Summary().c_str() : failure.c_str());
  // Raised after Finish, because the page takes this flag as the sign that the files are complete.
  MarkMatchOver();
}

void BrowserRunner::VisibilityChanged(bool visible) {
  _world->NotifyFocusChanged(visible);
  _match->FocusChanged(visible);
  // Copied last, so that what the world and the match saved on losing focus is included. This copy
  // does not wait for a change count as the one in Frame does.
  if (!visible) BrowserSave::Sync();
}

std::string BrowserRunner::Status() {
  Engine::KeyValueStore& store = _world->Store();
  nlohmann::json taps = nlohmann::json::array();
  for (const PixelRect& target : _scene->TapTargets(*_world)) {
    // Takes the centre of a target inside the viewport to CSS pixels: with a viewport at x 100, a
    // target at 40 that is 20 wide and a ratio of 2, x is (100 + 40 + 10) / 2 = 75. Before the
    // first Frame the viewport is still empty and the ratio 1.
    taps.push_back({(_viewport.x + target.x + target.width / 2.0f) / _pixelsPerPoint,
                    (_viewport.y + target.y + target.height / 2.0f) / _pixelsPerPoint});
  }
  nlohmann::json status = {
      {"summary", _scene->Summary()},
      {"frame", _world->Time().FrameCount()},
      {"timeScale", _world->Time().TimeScale()},
      {"level", Velkor::LevelsSystem::LevelsManager::StoredCurrentLevelIndex(store)},
      {"money", store.Load("WalletKEY_Money", 0.0)},
      {"sound", store.Load("SoundStoreDataKey", true)},
      {"taps", taps},
  };
  return status.dump();
}

}  // namespace App
