// Costs of the sound services: synthesising clips, and frames of a world full of playing sources.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace {

void ToneRender(benchmark::State& state) {
  Engine::Tone tone;
  tone.waveform = static_cast<Engine::Waveform>(state.range(0));
  tone.duration = 1.0f;
  for (auto _ : state) benchmark::DoNotOptimize(tone.Render());
  state.SetItemsProcessed(state.iterations() * Engine::Tone::SampleRate);
}
BENCHMARK(ToneRender)->DenseRange(0, 3);

/// Frames of a world with N looping sources, each also firing a one-shot every tenth frame.
void FrameWithPlayingSources(benchmark::State& state) {
  Engine::World::Options options;
  options.logToConsole = false;
  Engine::World world(std::move(options));
  Engine::Scene& scene = world.CreateScene("Bench");
  world.ActivateScene(scene);
  Engine::AudioClip loop;
  loop.tone.duration = 2.0f;
  Engine::AudioClip shot;
  shot.tone.duration = 0.1f;
  std::vector<Engine::AudioSource*> sources;
  for (int i = 0; i < state.range(0); ++i) {
    auto& source = scene.CreateObject("Source").AddComponent<Engine::AudioSource>();
    source.clip = &loop;
    source.loop = true;
    source.Play();
    sources.push_back(&source);
  }
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 10 == 0) {
      for (Engine::AudioSource* source : sources) source->PlayOneShot(&shot, 0.5f);
    }
    world.Frame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithPlayingSources)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
