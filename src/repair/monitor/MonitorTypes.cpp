/*
 * Hands the monitor's four component types to the engine's type registration. The engine headers
 * define types, such as Text and SolidBody, that the component headers only declare.
 */
#include "repair/monitor/MonitorTypes.h"

#include "engine/core/Reflection.h"
#include "engine/physics/SolidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "repair/monitor/MessageBox.h"
#include "repair/monitor/Oscillogram.h"
#include "repair/monitor/RobotECGWave.h"
#include "repair/monitor/SynthWaveform.h"

namespace Orvane {

void RegisterMonitorTypes() {
    Engine::RegisterTypes<MessageBox, Oscillogram, RobotECGWave, SynthWaveform>();
}

} // namespace Orvane
