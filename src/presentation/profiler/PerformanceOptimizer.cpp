/*
 * Compares the profiler's figures with the limits set on the component and collects fixed groups
 * of tips for those that are exceeded. A routine begun in OnStart repeats the analysis; each run
 * replaces the list, which the printing and reporting methods then read. Those methods don't
 * analyse anything themselves, so they show the result of the latest run.
 */
#include "presentation/profiler/PerformanceOptimizer.h"

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "presentation/profiler/PerformanceProfiler.h"

#include <array>

namespace Orvane::Utility {
namespace {

constexpr double kAnalysisInterval = 5;

/// A heading and its tips.
using TipGroup = std::array<std::string_view, 6>;

constexpr TipGroup kFrameRateTips{"FPS优化建议:",
                                  "• 减少每帧步骤中的繁重计算",
                                  "• 使用对象池代替反复创建和销毁对象",
                                  "• 缓存全场景组件查找的结果",
                                  "• 减少每帧的组件查找",
                                  "• 将复杂的每帧逻辑移入可等待的例程"};
constexpr TipGroup kMemoryTips{"内存优化建议:",        "• 及时释放不需要的资源", "• 使用对象池管理频繁创建的对象",
                               "• 检查是否有内存泄漏", "• 优化纹理压缩设置",     "• 减少不必要的脚本组件"};
constexpr TipGroup kDrawingTips{"渲染优化建议:",        "• 合并使用相同材质的对象", "• 对静止的对象使用静态合批",
                                "• 减少透明物体的使用", "• 减少界面画布的层级",     "• 为远处的对象使用细节层次分组"};
constexpr TipGroup kGeneralTips{"通用优化建议:",
                                "• 使用性能分析器找出瓶颈",
                                "• 为后台任务启用编译器优化",
                                "• 将繁重的计算分散到工作线程",
                                "• 优化例程和异步操作",
                                "• 避免反复拼接字符串，改用可追加的缓冲区"};

} // namespace

void PerformanceOptimizer::AnalyzePerformance() {
    // Cleared before the profiler is tested, so that tips from an earlier run don't outlive a
    // profiler that has gone.
    _optimizationTips.clear();
    if (!_profiler)
        return;
    const auto add = [this](const TipGroup& group) {
        _optimizationTips.insert(_optimizationTips.end(), group.begin(), group.end());
    };
    // The comparisons are strict: a figure exactly at its limit adds nothing. With the default
    // limits, 45 FPS, 150 MB and 120 draw calls add the frame rate, drawing and general groups, 18
    // lines in all.
    if (_profiler->GetFPS() < targetFPS)
        add(kFrameRateTips);
    if (_profiler->GetMemoryUsage() > maxMemoryUsage)
        add(kMemoryTips);
    // Either limit is enough, and exceeding both still adds the group only once.
    if (_profiler->GetDrawCalls() > maxDrawCalls || _profiler->GetBatches() > maxBatches)
        add(kDrawingTips);
    add(kGeneralTips);
}

void PerformanceOptimizer::PrintOptimizationTips() const {
    Log::Info(_optimizationTips.empty() ? "当前性能表现良好，无需优化" : "=== 性能优化建议 ===");
    for (const std::string& tip : _optimizationTips)
        Log::Info(tip);
}

void PerformanceOptimizer::CreatePerformanceReport() const {
    if (!_profiler)
        return;
    // The figures are read now, but the tips come from the last analysis and may reflect earlier
    // figures.
    std::string report = Engine::Format(
        "=== 性能报告 ===\nFPS: {0:F1}\n内存使用: {1:F1}MB\n绘制调用: {2}\n批处理: {3}\n\n优化建议:",
        _profiler->GetFPS(), _profiler->GetMemoryUsage(), _profiler->GetDrawCalls(), _profiler->GetBatches());
    for (const std::string& tip : _optimizationTips)
        report += '\n' + tip;
    Log::Info(report);
}

void PerformanceOptimizer::ApplyAutoOptimizations() const {
    if (!autoApplyOptimizations)
        return;
    Log::Info("应用自动优化...");
    for (const Ref<Component>& component : Engine::Scenes::GetAll<Component>()) {
        // A plain reference makes typeid give the component's actual class; applied to the Ref, it
        // would name the handle's type.
        const Component& script = *component;
        if (script.TakesFrameSteps())
            Log::Info("每帧运行的脚本: " + Engine::ShortNameOf(typeid(script)));
    }
    Log::Info("建议: 在启动时缓存全场景查找的结果");
    Log::Info("建议: 缓存组件查找的结果");
}

void PerformanceOptimizer::OnStart() {
    // Looked up only here: a profiler that appears later is not picked up, and without one the
    // routine doesn't start.
    _profiler = Engine::Scenes::Get<PerformanceProfiler>();
    if (!_profiler)
        Log::Warning("未找到PerformanceProfiler组件，请先添加性能分析器");
    else
        StartRoutine(AnalyzeRegularly());
}

Routine PerformanceOptimizer::AnalyzeRegularly() {
    // The flag is read once per round. Clearing it ends the routine after the current wait, and
    // setting it again afterwards doesn't restart it.
    while (enableOptimizationTips) {
        AnalyzePerformance();
        co_await Seconds(kAnalysisInterval);
    }
}

} // namespace Orvane::Utility
