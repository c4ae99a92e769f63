// The save records of the running game, one to a class. It writes them as one JSON object and restores them from it,
// turn by turn. It shares each record with its owner, so a record may outlive the component that registered it.
#pragma once

#include "engine/core/Reflection.h"
#include "framework/data/IData.h"

#include <optional>

namespace Orvane::Framework {

class DataContainer {
public:
    /// The name of a record's member in a save file: "Orvane.SceneData, Marrowick".
    static std::string KeyOf(const std::type_info& type);

    /// In place of any earlier record of its class.
    template <std::derived_from<IData> T>
    void Register(std::shared_ptr<T> instance) {
        Store({KeyOf(typeid(T)), &Engine::TypeOf<T>(), instance.get(), std::move(instance)});
    }

    template <class T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(Get(typeid(T)));
    }
    std::shared_ptr<IData> Get(const std::type_info& type) const;

    /// Gives the record that was registered, if any.
    template <class T>
    std::shared_ptr<T> Unregister() {
        std::shared_ptr<T> instance = Get<T>();
        std::erase_if(_instances, [](const Record& record) { return record.type->type == typeid(T); });
        return instance;
    }

    int Count() const { return static_cast<int>(_instances.size()); }
    void Clear() { _instances.clear(); }

    /// Runs every record's save step, then writes them all.
    Engine::Json SaveAsJson() const;

    /// Each turn restores the records that are registered when it begins. A record that is missing from the object,
    /// does not fit its class or fails in its load step is logged, and the others are still restored.
    /// The container must outlive the routine.
    Engine::Routine LoadByJson(Engine::DataDocument dataJson) const;

    /// The field that a name of the form "$data.<part of a record's key>.<field>" stands for. A text, a float or a bool
    /// is converted; any other T must be the field's own type. Every failure is logged.
    template <class T>
    std::optional<T> TryGetFieldValue(std::string_view variableName) const {
        const std::optional<Field> field = FindField(variableName);
        if (!field)
            return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>)
            return field->AsText();
        else if constexpr (std::is_same_v<T, float>)
            return field->AsFloat();
        else if constexpr (std::is_same_v<T, bool>)
            return field->AsBool();
        else if (const void* value = field->AsExactly(typeid(T)))
            return *static_cast<const T*>(value);
        else
            return std::nullopt;
    }

private:
    struct Record {
        std::string key;
        const Engine::TypeInfo* type = nullptr;
        void* object = nullptr; ///< The record as `type` sees it.
        std::shared_ptr<IData> data;

        bool ReadFrom(const Engine::DataDocument& dataJson) const;
    };

    struct Field {
        const Engine::ValueOperations* operations = nullptr;
        const void* value = nullptr;

        std::string AsText() const;
        std::optional<float> AsFloat() const;
        std::optional<bool> AsBool() const;
        const void* AsExactly(const std::type_info& type) const;
        Engine::Json AsJson() const;
    };

    void Store(Record record);
    std::vector<Record> RecordsOfTurn(int turn) const;
    std::optional<Field> FindField(std::string_view variableName) const;

    std::vector<Record> _instances;
};

} // namespace Orvane::Framework
