/*
 * Turns a 16-bit PCM WAV file into interleaved samples, or throws a `WavError` at the first thing
 * that does not fit. The whole file is loaded into memory first, then one cursor moves through it:
 * the RIFF header, then chunk after chunk, skipping unknown ones, until the sample data is found.
 * The format chunk must come before the data chunk, because the channel count decides how the data
 * is cut into frames.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace {

/// Walks the bytes of one file, turning every shortfall into an error that names the file and the place.
class ByteCursor {
public:
  ByteCursor(const std::filesystem::path& file, std::vector<unsigned char> bytes)
      : _file(file.string()), _bytes(std::move(bytes)) {}

  std::size_t Offset() const { return _offset; }
  // Relies on the offset never passing the end; the unsigned subtraction would otherwise wrap to a
  // huge count and defeat the length checks.
  std::size_t Remaining() const { return _bytes.size() - _offset; }

  [[noreturn]] void Fail(std::size_t offset, std::string_view expected) const {
    throw WavError(_file + ": at byte " + std::to_string(offset) + ": expected " + std::string(expected));
  }

  void Expect(std::string_view tag, std::string_view what) {
    const std::size_t at = _offset;
    // The length test comes first, so a file that ends early never has bytes past its end
    // compared.
    if (Remaining() < tag.size() ||
        std::string_view(reinterpret_cast<const char*>(&_bytes[_offset]), tag.size()) != tag) {
      Fail(at, what);
    }
    _offset += tag.size();
  }

  std::string Tag(std::string_view what) {
    Need(4, what);
    std::string tag(reinterpret_cast<const char*>(&_bytes[_offset]), 4);
    _offset += 4;
    return tag;
  }

  std::uint32_t U32(std::string_view what) {
    Need(4, what);
    std::uint32_t value = 0;
    // The lowest byte is stored first, so the loop starts at the highest: bytes 44 AC 00 00 (hex)
    // give 0xAC44, which is 44100.
    for (int i = 3; i >= 0; --i) value = (value << 8) | _bytes[_offset + static_cast<std::size_t>(i)];
    _offset += 4;
    return value;
  }

  std::uint16_t U16(std::string_view what) {
    Need(2, what);
    const auto value = static_cast<std::uint16_t>(_bytes[_offset] | (_bytes[_offset + 1] << 8));
    _offset += 2;
    return value;
  }

  // Makes no bounds check, so the caller must already know that `count` bytes remain.
  void Skip(std::size_t count) { _offset += count; }
  /// Moves to `offset`, or to the end when the file is shorter (an odd last chunk may lack its padding byte).
  void SkipTo(std::size_t offset) { _offset = std::min(offset, _bytes.size()); }
  const unsigned char* Here() const { return _bytes.data() + _offset; }

private:
  void Need(std::size_t count, std::string_view what) const {
    if (Remaining() < count) Fail(_offset, std::string(what) + " (the file ends here)");
  }

  std::string _file;
  std::vector<unsigned char> _bytes;
  std::size_t _offset = 0;
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  // With an error code the size query does not throw its own exception type, so a missing file
  // also ends as a `WavError`.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw WavError(file.string() + ": cannot be read (" + error.message() + "); expected a WAV file");
  if (size > WavReader::MaximumBytes) {
    throw WavError(file.string() + ": " + std::to_string(size) + " bytes; expected at most " +
                   std::to_string(WavReader::MaximumBytes));
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw WavError(file.string() + ": cannot be opened; expected a WAV file");
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

AudioSamples WavReader::Read(const std::filesystem::path& file) {
  ByteCursor cursor(file, ReadBytes(file));
  cursor.Expect("RIFF", "\"RIFF\"");
  // Read only to move past it; the walk below goes by the bytes actually present.
  cursor.U32("the RIFF size");
  cursor.Expect("WAVE", "\"WAVE\"");

  // Stays unset until a format chunk has been accepted, which is how a data chunk that comes too
  // early is noticed.
  std::optional<AudioSamples> format;
  while (cursor.Remaining() > 0) {
    const std::size_t chunkStart = cursor.Offset();
    const std::string tag = cursor.Tag("a chunk tag");
    const std::uint32_t size = cursor.U32("a chunk size");
    // The unchecked `Skip` and the sample loop below depend on this: the chunk's whole body is
    // known to be present.
    if (size > cursor.Remaining()) cursor.Fail(chunkStart + 4, "a chunk size within the file");
    const std::size_t body = cursor.Offset();
    if (tag == "fmt ") {
      if (size < 16) cursor.Fail(chunkStart + 4, "a format chunk of at least 16 bytes");
      if (cursor.U16("the sample format") != 1) cursor.Fail(body, "sample format 1 (PCM)");
      AudioSamples parsed;
      parsed.channels = cursor.U16("the channel count");
      if (parsed.channels != 1 && parsed.channels != 2) cursor.Fail(body + 2, "1 or 2 channels");
      const std::uint32_t rate = cursor.U32("the sample rate");
      if (rate < 1000 || rate > 192000) cursor.Fail(body + 4, "a sample rate between 1000 and 192000");
      parsed.sampleRate = static_cast<int>(rate);
      cursor.Skip(6);  // byte rate and block alignment follow from the rest
      if (cursor.U16("the bits per sample") != 16) cursor.Fail(body + 14, "16 bits per sample");
      format = std::move(parsed);
    } else if (tag == "data") {
      if (!format) cursor.Fail(chunkStart, R"(the "fmt " chunk before the "data" chunk)");
      const std::size_t frameBytes = 2u * static_cast<std::size_t>(format->channels);
      // Drops an incomplete last frame: 10 bytes of stereo hold 2 whole frames of 4 bytes, so 4
      // samples are kept.
      const std::size_t count = (size / frameBytes) * frameBytes / 2u;
      format->samples.resize(count);
      const unsigned char* bytes = cursor.Here();
      for (std::size_t i = 0; i < count; ++i) {
        // The cast restores the sign: bytes FF FF form 65535, which becomes -1.
        format->samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
      }
      return std::move(*format);
    }
    // Counts from the body's start, so unread extra format bytes are passed too. Odd chunks are
    // padded to even length: a body at 20 with size 5 leads to 26.
    cursor.SkipTo(body + size + (size & 1u));
  }
  cursor.Fail(cursor.Offset(), "a \"data\" chunk");
}

}  // namespace Engine
