// What a line does once its text is shown. The token owns its strategy and stops the routine when it advances. The
// waits count real time, so neither a pause nor quick-forward changes them.
#pragma once

#include "game/dialogue/LineSyncToken.h"

namespace Orvane {

class ITextShown {
public:
    virtual ~ITextShown() = default;
    virtual Routine OnTextShown(Ref<LineSyncToken> token) const = 0;
};

/// Ignores clicks for a moment, waits for one, and after the reading time lets the auto mode move on.
class DefaultTextShown final : public ITextShown {
public:
    Routine OnTextShown(Ref<LineSyncToken> token) const override;
};

/// Advances after a moment, in every mode.
class AutoNextTextShown final : public ITextShown {
public:
    Routine OnTextShown(Ref<LineSyncToken> token) const override;
};

/// Can be advanced at once.
class ImmediateTextShown final : public ITextShown {
public:
    Routine OnTextShown(Ref<LineSyncToken> token) const override;
};

} // namespace Orvane
