/*
 * Builds audio clips from WAV files written on the spot and from tone settings, then checks the
 * samples, the length and the log lines. WavBytes lays out a file, WavClip writes it to a
 * temporary folder and builds a clip from it, and the fixture captures what the build logs. Bad
 * input follows one pattern: the clip has length 0 and a single log line tells the cause. The
 * capture is shared within a test, so the loops over bad input clear it before each case.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::AudioClip;
using Engine::Waveform;

/// The bytes of a WAV file, with each header field open to change so a test can spoil exactly one.
struct WavBytes {
  std::string riff = "RIFF";
  std::string wave = "WAVE";
  std::uint16_t format = 1;
  std::uint16_t channels = 2;
  std::uint32_t sampleRate = 22050;
  std::uint16_t bits = 16;
  std::vector<std::int16_t> samples = {100, -100, 32767, -32768, 7, 8};
  bool withFormat = true;
  bool withData = true;
  std::size_t cutTo = 0;  // 0: the whole file

  // Lays the chunks out in file order. With the default fields the RIFF header fills bytes 0 to
  // 11, the LIST chunk 12 to 23 and the format chunk 24 to 47; the data chunk starts at 48 and its
  // samples at 56, 68 bytes in all.
  std::vector<char> Bytes() const {
    std::vector<char> out;
    auto text = [&](const std::string& value) { out.insert(out.end(), value.begin(), value.end()); };
    // Writes the low byte first, as WAV files need: 22050 is 0x5622 and comes out in four bytes as
    // 22 56 00 00.
    auto number = [&](std::uint32_t value, int size) {
      for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    };
    text(riff);
    // The RIFF size stays 0, so the files that load also show that the reader does not depend on
    // it.
    number(0, 4);
    text(wave);
    text("LIST");  // a chunk the reader must step over, odd-sized with its padding byte
    number(3, 4);
    text("abc");
    out.push_back(0);
    if (withFormat) {
      text("fmt ");
      number(16, 4);
      number(format, 2);
      number(channels, 2);
      number(sampleRate, 4);
      // The byte rate here and the frame size below count two bytes per sample whatever `bits`
      // holds, so changing `bits` alters one field only.
      number(sampleRate * channels * 2u, 4);
      number(channels * 2u, 2);
      number(bits, 2);
    }
    if (withData) {
      text("data");
      number(static_cast<std::uint32_t>(samples.size() * 2), 4);
      for (std::int16_t sample : samples) number(static_cast<std::uint16_t>(sample), 2);
    }
    // Lengths after the cut are not corrected: the headers still promise the full data.
    if (cutTo != 0) out.resize(cutTo);
    return out;
  }

  void Write(const std::filesystem::path& file) const {
    // Opening empties an earlier file of the same name, and the stream closes on return, so the
    // build that follows reads exactly these bytes.
    std::ofstream stream(file, std::ios::binary);
    const std::vector<char> bytes = Bytes();
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
};

class AudioClipTest : public ::testing::Test {
protected:
  AudioClipTest() : log(false), lines(log.Capture()) {}

  // Each call uses a new clip, so no result of an earlier build carries over although the file
  // name stays the same.
  AudioClip WavClip(const WavBytes& bytes) {
    bytes.Write(folder.Path() / "sound.wav");
    AudioClip clip;
    clip.SetName("Pickup");
    clip.file = "sound.wav";
    clip.Build(folder.Path(), log);
    return clip;
  }

  Testing::TempDir folder;
  // Must stay declared before `lines`, which is bound to the capture taken from this log; members
  // are initialised in declaration order.
  Engine::Log log;
  Engine::LogCapture& lines;
};

TEST_F(AudioClipTest, ReadsSixteenBitPcm) {
  for (std::uint16_t channels : {1, 2}) {
    WavBytes bytes;
    bytes.channels = channels;
    AudioClip clip = WavClip(bytes);
    ASSERT_TRUE(lines.Lines().empty()) << lines.Lines().front().text;
    EXPECT_EQ(clip.Samples().channels, channels);
    EXPECT_EQ(clip.Samples().sampleRate, 22050);
    EXPECT_EQ(clip.Samples().samples, bytes.samples);
    // The six values are interleaved: one channel makes 6 frames, two channels make 3, so the
    // stereo clip lasts half as long.
    EXPECT_DOUBLE_EQ(clip.Length(), 6.0 / channels / 22050.0);
  }
}

TEST_F(AudioClipTest, BadWavFilesGiveAnErrorLineAndASilentClip) {
  struct Case {
    const char* name;
    WavBytes bytes;
    const char* expected;
  };
  WavBytes notRiff;
  notRiff.riff = "RIFX";
  WavBytes notWave;
  // The trailing space keeps the tag at four bytes, so the rest of the file does not shift.
  notWave.wave = "AVI ";
  WavBytes compressed;
  compressed.format = 3;
  WavBytes eightBit;
  eightBit.bits = 8;
  WavBytes surround;
  surround.channels = 6;
  WavBytes noFormat;
  noFormat.withFormat = false;
  WavBytes noData;
  noData.withData = false;
  WavBytes truncated;
  // Byte 60 lies 4 bytes into the samples, while the data chunk still claims 12.
  truncated.cutTo = 60;
  const std::vector<Case> cases = {
      {"not RIFF", notRiff, "at byte 0: expected \"RIFF\""},
      {"not WAVE", notWave, "at byte 8: expected \"WAVE\""},
      {"compressed", compressed, "expected sample format 1 (PCM)"},
      {"8-bit", eightBit, "expected 16 bits per sample"},
      {"6 channels", surround, "expected 1 or 2 channels"},
      {"no format", noFormat, R"(expected the "fmt " chunk before the "data" chunk)"},
      {"no data", noData, "expected a \"data\" chunk"},
      {"truncated", truncated, "expected a chunk size within the file"},
  };
  for (const Case& item : cases) {
    lines.Clear();
    AudioClip clip = WavClip(item.bytes);
    EXPECT_EQ(clip.Length(), 0.0) << item.name;
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(lines.Lines().size(), 1u) << item.name;
    const std::string& line = lines.Lines().front().text;
    EXPECT_EQ(lines.Lines().front().level, Engine::LogLevel::Error) << item.name;
    EXPECT_NE(line.find("Audio clip \"Pickup\": "), std::string::npos) << line;
    EXPECT_NE(line.find("sound.wav"), std::string::npos) << line;
    EXPECT_NE(line.find(item.expected), std::string::npos) << item.name << ": " << line;
  }
}

TEST_F(AudioClipTest, MissingFileIsReportedOnce) {
  AudioClip clip;
  clip.SetName("Gone");
  clip.file = "nowhere.wav";
  clip.Build(folder.Path(), log);
  // The second build of the failed clip must not log again.
  clip.Build(folder.Path(), log);
  EXPECT_EQ(clip.Length(), 0.0);
  ASSERT_EQ(lines.Lines().size(), 1u);
  EXPECT_NE(lines.Lines()[0].text.find("nowhere.wav: cannot be read"), std::string::npos) << lines.Lines()[0].text;
}

TEST_F(AudioClipTest, SynthesisedTonesHaveTheirLengthAndAreAudible) {
  for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Noise}) {
    AudioClip clip;
    clip.tone.waveform = waveform;
    clip.tone.frequencyStart = 880.0f;
    clip.tone.frequencyEnd = 220.0f;
    clip.tone.duration = 0.25f;
    clip.tone.attack = 0.01f;
    clip.tone.decay = 0.05f;
    clip.tone.volume = 0.8f;
    const Engine::AudioSamples& samples = clip.Build(folder.Path(), log);
    const int kind = static_cast<int>(waveform);
    // 0.25 s at 44100 frames per second is 11025 frames.
    EXPECT_EQ(samples.FrameCount(), 11025u) << kind;
    EXPECT_DOUBLE_EQ(clip.Length(), 0.25) << kind;
    int peak = 0;
    for (std::int16_t sample : samples.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 32767 * 0.5) << kind;
    // At volume 0.8 the peak may reach 26213.6; the extra 1 leaves room for rounding.
    EXPECT_LE(peak, 32767 * 0.8 + 1) << kind;
    // The envelope starts and ends in silence, so the clip does not click.
    EXPECT_EQ(samples.samples.front(), 0) << kind;
    EXPECT_LT(std::abs(samples.samples.back()), 200) << kind;
  }
  EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(AudioClipTest, OutOfRangeTonesGiveAnErrorLineAndASilentClip) {
  struct Case {
    void (*spoil)(Engine::Tone&);
    const char* expected;
  };
  // Each entry spoils one field of a default tone, and the message must show the rejected value
  // with six decimals.
  const std::vector<Case> cases = {
      {[](Engine::Tone& tone) { tone.duration = 0.0f; }, "tone duration 0.000000; expected 0.001 to 60 seconds"},
      {[](Engine::Tone& tone) { tone.frequencyEnd = 30000.0f; }, "tone frequencyEnd 30000.000000; expected 1 to"},
      {[](Engine::Tone& tone) { tone.attack = -1.0f; }, "tone attack -1.000000; expected 0 to 60 seconds"},
      {[](Engine::Tone& tone) { tone.volume = 2.0f; }, "tone volume 2.000000; expected 0 to 1"},
  };
  for (const Case& item : cases) {
    lines.Clear();
    AudioClip clip;
    clip.SetName("Hum");
    item.spoil(clip.tone);
    clip.Build(folder.Path(), log);
    EXPECT_EQ(clip.Length(), 0.0);
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_NE(lines.Lines()[0].text.find(std::string("Audio clip \"Hum\": ") + item.expected), std::string::npos)
        << lines.Lines()[0].text;
  }
}

}  // namespace
