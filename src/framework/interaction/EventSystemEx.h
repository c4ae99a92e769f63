// Which parts the pointer is over, holding and dragging, from which the cursor picks its picture. A part that has been
// destroyed does not count, and everything is forgotten when a game starts or ends.
#pragma once

#include "framework/events/Subscriptions.h"
#include "framework/interaction/IInteraction.h"
#include "framework/singleton/Singleton.h"

#include <vector>

namespace Orvane::Framework {

enum class TriggerEnum : std::uint8_t { None, Dragging, PointerOver };

class EventSystemEx final : public Kit::Singleton<EventSystemEx> {
public:
    void OnPointerEnter(const IInteraction& part) { Add(_pointerOverObjList, part); }
    void OnPointerExit(const IInteraction& part) { Remove(_pointerOverObjList, part); }
    void OnPointerDown(const IInteraction& part) { Add(_holdingObjList, part); }
    void OnPointerUp(const IInteraction& part) { Remove(_holdingObjList, part); }
    void OnBeginDrag(const IInteraction& part) { Add(_draggingObjList, part); }
    void OnDrag(const IInteraction& part) { Add(_draggingObjList, part); }
    void OnEndDrag(const IInteraction& part) { Remove(_draggingObjList, part); }

    /// PointerOver does not mean that the part can be pressed.
    TriggerEnum GetPointerState() const;

    void OnSingletonInit() override;
    void OnSingletonDestroy() override;

    /// While true, no part hears a press or a release.
    bool isLocked = false;

    REFLECT(EventSystemEx, (), isLocked);

private:
    using ObjectList = std::vector<Ref<SceneObject>>;

    static void Add(ObjectList& list, const IInteraction& part);
    static void Remove(ObjectList& list, const IInteraction& part);
    void ClearAll();

    ObjectList _pointerOverObjList;
    ObjectList _draggingObjList;
    ObjectList _holdingObjList;
    Subscriptions _subscriptions;
};

} // namespace Orvane::Framework
