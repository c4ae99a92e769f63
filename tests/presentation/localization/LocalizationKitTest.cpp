/*
 * Checks that string tables reload when the language changes, and how missing languages, keys and
 * tables are handled. The fixture writes one small table in two languages, so each test can tell
 * from the text which file was read. Failed lookups fall back to a plain value and leave a message
 * in the log, which the tests count.
 */
#include "presentation/localization/LocalizationKit.h"

#include "framework/events/EnumEventSystem.h"
#include "framework/events/Events.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

class LocalizationKitTest : public Testing::EngineTest {
protected:
    LocalizationKitTest() {
        content.Write("Strings/Params/en.txt", "rain = Rain");
        content.Write("Strings/Params/ja-JP.txt", "rain = 雨");
    }
};

TEST_F(LocalizationKitTest, TablesFollowTheLanguageAndTheChangeIsAnnouncedOnce) {
    std::vector<std::string> announced;
    Engine::Tracked listener;
    EnumEventSystem::Global().Register(SettingChangeEvent::LocaleChanged, &listener,
                                       [&](const Engine::Locale& locale) { announced.push_back(locale.code); });
    // Created before the switch and never touched by hand, so the new text below shows that the
    // table reloads itself.
    const LocalizationTable table("Params");
    EXPECT_EQ(table["rain"]->value, "Rain");

    LocalizationKit::SwitchLanguage("ja-JP");
    // The language is already current, so this call must not be announced again.
    LocalizationKit::SwitchLanguage("ja-JP");
    EXPECT_EQ(announced, std::vector<std::string>{"ja-JP"});
    EXPECT_EQ(table.LocaleIdentifier(), "ja-JP");
    EXPECT_EQ(table.TryGetValue("rain").value_or(Engine::StringEntry()).value, "雨");
    EXPECT_EQ(LocalizationKit::ActorTable().LocaleIdentifier(), "ja-JP");

    // A replaced actor table has to follow later switches just as the first one did.
    LocalizationKit::SetActorTable(std::make_unique<LocalizationTable>("Params"));
    LocalizationKit::SwitchLanguage("en");
    EXPECT_EQ(LocalizationKit::ActorTable()["rain"]->value, "Rain");
}

TEST_F(LocalizationKitTest, OnlyAnExactCodeSelectsALanguage) {
    // Neither a shorter code nor another case is matched to ja-JP; the current language stays as
    // it was.
    for (const std::string code : {"ja", "JA-JP"}) {
        LocalizationKit::SwitchLanguage(code);
        EXPECT_EQ(log.Take("Locale with code " + code + " not found."), 1);
        EXPECT_EQ(LocalizationKit::CurrentLocale().code, "en");
    }
}

TEST_F(LocalizationKitTest, AParameterIsLookedUpOnlyWithItsPrefix) {
    EXPECT_EQ(LocalizationKit::LocalizeParam("l10n.rain"), "Rain");
    EXPECT_EQ(LocalizationKit::LocalizeParam("rain"), "rain");
    EXPECT_EQ(LocalizationKit::LocalizeParam("L10N.rain"), "L10N.rain");
    for (const std::string key : {"snow", ""}) {
        // A key that is not found comes back without its prefix, so "l10n.snow" gives "snow". The
        // empty key is treated alike and is logged too.
        EXPECT_EQ(LocalizationKit::LocalizeParam("l10n." + key), key);
        EXPECT_EQ(log.Take("Variable Key '" + key + "' not found in localization table."), 1);
    }
}

TEST_F(LocalizationKitTest, ADisposedOrMissingTableHasNoEntries) {
    LocalizationTable disposed("Params");
    disposed.Dispose();
    // A disposed table must ignore the switch; a reload here would give it entries again.
    LocalizationKit::SwitchLanguage("ja-JP");
    EXPECT_EQ(disposed["rain"], nullptr);
    EXPECT_EQ(disposed.LocaleIdentifier(), std::nullopt);

    EXPECT_EQ(LocalizationTable("Nothing").TryGetValue("rain"), std::nullopt);
    // The path names the current language, and a failed load must not also report success.
    EXPECT_EQ(log.Take("Strings/Nothing/ja-JP.txt is missing"), 1);
    EXPECT_EQ(log.Take("Nothing已成功加载"), 0);
}

} // namespace
} // namespace Orvane::Framework
