/*
 * Wires the title screen's buttons once, as the panel wakes, and hands their clicks to
 * GameManager, UIManager, the settings or a web page. A language button only writes its code to
 * the settings; the icons follow when the localisation reports the new locale to MarkLanguage.
 */
#include "game/panels/StartPanel.h"

#include "framework/utility/ConstRef.h"
#include "game/loop/GameManager.h"
#include "game/panels/ChapterPanel.h"
#include "game/panels/PanelButtons.h"
#include "game/panels/SettingPanel.h"
#include "game/panels/UIManager.h"
#include "game/storage/SettingLoader.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane::UI {
namespace {

using namespace Utility::ConstRef;
using Framework::LocalizationKit::kChineseCode;
using Framework::LocalizationKit::kEnglishCode;
using Framework::LocalizationKit::kJapaneseCode;

// Asks the stored setting, whereas MarkLanguage goes by the locale that is on.
bool IsLanguage(std::string_view code) {
    return SettingLoader::Instance()->TryRead(SettingLoader::kLanguage) == code;
}

// Any language but Chinese and Japanese gets the English survey.
void OpenSurvey() {
    if (IsLanguage(kChineseCode))
        OpenWebPage(kChineseSurveyLink);
    else
        OpenWebPage(IsLanguage(kJapaneseCode) ? kJapaneseSurveyLink : kEnglishSurveyLink);
}

// The path starts at the panel and serves twice: for the button itself, and with "/Icon" added for
// its mark.
struct LanguageButton {
    const char* path;
    const char* code;
};
constexpr LanguageButton kLanguageButtons[] = {
    {"Language/Chinese", kChineseCode}, {"Language/English", kEnglishCode}, {"Language/Japanese", kJapaneseCode}};

// Japanese and English share one link.
void OpenPlayersGroup() {
    OpenWebPage(IsLanguage(kChineseCode) ? kChineseChatLink : kWorldChatLink);
}

} // namespace

void StartPanel::StartNewGame() {
    GameManager::Instance()->StartNewGame();
}

void StartPanel::OpenSaveFilePanel() {
    UIManager::Instance()->ShowPanel<ChapterPanel>();
}

void StartPanel::OpenSetting() {
    UIManager::Instance()->ShowPanel<SettingPanel>();
}

void StartPanel::QuitApp() {
    GameManager::Instance()->QuitApp();
}

void StartPanel::SetLanguage(const std::string& language) {
    SettingLoader::Instance()->Write(SettingLoader::kLanguage, language);
}

void StartPanel::OnWake() {
    ClickOf(*this, "Tabs/Start").Connect(*this, StartNewGame);
    ClickOf(*this, "Tabs/Load Save File").Connect(*this, OpenSaveFilePanel);
    ClickOf(*this, "Tabs/Setting").Connect(*this, OpenSetting);
    ClickOf(*this, "Tabs/Quit").Connect(*this, QuitApp);
    ClickOf(*this, "Others/问卷").Connect(*this, OpenSurvey);
    ClickOf(*this, "Others/关注").Connect(*this, OpenPlayersGroup);
    ClickOf(*this, "Others/愿望单").Connect(*this, [] { OpenWebPage(kStoreLink); });
    for (const auto& [path, code] : kLanguageButtons)
        ClickOf(*this, path).Connect(*this, [code] { SetLanguage(code); });
    // The signal tells only of later changes, so the locale already on is marked by hand.
    MarkLanguage(Framework::LocalizationKit::CurrentLocale());
    Service<Engine::Localization>().localeChanged.Connect(*this, &StartPanel::MarkLanguage);
}

// Compares whole codes, so a locale whose code is not in the table switches all three icons off.
void StartPanel::MarkLanguage(const Engine::Locale& locale) {
    for (const auto& [path, code] : kLanguageButtons)
        Object().Find(std::string(path) + "/Icon")->SetActive(locale.code == code);
}

} // namespace Orvane::UI
