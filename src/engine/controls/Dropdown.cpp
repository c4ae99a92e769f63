/*
 * Keeps a chosen index, its caption and a list that is rebuilt from `options` at each unfolding. A
 * click on an item folds the list, then goes through SetValue, so valueChanged comes before
 * `picked`, and listeners to either read the new Value.
 */
#include "engine/controls/Dropdown.h"

#include "engine/core/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {

void Dropdown::SetValue(int index) {
    // The outer max comes last for the sake of empty options: the upper bound is then -1, and the
    // index still becomes 0.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    const bool isChange = std::exchange(value, index) != index;
    ShowCaption();
    if (isChange)
        valueChanged.Emit(value);
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    ShowCaption();
    list->SetActive(false);
}

void Dropdown::OnFrame() {
    if (!Input::WasPressed(Key::MouseLeft))
        return;
    // Presses inside are left alone: folding here would make the click that follows unfold the
    // list again.
    if (const Ref<SceneObject> hit = Service<PointerRouter>().Hovered(); !hit || !hit->IsWithin(Object()))
        list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    if (list->IsActiveSelf())
        list->SetActive(false);
    else
        Unfold();
}

void Dropdown::ShowCaption() {
    // A negative value turns into a huge index here and so shows as an empty caption.
    const auto index = static_cast<std::size_t>(value);
    if (caption)
        caption->SetText(index < options.size() ? options[index] : "");
}

void Dropdown::Unfold() {
    for (SceneObject* item : list->Children())
        item->DestroyNow();
    for (int index = 0; const std::string& option : options) {
        const Ref<SceneObject> item = itemTemplate ? itemTemplate->Instantiate(list.Get()) : nullptr;
        item->SetName(option);
        item->GetInChildren<Text>()->SetText(option);
        item->Get<Button>()->clicked.Connect(*this, [this, index] {
            list->SetActive(false);
            SetValue(index);
            picked.Emit(index);
        });
        ++index;
    }
    list->SetActive(true);
}

} // namespace Engine
