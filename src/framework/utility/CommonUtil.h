// Small helpers for numbers, text, reflection and scene objects.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routines.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Orvane::Utility {

enum class PivotType : std::uint8_t { Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Center };
REFLECT_ENUM(PivotType, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Center);

namespace CommonUtil {

/// Clamps. Mind the order: the maximum comes first.
template <class Number>
constexpr Number Limit(Number target, std::type_identity_t<Number> max, std::type_identity_t<Number> min) {
    return target <= min ? min : std::min(target, max);
}

/// `target + step`, wrapped into the range, both ends included. Throws if `max` is below `min`.
int LoopStep(int target, int min, int max, int step);

bool IsZero(float value);
bool IsEqual(float a, float b);
/// Adds one turn to a negative angle.
constexpr float Angle360(float angle) {
    return angle < 0 ? angle + 360 : angle;
}

/// For a sprite renderer, or anything else with a `color`.
void SetAlpha(auto& renderer, float targetAlpha) {
    renderer.color.a = targetAlpha;
}

/// At the end of the frame. Null does nothing.
void DestroyAllChildren(const Engine::Transform* transform);

Engine::Vec2 GetPivotByType(PivotType type);

/// "<br>" becomes a line break; whatever runs from one of "<{|" to the next of ">}|" on its line goes.
std::string RemoveRichTextTags(std::string_view text);
/// What stands between the first colon and the second, trimmed; a text without a colon stays whole.
std::string RemoveName(std::string_view lineText);
/// Turns the stand-ins that a script needs for "#", "{" and "}" into those.
std::string Escape(std::string_view rawText);

/// "Ver." and the application's version.
std::string VersionText();
/// The path of a sound event: the name, with "event:/" in front unless it has that already.
std::string SoundEventPath(const std::string& eventName);

/// Runs the action after that many milliseconds of real time, unless the owner is gone by then.
Engine::RoutineHandle Delay(const Engine::Tracked& owner, int delayTime, std::function<void()> action);

/// Copies each reflected field to the target's field of the same name and type, if it has one.
void CopyFields(const Engine::TypeInfo& sourceType, void* source, const Engine::TypeInfo& targetType, void* target);

/// The registered types that carry the annotation themselves, rather than through a base.
template <class Attribute>
std::vector<const Engine::TypeInfo*> FindTypesWithAttribute() {
    std::vector<const Engine::TypeInfo*> found;
    for (const Engine::TypeInfo* type : Engine::TypeRegistry::All()) {
        if (type->FindAnnotation<Attribute>() && !type->inheritsAnnotations)
            found.push_back(type);
    }
    return found;
}

/// Null unless the value is a T.
template <class T>
T* As(auto* value) {
    return dynamic_cast<T*>(value);
}

/// Shows the value to `onDo`, and gives what that returns, or else the value.
template <class T, std::invocable<T&> Function>
T Self(T value, Function onDo) {
    if constexpr (std::is_void_v<std::invoke_result_t<Function, T&>>) {
        if (const std::function<void(T&)> action = std::move(onDo))
            action(value);
        return value;
    } else {
        return onDo(value);
    }
}

} // namespace CommonUtil
} // namespace Orvane::Utility
