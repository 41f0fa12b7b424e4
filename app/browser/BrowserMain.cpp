// Ravlin in a web page: the page passes the options of its address (level, autopilot, seed, trace) as the
// command line, and the browser calls one frame per animation frame from then on.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>

#include "app/browser/BrowserRunner.h"
#include "app/cli/RunCommandLine.h"
#include "app/game/GameScene.h"

namespace {

/// Lives as long as the page: the browser keeps calling it.
App::BrowserRunner* runner = nullptr;

EM_JS(void, ShowFailure, (const char* text), { Module.ravlinFailed(UTF8ToString(text)); });
EM_JS(void, ShowStarted, (), { Module.ravlinStarted(); });

void Fail(const std::string& problem) {
  std::fprintf(stderr, "%s\n", problem.c_str());
  ShowFailure(problem.c_str());
}

void Frame() { runner->Frame(); }

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  runner->VisibilityChanged(event->hidden == 0);
  return EM_FALSE;
}

}  // namespace

/// For the page's tests: the runner's status as JSON (see `BrowserRunner::Status`), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ravlin_status() {
  static std::string status;
  status = runner != nullptr ? runner->Status() : "{}";
  return status.c_str();
}

int main(int argc, char** argv) {
  App::ParsedRunOptions parsed = App::RunCommandLine::Parse(argc, argv);
  if (!parsed.options) {
    Fail(parsed.message);
    return parsed.exitCode;
  }
  std::string problem;
  auto scene = std::make_unique<App::GameScene>(parsed.options->level);
  runner = App::BrowserRunner::Start(*parsed.options, std::move(scene), problem).release();
  if (runner == nullptr) {
    Fail(problem);
    return 1;
  }
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  // Frame rate 0: one frame per animation frame of the page.
  emscripten_set_main_loop(Frame, 0, EM_FALSE);
  ShowStarted();
  return 0;
}
