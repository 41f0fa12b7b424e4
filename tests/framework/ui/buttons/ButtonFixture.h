#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/ui/Button.h"
#include "framework/core/GameActionEvent.h"
#include "framework/sound/SoundData.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UiBuilder.h"
#include "framework/ui/menus/MenuManager.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/framework/gameloop/GameLoopFixture.h"
#include "tests/framework/sound/RecordAudio.h"

namespace Testing {

/// The framework with its sound module (every click is a recorded voice), a level's game and pause managers,
/// and a UI tree that tests fill through the builder before `StartUi`.
class ButtonFixture : public GameLoopFixture {
protected:
  void SetUp() override {
    output = &RecordAudio(world.World());
    clickClip.tone.duration = 0.1f;
    click.clip = &clickClip;
    auto& sound = rig.AddModule<Velkor::SoundSystem::SoundManager>("Sound");
    auto& sfx = world.Create("Sfx", &sound.GetTransform()).AddComponent<Engine::AudioSource>();
    sfx.playOnCreate = false;
    sound.sfxAudioSource = &sfx;
    sound.click = &click;
    rig.Start();
    // The engine manager starts the action channel afresh; the game loop fixture listens from here on.
    GameLoopFixture::SetUp();
  }

  void StartUi() {
    ui.Finish();
    world.Frames(1);
    world.LogLines().Clear();
  }
  std::size_t Clicks() const { return output->Voices().size(); }
  /// Taps the button as the engine's button hears a tap.
  static void Tap(Velkor::UI::Components::SimpleButton& button) { button.Get<Engine::Button>()->Click(); }

  EngineManagerRig rig{world};
  Engine::NullAudioOutput* output = nullptr;
  Engine::AudioClip clickClip;
  Velkor::SoundSystem::SoundData click;
  Velkor::UI::UiBuilder ui{world.World()};
};

}  // namespace Testing
