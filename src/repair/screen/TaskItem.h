// One entry of the task list.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"

#include <string>

namespace Orvane {

class TaskItem : public Component {
public:
    /// Shows the value behind a bullet.
    void SetText(const std::string& value);

    REFLECT(TaskItem, (), SetText);
};

} // namespace Orvane
