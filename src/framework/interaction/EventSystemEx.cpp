#include "framework/interaction/EventSystemEx.h"

#include "framework/events/EnumEventSystem.h"

namespace Orvane::Framework {

void EventSystemEx::OnSingletonInit() {
    auto& bus = EnumEventSystem::Global();
    _subscriptions = {
        bus.Register(GameLoopEnum::GameStart, this, &EventSystemEx::ClearAll),
        bus.Register(GameLoopEnum::GameQuit, this, &EventSystemEx::ClearAll),
    };
}

void EventSystemEx::OnSingletonDestroy() {
    UnRegisterAll(_subscriptions);
}

TriggerEnum EventSystemEx::GetPointerState() const {
    const auto hasAny = [](const ObjectList& list) { return std::ranges::any_of(list, &Ref<SceneObject>::Get); };
    if (hasAny(_holdingObjList) || hasAny(_draggingObjList))
        return TriggerEnum::Dragging;
    return hasAny(_pointerOverObjList) ? TriggerEnum::PointerOver : TriggerEnum::None;
}

void EventSystemEx::Add(ObjectList& list, const IInteraction& part) {
    Remove(list, part);
    list.emplace_back(part.GetSceneObject());
}

void EventSystemEx::Remove(ObjectList& list, const IInteraction& part) {
    std::erase_if(list, [&](const Ref<SceneObject>& each) { return !each || each.Get() == &part.GetSceneObject(); });
}

void EventSystemEx::ClearAll() {
    _pointerOverObjList.clear();
    _draggingObjList.clear();
    _holdingObjList.clear();
}

} // namespace Orvane::Framework
