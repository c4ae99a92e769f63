// What a player would see on the screen right now, and where to point at it. It only looks.
#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Walkthrough::Sight {

/// Where a target is, by what stands in the script: "Plug", "Plug@0,-200" (screen points off it) or "960,540".
/// With `mustHit`, only a point at which a press would reach the object will do. None when there is no such point.
std::optional<Engine::Vec2> PointOf(std::string_view target, bool mustHit);

/// Where the slider of that name would hold that value: the middle of its handle's track at that amount. None when
/// there is no such slider or it has no handle.
std::optional<Engine::Vec2> PointOnSlider(std::string_view name, float value);
/// The middle of that slider's handle.
std::optional<Engine::Vec2> PointOfHandle(std::string_view name);

/// The point of the button that offers the option with that line ID.
std::optional<Engine::Vec2> PointOfOption(std::string_view lineId);

bool ShowsText(std::string_view part);
bool IsAnyTextTyping();

/// Describes a text that does not fit its box, if there is one.
std::optional<std::string> FindOverflow();

/// The picture's colours, averaged over coarse cells, so that rain and traffic hardly count.
std::string Impression();
/// The share, from 0 to 100, of the cells of two impressions that look different.
float PercentChanged(std::string_view before, std::string_view after);

} // namespace Walkthrough::Sight
