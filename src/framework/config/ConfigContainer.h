// A JSON file of keys and texts. It keeps nothing in memory: every operation reads the file again, and throws what
// JsonUtil throws.
#pragma once

#include "engine/core/DataDocument.h"
#include "engine/core/Signal.h"

#include <filesystem>
#include <optional>

namespace Orvane::Kit {

class ConfigContainer {
public:
    /// Keys and values, in file order.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    explicit ConfigContainer(std::filesystem::path configPath) : _configPath(std::move(configPath)) {}

    Engine::Json Data() const;
    /// A new key goes to the end; a known one keeps its place.
    void Write(const std::string& key, const std::string& value);
    std::optional<std::string> TryRead(const std::string& key) const;
    Entries ReadAll() const;

    /// The key and the value, once the file is written.
    Engine::Signal<const std::string&, const std::string&>& OnWrite() { return _onWrite; }

private:
    std::filesystem::path _configPath;
    Engine::Signal<const std::string&, const std::string&> _onWrite;
};

} // namespace Orvane::Kit
