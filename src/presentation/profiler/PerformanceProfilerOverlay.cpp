// The half of PerformanceProfiler that shows its figures on the screen.
#include "engine/core/Format.h"
#include "engine/text/DebugLabels.h"
#include "presentation/profiler/PerformanceProfiler.h"

namespace Orvane::Utility {

using Engine::Format;

/// Sets the overlay's lines one below the other.
class PerformanceProfiler::Page {
public:
    // Font size 14 gives a step of 19 from one line to the next.
    explicit Page(int fontSize) : _lineHeight(static_cast<float>(fontSize + 5)) {}

    void Line(std::string text, Color color) { Add(kMargin, std::move(text), color); }
    // Starts at x = 20, twice the margin, so that entries stand in from their heading at 10.
    void Item(std::string text, Color color) { Add(2 * kMargin, std::move(text), color); }
    // Moves down by 10 before it writes, which sets the section apart from the lines above.
    void Heading(std::string text, Color color) {
        _y += kMargin;
        Line(std::move(text), color);
    }

    std::vector<OverlayLine> lines;

private:
    static constexpr float kMargin = 10;

    // Writes at the present height and then moves down: with font size 14 the first line is at y =
    // 10 and the second at 29.
    void Add(float x, std::string text, Color color) {
        lines.push_back({{x, _y}, std::move(text), color});
        _y += _lineHeight;
    }

    float _lineHeight;
    float _y = kMargin;
};

// Builds the list afresh from the present figures at each call. Page only moves downwards, so the
// order of the calls here is the order on the screen.
std::vector<PerformanceProfiler::OverlayLine> PerformanceProfiler::OverlayLines() const {
    if (!enableProfiling)
        return {};
    Page page(fontSize);
    AddFigures(page);
    if (showResourceStats)
        AddResources(page);
    if (enableSystemProfiling && !_systemProfilers.empty())
        AddSamples(page);
    if (!_performanceWarnings.empty())
        AddWarnings(page);
    // The move is spelled out because a member of a local object is not moved by itself on return;
    // without it the whole list would be copied.
    return std::move(page.lines);
}

void PerformanceProfiler::Paint(Engine::Painter& painter) {
    for (const OverlayLine& line : OverlayLines())
        Engine::DrawDebugLabel(painter, line.topLeft, line.text, static_cast<float>(fontSize), line.color);
}

// Each figure has its own switch, and one that is off leaves no gap, since the height advances
// only when a line is added. The limits are strict, so a figure equal to its limit keeps the
// normal colour.
void PerformanceProfiler::AddFigures(Page& page) const {
    if (showFPS)
        page.Line(Format("FPS: {0:F1}", _fps), _fps < fpsWarningThreshold ? errorColor : normalColor);
    if (showMemory)
        page.Line(Format("内存: {0:F1}MB", _memoryUsage), WarnIf(_memoryUsage > memoryWarningThreshold));
    if (showDrawCalls)
        page.Line(Format("绘制调用: {0}", _drawCalls), WarnIf(_drawCalls > drawCallWarningThreshold));
    if (showBatches)
        page.Line(Format("批处理: {0}", _batches), WarnIf(_batches > batchWarningThreshold));
    if (showTris)
        page.Line(Format("三角形: {0:N0}", _triangles), normalColor);
    if (showVerts)
        page.Line(Format("顶点: {0:N0}", _vertices), normalColor);
    if (showCPUTime)
        page.Line(Format("CPU时间: {0:F2}ms", _cpuFrameTime), WarnIf(_cpuFrameTime > cpuTimeWarningThreshold));
    // The optional is tested first, as both its text and its colour read the value inside.
    if (showGPUTime && _gpuFrameTime)
        page.Line(Format("GPU时间: {0:F2}ms", *_gpuFrameTime), WarnIf(*_gpuFrameTime > gpuTimeWarningThreshold));
    if (showGCStats)
        page.Line(Format("GC次数/秒: {0}", _gcCountInLastSecond), WarnIf(_gcCountInLastSecond > gcWarningThreshold));
}

// Shows megabytes but compares bytes, with the limit scaled up. Rounding the text to one decimal
// therefore cannot change the colour.
void PerformanceProfiler::AddResources(Page& page) const {
    page.Heading("资源统计:", normalColor);
    page.Item(Format("贴图: {0}个 ({1:F1}MB)", _loadedTextureCount, Megabytes(_totalTextureMemory)),
              WarnIf(_totalTextureMemory > textureMemoryWarningThreshold * kMegabyte));
    page.Item(Format("网格: {0}个 ({1:F1}MB)", _loadedMeshCount, Megabytes(_totalMeshMemory)),
              WarnIf(_totalMeshMemory > meshMemoryWarningThreshold * kMegabyte));
}

void PerformanceProfiler::AddSamples(Page& page) const {
    page.Heading("系统性能:", normalColor);
    // A name whose count is still 0 has no average worth showing and is passed over.
    for (const auto& [name, sample] : _systemProfilers)
        if (sample.sampleCount > 0)
            page.Item(Format("{0}: {1:F2}ms (最大: {2:F2}ms)", name, sample.AverageTime(), sample.maxTime),
                      WarnIf(sample.AverageTime() > systemTimeWarningThreshold));
}

// Only lists what _performanceWarnings already holds; no limit is tested here.
void PerformanceProfiler::AddWarnings(Page& page) const {
    page.Heading("性能警告:", errorColor);
    for (const std::string& warning : _performanceWarnings)
        page.Item("• " + warning, errorColor);
}

} // namespace Orvane::Utility
