// Draws the pointer in place of the system's, as the image of its child "Cursor", and shows by its sprite what a click
// would do. It only reads the game's state; nothing calls it.
#pragma once

#include "framework/singleton/Singleton.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace Orvane {

enum class CursorStateEnum : std::uint8_t { Default, PlayText, WaitForAdvance, InOption, Dragging, PointerOver };

class CursorManager : public Kit::Singleton<CursorManager> {
public:
    Ref<SceneObject> border; ///< Optional; activated at the start.
    std::shared_ptr<Engine::Sprite> defaultCursor;
    std::shared_ptr<Engine::Sprite> talking;
    std::shared_ptr<Engine::Sprite> nextTalk;
    std::shared_ptr<Engine::Sprite> option;
    std::shared_ptr<Engine::Sprite> holding;
    std::shared_ptr<Engine::Sprite> interactive;
    std::shared_ptr<Engine::Sprite> disable; ///< No state shows it.

private:
    void OnStart() override;
    void OnAfterFrame() override;
    const std::shared_ptr<Engine::Sprite>& SpriteOf(CursorStateEnum state) const;

    Ref<Engine::Image> _cursor;
    bool _showsSystemCursor = true;

    REFLECT(CursorManager, (), border, defaultCursor, talking, nextTalk, option, holding, interactive, disable);
};

} // namespace Orvane
