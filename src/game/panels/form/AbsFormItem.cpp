/*
 * Binds the label to its text entry on waking, then lets the derived item find its controls
 * through InitField.
 */
#include "game/panels/form/AbsFormItem.h"

#include "engine/locale/LocalizedString.h"
#include "framework/utility/ConstRef.h"

namespace Orvane {

void AbsFormItem::OnWake() {
    _labelRef = Object().Find("Label")->Get<Engine::LocalizedString>();
    _labelRef->SetEntry(Utility::ConstRef::kUITextTable, label);
    InitField();
}

} // namespace Orvane
