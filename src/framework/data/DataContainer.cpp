/*
 * Saves the registered records into one JSON object, restores them from it, and resolves dotted
 * variable names to live fields. The key made by KeyOf ties the list, the save file and the name
 * lookup together. Saving goes through the list twice, first for the save steps and then for the
 * writing. Loading goes turn by turn, and copies a record's fields in before it awaits the
 * record's load step.
 */
#include "framework/data/DataContainer.h"

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "framework/Basics.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/CommonUtil.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvane::Framework {

using Engine::Json;

// The result is stored in save files, so renaming a class or changing the suffix leaves its member
// in earlier saves unfound.
std::string DataContainer::KeyOf(const std::type_info& type) {
    return Engine::QualifiedNameOf(type) + ", Marrowick";
}

void DataContainer::Store(Record record) {
    if (!record.data)
        throw std::invalid_argument("There is no record to register as " + record.key);
    // A replacement takes over the position of the earlier record, and with it the place in the
    // order of saving, loading and name lookup.
    if (const auto earlier = std::ranges::find(_instances, record.key, &Record::key); earlier != _instances.end())
        *earlier = std::move(record);
    else
        _instances.push_back(std::move(record));
}

std::shared_ptr<IData> DataContainer::Get(const std::type_info& type) const {
    const auto found = std::ranges::find(_instances, KeyOf(type), &Record::key);
    return found == _instances.end() ? nullptr : found->data;
}

Json DataContainer::SaveAsJson() const {
    // The loop walks a copy because a save step may register or unregister records, which would
    // invalidate iterators into the live list. The copy also keeps each record alive during its
    // step.
    for (const Record& record : std::vector(_instances))
        record.data->Save();
    Json json = Json::object();
    for (const Record& record : _instances)
        record.type->WriteFields(Engine::DataWriter(json).AddMember(record.key), record.object);
    return json;
}

// The document is taken by value so that it lives in the coroutine's frame while load steps are
// suspended.
Routine DataContainer::LoadByJson(Engine::DataDocument dataJson) const {
    for (int turn = LoadIndex::kFirst; turn <= LoadIndex::kLast; ++turn) {
        // The list is a copy, since others may change the registry while a load step is awaited. A
        // record registered during turn 2 is still restored if its turn is 5, but not if its turn
        // is 1 or 2.
        for (const Record& record : RecordsOfTurn(turn)) {
            try {
                if (record.ReadFrom(dataJson))
                    co_await record.data->Load();
            } catch (...) {
                Engine::LogFault("Cannot restore " + record.key, std::current_exception());
            }
        }
    }
}

std::vector<DataContainer::Record> DataContainer::RecordsOfTurn(int turn) const {
    std::vector<Record> records;
    std::ranges::copy_if(_instances, std::back_inserter(records),
                         [turn](const Record& record) { return LoadIndex::GetLoadIdx(*record.type) == turn; });
    return records;
}

/// Reads into a new object first, so that a member that does not fit leaves the live record as it was.
bool DataContainer::Record::ReadFrom(const Engine::DataDocument& dataJson) const {
    const std::optional<Engine::DataNode> saved = Engine::DataNode(dataJson).Find(key);
    // Returning false also skips the load step, so a record that the save does not hold keeps its
    // present values.
    if (!saved || !type->create) {
        Log::Info(key + (saved ? "类型不存在" : "未注册"));
        return false;
    }
    const std::shared_ptr<void> fresh = type->create();
    type->ReadFields(*saved, fresh.get());
    // The fields are copied into the registered object instead of replacing it, so the pointers
    // its owner holds stay valid.
    Utility::CommonUtil::CopyFields(*type, fresh.get(), *type, object);
    return true;
}

std::optional<DataContainer::Field> DataContainer::FindField(std::string_view variableName) const {
    const std::vector<std::string_view> parts = Engine::Split(variableName, '.');
    // "$data.SceneData.count" splits into three parts, of which the second picks the record and
    // the third the field.
    if (parts.size() < 3) {
        Log::Error(fmt::format("{}输入格式错误，应为 '$data.类名.字段名'", variableName));
        return std::nullopt;
    }
    const auto record = std::ranges::find_if(
        _instances, [&](const Record& candidate) { return candidate.key.find(parts[1]) != std::string::npos; });
    if (record == _instances.end()) {
        Log::Error(fmt::format("未找到类名为 {} 的实例", parts[1]));
        return std::nullopt;
    }
    const Engine::FieldInfo* field = record->type->FindField(parts[2]);
    if (!field) {
        Log::Error(fmt::format("未找到字段名为 {} 的字段", parts[2]));
        return std::nullopt;
    }
    // The address points into the live record, so a Field must not outlive it.
    return Field{field->value, field->address(record->object)};
}

Json DataContainer::Field::AsJson() const {
    Json json;
    // A type without a write operation gives JSON null, which AsFloat then rejects.
    if (operations->write)
        operations->write(Engine::DataWriter(json), value);
    return json;
}

std::string DataContainer::Field::AsText() const {
    // An empty name falls back to the text of the JSON value.
    const std::string_view name = operations->enumName ? operations->enumName(value) : "";
    return name.empty() ? Utility::JsonUtil::TextOf(AsJson()) : std::string(name);
}

std::optional<float> DataContainer::Field::AsFloat() const {
    const Json json = AsJson();
    if (json.is_number())
        return json.get<float>();
    if (json.is_boolean())
        return json.get<bool>() ? 1.0f : 0.0f;
    // Null, arrays and objects stop here; only strings go on to be parsed.
    if (!json.is_string()) {
        Log::Error("字段值不是可转换为 float 的类型");
        return std::nullopt;
    }
    const std::optional<float> number = Engine::ParseFloat(AsText());
    if (!number)
        Log::Error(fmt::format("无法将字段值转换为 float: \"{}\" is no number", AsText()));
    return number;
}

std::optional<bool> DataContainer::Field::AsBool() const {
    const Json json = AsJson();
    // Any number but zero is true, so 0.5 gives true. Booleans and strings are both parsed from
    // their text below.
    if (json.is_number())
        return json.get<double>() != 0;
    const std::optional<bool> truth = Engine::ParseBool(AsText());
    if (!truth)
        Log::Error("字段值不是可转换为 bool 的类型");
    return truth;
}

const void* DataContainer::Field::AsExactly(const std::type_info& type) const {
    // The caller casts the pointer to its own type without a check, so nothing but an exact match
    // may pass; an int field cannot be read as a double.
    if (operations->type == type)
        return value;
    Log::Error(fmt::format("未找到类型为 {} 的转换方法", Engine::ShortNameOf(type)));
    return nullptr;
}

} // namespace Orvane::Framework
