#include "game/panels/StartPanel.h"

#include "framework/utility/ConstRef.h"
#include "game/loop/GameManager.h"
#include "game/panels/ChapterPanel.h"
#include "game/panels/PanelButtons.h"
#include "game/panels/SettingPanel.h"
#include "game/panels/UIManager.h"
#include "game/storage/SettingLoader.h"

namespace Orvane::UI {
namespace {

using namespace Utility::ConstRef;

constexpr const char* kLanguageSetting = "Language";
constexpr const char* kChinese = "zh-Hans";
constexpr const char* kEnglish = "en";
constexpr const char* kJapanese = "ja-JP";

bool IsLanguage(std::string_view code) {
    return SettingLoader::Instance()->TryRead(kLanguageSetting) == code;
}

void OpenSurvey() {
    if (IsLanguage(kChinese))
        OpenWebPage(kChineseSurveyLink);
    else
        OpenWebPage(IsLanguage(kJapanese) ? kJapaneseSurveyLink : kEnglishSurveyLink);
}

void OpenPlayersGroup() {
    OpenWebPage(IsLanguage(kChinese) ? kChineseChatLink : kWorldChatLink);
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
    SettingLoader::Instance()->Write(kLanguageSetting, language);
}

void StartPanel::OnWake() {
    ClickOf(*this, "Tabs/Start").Connect(*this, StartNewGame);
    ClickOf(*this, "Tabs/Load Save File").Connect(*this, OpenSaveFilePanel);
    ClickOf(*this, "Tabs/Setting").Connect(*this, OpenSetting);
    ClickOf(*this, "Tabs/Quit").Connect(*this, QuitApp);
    ClickOf(*this, "Language/Chinese").Connect(*this, [] { SetLanguage(kChinese); });
    ClickOf(*this, "Language/English").Connect(*this, [] { SetLanguage(kEnglish); });
    ClickOf(*this, "Language/Japanese").Connect(*this, [] { SetLanguage(kJapanese); });
    ClickOf(*this, "Others/问卷").Connect(*this, OpenSurvey);
    ClickOf(*this, "Others/关注").Connect(*this, OpenPlayersGroup);
    ClickOf(*this, "Others/愿望单").Connect(*this, [] { OpenWebPage(kStoreLink); });
}

} // namespace Orvane::UI
