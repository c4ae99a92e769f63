/*
 * Turns a save into JSON and back. Read loads the document and leaves the rest to From, which
 * fills the three variable maps and keeps the save records as a document of their own. Write
 * builds the whole JSON in memory before it saves it; the version and time it adds are not read
 * back by From.
 */
#include "game/storage/SaveFile.h"

#include "engine/core/Format.h"
#include "framework/Basics.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/CommonUtil.h"

#include <nlohmann/json.hpp>

namespace Orvane {

namespace JsonUtil = Utility::JsonUtil;

namespace {

// A member that is missing or null leaves the map as it is, which in From means empty.
template <class Map>
void ReadMap(const Engine::DataNode& root, std::string_view key, Map& map) {
    if (const std::optional<Engine::DataNode> member = root.Find(key); member && !member->IsNull())
        Engine::Read(*member, map);
}

/// JSON has no infinity and no NaN, and one such variable must not make the whole save unreadable.
std::map<std::string, float> OnlyFinite(std::map<std::string, float> floats) {
    // The map is a copy, so the variables in memory keep their values.
    std::erase_if(floats, [](const auto& variable) {
        const bool isFinite = std::isfinite(variable.second);
        if (!isFinite)
            Log::Warning(variable.first + " is no finite number, and is left out of the save");
        return !isFinite;
    });
    return floats;
}

} // namespace

SaveFile SaveFile::Read(const std::filesystem::path& savePath) {
    return From(JsonUtil::ReadDocument(JsonUtil::FormatAsJsonPath(savePath)));
}

SaveFile SaveFile::From(const Engine::DataDocument& document) {
    const Engine::DataNode root(document);
    SaveFile save;
    ReadMap(root, "floatDict", save.variables.floats);
    ReadMap(root, "stringDict", save.variables.strings);
    ReadMap(root, "boolDict", save.variables.bools);
    // The records keep the name of the file's document, so that later errors can name it.
    if (const std::optional<Engine::DataNode> records = root.Find("systemData"); records && records->IsObject())
        save.systemData =
            Engine::DataDocument::FromJson(records->Value(), document.Name(), Engine::Strictness::Lenient);
    return save;
}

void SaveFile::Write(const std::filesystem::path& savePath) const {
    Engine::Json json;
    json["version"] = Utility::CommonUtil::VersionText();
    json["time"] = Engine::Format("{0:yyyy-MM-dd HH:mm:ss}", Time::Calendar());
    // Absent records are written as an empty object, so they read back as an empty document and no
    // longer as none.
    json["systemData"] = systemData ? systemData->Root() : Engine::Json::object();
    const Engine::DataWriter out(json);
    Engine::Write(out.AddMember("floatDict"), OnlyFinite(variables.floats));
    Engine::Write(out.AddMember("stringDict"), variables.strings);
    Engine::Write(out.AddMember("boolDict"), variables.bools);
    JsonUtil::SaveJObject(json, savePath);
}

} // namespace Orvane
