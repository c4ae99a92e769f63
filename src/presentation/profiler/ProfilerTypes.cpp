/*
 * Registers the two profiler types with the engine in one call, so that start-up code need not
 * name them.
 */
#include "presentation/profiler/ProfilerTypes.h"

#include "engine/assets/Assets.h"
#include "presentation/profiler/PerformanceOptimizer.h"
#include "presentation/profiler/PerformanceProfiler.h"

namespace Orvane {

void RegisterProfilerTypes() {
    Engine::RegisterTypes<Utility::PerformanceOptimizer, Utility::PerformanceProfiler>();
}

} // namespace Orvane
