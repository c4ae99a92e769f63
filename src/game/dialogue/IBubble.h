// A place on the dialogue canvas where a line is typed out.
#pragma once

#include "framework/Basics.h"
#include "framework/config/Character.h"

namespace Orvane {

class IBubble {
public:
    virtual ~IBubble() = default;

    virtual ActorRole Role() const = 0;
    virtual int Idx() const = 0;
    /// Raised when the whole line is visible, and then emptied.
    virtual Signal<>& OnLineShown() = 0;

    virtual void ShowActorName(const Kit::CharacterVo& characterVo) = 0;
    virtual void ShowLine(const std::string& line) = 0;
    /// Shows the rest of the line at once; false if it was not typing.
    virtual bool SkipLine() = 0;
    /// A line that is still typing counts as shown, so that it can be advanced.
    virtual void Hide() = 0;
};

} // namespace Orvane
