// A system whose levels are data files.
#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <string>

namespace Orvane::Framework {

class ISystemHasData {
public:
    virtual ~ISystemHasData() = default;

    /// The key of the current level.
    virtual std::string CurDataKey() const = 0;
    virtual void SetCurDataKey(std::string key) = 0;
    /// Where the level files are.
    virtual std::filesystem::path GetConfigPath() const = 0;
    virtual void LoadLevel() = 0;
    virtual void SaveLevel() = 0;
};

class SystemHasData : public Engine::Component, public ISystemHasData {};

} // namespace Orvane::Framework
