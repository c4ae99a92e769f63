// What each advance mode does with the current line in one frame. The handlers hold no state.
#pragma once

#include "game/dialogue/LineSyncToken.h"

namespace Orvane {

class ILineAdvanceHandler {
public:
    using Availability = std::function<bool()>;

    virtual ~ILineAdvanceHandler() = default;
    static std::unique_ptr<ILineAdvanceHandler> Create(bool autoMode);

    /// There is a token whenever `isAvailable` says so.
    virtual void Handle(LineSyncToken* token, const Availability& isAvailable) const = 0;
};

class DefaultAdvanceHandler : public ILineAdvanceHandler {
public:
    void Handle(LineSyncToken* token, const Availability& isAvailable) const override;

    /// A click: it finishes a line that is typing, and advances one that waits. A press on a part that the player drags
    /// is a click like any other, so that it never costs a line: a part that the dialogue holds takes that press up
    /// once the dialogue lets go of it, and the line that asks for a drag lets go by itself (it is marked `auto_next`).
    static void HandleInput(LineSyncToken& token);
};

class AutoAdvanceHandler final : public DefaultAdvanceHandler {
public:
    void Handle(LineSyncToken* token, const Availability& isAvailable) const override;
};

class QuickAdvanceHandler final : public ILineAdvanceHandler {
public:
    void Handle(LineSyncToken* token, const Availability& isAvailable) const override;
};

} // namespace Orvane
