// One row of the chapter panel: a button with a chapter's cover and names.
#pragma once

#include "game/loop/ChapterController.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Orvane {

class ChapterItem : public Component {
public:
    Ref<Engine::Image> chapterImage;
    Ref<Engine::Text> title;
    Ref<Engine::Text> subtitle;
    Ref<SceneObject> markSign;     ///< Shown on the chapter that holds the newest save.
    Ref<SceneObject> selectedSign; ///< Shown on the chapter whose details are open.
    Signal<const ChapterVo&> OnClick;

    void Init(const ChapterVo& chapterVo);
    void ShowSelection(const ChapterVo& selected) const;

private:
    ChapterVo _chapterVo;

    REFLECT(ChapterItem, (), chapterImage, title, subtitle, markSign, selectedSign);
};

} // namespace Orvane
