// One row of the dialogue history.
#pragma once

#include "engine/text/Text.h"
#include "framework/Basics.h"
#include "game/dialogue/LineInfo.h"

namespace Orvane::UI {

class RecordItem : public Component {
public:
    Ref<Engine::Text> actorName;
    Ref<Engine::Text> dialogLine;

    // Both text references must be set. The object is activated last, so a row copied from an
    // inactive template first appears with its texts already filled in.
    void Init(const LineInfo& dialogText) const {
        actorName->SetText(dialogText.character.GetActorName());
        dialogLine->SetText(dialogText.GetRecordLine());
        Object().SetActive(true);
    }

    REFLECT(RecordItem, (), actorName, dialogLine);
};

} // namespace Orvane::UI
