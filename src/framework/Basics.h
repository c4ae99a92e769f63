// The engine's everyday names, for all of the game's code to use without a prefix. Include this for them.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Orvane {

namespace Log = Engine::Log;
namespace Time = Engine::Time;

using Engine::Color;
using Engine::Component;
using Engine::NextFrame;
using Engine::RealSeconds;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
using Engine::Seconds;
using Engine::Service;
using Engine::Signal;
using Engine::Until;
using Engine::Vec2;
using Engine::Vec3;

} // namespace Orvane
