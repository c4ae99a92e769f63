// Binds the `Text` of its object to one entry of a string table, and follows every change of language at once.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class LocalizedString : public Component {
public:
    const std::string& Table() const { return table; }
    const std::string& Key() const { return key; }

    /// A missing entry is a warning, and its key is shown. An empty key leaves the text alone.
    void SetEntry(std::string tableName, std::string entryKey);
    void SetKey(std::string entryKey) { SetEntry(table, std::move(entryKey)); }

    /// With the entry's text, after the `Text` has taken it; a listener may show something else instead.
    Signal<const std::string&> updated;

private:
    void OnWake() override;
    void Refresh();

    std::string table;
    std::string key;

    REFLECT(LocalizedString, (), table, key);
};

} // namespace Engine
