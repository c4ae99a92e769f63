/*
 * Keeps nothing that changes between calls. The text helpers read views and return new strings,
 * while `Delay` and `DestroyAllChildren` hand their work to the engine, so its effect comes after
 * they return.
 */
#include "framework/utility/CommonUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Orvane::Utility::CommonUtil {
namespace {

// `from` must not be empty, or the search would never move on.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace

int LoopStep(int target, int min, int max, int step) {
    if (max < min)
        throw std::invalid_argument("min should be less than or equal to max.");
    // In 64 bits, since the range or the sum may not fit an `int`. A remainder takes the sign of
    // the dividend, so a negative one needs one more range: from 1 in 1 to 3, a step of -1 gives
    // -1, then 2, hence 3.
    const std::int64_t range = std::int64_t{max} - min + 1;
    const std::int64_t offset = (std::int64_t{target} + step - min) % range;
    return static_cast<int>(min + (offset < 0 ? offset + range : offset));
}

bool IsZero(float value) {
    return std::abs(value) < 0.00001f;
}

// The tolerance is absolute, so large floats, whose neighbours lie further apart than that, must
// be identical.
bool IsEqual(float a, float b) {
    return IsZero(a - b);
}

void DestroyAllChildren(const Engine::Transform* transform) {
    if (!transform)
        return;
    for (Engine::SceneObject* child : transform->Object().Children())
        child->Destroy();
}

Engine::Vec2 GetPivotByType(PivotType type) {
    // In the order of PivotType.
    static const std::array<Engine::Vec2, 9> kPivots{
        {{0.5, 1}, {0.5, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5, 0.5}}};
    const auto index = static_cast<std::size_t>(type);
    return index < kPivots.size() ? kPivots[index] : Engine::Vec2(0);
}

std::string RemoveRichTextTags(std::string_view text) {
    constexpr std::string_view kOpeners = "<{|";
    constexpr std::string_view kClosers = ">}|";
    std::string plain;
    std::size_t tagStart = std::string::npos; // Where in `plain` a tag that is not yet closed began.
    // The line breaks are replaced first, or the loop would strip "<br>" as a tag.
    for (const char letter : ReplaceAll(text, "<br>", "\n")) {
        const bool inTag = tagStart != std::string::npos;
        if (inTag && kClosers.find(letter) != std::string_view::npos) {
            // The tag's text went into `plain` too and is now cut off: in "a<b>c" the tag began at
            // 1, so "a<b" shrinks to "a".
            plain.resize(std::exchange(tagStart, std::string::npos));
            continue;
        }
        // A tag still open at the end of its line counts as ordinary text and stays.
        if (letter == '\n')
            tagStart = std::string::npos;
        else if (!inTag && kOpeners.find(letter) != std::string_view::npos)
            tagStart = plain.size();
        plain += letter;
    }
    return plain;
}

std::string RemoveName(std::string_view lineText) {
    const std::vector<std::string_view> parts = Engine::Split(lineText, ':');
    return std::string(parts.size() < 2 ? lineText : Engine::Trim(parts[1]));
}

std::string Escape(std::string_view rawText) {
    return ReplaceAll(ReplaceAll(ReplaceAll(rawText, "^", "#"), "[[", "{"), "]]", "}");
}

std::string VersionText() {
    return "Ver." + std::string(Engine::Application::Version());
}

std::string SoundEventPath(const std::string& eventName) {
    constexpr std::string_view kPrefix = "event:/";
    return eventName.starts_with(kPrefix) ? eventName : std::string(kPrefix) + eventName;
}

Engine::RoutineHandle Delay(const Engine::Tracked& owner, int delayTime, std::function<void()> action) {
    // Calling an empty function would throw, so one that does nothing takes its place.
    return Engine::Routines::AfterRealSeconds(owner, delayTime / 1000.0, action ? std::move(action) : [] {});
}

void CopyFields(const Engine::TypeInfo& sourceType, void* source, const Engine::TypeInfo& targetType, void* target) {
    for (const Engine::FieldInfo& from : sourceType.fields) {
        const Engine::FieldInfo* to = targetType.FindField(from.name);
        // The types must match exactly, as nothing is converted; a field whose type has no copy
        // function is skipped.
        if (to && to->value->type == from.value->type && from.value->copy)
            from.value->copy(from.address(source), to->address(target));
    }
}

} // namespace Orvane::Utility::CommonUtil
