// The fixed paths, and the constants that several systems share.
#pragma once

#include <filesystem>

namespace Orvane::Utility::ConstRef {

/// The folder of the save files.
std::filesystem::path SaveFilePath();
/// The folder of the files that hold the player's settings and reached chapters.
std::filesystem::path PlayerConfigFolder();
/// The folder of the tables and defaults that ship with the game.
std::filesystem::path ShippedConfigFolder();
std::filesystem::path ChapterProgressPath();
std::filesystem::path CharacterConfigPath();
/// The folder of the daily log files.
std::filesystem::path LogFilePath();

// String tables.
constexpr const char* kUITextTable = "UIText";
constexpr const char* kActorNameTable = "ActorName";

// Addresses of templates.
constexpr const char* kBubbleTemplate = "NormalBubble";
constexpr const char* kActorTemplateName = "ActorAnima";
constexpr const char* kSpriteActorTemplateName = "SpriteActor";
constexpr const char* kMobileAnima = "AnimaMobileObject";
constexpr const char* kMobileSprite = "SpriteMobileObject";
constexpr const char* kMobileObject = "TemplateMobileObject";
constexpr const char* kCutLineTemplateName = "CutLine";
constexpr const char* kPipelineTemplateAddress = "PipelineTemplate";
constexpr const char* kTaskItemName = "Task Item Temp";
constexpr const char* kScreenTextName = "Screen Text";

constexpr float kTargetAspect = 16.0f / 9;
/// Seconds that a pop-up panel takes to open or close.
constexpr float kPanelDelayDuration = 0.4f;

// The timing of a line, in milliseconds.
constexpr int kCharacterDelayTime = 70; ///< Before an automatic advance, for each character.
constexpr int kLineMinDelay = 600;
constexpr int kLineMaxDelay = 2800;
constexpr int kFixedDelay = 200;
constexpr int kAutoHideDelay = 150; ///< From an advance until the bubble hides.

// What the title and settings panels open in the browser. The domain is a reserved one until the game has a site.
constexpr const char* kChineseChatLink = "https://example.org/marrowick/chat/zh";
constexpr const char* kWorldChatLink = "https://example.org/marrowick/chat";
constexpr const char* kFaultReportLink = "https://example.org/marrowick/report";
constexpr const char* kChineseSurveyLink = "https://example.org/marrowick/survey/zh";
constexpr const char* kEnglishSurveyLink = "https://example.org/marrowick/survey/en";
constexpr const char* kJapaneseSurveyLink = "https://example.org/marrowick/survey/ja";
constexpr const char* kStoreLink = "https://example.org/marrowick/store";

} // namespace Orvane::Utility::ConstRef
