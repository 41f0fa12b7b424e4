// Writes a save file the way the game does, or reads one back and checks every value bit for bit, so a save
// made by one processor's build can be checked by another's:
//   save_file_exchange write DIR    replaces what DIR/save.db holds with the values and quits as the game does
//   save_file_exchange read DIR     reads DIR/save.db; exit code 1 and a line per difference when any differs
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/world/World.h"

namespace {

using Value = std::variant<bool, std::int32_t, float, double>;

struct Saved {
  bool preference;
  std::string key;
  Value value;
};

// Edge values of every stored type, and keys with bytes above 127 (plain char is signed on one processor and
// unsigned on the other).
const std::vector<Saved>& Values() {
  static const std::vector<Saved> values = {
      {false, "Tutorial done", true},
      {false, "Sound off", false},
      {false, "Coins", std::int32_t{1234567}},
      {false, "Lowest", std::numeric_limits<std::int32_t>::lowest()},
      {false, "Highest", std::numeric_limits<std::int32_t>::max()},
      {false, "Minus one", std::int32_t{-1}},
      {false, "Best time", 0.1f},
      {false, "Float largest", std::numeric_limits<float>::max()},
      {false, "Float smallest", std::numeric_limits<float>::denorm_min()},
      {false, "Float minus zero", -0.0f},
      {false, "Float infinite", -std::numeric_limits<float>::infinity()},
      {false, "Distance", 0.1},
      {false, "Double huge", 1e300},
      {false, "Double smallest", std::numeric_limits<double>::denorm_min()},
      {false, "M\xc3\xbcnzen \xe2\x82\xac", std::int32_t{-77}},
      {false, "\xe3\x82\xb9\xe3\x82\xb3\xe3\x82\xa2", 2.5f},
      {true, "Volume", 0.8f},
      {true, "Haptics", true},
  };
  return values;
}

// The bits of a float or double (through memcpy: not every standard library has std::bit_cast yet).
template <class Integer, class Floating>
Integer BitsOf(Floating value) {
  static_assert(sizeof(Integer) == sizeof(Floating));
  Integer bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

// The bits of a value, so that minus zero and the last bit of a fraction count.
std::string Bits(Value value) {
  return std::visit(
      [](auto held) -> std::string {
        using T = decltype(held);
        if constexpr (std::same_as<T, float>) {
          return std::to_string(held) + " (bits " + std::to_string(BitsOf<std::uint32_t>(held)) + ")";
        } else if constexpr (std::same_as<T, double>) {
          return std::to_string(held) + " (bits " + std::to_string(BitsOf<std::uint64_t>(held)) + ")";
        } else {
          return std::to_string(held);
        }
      },
      value);
}

Engine::KeyValueStore& StoreOf(Engine::World& world, const Saved& saved) {
  return saved.preference ? world.Preferences() : world.Store();
}

int Write(Engine::World& world) {
  int failures = 0;
  // Whatever the file held before goes, so the reader sees this writer's values only.
  for (Engine::KeyValueStore* store : {&world.Store(), &world.Preferences()}) {
    if (!store->DeleteAll()) ++failures;
  }
  for (const Saved& saved : Values()) {
    const bool written =
        std::visit([&](auto value) { return StoreOf(world, saved).Save(saved.key, value); }, saved.value);
    if (!written) ++failures;
  }
  world.NotifyQuit();
  return failures;
}

int Read(Engine::World& world) {
  int failures = 0;
  for (const Saved& saved : Values()) {
    Engine::KeyValueStore& store = StoreOf(world, saved);
    const Value read = std::visit(
        [&](auto expected) -> Value {
          using T = decltype(expected);
          // A default that cannot pass for the saved value.
          T absent{};
          if constexpr (std::same_as<T, bool>) {
            absent = !expected;
          } else if constexpr (std::same_as<T, std::int32_t>) {
            absent = expected == 0 ? 1 : 0;
          } else {
            absent = std::numeric_limits<T>::quiet_NaN();
          }
          return store.Load(saved.key, absent);
        },
        saved.value);
    if (Bits(read) != Bits(saved.value)) {
      std::cout << "key \"" << saved.key << "\": saved " << Bits(saved.value) << ", read " << Bits(read) << "\n";
      ++failures;
    }
  }
  return failures;
}

int Exchange(std::string_view command, const char* directory) {
  Engine::World::Options options;
  options.logToConsole = false;
  options.dataDirectory = directory;
  Engine::World world(std::move(options));
  Engine::LogCapture& log = world.Log().Capture();
  const bool writing = command == "write";
  int failures = writing ? Write(world) : Read(world);
  for (const Engine::LogLine& line : log.Lines()) {
    std::cout << line.text << "\n";
    if (line.level == Engine::LogLevel::Error) ++failures;
  }
  if (failures > 0) return 1;
  std::cout << Values().size() << " values " << (writing ? "written to " : "read back the same from ")
            << world.Application().DataDirectory() / "save.db"
            << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc == 3 ? argv[1] : "";
  if (command != "write" && command != "read") {
    std::cerr << "usage: " << argv[0] << " write|read DIR\n";
    return 2;
  }
  try {
    return Exchange(command, argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "save file exchange failed: " << error.what() << "\n";
    return 1;
  }
}
