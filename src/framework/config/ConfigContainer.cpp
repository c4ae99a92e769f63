/*
 * Each operation parses the whole file through Data, and Write saves the changed object before it
 * tells its subscribers.
 */
#include "framework/config/ConfigContainer.h"

#include "framework/files/JsonUtil.h"

#include <nlohmann/json.hpp>

namespace Orvane::Kit {

namespace JsonUtil = Utility::JsonUtil;

Engine::Json ConfigContainer::Data() const {
    return JsonUtil::ReadJObject(_configPath);
}

void ConfigContainer::Write(const std::string& key, const std::string& value) {
    Engine::Json data = Data();
    // A null document becomes an object here, while an array or a plain value makes nlohmann throw
    // before the file is touched.
    data[key] = value;
    JsonUtil::SaveJObject(data, _configPath);
    // A failed save throws above, so subscribers hear only of values that reached the file.
    _onWrite.Emit(key, value);
}

std::optional<std::string> ConfigContainer::TryRead(const std::string& key) const {
    const Engine::Json data = Data();
    const auto found = data.find(key);
    return found == data.end() ? std::nullopt : std::optional(JsonUtil::TextOf(*found));
}

ConfigContainer::Entries ConfigContainer::ReadAll() const {
    const Engine::Json data = Data();
    Entries entries;
    for (const auto& member : data.items())
        entries.emplace_back(member.key(), JsonUtil::TextOf(member.value()));
    return entries;
}

} // namespace Orvane::Kit
