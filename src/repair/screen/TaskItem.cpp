/*
 * Writes an entry's text into the Text component among its children.
 */
#include "repair/screen/TaskItem.h"

#include "engine/text/Text.h"

namespace Orvane {

void TaskItem::SetText(const std::string& value) {
    Object().GetInChildren<Engine::Text>()->SetText("● " + value);
}

} // namespace Orvane
