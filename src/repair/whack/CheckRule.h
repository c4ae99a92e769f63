// What the conveyor's inspection panel judges: one kind of product, and one rule that a product obeys or breaks.
// Both are parts of a whack-a-mole level.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "framework/Basics.h"

#include <memory>
#include <optional>
#include <string>

namespace Orvane::FixSystem {

enum class CompareSign : int { Ignore, Equal, NotEqual, GreaterThan, LessThan, GreaterThanOrEqual, LessThanOrEqual };
REFLECT_ENUM(CompareSign, Ignore, Equal, NotEqual, GreaterThan, LessThan, GreaterThanOrEqual, LessThanOrEqual);

struct CheckData {
    std::string colorName;
    int borderCount = 0;
    bool isRound = false;
    float speed = 1; ///< Along the belt, in world units a second.
    std::shared_ptr<Engine::Sprite> sprite;

    REFLECT(CheckData, (), colorName, borderCount, isRound, speed, sprite);
};

struct CheckRule {
    bool Match(const CheckData& data) const;
    /// Rich text, one line to each limit.
    std::string GetRuleText() const;

    Vec2 duration{1, 2}; ///< Seconds between two products while this rule holds: min, max.
    bool isColorLimited = false;
    std::string colorName;
    CompareSign borderCountSign = CompareSign::Ignore;
    int borderCount = 0;
    CompareSign roundSign = CompareSign::Ignore; ///< Anything but Ignore: the corners must be as `isRound` says.
    bool isRound = false;
    int productNum = 1; ///< Products sent while this rule holds.

    REFLECT(CheckRule, (), duration, isColorLimited, colorName, borderCountSign, borderCount, roundSign, isRound,
            productNum);
};

/// The tint of a product's colour name, ignoring case. Any other name is an error, and black.
Color GetColorFromString(std::string_view name);
/// Whether both the tint and the rule's rich text know the name.
bool IsRuleColor(std::string_view name);

} // namespace Orvane::FixSystem
