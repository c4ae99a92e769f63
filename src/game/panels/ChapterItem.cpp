/*
 * Fills a row from a chapter and passes its button's click on as a signal that carries the row's
 * own copy of that chapter.
 */
#include "game/panels/ChapterItem.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizationKit.h"

namespace Orvane {

void ChapterItem::Init(const ChapterVo& chapterVo) {
    _chapterVo = chapterVo;
    chapterImage->SetSprite(chapterVo.pic);
    title->SetText(Framework::LocalizationKit::LocalizeParam(chapterVo.title));
    subtitle->SetText(Framework::LocalizationKit::LocalizeParam(chapterVo.chapter));
    markSign->SetActive(chapterVo.hasSaveFile);
    Object().Get<Engine::Button>()->clicked.Connect(*this, [this] { OnClick.Emit(_chapterVo); });
}

// Compares chapter pointers, so telling all rows of one selection also clears the sign on the row
// selected before.
void ChapterItem::ShowSelection(const ChapterVo& selected) const {
    selectedSign->SetActive(selected.chapterSo == _chapterVo.chapterSo);
}

} // namespace Orvane
