#include "app/run/GameRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/audio/OpenAlAudioOutput.h"
#include "app/platform/GlWindow.h"
#include "app/platform/PortraitViewport.h"
#include "app/platform/SdlEventPump.h"
#include "app/platform/SystemBrowser.h"
#include "app/render/FrameRenderer.h"
#include "app/render/Screenshot.h"
#include "app/run/DebugMode.h"
#include "app/run/FramePacer.h"
#include "app/run/MatchSession.h"
#include "app/run/TemporaryFolder.h"
#include "framework/FrameworkTypes.h"

namespace App {

namespace {

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f", seconds);
  return text;
}

}  // namespace

GameRunner::GameRunner(RunOptions options, std::unique_ptr<RunnableScene> scene)
    : _options(std::move(options)), _scene(std::move(scene)) {}

GameRunner::Result GameRunner::Run() {
  // Declared first, so it runs last: SDL's own services (its system bus connection among them) close once
  // the window, the renderer and the world are gone.
  struct SdlShutdown {
    ~SdlShutdown() { SDL_Quit(); }
  } sdlShutdown;
  if (!_options.headless) {
    std::string problem;
    if (auto window = GlWindow::Open(GlWindow::Mode::Visible, _options.width, _options.height, problem)) {
      return RunInWindow(*window);
    }
    std::fprintf(stderr, "Cannot open a window (%s); running headless.\n", problem.c_str());
  }
  return RunHeadless();
}

GameRunner::Result GameRunner::RunHeadless() {
  // Drawing only for the screenshot, offscreen.
  std::unique_ptr<GlWindow> offscreen;
  std::optional<FrameRenderer> renderer;
  if (!_options.screenshot.empty()) {
    std::string problem;
    offscreen = GlWindow::Open(GlWindow::Mode::Offscreen, _options.width, _options.height, problem);
    if (!offscreen) return {1, "--screenshot: cannot draw offscreen (" + problem + ")"};
    renderer.emplace(RAVLIN_FONT_FILE, "content/sprites");
  }
  // A headless run without a folder of its own plays on a save file nobody keeps.
  std::optional<TemporaryFolder> scratch;
  std::filesystem::path dataDirectory = _options.dataDir;
  if (dataDirectory.empty()) {
    std::string problem;
    scratch.emplace(problem);
    if (scratch->Path().empty()) return {1, "Cannot run headless without --data-dir: " + problem};
    dataDirectory = scratch->Path();
  }
  std::string problem;
  MatchSession match(_options, true, problem);
  if (!problem.empty()) return {1, problem};
  Result refusal;
  std::unique_ptr<Engine::World> world = OpenWorld(dataDirectory, match.Clock(nullptr), refusal);
  if (!world) return refusal;
  const PixelRect viewport = PortraitViewport(_options.width, _options.height);
  if (!Start(*world, viewport, refusal)) return refusal;
  match.Start(*world);

  std::optional<double> secondsLimit = _options.seconds;
  if (!_options.frames && !secondsLimit && !_options.level) secondsLimit = RunOptions::DefaultHeadlessSeconds;
  // A picture that nothing else times is taken as soon as the scene is in view.
  const bool pictureInView = renderer && !_options.frames && !_options.seconds && !_options.level;
  while (!Finished(*world, secondsLimit) && !match.Over(*world) && !(pictureInView && _scene->InView(*world))) {
    match.BeforeFrame(*world, *_scene);
    world->Frame();
    match.AfterFrame(*world);
  }
  world->NotifyQuit();
  if (std::string failure = match.Finish(*world); !failure.empty()) return {1, failure};
  return Finish(*world, renderer ? &*renderer : nullptr, _options.width, _options.height, viewport,
                "on the virtual clock");
}

GameRunner::Result GameRunner::RunInWindow(GlWindow& window) {
  std::string problem;
  // In the window a person plays, unless the autopilot was asked for; it plays until the person's first input.
  MatchSession match(_options, _options.autopilot, problem);
  if (!problem.empty()) return {1, problem};
  Result refusal;
  std::unique_ptr<Engine::World> world =
      OpenWorld(_options.dataDir, match.Clock(std::make_unique<Engine::WallClock>()), refusal);
  if (!world) return refusal;
  world->Audio().SetOutput(OpenAlAudioOutput::Open(world->Log()));
  world->Application().SetUrlOpener([](const std::string& url) { return OpenInSystemBrowser(url); });
  int width = _options.width;
  int height = _options.height;
  PixelRect viewport = PortraitViewport(width, height);
  if (!Start(*world, viewport, refusal)) return refusal;
  match.Start(*world);
  FrameRenderer renderer(RAVLIN_FONT_FILE, "content/sprites");

  SdlEventPump events;
  // The person takes over: the autopilot lets go before their first input, and keeps out of their way.
  events.onPersonArrives.Subscribe([&] { match.PersonArrives(*world); });
  events.onFocusChanged.Subscribe([&](bool hasFocus) { match.FocusChanged(hasFocus); });
  FramePacer pacer;
  // Waiting for the display paces the loop only where the display runs at the game's rate; the pacer's own
  // sleep holds the rate everywhere else.
  window.SetVsync(window.RefreshRate() == FramePacer::RateFor(world->Time().TargetFrameRate()));
  while (!Finished(*world, _options.seconds)) {
    int windowWidth = 1;
    int windowHeight = 1;
    window.DrawableSize(width, height);
    window.WindowSize(windowWidth, windowHeight);
    viewport = PortraitViewport(width, height);
    world->Screen().SetWindowSize(viewport.width, viewport.height);
    const Engine::Vector2 windowPoints{static_cast<float>(std::max(windowWidth, 1)),
                                       static_cast<float>(std::max(windowHeight, 1))};
    events.Pump(*world, viewport, windowPoints, static_cast<float>(width) / windowPoints.x);
    if (events.QuitReceived()) break;
    match.BeforeFrame(*world, *_scene);
    world->Frame();
    match.AfterFrame(*world);
    renderer.Render(*world, width, height, viewport);
    window.Swap();
    pacer.EndFrame(world->Time().TargetFrameRate());
  }
  world->NotifyQuit();
  if (std::string failure = match.Finish(*world); !failure.empty()) return {1, failure};
  Result result = Finish(*world, &renderer, width, height, viewport, "in the window");
  if (result.exitCode == 0) result.summary.append(" ").append(pacer.Report());
  return result;
}

std::unique_ptr<Engine::World> GameRunner::OpenWorld(const std::filesystem::path& dataDirectory,
                                                     std::unique_ptr<Engine::Clock> clock, Result& refusal) const {
  Engine::World::Options worldOptions;
  worldOptions.seed = _options.seed;
  worldOptions.dataDirectory = dataDirectory;
  worldOptions.clock = std::move(clock);
  auto world = std::make_unique<Engine::World>(std::move(worldOptions));
  Velkor::RegisterFrameworkTypes(world->Types());
  // Two copies on one data folder would each overwrite what the other saved.
  if (world->Store().File().Open(Engine::SaveFile::Report::UnlessInUseElsewhere) ==
      Engine::SaveFile::Storage::InUseElsewhere) {
    refusal = {1, "Another copy of the game is using the data folder " + world->Application().DataDirectory().string() +
                      "; close it first, or give this one another --data-dir"};
    return nullptr;
  }
  return world;
}

bool GameRunner::Start(Engine::World& world, PixelRect viewport, Result& refusal) {
  world.Screen().SetWindowSize(viewport.width, viewport.height);
  ApplyDebugOption(_options, world);
  std::string problem;
  if (_scene->Build(world, problem)) return true;
  refusal = {1, problem};
  return false;
}

bool GameRunner::Finished(Engine::World& world, std::optional<double> secondsLimit) const {
  if (_options.frames && static_cast<std::int64_t>(world.Time().FrameCount()) >= *_options.frames) return true;
  // The world's clock: virtual time when headless, so a limit means the same run on every machine.
  if (secondsLimit && world.Time().RealTime() >= *secondsLimit - 1e-9) return true;
  return world.Application().QuitRequested();
}

GameRunner::Result GameRunner::Finish(Engine::World& world, FrameRenderer* renderer, int width, int height,
                                      PixelRect viewport, const char* clock) {
  if (!_options.screenshot.empty()) {
    // Drawing reads the scene and changes nothing, so this is the picture of the last frame.
    renderer->Render(world, width, height, viewport);
    if (std::string failure = WriteScreenshot(_options.screenshot, viewport, height); !failure.empty()) {
      return {1, "--screenshot: " + failure};
    }
    if (viewport.width != static_cast<float>(width) || viewport.height != static_cast<float>(height)) {
      std::fprintf(stderr, "--screenshot: %s is %dx%d, the game's 9:16 picture inside %dx%d\n",
                   _options.screenshot.string().c_str(), static_cast<int>(viewport.width),
                   static_cast<int>(viewport.height), width, height);
    }
  }
  std::string summary =
      "Played " + std::to_string(world.Time().FrameCount()) + " frames, " + Seconds(world.Time().RealTime()) + " s " +
      clock + " with seed " + std::to_string(_options.seed) +
      (_options.skill.name == Ravlin::Player::BotSkill::Expert ? "" : ", skill " + _options.skill.name) + ". " +
      _scene->Summary();
  return {0, summary};
}

}  // namespace App
