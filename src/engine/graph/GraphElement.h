// What the graph's pointer and its system manager ask of everything that can be hit on a graph: nodes, ports and
// connections. Each kind answers for itself; the defaults are those of an element that does nothing.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Engine::Graph {

class GraphElement {
public:
    virtual std::string ID() const = 0;
    virtual void SetID(std::string id) = 0;
    virtual std::string SID() = 0;
    virtual void SetSID(std::string sid) = 0;
    virtual Color ElementColor() = 0;
    virtual void SetElementColor(Color color) = 0;

    /// The higher wins where elements overlap: ports over nodes over connections.
    virtual int Priority() const = 0;
    virtual void Remove() = 0;
    /// Whether a press at `point` (the pointer's canvas position) lands on it; `reach` is for thin things.
    virtual bool IsHitAt(Vec2 point, float reach) = 0;

    bool EnableSelect() const { return _switches.select; }
    void SetEnableSelect(bool value) { _switches.select = value; }
    virtual void Select() {}
    virtual void Unselect() {}

    bool DisableClick() const { return _switches.disableClick; }
    void SetDisableClick(bool value) { _switches.disableClick = value; }
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}

    bool EnableDrag() const { return _switches.drag; }
    void SetEnableDrag(bool value) { _switches.drag = value; }
    virtual void OnDrag() {}

    bool EnableHover() const { return _switches.hover; }
    void SetEnableHover(bool value) { _switches.hover = value; }
    virtual void OnPointerHoverEnter() {}
    virtual void OnPointerHoverExit() {}

protected:
    /// What the pointer may do with it.
    struct Switches {
        bool drag = false;
        bool hover = false;
        bool select = false;
        bool disableClick = false;
    };

    explicit GraphElement(Switches switches) : _switches(switches) {}
    GraphElement(const GraphElement&) = default;
    GraphElement& operator=(const GraphElement&) = default;
    ~GraphElement() = default;

private:
    Switches _switches;
};

/// A new serial ID: 32 hexadecimal digits in the usual groups of 8-4-4-4-12, from the application's chance.
std::string NewSid();

} // namespace Engine::Graph
