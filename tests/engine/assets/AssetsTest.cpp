#include "engine/assets/Assets.h"
#include "engine/core/Registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/log/Log.h"
#include "tests/support/TestWorld.h"

namespace Testing {
enum class Mood { Calm, Angry };
enum class Lane { Left, Middle, Right };
}  // namespace Testing

template <>
struct Engine::EnumNames<Testing::Mood> {
  static constexpr std::array<std::string_view, 2> names{"Calm", "Angry"};
};

namespace Testing {
namespace {

using Engine::LogLevel;

class TestSound final : public Engine::Asset {
public:
  float volume = 1.0f;
  /// The world whose asset service read it, and how often it was told.
  Engine::World* loadedBy = nullptr;
  int loadedCalls = 0;
  void Fields(Engine::FieldVisitor& visit) override { visit("volume", volume); }
  void OnLoaded(Engine::World& world) override {
    loadedBy = &world;
    ++loadedCalls;
  }
};

struct Reward {
  std::string item;
  int amount = 0;
  void Fields(Engine::FieldVisitor& visit) {
    visit("item", item);
    visit("amount", amount);
  }
};

class TestSettings final : public Engine::Asset {
public:
  bool debugMode = true;
  std::int32_t lives = 3;
  std::uint8_t small = 0;
  float speed = 1.0f;
  double rate = 0.0;
  std::string title = "untitled";
  Mood mood = Mood::Calm;
  Lane lane = Lane::Left;
  Engine::Vector2 size{};
  Engine::Vector3 position{};
  Engine::Quaternion rotation = Engine::Quaternion::Identity();
  Engine::Color tint = Engine::Color::White();
  std::vector<int> steps;
  std::vector<Reward> rewards;
  TestSound* sound = nullptr;
  std::vector<TestSound*> sounds;
  Engine::Ref<Engine::Component> notFromData;

  void Fields(Engine::FieldVisitor& visit) override {
    visit("debugMode", debugMode);
    visit("lives", lives);
    visit("small", small);
    visit("speed", speed);
    visit("rate", rate);
    visit("title", title);
    visit("mood", mood);
    visit("lane", lane);
    visit("size", size);
    visit("position", position);
    visit("rotation", rotation);
    visit("tint", tint);
    visit("steps", steps);
    visit("rewards", rewards);
    visit("sound", sound);
    visit("sounds", sounds);
    visit("notFromData", notFromData);
  }
};

void RegisterTestTypes(Engine::Registry& registry) {
  registry.Assets().Add<TestSound>("TestSound");
  registry.Assets().Add<TestSettings>("TestSettings");
}

Engine::Registry TestTypes() {
  Engine::Registry registry;
  RegisterTestTypes(registry);
  return registry;
}

class AssetsTest : public ::testing::Test {
protected:
  Engine::Log log{false};
  Engine::LogCapture& lines = log.Capture();
  Engine::Registry types = TestTypes();
  Engine::Assets assets{log, "no-such-folder", types};

  void Load(std::string text) { assets.LoadFiles({{"Settings.json", std::move(text)}}); }
};

TEST_F(AssetsTest, ReadsEveryKindOfFieldAndSharesAssetsByName) {
  assets.LoadFiles({{"Settings.json", R"([
      // Comments are allowed.
      {"type": "TestSettings", "name": "Main", "debugMode": false, "lives": -7, "small": 255, "speed": 2,
       "rate": 0.25, "title": "Ravlin", "mood": "Angry", "lane": 2, "size": [1, 2], "position": [1, 2, 3],
       "rotation": [0, 90, 0], "tint": [0.5, 0.25, 0], "steps": [3, 1, 2],
       "rewards": [{"item": "Hat", "amount": 2}, {"item": "Cape"}], "sound": "Click", "sounds": ["Click", null]}
    ])"},
                    {"Sounds.json", R"({"type": "TestSound", "name": "Click", "volume": 0.5})"}});
  auto* settings = assets.Load<TestSettings>("Main");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(lines.Lines().empty()) << lines.Lines().front().text;
  EXPECT_EQ(settings->Name(), "Main");
  EXPECT_FALSE(settings->debugMode);
  EXPECT_EQ(settings->lives, -7);
  EXPECT_EQ(settings->small, 255);
  EXPECT_EQ(settings->speed, 2.0f);
  EXPECT_EQ(settings->rate, 0.25);
  EXPECT_EQ(settings->title, "Ravlin");
  EXPECT_EQ(settings->mood, Mood::Angry);
  EXPECT_EQ(settings->lane, Lane::Right);
  EXPECT_EQ(settings->size.y, 2.0f);
  EXPECT_EQ(settings->position.z, 3.0f);
  const Engine::Vector3 forward = settings->rotation * Engine::Vector3::Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  EXPECT_EQ(settings->tint.b, 0.0f);
  EXPECT_EQ(settings->tint.a, 1.0f);
  EXPECT_EQ(settings->steps, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(settings->rewards.size(), 2u);
  EXPECT_EQ(settings->rewards[0].amount, 2);
  EXPECT_EQ(settings->rewards[1].item, "Cape");
  TestSound* click = assets.Load<TestSound>("Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->volume, 0.5f);
  EXPECT_EQ(settings->sound, click);
  EXPECT_EQ(settings->sounds, (std::vector<TestSound*>{click, nullptr}));
}

TEST_F(AssetsTest, MissingOrOtherTypedAssetIsNullWithAnErrorLine) {
  Load(R"({"type": "TestSound", "name": "Click"})");
  EXPECT_EQ(assets.Load<TestSettings>("Settings"), nullptr);
  EXPECT_TRUE(lines.Contains(LogLevel::Error, "Asset \"Settings\" not found in no-such-folder"));
  EXPECT_EQ(assets.Load<TestSettings>("Click"), nullptr);
  EXPECT_TRUE(lines.Contains(LogLevel::Error, "Asset \"Click\" in Settings.json is a TestSound"));
}

TEST_F(AssetsTest, MalformedJsonNamesFileAndPlaceAndOtherFilesLoad) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\n  \"type\": \"TestSound\",\n  \"name\" \"Click\"\n}",
       "Broken.json: malformed JSON at line 3, column 16: syntax error while parsing object separator"},
      {R"([{"type": "TestSound")", "Broken.json: malformed JSON at line 1, column 22: syntax error"},
      {R"({"type": "TestSound", "name": "Click", "volume": 1e99999})",
       "Broken.json: malformed JSON: number overflow parsing '1e99999'"},
  };
  for (const auto& [text, line] : cases) {
    SCOPED_TRACE(text);
    Engine::Log caseLog(false);
    Engine::LogCapture& caseLines = caseLog.Capture();
    Engine::Assets caseAssets(caseLog, "no-such-folder", types);
    caseAssets.LoadFiles({{"Broken.json", text}, {"Sounds.json", R"({"type": "TestSound", "name": "Pop"})"}});
    EXPECT_TRUE(caseLines.Contains(LogLevel::Error, line)) << caseLines.Lines().at(0).text;
    EXPECT_NE(caseAssets.Load<TestSound>("Pop"), nullptr);
  }
}

TEST_F(AssetsTest, WrongFieldNamesFileFieldPathAndExpectedTypeAndTheRestLoads) {
  struct Case {
    std::string fields;
    std::string line;
  };
  const std::vector<Case> cases = {
      {R"("lives": "three")", "field lives: expected a whole number from -2147483648 to 2147483647, found \"three\""},
      {R"("lives": 1.5)", "field lives: expected a whole number"},
      {R"("small": 300)", "field small: expected a whole number from 0 to 255, found 300"},
      {R"("debugMode": 1)", "field debugMode: expected true or false"},
      {R"("speed": "fast")", "field speed: expected a number"},
      {R"("title": 5)", "field title: expected a text"},
      {R"("mood": "Happy")", "field mood: expected one of Calm, Angry, found \"Happy\""},
      {R"("lane": "Left")", "field lane: expected the number of a value of the enumeration"},
      {R"("position": [1, 2])", "field position: expected a list of three numbers [x, y, z]"},
      {R"("tint": [1, "red", 0])", "field tint[1]: expected a number"},
      {R"("steps": {"a": 1})", "field steps: expected a list"},
      {R"("rewards": [{"item": "Hat"}, {"amount": true}])", "field rewards[1].amount: expected a whole number"},
      {R"("sound": "Nope")", "field sound: expected the name of an asset; there is no asset named \"Nope\""},
      {R"("sound": "Main")", "field sound: expected an asset of the field's type; \"Main\" is not one"},
      {R"("notFromData": 1)", "field notFromData: expected nothing: only scene and prefab files refer to objects"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.fields);
    Engine::Log caseLog(false);
    Engine::LogCapture& caseLines = caseLog.Capture();
    Engine::Assets caseAssets(caseLog, "no-such-folder", types);
    caseAssets.LoadFiles({{"Settings.json", R"({"type": "TestSettings", "name": "Main", )" + item.fields +
                                                R"(, "title2": 0, "rate": 4})"}});
    auto* settings = caseAssets.Load<TestSettings>("Main");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->rate, 4.0);
    EXPECT_EQ(settings->lives, 3);
    EXPECT_TRUE(caseLines.Contains(LogLevel::Error, "Settings.json: asset \"Main\", " + item.line))
        << (caseLines.Lines().empty() ? "no line" : caseLines.Lines().front().text);
  }
}

TEST_F(AssetsTest, UnknownFieldIsReportedAndTheRestLoads) {
  Load(R"({"type": "TestSettings", "name": "Main", "lievs": 9, "lives": 5, "rewards": [{"bonus": 1, "amount": 2}]})");
  auto* settings = assets.Load<TestSettings>("Main");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->lives, 5);
  EXPECT_EQ(settings->rewards.at(0).amount, 2);
  EXPECT_TRUE(lines.Contains(LogLevel::Error, "Settings.json: asset \"Main\": unknown field lievs; ignored"));
  EXPECT_TRUE(
      lines.Contains(LogLevel::Error, "Settings.json: asset \"Main\": unknown field rewards[0].bonus; ignored"));
}

TEST_F(AssetsTest, BadEntriesAreReportedAndTheOthersLoad) {
  Load(R"([{"type": "TestSound"}, 5, {"type": "Sprite", "name": "Logo"}, {"type": "TestSound", "name": "Click"},
           {"type": "TestSettings", "name": "Click"}])");
  EXPECT_TRUE(lines.Contains("Settings.json, entry 0: expected an asset: an object with a \"type\" and a \"name\""));
  EXPECT_TRUE(lines.Contains("Settings.json, entry 1: expected an asset"));
  EXPECT_TRUE(lines.Contains("Settings.json: asset \"Logo\": unknown asset type \"Sprite\""));
  EXPECT_TRUE(
      lines.Contains("Settings.json: asset \"Click\" is already defined in Settings.json; this one is ignored"));
  EXPECT_NE(assets.Load<TestSound>("Click"), nullptr);
}

TEST_F(AssetsTest, FilesBeyondTheLimitsAreRefusedAndTheOthersLoad) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  struct Case {
    std::string name;
    std::string text;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"deep nesting in a wrong-typed field",
       "{\"type\": \"TestSettings\", \"name\": \"Main\",\n \"lives\": " + nested(50000) + "}",
       "Deep.json: nested deeper than 64 levels at line 2, column 74; the file is not read"},
      {"deep nesting after a comment with brackets",
       "// [[[[ \" {\n{\"type\": \"TestSettings\", \"name\": \"Main\", /* ]]] */ \"steps\": " + nested(64) + "}",
       "Deep.json: nested deeper than 64 levels at line 2, column 124; the file is not read"},
      {"a huge file", R"({"type": "TestSettings", "name": "Main"})" + std::string(std::size_t{9} * 1024 * 1024, ' '),
       "Deep.json: 9437224 bytes, more than the 8388608 an asset file may have; the file is not read"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    Engine::Log caseLog(false);
    Engine::LogCapture& caseLines = caseLog.Capture();
    Engine::Assets caseAssets(caseLog, "no-such-folder", types);
    caseAssets.LoadFiles({{"Deep.json", item.text}, {"Sounds.json", R"({"type": "TestSound", "name": "Pop"})"}});
    EXPECT_TRUE(caseLines.Contains(LogLevel::Error, item.line)) << caseLines.Lines().at(0).text;
    EXPECT_EQ(caseAssets.Load<TestSettings>("Main"), nullptr);
    EXPECT_NE(caseAssets.Load<TestSound>("Pop"), nullptr);
  }
}

TEST_F(AssetsTest, NestingUpToTheLimitLoadsAndItsExcerptIsShort) {
  // The asset itself is the first level, so the field may nest 63 more.
  Load(R"({"type": "TestSettings", "name": "Main", "lives": )" + std::string(63, '[') + std::string(63, ']') + "}");
  ASSERT_NE(assets.Load<TestSettings>("Main"), nullptr);
  EXPECT_TRUE(lines.Contains(
      LogLevel::Error,
      "field lives: expected a whole number from -2147483648 to 2147483647, found " + std::string(57, '[') + "..."));
}

TEST_F(AssetsTest, RepeatedKeyInOneObjectIsReportedAndTheLaterValueUsed) {
  Load(
      "[{\"type\": \"TestSound\", \"name\": \"Click\", \"volume\": 0.5,\n  \"volume\": 0.25},\n"
      R"( {"type": "TestSettings", "name": "volume", "title": "name", "rewards": [{"item": "a"}, {"item": "b"}],)"
      "\n  \"rewards\": [{\"amount\": 1, \"amount\": 2}]}]");
  ASSERT_NE(assets.Load<TestSound>("Click"), nullptr);
  EXPECT_EQ(assets.Load<TestSound>("Click")->volume, 0.25f);
  EXPECT_TRUE(lines.Contains(LogLevel::Error,
                             "Settings.json, line 2, column 3: key \"volume\" appears twice in one object; the later "
                             "value is used"));
  EXPECT_TRUE(lines.Contains(LogLevel::Error, "Settings.json, line 4, column 3: key \"rewards\" appears twice"));
  EXPECT_TRUE(lines.Contains(LogLevel::Error, "Settings.json, line 4, column 29: key \"amount\" appears twice"));
  EXPECT_EQ(lines.Count("appears twice"), 3u);
  ASSERT_NE(assets.Load<TestSettings>("volume"), nullptr);
  EXPECT_EQ(assets.Load<TestSettings>("volume")->rewards.at(0).amount, 2);
}

TEST(AssetsFolderTest, LoadsTheFolderOnceOnFirstUse) {
  TempDir folder;
  std::filesystem::create_directories(folder.Path() / "sounds");
  std::ofstream(folder.Path() / "sounds" / "Click.json") << R"({"type": "TestSound", "name": "Click", "volume": 0.5})";
  std::ofstream(folder.Path() / "notes.txt") << "not an asset";
  Engine::World::Options options;
  options.logToConsole = false;
  options.assetsDirectory = folder.Path();
  TestWorld test(std::move(options));
  RegisterTestTypes(test.World().Types());
  TestSound* click = test.World().Assets().Load<TestSound>("Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->volume, 0.5f);
  EXPECT_EQ(click->loadedBy, &test.World()) << "told its world once read";
  std::filesystem::remove_all(folder.Path() / "sounds");
  EXPECT_EQ(test.World().Assets().Load<TestSound>("Click"), click);
  EXPECT_EQ(click->loadedCalls, 1);
  EXPECT_TRUE(test.LogLines().Lines().empty());
}

TEST(AssetsFolderTest, HugeFileIsRefusedBeforeItIsRead) {
  TempDir folder;
  std::ofstream(folder.Path() / "Click.json") << R"({"type": "TestSound", "name": "Click"})";
  { std::ofstream(folder.Path() / "Huge.json") << "{"; }
  // A sparse file: reading it would take 200 MB of memory, refusing it takes none.
  std::filesystem::resize_file(folder.Path() / "Huge.json", std::uintmax_t{200} * 1024 * 1024);
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  const Engine::Registry types = TestTypes();
  Engine::Assets assets(log, folder.Path(), types);
  EXPECT_NE(assets.Load<TestSound>("Click"), nullptr);
  EXPECT_TRUE(lines.Contains(LogLevel::Error, (folder.Path() / "Huge.json").string() +
                                                  ": 209715200 bytes, more than the 8388608 an asset file may have"));
}

}  // namespace
}  // namespace Testing
