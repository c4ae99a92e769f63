// The dialogue's variables, the save records of the running game, and the save files made of both.
// It stands first in the persistent scene, so that the other managers can register their records when they wake.
//
// "$global.x" outlasts its chapter, "$data.Class.field" reads a field of a save record, any other "$x" is local.
#pragma once

#include "engine/script/VariableStorage.h"
#include "framework/Basics.h"
#include "framework/data/DataContainer.h"
#include "game/storage/SaveFile.h"

namespace Orvane {

enum class VariableType : std::uint8_t { Local, Global, DataField, Illegal };

class StorageSystem final : public Engine::Script::VariableStorage {
public:
    using Value = Engine::Script::Value;

    static constexpr std::string_view kVariablePrefix = "$";
    static constexpr std::string_view kGlobalPrefix = "$global.";
    static constexpr std::string_view kDataPrefix = "$data.";
    static constexpr std::size_t kMaxSaveNum = 200;

    /// None until one has woken.
    static Ref<StorageSystem> Instance();
    static VariableType ValidateVariableName(std::string_view name);

    // Variables. Read them with TryGetValue<float>, <std::string> or <bool>.
    std::optional<Value> Find(const std::string& name, Engine::Script::Kind kind) const override;
    /// Sends StorageEvent::VariableSet. A name that cannot be written is an error in the log.
    void SetValue(const std::string& name, Value value) override;
    bool Contains(const std::string& name) const override;
    void SetAllVariables(const VariableMaps& variables, bool clear = true);
    VariableMaps GetAllVariables() const;
    void Clear() { _variableDict.clear(); }
    void ClearLocal();

    // Save records.
    template <class T>
    void RegisterData(std::shared_ptr<T> data) {
        _dataContainer.Register(std::move(data));
    }
    template <class T>
    void UnregisterData() {
        _dataContainer.Unregister<T>();
    }

    /// Writes a save file and prunes the folder. False, with an error logged and nothing pruned, if it could not.
    bool Save();
    /// Restores the variables at once and the records over the next frames, in the routine that it gives.
    /// A file that cannot be read is logged and changes nothing.
    RoutineHandle Load(const std::filesystem::path& savePath);
    /// The path of the next save, without ".json".
    std::filesystem::path GetSavePath() const;
    /// The save just written is spared, whatever else lies in the folder.
    static void DeleteOldSave(const std::filesystem::path& justWritten = {});

private:
    void OnWake() override;
    std::string GameStage() const;

    std::map<std::string, Value> _variableDict;
    Framework::DataContainer _dataContainer;
};

} // namespace Orvane
