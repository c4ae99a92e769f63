// JSON files as reflected records, lists, maps or plain objects. A key that names no field is ignored.
// Reading throws Platform::FileError or Engine::DataError, both of which name the file. Writing makes missing folders,
// leaves the file wholly old or wholly new, and throws Platform::FileError. A path is used as it is unless said
// otherwise.
#pragma once

#include "engine/core/Reflection.h"
#include "framework/files/FileText.h"

#include <functional>
#include <map>

namespace Orvane::Utility {

enum class SaveMode : std::uint8_t { Replace, Add };

namespace JsonUtil {

using Path = std::filesystem::path;
using Utility::ReadFileText;

constexpr std::string_view kJsonSuffix = ".json";

/// With the suffix, unless it ends in it already.
Path FormatAsJsonPath(Path fileName);

/// A string's own text, nothing for null, and compact JSON for any other value.
std::string TextOf(const Engine::Json& value);

/// The saves and the settings are read here. One that has grown past any that the game writes is refused unread, for
/// reading it could hold the game up for long.
constexpr std::uintmax_t kLargestFile = 64 << 20;

/// Throws Platform::FileError for a file of more than kLargestFile bytes.
Engine::DataDocument ReadDocument(const Path& path);

namespace Detail {

using WriteStep = std::function<void(Engine::DataWriter)>;

Engine::DataDocument ParseObjectText(std::string_view text);
Engine::DataNode MemberOf(const Engine::DataDocument& document, std::string_view key);
void SaveCompact(const Path& path, const WriteStep& write);
void SaveMember(const Path& path, const std::string& key, SaveMode saveMode, const WriteStep& write);

} // namespace Detail

template <class T>
T ReadBean(const Path& path) {
    const Engine::DataDocument document = ReadDocument(path);
    return Engine::Read<T>(Engine::DataNode(document));
}

/// One member of the file's object.
template <class T>
T ReadBean(const Path& path, std::string_view key) {
    const Engine::DataDocument document = ReadDocument(path);
    return Engine::Read<T>(Detail::MemberOf(document, key));
}

/// The outer braces may be left out.
template <class T>
T ReadBeanByText(std::string_view text) {
    const Engine::DataDocument document = Detail::ParseObjectText(text);
    return Engine::Read<T>(Engine::DataNode(document));
}

template <class T>
std::vector<T> ReadBeanArray(const Path& path) {
    return ReadBean<std::vector<T>>(path);
}

template <class T>
std::map<std::string, T> ReadBeanDict(const Path& path) {
    return ReadBean<std::map<std::string, T>>(path);
}

/// In file order.
std::vector<std::string> ReadKeys(const Path& path);

/// Adds the suffix. Anything but an object is an error.
Engine::Json ReadJObject(const Path& path);

/// Compact.
template <class T>
void SaveBean(const T& bean, const Path& path) {
    Detail::SaveCompact(path, [&](Engine::DataWriter out) { Engine::Write(out, bean); });
}

/// Compact, as one member of the file's object. `Add` keeps the others, and throws if the key is there already.
template <class T>
void SaveBean(const T& bean, const std::string& key, const Path& path, SaveMode saveMode = SaveMode::Add) {
    Detail::SaveMember(path, key, saveMode, [&](Engine::DataWriter out) { Engine::Write(out, bean); });
}

/// Compact. Adds the suffix.
template <class T>
void SaveArray(const std::vector<T>& array, const Path& path) {
    SaveBean(array, FormatAsJsonPath(path));
}

/// Indented. Adds the suffix.
void SaveJObject(const Engine::Json& jObject, const Path& path);

} // namespace JsonUtil
} // namespace Orvane::Utility
