/*
 * Keeps the enabled renderers in one array, sorted from back to front on request. Each renderer
 * remembers its slot there, so leaving needs no search. Joining and leaving disturb the order, so
 * Sort must run before In is asked again.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {

void DrawList::Add(Renderer& renderer) {
    renderer._slot = _entries.size();
    _entries.push_back({.renderer = &renderer});
}

void DrawList::Remove(const Renderer& renderer) {
    if (renderer._slot >= _entries.size() || _entries[renderer._slot].renderer != &renderer)
        return; // Its OnEnable threw before it could join.
    // The last entry fills the gap and learns its new slot first; this also works when the last
    // entry is the one that leaves.
    _entries.back().renderer->_slot = renderer._slot;
    _entries[renderer._slot] = _entries.back();
    _entries.pop_back();
}

void DrawList::Sort() {
    _usesMasks = false;
    for (Entry& entry : _entries) {
        entry.order = entry.renderer->Order();
        _usesMasks |= entry.renderer->maskInteraction != MaskInteraction::None;
    }
    if (std::ranges::is_sorted(_entries, {}, &Entry::order))
        return;
    std::ranges::sort(_entries, {}, &Entry::order);
    // Sorting moved the entries. With an old slot, Remove would take a renderer for one that never
    // joined and leave its pointer behind.
    for (std::size_t slot = 0; slot < _entries.size(); ++slot)
        _entries[slot].renderer->_slot = slot;
}

std::span<const DrawList::Entry> DrawList::In(DrawSpace space) const {
    // The space is compared first in DrawOrder, so the entries of one space lie side by side.
    return std::ranges::equal_range(_entries, space, {}, [](const Entry& entry) { return entry.order.space; });
}

} // namespace Engine
