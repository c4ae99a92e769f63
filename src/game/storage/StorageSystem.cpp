/*
 * Holds the script's variables in one map and the save records in a container, and lets the prefix
 * of a name decide which of them answers. Save takes a snapshot of both, writes it to a single
 * file and then prunes the folder. Load goes the other way: variables first, through SetValue, so
 * that listeners hear of each, and then the records in a routine.
 */
#include "game/storage/StorageSystem.h"

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "framework/events/EnumEventSystem.h"
#include "framework/files/JsonUtil.h"
#include "game/loop/GameManager.h"
#include "game/storage/SaveFolder.h"

#include <nlohmann/json.hpp>

namespace Orvane {

using Engine::Script::Kind;

namespace {

struct CurrentStorage {
    Ref<StorageSystem> instance;
};

} // namespace

Ref<StorageSystem> StorageSystem::Instance() {
    return Service<CurrentStorage>().instance;
}

// The first to wake becomes the instance; one that wakes while it stands destroys its own object.
void StorageSystem::OnWake() {
    if (Instance())
        Object().Destroy();
    else
        Service<CurrentStorage>().instance = this;
}

// The longer prefixes must be tested first, since both begin with "$". So "$global.day" is Global,
// "$data.A.b" is DataField, "$gold" is Local and "gold" is Illegal. "$global" without the dot is
// Local.
VariableType StorageSystem::ValidateVariableName(std::string_view name) {
    if (name.starts_with(kGlobalPrefix))
        return VariableType::Global;
    if (name.starts_with(kDataPrefix))
        return VariableType::DataField;
    return name.starts_with(kVariablePrefix) ? VariableType::Local : VariableType::Illegal;
}

std::optional<StorageSystem::Value> StorageSystem::Find(const std::string& name, Kind kind) const {
    if (ValidateVariableName(name) == VariableType::DataField) {
        switch (kind) {
        case Kind::Number:
            return _dataContainer.TryGetFieldValue<float>(name);
        case Kind::Text:
            return _dataContainer.TryGetFieldValue<std::string>(name);
        case Kind::Truth:
            return _dataContainer.TryGetFieldValue<bool>(name);
        }
    }
    const auto found = _variableDict.find(name);
    // Nothing is converted: a variable that holds a number is not found when asked for as text.
    // GameStage relies on this to try one kind after the other.
    if (found == _variableDict.end() || Engine::Script::KindOf(found->second) != kind)
        return std::nullopt;
    return found->second;
}

void StorageSystem::SetValue(const std::string& name, Value value) {
    const VariableType type = ValidateVariableName(name);
    if (type == VariableType::DataField) {
        Log::Error(name + ": 暂时不支持直接设置系统数据");
    } else if (type == VariableType::Illegal) {
        Log::Error(name + ": 缺少$前缀");
    } else {
        // Stored before the event goes out, so a listener that reads the variable back gets the
        // new value. This is a copy because the event takes the original. The new value may be of
        // another kind than the old.
        _variableDict[name] = value;
        Framework::EnumEventSystem::Global().Send(StorageEvent::VariableSet, VariableItem{name, std::move(value)});
    }
}

bool StorageSystem::Contains(const std::string& name) const {
    if (ValidateVariableName(name) == VariableType::DataField)
        return Find(name, Kind::Text).has_value();
    return _variableDict.contains(name);
}

// Clearing drops the globals as well and sends no event for what is removed. Without it the given
// variables are laid over the present ones.
void StorageSystem::SetAllVariables(const VariableMaps& variables, bool clear) {
    if (clear)
        Clear();
    const auto setEach = [this](const auto& map) {
        for (const auto& [name, value] : map)
            SetValue(name, value);
    };
    // A name found in more than one map ends with the last value set: truth values win over texts,
    // and texts over numbers.
    setEach(variables.floats);
    setEach(variables.strings);
    setEach(variables.bools);
}

VariableMaps StorageSystem::GetAllVariables() const {
    VariableMaps variables;
    for (const auto& [name, value] : _variableDict) {
        if (const auto* number = std::get_if<float>(&value))
            variables.floats[name] = *number;
        else if (const auto* text = std::get_if<std::string>(&value))
            variables.strings[name] = *text;
        else
            variables.bools[name] = std::get<bool>(value);
    }
    return variables;
}

void StorageSystem::ClearLocal() {
    // Globals stay, and no event tells listeners which variables went.
    std::erase_if(_variableDict,
                  [](const auto& variable) { return ValidateVariableName(variable.first) == VariableType::Local; });
}

bool StorageSystem::Save() {
    // Taken once and kept, because the path holds the time and a second call could give another;
    // the prune must spare the very file written.
    const std::filesystem::path path = Utility::JsonUtil::FormatAsJsonPath(GetSavePath());
    const bool written = Engine::Contain("The game was not saved", [&] {
        // The snapshot is built inside the contained call, so a failure to gather the records also
        // counts as a failed save.
        const SaveFile save{Engine::DataDocument::FromJson(_dataContainer.SaveAsJson(), path), GetAllVariables()};
        save.Write(path);
    });
    // Old saves go only after the new one is written, so a failed save costs none of them.
    if (written)
        DeleteOldSave(path);
    return written;
}

RoutineHandle StorageSystem::Load(const std::filesystem::path& savePath) {
    // Read into a local first, so the running game is untouched until the whole file has been
    // read.
    SaveFile save;
    if (!Engine::Contain("The save was not loaded", [&] { save = SaveFile::Read(savePath); }))
        return {};
    SetAllVariables(save.variables);
    // The variables have already been replaced at this point; the empty handle means only that no
    // records follow.
    if (!save.systemData) {
        Log::Info("维修数据读取问题");
        return {};
    }
    return StartRoutine(_dataContainer.LoadByJson(*save.systemData));
}

std::filesystem::path StorageSystem::GetSavePath() const {
    SaveFolder::Create();
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game manager the chapter part is empty, and the save still gets a path.
    return SaveFolder::PathFor(game ? game->GetSceneSoName() : "", GameStage());
}

std::string StorageSystem::GameStage() const {
    const std::string name = "$gameStage";
    // The script may set the stage as a number or as text, so both kinds are tried; an unset stage
    // gives an empty text.
    if (const std::optional<float> number = TryGetValue<float>(name))
        return Engine::Format("{0}", *number);
    return TryGetValue<std::string>(name).value_or("");
}

void StorageSystem::DeleteOldSave(const std::filesystem::path& justWritten) {
    SaveFolder::Create();
    SaveFolder::Prune(kMaxSaveNum, justWritten);
}

} // namespace Orvane
