/*
 * Checks how configuration is read from content and data folders, saved back and reported when it
 * is faulty. The fixture writes a character table and a table of actor names before a test first
 * asks ConfigUtil for anything. Sprite groups, single config files and the key-value container are
 * then tried in turn, with problems expected in the log and not as exceptions.
 */
#include "framework/config/ConfigContainer.h"
#include "framework/config/ConfigUtil.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace Orvane::Kit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConfigTest : public Testing::EngineTest {
protected:
    ConfigTest() {
        // The blank first row counts, so the problem expected at character.csv:4 belongs to the
        // Aside row, which repeats the key Ada. The Player row's values stay in force.
        content.Write("Config/character.csv", "\nRole,Key,NameColor,VoicePath\nPlayer,Ada,#f00,Voice/Ada\nAside,Ada,,\n"
                                              "3,Bo,,event:/Bo\n");
        content.Write("Strings/ActorName/en.txt", "Ada = Adelaide\n");
    }

    // An unknown key falls back to a default character, so a test can ask for a speaker who is not
    // there.
    static CharacterVo Speaker(const std::string& key) {
        return ConfigUtil::Instance().TryGetCharacter(key).value_or(Character()).GetStructVo();
    }
};

TEST_F(ConfigTest, TheCharacterTableLoadsWhateverIsWrongWithItsNeighbours) {
    content.Write("Config/sprite_group.json", "{");
    EXPECT_EQ(Speaker("Ada").GetActorName(), "<color=#f00>Adelaide</color>");
    EXPECT_EQ(Speaker("Ada").VoicePath(), "event:/Voice/Ada");
    // Bo has no entry among the actor names, so the key itself is shown, without a colour. The
    // role 3 is read as a number, and a voice path that already has its prefix does not get a
    // second one.
    EXPECT_EQ(Speaker("Bo").GetActorName(), "Bo");
    EXPECT_EQ(Speaker("Bo").VoicePath(), "event:/Bo");
    EXPECT_EQ(Speaker("Bo").role, ActorRole::Center);
    EXPECT_EQ(Speaker("nobody").VoicePath(), "");
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("character.csv:4"), HasSubstr("sprite_group.json")));
}

TEST_F(ConfigTest, ASavedSpriteGroupIsThereAtTheNextStart) {
    content.Write("Config/sprite_group.json", R"({"Old": {"key": "Old"}})");
    ConfigUtil::Instance().SaveSpriteGroupConfig({.key = "New", .stateDict = {{"calm", {"Face"}}}});
    // Makes the groups come from the file again and not from memory. Old must still be there, so
    // saving New adds to the table and does not replace it.
    Restart();
    EXPECT_TRUE(ConfigUtil::Instance().TryGetSpriteConfig("Old"));
    EXPECT_EQ(
        ConfigUtil::Instance().TryGetSpriteConfig("New").value_or(Framework::SpriteGroupConfig()).stateDict.size(), 1);
    log.Take("character.csv:4");
}

TEST_F(ConfigTest, ASpriteGroupTableOfNullIsEmptyAndTakesNewGroups) {
    content.Write("Config/sprite_group.json", " null\n");
    EXPECT_FALSE(ConfigUtil::Instance().TryGetSpriteConfig("Old"));
    ConfigUtil::Instance().SaveSpriteGroupConfig({.key = "New"});
    EXPECT_TRUE(ConfigUtil::Instance().TryGetSpriteConfig("New"));
    log.Take("character.csv:4");
}

TEST_F(ConfigTest, AConfigThatDoesNotLoadIsLoggedAndGivesNone) {
    ConfigUtil::SaveConfig(std::vector{1, 2}, data.Path() / "level");
    ConfigUtil::SaveConfig(7, "seven", data.Path() / "keyed");
    // The config saved under a key of its own is not listed.
    EXPECT_THAT(ConfigUtil::GetFileNames(data.Path()), ElementsAre("level.json"));
    EXPECT_EQ(ConfigUtil::TryLoadConfig<std::vector<int>>(data.Path() / "level"), (std::vector{1, 2}));
    EXPECT_EQ(ConfigUtil::TryLoadConfig<int>(data.Path() / "keyed", "seven"), 7);

    // A list is no int, and the folder of the next path does not exist. Both give nullopt and one
    // log entry naming level.json.
    EXPECT_EQ(ConfigUtil::TryLoadConfig<int>(data.Path() / "level"), std::nullopt);
    EXPECT_EQ(ConfigUtil::TryLoadConfig<int>(data.Path() / "missing/level"), std::nullopt);
    EXPECT_EQ(log.Take("level.json"), 2);
}

TEST_F(ConfigTest, TheContainerKeepsTheOrderAndTellsAfterWriting) {
    Platform::ReplaceFile(data.Path() / "options.json", R"({"b": "old", "a": 0.5})");
    ConfigContainer container(data.Path() / "options");
    const Engine::Tracked owner;
    int told = 0;
    // Counts a write only if the new value can already be read when the signal comes. Told before
    // writing, the total would stay 0.
    container.OnWrite().Connect(owner,
                                [&](const auto& key, const auto& value) { told += container.TryRead(key) == value; });

    container.Write("c", "3");
    container.Write("b", "new");
    // Overwriting b keeps its first place, and c goes to the end. The number 0.5 comes back as
    // text.
    EXPECT_EQ(container.ReadAll(), (ConfigContainer::Entries{{"b", "new"}, {"a", "0.5"}, {"c", "3"}}));
    EXPECT_EQ(told, 2);
}

} // namespace
} // namespace Orvane::Kit
