#include "game/dialogue/GlobalVariableKit.h"

#include "game/storage/StorageSystem.h"

namespace Orvane::Utility {
namespace {

// Each holds the negation of its flag, so that a variable never written means "on". Saves use these spellings.
constexpr const char* kPlugVariable = "$global.IsPlugHighLight";
constexpr const char* kCordVariable = "$global.IsCurdHighLight";

bool ReadFlag(const char* variable) {
    return !StorageSystem::Instance()->TryGetValue<bool>(variable).value_or(false);
}

void WriteFlag(const char* variable, bool isOn) {
    StorageSystem::Instance()->SetValue(variable, !isOn);
}

} // namespace

bool GlobalVariableKit::IsPlugHighLight() {
    return ReadFlag(kPlugVariable);
}

void GlobalVariableKit::SetIsPlugHighLight(bool isOn) {
    WriteFlag(kPlugVariable, isOn);
}

bool GlobalVariableKit::IsCordHighLight() {
    return ReadFlag(kCordVariable);
}

void GlobalVariableKit::SetIsCordHighLight(bool isOn) {
    WriteFlag(kCordVariable, isOn);
}

} // namespace Orvane::Utility
