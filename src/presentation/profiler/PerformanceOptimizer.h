// Reads the scene's profiler every five seconds and keeps a list of tips that fit its figures. It changes nothing.
#pragma once

#include "framework/Basics.h"

#include <string>
#include <vector>

namespace Orvane::Utility {

class PerformanceProfiler;

class PerformanceOptimizer : public Component {
public:
    bool enableOptimizationTips = true;
    bool autoApplyOptimizations = false;
    float targetFPS = 60;
    float maxMemoryUsage = 200; ///< Megabytes.
    int maxDrawCalls = 100;
    int maxBatches = 50;

    std::vector<std::string> GetOptimizationTips() const { return _optimizationTips; }
    void AnalyzePerformance();
    // These three write to the log.
    void PrintOptimizationTips() const;
    void CreatePerformanceReport() const;
    void ApplyAutoOptimizations() const;

private:
    void OnStart() override;
    Routine AnalyzeRegularly();

    Ref<PerformanceProfiler> _profiler;
    std::vector<std::string> _optimizationTips;

    REFLECT(PerformanceOptimizer, (), enableOptimizationTips, autoApplyOptimizations, targetFPS, maxMemoryUsage,
            maxDrawCalls, maxBatches);
};

} // namespace Orvane::Utility
