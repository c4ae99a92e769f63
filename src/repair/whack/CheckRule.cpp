/*
 * Decides whether a product obeys a rule and words that rule for the player. Match and GetRuleText
 * read the same three limits, colour, corners and edge count, and skip those that are off. The
 * colour functions share one table, which gives both the tint to draw and the key of the word to
 * show.
 */
#include "repair/whack/CheckRule.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "presentation/localization/LocalizationKit.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Orvane::FixSystem {
namespace {

using Framework::LocalizationKit::UiText;

struct Tint {
    std::string_view name;
    Color color;
    std::string_view wordKey; ///< The colour's name in the player's language; none for a tint no rule may ask for.
};

// Names are searched in order, ignoring case. Both spellings of grey share a tint and a word. An
// empty word key keeps "clear" out of the rules while it can still tint a product.
constexpr std::array<Tint, 11> kTints{{
    {"black", {0, 0, 0, 1}, "whack.color.black"},
    {"blue", {0, 0, 1, 1}, "whack.color.blue"},
    {"clear", {0, 0, 0, 0}, ""},
    {"cyan", {0, 1, 1, 1}, "whack.color.cyan"},
    {"gray", {0.5f, 0.5f, 0.5f, 1}, "whack.color.grey"},
    {"grey", {0.5f, 0.5f, 0.5f, 1}, "whack.color.grey"},
    {"green", {0, 1, 0, 1}, "whack.color.green"},
    {"magenta", {1, 0, 1, 1}, "whack.color.magenta"},
    {"red", {1, 0, 0, 1}, "whack.color.red"},
    {"white", {1, 1, 1, 1}, "whack.color.white"},
    {"yellow", {1, 235 / 255.0f, 4 / 255.0f, 1}, "whack.color.yellow"},
}};

const Tint* FindTint(std::string_view name) {
    const auto* tint =
        std::ranges::find_if(kTints, [&](const Tint& entry) { return Engine::EqualsIgnoringCase(entry.name, name); });
    // The pointer leads into the constant table, so it stays valid for the whole run.
    return tint != kTints.end() ? tint : nullptr;
}

/// The rule's colour as the player reads it; a name with no word in the tables stands as it is.
std::string ColorWord(const std::string& name) {
    const Tint* tint = FindTint(name);
    return tint && !tint->wordKey.empty() ? UiText(tint->wordKey) : name;
}

bool Compare(CompareSign sign, int value, int reference) {
    switch (sign) {
    case CompareSign::Equal:
        return value == reference;
    case CompareSign::NotEqual:
        return value != reference;
    case CompareSign::GreaterThan:
        return value > reference;
    case CompareSign::LessThan:
        return value < reference;
    case CompareSign::GreaterThanOrEqual:
        return value >= reference;
    case CompareSign::LessThanOrEqual:
        return value <= reference;
    // Ignore lands here and lets any count pass.
    default:
        return true;
    }
}

/// The key of the edge line in the table, and whether a line break follows it.
std::pair<std::string_view, bool> BorderLine(CompareSign sign) {
    switch (sign) {
    case CompareSign::Ignore:
        return {"", false};
    case CompareSign::Equal:
        return {"whack.rule.edges.equal", true};
    case CompareSign::NotEqual:
        return {"whack.rule.edges.notEqual", true};
    case CompareSign::GreaterThan:
        return {"whack.rule.edges.greater", true};
    case CompareSign::LessThan:
        return {"whack.rule.edges.less", true};
    case CompareSign::GreaterThanOrEqual:
        return {"whack.rule.edges.atLeast", false};
    case CompareSign::LessThanOrEqual:
        return {"whack.rule.edges.atMost", false};
    }
    // Reached only by a number outside the enum, for which Compare returns true instead.
    throw std::out_of_range("No such comparison: " + std::to_string(static_cast<int>(sign)));
}

} // namespace

// Every active limit must hold. With red and at least 4 edges asked for, a red product with 4
// passes, a red one with 3 fails, and a blue one fails whatever its edges.
bool CheckRule::Match(const CheckData& data) const {
    // The names are compared exactly, unlike in FindTint, so rule and product must spell a colour
    // alike: "gray" does not match "grey".
    if (isColorLimited && colorName != data.colorName)
        return false;
    if (roundSign != CompareSign::Ignore && isRound != data.isRound)
        return false;
    return Compare(borderCountSign, data.borderCount, borderCount);
}

// The lines come in a fixed order: colour, corners, edges. A rule without limits gives an empty
// text.
std::string CheckRule::GetRuleText() const {
    std::string text;
    // The tag takes the stored name, which the rich text must know, while the player reads the
    // localized word between the tags.
    if (isColorLimited)
        text += Engine::Format(UiText("whack.rule.color"),
                               "<color=" + colorName + ">" + ColorWord(colorName) + "</color>") +
                "<br>";
    if (roundSign != CompareSign::Ignore)
        text += UiText(isRound ? "whack.rule.round" : "whack.rule.square") + "<br>";
    const auto [borderKey, breaks] = BorderLine(borderCountSign);
    if (!borderKey.empty())
        text += Engine::Format(UiText(borderKey), borderCount) + (breaks ? "<br>" : "");
    return text;
}

Color GetColorFromString(std::string_view name) {
    if (const Tint* tint = FindTint(name))
        return tint->color;
    // The fallback looks the same as a real "black", so only the log tells them apart.
    Log::Error("Invalid color name");
    return Color::Black();
}

bool IsRuleColor(std::string_view name) {
    // The rich text has no "clear"; every other tint it knows by the same name.
    const Tint* tint = FindTint(name);
    // "clear" is found but has no word, so it is refused, as is a name missing from the table.
    return tint && !tint->wordKey.empty();
}

} // namespace Orvane::FixSystem
