/*
 * Runs the sound manager inside a started framework and checks what reaches the audio output when
 * sounds are played by name, switches change, the manager is disabled or the game data is reset.
 * The fixture prepares clips, sounds and switches; `Start` wires them into the modules, starts the
 * rig and runs one frame. Values that should be in the store at startup therefore have to be saved
 * before `Start`. Muting is read from the sources and playing from the recorder, since a muted
 * source still produces voices.
 */
#include "framework/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/save/KeyValueStore.h"
#include "framework/save/SaveDataBool.h"
#include "framework/save/SaveDataManager.h"
#include "framework/sound/SoundData.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/sound/RecordAudio.h"

namespace {

using Velkor::SaveSystem::SaveDataBool;
using Velkor::SoundSystem::SoundData;
using Velkor::SoundSystem::SoundManager;

// The name matters: the recorder reports it as `clipName`, which is how the tests tell what was
// played.
Engine::AudioClip Clip(const char* name, float seconds) {
  Engine::AudioClip clip;
  clip.SetName(name);
  clip.tone.duration = seconds;
  return clip;
}

/// The sound module below the engine manager, with its two sources, the music and sound switches kept by a
/// save-data module, a click and two effects of one name.
class SoundManagerTest : public ::testing::Test {
protected:
  SoundManagerTest() {
    output = &Testing::RecordAudio(world.World());
    // The ids lead to the store keys `MusicStoreDataKey` and `SoundStoreDataKey`, which a test
    // fills to start with stored values.
    ambientSwitch.id = "Music";
    sfxSwitch.id = "Sound";
    click.SetName("Click");
    click.clip = &clickClip;
    click.randomPitch = false;
    // Two sounds of one name with different clips, so the clip of the voice shows which one a
    // lookup by name picked.
    for (SoundData* sound : {&coin, &coinCopy}) sound->SetName("Coin");
    coin.clip = &coinClip;
    coinCopy.clip = &clickClip;
  }

  /// Builds and starts the framework; `stored` values are in the store before it starts.
  void Start() {
    rig.AddModule<Velkor::SaveSystem::SaveDataManager>("SaveData").saveData = {&ambientSwitch, &sfxSwitch};
    manager = &rig.AddModule<SoundManager>("Sound");
    Engine::Transform& sound = manager->GetTransform();
    sfx = &world.Create("Sfx", &sound).AddComponent<Engine::AudioSource>();
    // Neither source starts by itself, so an ambient source found playing was started by the
    // manager.
    sfx->playOnCreate = false;
    ambient = &world.Create("Ambient", &sound).AddComponent<Engine::AudioSource>();
    ambient->clip = &ambientClip;
    ambient->playOnCreate = false;
    manager->sfxAudioSource = sfx;
    manager->ambientAudioSource = ambient;
    manager->click = &click;
    // The order counts: `coin` comes first and is the one that "Coin" has to find.
    manager->allSounds = {&coin, &coinCopy};
    manager->ambientSettings = &ambientSwitch;
    manager->sfxSoundSettings = &sfxSwitch;
    rig.Start();
    // The stored switch values are checked after this first frame, so `Start` includes it.
    world.Frames(1);
  }
  const Engine::NullAudioOutput::Voice& LastVoice() const { return output->Voices().back(); }

  Testing::FrameworkWorld world;
  // Takes `world`, so it has to be declared after it.
  Testing::EngineManagerRig rig{world};
  Engine::NullAudioOutput* output = nullptr;
  Engine::AudioClip clickClip = Clip("ClickClip", 0.1f);
  Engine::AudioClip coinClip = Clip("CoinClip", 0.3f);
  Engine::AudioClip ambientClip = Clip("AmbientClip", 2.0f);
  SaveDataBool ambientSwitch;
  SaveDataBool sfxSwitch;
  SoundData click;
  SoundData coin;
  SoundData coinCopy;
  SoundManager* manager = nullptr;
  Engine::AudioSource* sfx = nullptr;
  Engine::AudioSource* ambient = nullptr;
};

TEST_F(SoundManagerTest, SetupStartsTheAmbientLoopAndNamesPlayTheFirstSoundOfThatName) {
  Start();
  EXPECT_EQ(SoundManager::Instance(), manager);
  EXPECT_TRUE(ambient->IsPlaying());
  EXPECT_TRUE(ambient->loop);

  const std::size_t before = output->Voices().size();
  manager->TryPlay("Coin");
  EXPECT_EQ(LastVoice().clipName, "CoinClip");
  // No sound has this name, so the call adds no voice: the coin and the click make up the two
  // counted below.
  manager->TryPlay("Jump");
  manager->Click();
  EXPECT_EQ(LastVoice().clipName, "ClickClip");
  EXPECT_EQ(output->Voices().size(), before + 2);
  coin.Play();
  EXPECT_EQ(LastVoice().clipName, "CoinClip");
}

TEST_F(SoundManagerTest, SwitchesStoredOffMuteBothSourcesOnTheFirstFrame) {
  world.World().Store().Save("MusicStoreDataKey", false);
  world.World().Store().Save("SoundStoreDataKey", false);
  Start();
  EXPECT_TRUE(ambient->mute);
  EXPECT_TRUE(sfx->mute);
  EXPECT_TRUE(ambient->IsPlaying()) << "muted, still playing";
}

TEST_F(SoundManagerTest, AClickWithEffectsOffPlaysSilentlyAndIsNotReplayed) {
  Start();
  sfxSwitch.SetValue(false);
  manager->Click();
  world.Frames(1);
  // Counted after the silent click, so a click repeated once effects are back on would raise the
  // number.
  const std::size_t voices = output->Voices().size();
  EXPECT_EQ(LastVoice().gain, 0.0f);
  sfxSwitch.SetValue(true);
  world.Frames(1);
  EXPECT_FALSE(sfx->mute);
  EXPECT_EQ(output->Voices().size(), voices);
}

TEST_F(SoundManagerTest, MutingTheAmbientTrackKeepsItsPosition) {
  Start();
  world.Seconds(0.5);
  ambientSwitch.SetValue(false);
  world.Frames(1);
  EXPECT_TRUE(ambient->mute);
  world.Seconds(0.5);
  ambientSwitch.SetValue(true);
  world.Frames(1);
  EXPECT_FALSE(ambient->mute);
  // About 1 s has passed in a 2 s clip, so it has not looped yet. A restart on unmuting would read
  // near 0, and a pause while muted about 0.5.
  EXPECT_GT(ambient->PlaybackTime(), 0.9) << "carried on where it was, not restarted";
  EXPECT_EQ(output->Playing().size(), 1u);
}

TEST_F(SoundManagerTest, ADisabledManagerNoLongerFollowsTheSwitches) {
  Start();
  // Both sources start unmuted, as no values are stored, so a mute after this line would mean that
  // the disabled manager still listens.
  manager->SetEnabled(false);
  ambientSwitch.SetValue(false);
  sfxSwitch.SetValue(false);
  EXPECT_FALSE(ambient->mute);
  EXPECT_FALSE(sfx->mute);
}

TEST_F(SoundManagerTest, MissingSwitchesAreReportedAndTheSoundsStillPlay) {
  // Wired by hand instead of through `Start`, which would assign the switches. There is no
  // save-data module and no ambient source either.
  manager = &rig.AddModule<SoundManager>("Sound");
  manager->sfxAudioSource = &world.Create("Sfx", &manager->GetTransform()).AddComponent<Engine::AudioSource>();
  manager->click = &click;
  rig.Start();
  world.Frames(1);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "ambientSettings is not assigned"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "sfxSoundSettings is not assigned"));
  manager->Click();
  EXPECT_EQ(LastVoice().clipName, "ClickClip");
}

TEST_F(SoundManagerTest, ADataResetRestartsTheAmbientTrackAndTheSwitchesStillMute) {
  Start();
  world.Seconds(0.5);
  rig.manager->ResetAllGameData();
  // Read without running a frame in between. Before the reset the position was about 0.5 s, so a
  // value under 0.1 means a new start.
  EXPECT_LT(ambient->PlaybackTime(), 0.1) << "started again from its beginning";
  // The reset must not cut the manager off from its switches, so a change after it has to mute as
  // before.
  ambientSwitch.SetValue(false);
  world.Frames(1);
  EXPECT_TRUE(ambient->mute);
  EXPECT_EQ(SoundManager::Instance(), manager);
}

}  // namespace
