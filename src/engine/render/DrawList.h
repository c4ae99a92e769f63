// The service that knows the enabled renderers and their order. They join and leave it themselves.
#pragma once

#include "engine/render/DrawOrder.h"

#include <span>
#include <vector>

namespace Engine {

class Renderer;

class DrawList {
public:
    struct Entry {
        DrawOrder order;
        Renderer* renderer = nullptr;
    };

    std::uint64_t NextSerial() { return ++_serial; }
    void Add(Renderer& renderer);
    void Remove(const Renderer& renderer);

    /// Reads each renderer's order anew; sorts only if one has moved.
    void Sort();
    /// From back to front, as of the last Sort.
    std::span<const Entry> In(DrawSpace space) const;
    bool UsesMasks() const { return _usesMasks; }

private:
    std::vector<Entry> _entries;
    std::uint64_t _serial = 0;
    bool _usesMasks = false;
};

} // namespace Engine
