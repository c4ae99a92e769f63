/*
 * Checks how a place passes time of day and weather on to its parts: sprites, objects that are
 * switched on and off, an animator and a spawner. LoadParts wraps the given parts in a manager,
 * commands change one of the two values, and the tests read what each part shows. Parts react to a
 * change together with the value that stayed, so the order of commands matters and many checks
 * depend on the ones before them.
 */
#include "StageTest.h"
#include "engine/animation/Animator.h"
#include "stage/spawners/Spawner.h"

namespace Testing {
namespace {

using namespace Orvane;
using testing::ElementsAre;

class EnvironmentTest : public StageTest {
protected:
    // The parts are pasted into a JSON array, so several may be given with commas between them.
    // The manager's text must be a complete object, which is why it defaults to empty braces.
    void LoadParts(const std::string& parts, const std::string& manager = "{}") {
        LoadObjects(R"({"name": "Place", "components": {"EnvironmentManager": )" + manager + R"(}, "children": [)" +
                    parts + "]}");
    }
};

// The rainy row stands first on purpose: a part that simply took the first row for the day would
// show Stern at the start instead of Happy.
constexpr const char* kSign = R"({"name": "Sign", "components": {"SpriteRenderer": {}, "SpriteScenePart": {
    "spritePartAssets": [{"time": "Day", "weather": "Rainy", "sprite": "Sprite/Mim[Stern]"},
                         {"time": "Day", "weather": "Sunny", "sprite": "Sprite/Mim[Happy]"},
                         {"time": "Night", "weather": "Sunny", "sprite": "Sprite/Mim[Shy]"}]}}})";

TEST_F(EnvironmentTest, TheRowThatFitsBothComesBeforeOneThatFitsTheChange) {
    LoadParts(kSign);
    EXPECT_EQ(LookOf("Sign").sprite->name, "Happy");
    // Each step continues from the one before, starting at a sunny day. At night, going back to
    // sunny fits two rows, and the night's wins because it fits both values. After Evening neither
    // sunny row fits both, so the first one, the day's, is taken.
    for (const auto& [command, sprite] : std::initializer_list<std::pair<const char*, const char*>>{
             {"set_weather Rainy", "Stern"},
             {"set_time_of_day Night", "Shy"},   // The only row for the night.
             {"set_weather Snowy", "Shy"},       // No row.
             {"set_weather 0", "Shy"},           // Both fit, though the day's row comes first.
             {"set_time_of_day Evening", "Shy"}, // No row, but the time is kept:
             {"set_weather Sunny", "Happy"}}) {
        StartCommand(command);
        EXPECT_EQ(LookOf("Sign").sprite->name, sprite) << command;
    }
}

TEST_F(EnvironmentTest, InitialisesOnceAndFindsWhatIsSwitchedOff) {
    LoadParts(R"({"name": "Lamp", "template": "Stage/OnlyAfterDark", "active": false},
                 {"name": "Puddle", "template": "Stage/OnlyInRain"})",
              R"({"initOnAwake": false})");
    StartCommand("set_time_of_day Night");
    EXPECT_FALSE(Named("Lamp").IsActive()) << "there are no parts yet";

    StartCommand("init_environment Night");
    EXPECT_TRUE(Named("Lamp").IsActive());
    EXPECT_FALSE(Named("Puddle").IsActive());

    // A second initialisation is refused as a whole. Its rain is not taken over either, so the
    // puddle stays hidden until the weather is set by its own command.
    StartCommand("init_environment Day Rainy");
    EXPECT_EQ(log.Take("已经初始化过了"), 1);
    EXPECT_FALSE(Named("Puddle").IsActive());
    StartCommand("set_weather Rainy");
    EXPECT_TRUE(Named("Puddle").IsActive());
}

TEST_F(EnvironmentTest, AWrongWordChangesNothing) {
    LoadParts(kSign);
    for (const char* command :
         {"set_time_of_day night", "set_weather 3", "init_environment Noon Foggy", "init_environment Night Foggy"})
        StartCommand(command);
    // Four commands give four complaints: "Noon Foggy" is reported for its time alone. "Night
    // Foggy" has a valid time, but the sign still shows the day's sprite, so the wrong weather
    // stops that too.
    EXPECT_THAT(log.TakeProblems(),
                ElementsAre("night是不存在的时间", "3是不存在的天气", "Noon是不存在的时间", "Foggy是不存在的天气"));
    EXPECT_EQ(LookOf("Sign").sprite->name, "Happy");
}

TEST_F(EnvironmentTest, AnAnimatorHearsTheLastChangeOfAFrame) {
    content.Write("Animation/Vane.animator.json", R"({
        "states": {"Start": {"length": 1}, "Light": {"length": 1}, "Dark": {"length": 1}, "Wet": {"length": 1}},
        "triggers": {"Day": "Light", "Evening": null, "Night": "Dark", "Sunny": null, "Rainy": "Wet", "Snowy": null}})");
    LoadParts(R"({"name": "Vane", "components": {"Animator": {"controller": "Vane"}, "AnimatorScenePart": {}}})",
              R"({"defaultWeather": "Rainy"})");
    const Ref<Engine::Animator> vane = Named("Vane").Get<Engine::Animator>();
    RunFrames(3);
    // The place starts on a rainy day and both words have a trigger with a target, yet "Light" is
    // expected: at the start the time is what the animator ends up with.
    EXPECT_EQ(vane->StateName(), "Light");

    StartCommand("set_time_of_day Night");
    // Rain is the weather already, but setting it again still counts as a change. It comes after
    // the night within the same frame, so the vane must go to "Wet" and not to "Dark".
    StartCommand("set_weather Rainy");
    RunFrames();
    EXPECT_EQ(vane->StateName(), "Wet");
}

TEST_F(EnvironmentTest, ASpawnerTakesNewAssetsAndKeepsItsPaceThroughALoad) {
    // Both ends of the interval are 2, which leaves no chance in the timing. Only the sprite
    // addresses differ between the weathers, so a walker's picture tells which weather it was made
    // in.
    LoadParts(R"({"name": "Road", "components": {
        "Spawner": {"intervalRange": [2, 2], "existDistance": 100, "mobileObjectDatas": [
          {"itemName": "Walker", "mobileType": "Sprite", "weight": 1, "assetAddressArray": ["Sprite/Mim[Idle]"]}]},
        "SpawnScenePart": {"spawnerPartAssets": [
          {"time": "Day", "weather": "Sunny",
           "mobileAddressData": [{"itemName": "Walker", "assetAddressArray": ["Sprite/Mim[Happy]"]}]},
          {"time": "Day", "weather": "Rainy",
           "mobileAddressData": [{"itemName": "Walker", "assetAddressArray": ["Sprite/Mim[Stern]"]}]}]}}})");
    const auto looks = [] {
        std::vector<std::string> names;
        for (const Ref<AbsMobileObject>& walker : Named("Road").Get<Spawner>()->MobileObjects())
            names.push_back(walker->Object().Get<Engine::SpriteRenderer>()->sprite->name);
        return names;
    };
    const std::filesystem::path sunnySave = Storage().GetSavePath().concat(".json");
    // Saved before any time is run, while the weather is still sunny; the load below goes back to
    // this moment.
    ASSERT_TRUE(Storage().Save());

    RunSeconds(1);
    StartCommand("set_weather Rainy");
    RunSeconds(1.2);
    // About 2.2 seconds have passed. The first walker was made in the sun and keeps its look; the
    // second came after the change at one second.
    EXPECT_THAT(looks(), ElementsAre("Happy", "Stern"));

    Storage().Load(sunnySave);
    RunSeconds(1);
    // One second after the load there is still no third walker, so loading does not make one at
    // once. It comes within the next second, and is Happy because the save brought the sun back.
    EXPECT_THAT(looks(), ElementsAre("Happy", "Stern"));
    RunSeconds(1);
    EXPECT_THAT(looks(), ElementsAre("Happy", "Stern", "Happy"));
}

} // namespace
} // namespace Testing
