#include "framework/files/JsonUtil.h"

#include "platform/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvane::Utility::JsonUtil {

using Engine::DataDocument;
using Engine::DataNode;
using Engine::Json;

namespace {

std::string CompactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadObject(const Path& path) {
    const DataDocument document = ReadDocument(path);
    if (const DataNode root(document); !root.IsObject())
        root.Fail("expected an object");
    return document.Root();
}

} // namespace

Path FormatAsJsonPath(Path fileName) {
    if (!fileName.native().ends_with(kJsonSuffix))
        fileName += kJsonSuffix;
    return fileName;
}

std::string TextOf(const Json& value) {
    if (value.is_null())
        return {};
    return value.is_string() ? value.get<std::string>() : CompactText(value);
}

DataDocument ReadDocument(const Path& path) {
    return {ReadFileText(path, kLargestFile), path.string(), Engine::Strictness::Lenient};
}

std::vector<std::string> ReadKeys(const Path& path) {
    const DataDocument document = ReadDocument(path);
    std::vector<std::string> keys;
    for (const auto& [key, member] : DataNode(document).Members())
        keys.emplace_back(key);
    return keys;
}

Json ReadJObject(const Path& path) {
    return ReadObject(FormatAsJsonPath(path));
}

void SaveJObject(const Json& jObject, const Path& path) {
    Platform::ReplaceFile(FormatAsJsonPath(path), Engine::ToJsonText(jObject));
}

DataDocument Detail::ParseObjectText(std::string_view text) {
    const std::string braced = text.starts_with('{') ? std::string(text) : fmt::format("{{{}}}", text);
    return {braced, "JSON text", Engine::Strictness::Lenient};
}

DataNode Detail::MemberOf(const DataDocument& document, std::string_view key) {
    const DataNode root(document);
    const std::optional<DataNode> member = root.Find(key);
    if (!member)
        root.Fail("没有找到对应的Key");
    return *member;
}

void Detail::SaveCompact(const Path& path, const WriteStep& write) {
    Json json;
    write(Engine::DataWriter(json));
    Platform::ReplaceFile(path, CompactText(json));
}

void Detail::SaveMember(const Path& path, const std::string& key, SaveMode saveMode, const WriteStep& write) {
    Json json = saveMode == SaveMode::Add && exists(path) ? ReadObject(path) : Json::object();
    if (json.contains(key))
        throw Engine::DataError(fmt::format("{}: the key \"{}\" is there already", path.string(), key));
    write(Engine::DataWriter(json[key]));
    Platform::ReplaceFile(path, CompactText(json));
}

} // namespace Orvane::Utility::JsonUtil
