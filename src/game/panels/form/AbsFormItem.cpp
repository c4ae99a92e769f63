#include "game/panels/form/AbsFormItem.h"

#include "engine/locale/LocalizedString.h"
#include "framework/utility/ConstRef.h"

namespace Orvane {

void AbsFormItem::Raise(const std::string& value) const {
    OnValueChanged.Emit(prop, value);
    onValueApplied.Emit(value);
}

void AbsFormItem::OnWake() {
    _labelRef = Object().Find("Label")->Get<Engine::LocalizedString>();
    _labelRef->SetEntry(Utility::ConstRef::kUITextTable, label);
    InitField();
}

} // namespace Orvane
