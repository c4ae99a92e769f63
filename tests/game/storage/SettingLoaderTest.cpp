/*
 * Runs the setting loader against a real settings file in the test's data folder and checks what
 * is stored, what is applied and what is logged. Each test prepares the file or the desktop
 * language, calls Init, and then reads the result back through the loader, the current locale or
 * the file itself. Restart stands for a second run of the program, in which the stored file
 * decides.
 */
#include "game/storage/SettingLoader.h"

#include "framework/events/EnumEventSystem.h"
#include "platform/Files.h"
#include "presentation/localization/LocalizationKit.h"
#include "support/EngineTest.h"

namespace Orvane {
namespace {

using testing::HasSubstr;

class SettingLoaderTest : public Testing::EngineTest {
protected:
    static std::string Language() { return Framework::LocalizationKit::CurrentLocale().code; }

    const std::filesystem::path file = SettingLoader::SettingPath();
};

TEST_F(SettingLoaderTest, TheSystemsLanguageCountsOnlyOnTheFirstRun) {
    for (const auto& [system, chosen] :
         std::map<std::string, std::string>{{"ja", "ja-JP"}, {"zh", "zh-Hans"}, {"de", "en"}}) {
        remove(file);
        desktop.language = system;
        SettingLoader::Init();
        Restart();
        // The desktop now says Japanese, but the language chosen on the first run must win;
        // German, for one, stays at the fallback "en".
        desktop.language = "ja";
        SettingLoader::Init();
        EXPECT_EQ(Language(), chosen);
    }
}

TEST_F(SettingLoaderTest, AWriteIsStoredAndAppliedOnce) {
    SettingLoader::Init();
    // A second Init must not make a write count twice, or speeds would read "22" below.
    SettingLoader::Init();
    const Engine::Tracked owner;
    std::string speeds;
    Framework::EnumEventSystem::Global().Register(SettingChangeEvent::TextSpeed, owner,
                                                  [&](const std::string& speed) { speeds += speed; });
    SettingLoader::Instance()->Write("TextSpeed", "2");
    SettingLoader::Instance()->Write("Colour", "brass");
    SettingLoader::Instance()->Dispose();
    // After Dispose a write no longer reaches the listener, although its owner is still alive.
    SettingLoader::Instance()->Write("TextSpeed", "3");
    EXPECT_EQ(speeds, "2");
    // A key that nothing handles is logged, yet it is still stored.
    EXPECT_EQ(log.Take("Colour未正确处理"), 1);
    EXPECT_THAT(Platform::ReadFile(file), HasSubstr(R"("Colour": "brass")"));
}

TEST_F(SettingLoaderTest, AVolumeThatIsNoNumberDoesNotKeepTheOtherKeysFromApplying) {
    Platform::ReplaceFile(file, R"({"Volume": "loud", "Language": "ja-JP"})");
    SettingLoader::Init();
    EXPECT_EQ(Language(), "ja-JP");
    EXPECT_EQ(log.Take("loud"), 1);
}

TEST_F(SettingLoaderTest, ADamagedFileIsSetAsideAndNeverOverwritesAnEarlierOne) {
    Platform::ReplaceFile(file, "first");
    SettingLoader::Init();
    Platform::ReplaceFile(file, "second");
    // The file is read again here, found damaged, and the default "1" is given in its place.
    EXPECT_EQ(SettingLoader::Instance()->TryRead("TextSpeed"), "1");
    SettingLoader::Instance()->Write("TextSpeed", "4");

    EXPECT_EQ(log.Take("set aside"), 2);
    EXPECT_EQ(Platform::ReadFile(file.string() + ".damaged"), "first");
    EXPECT_EQ(Platform::ReadFile(file.string() + ".damaged2"), "second");
    EXPECT_THAT(Platform::ReadFile(file), HasSubstr(R"("TextSpeed": "4")"));
}

TEST_F(SettingLoaderTest, WithAFolderThatCannotBeWrittenTheSettingsHoldForTheRun) {
    // A plain file where the folder belongs keeps the folder from being created, so nothing can be
    // saved.
    Platform::ReplaceFile(data.Path() / "Marrowick", "a file in the folder's place");
    SettingLoader::Init();
    SettingLoader::Instance()->Write("Language", "zh-Hans");
    EXPECT_EQ(Language(), "zh-Hans");
    EXPECT_EQ(SettingLoader::Instance()->TryRead("Language"), "zh-Hans");
    EXPECT_EQ(SettingLoader::Instance()->TryRead("TextSpeed"), "1");
    EXPECT_EQ(log.Take("setting.json"), 2);
}

} // namespace
} // namespace Orvane
