#include "presentation/profiler/PerformanceProfiler.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "engine/text/DebugLabels.h"
#include "platform/Memory.h"

#include <cerrno>
#include <system_error>

namespace Orvane::Utility {
namespace {

using Engine::Format;

constexpr std::int64_t kMegabyte = 1 << 20;
constexpr float kShortestLogInterval = 0.05f;
constexpr float kSmoothing = 0.1f;
constexpr std::string_view kCsvHeader =
    "time,fps,memoryMB,drawCalls,batches,triangles,vertices,cpuTime,gpuTime,gcCount,"
    "textureCount,meshCount,textureMemoryMB,meshMemoryMB";

float Megabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / kMegabyte;
}

double ClockSeconds() {
    return Engine::Application::Current().Clock().Seconds();
}

std::string LastError() {
    return std::generic_category().message(errno);
}

} // namespace

/// Sets the overlay's lines one below the other.
class PerformanceProfiler::Page {
public:
    explicit Page(int fontSize) : _lineHeight(static_cast<float>(fontSize + 5)) {}

    void Line(std::string text, Color color) { Add(kMargin, std::move(text), color); }
    void Item(std::string text, Color color) { Add(2 * kMargin, std::move(text), color); }
    void Heading(std::string text, Color color) {
        _y += kMargin;
        Line(std::move(text), color);
    }

    std::vector<OverlayLine> lines;

private:
    static constexpr float kMargin = 10;

    void Add(float x, std::string text, Color color) {
        lines.push_back({{x, _y}, std::move(text), color});
        _y += _lineHeight;
    }

    float _lineHeight;
    float _y = kMargin;
};

void PerformanceProfiler::BeginSample(const std::string& systemName) {
    if (!enableSystemProfiling)
        return;
    CustomProfiler& sample = _systemProfilers[systemName];
    sample.name = systemName;
    if (!sample.startedAt)
        sample.startedAt = ClockSeconds();
}

void PerformanceProfiler::EndSample(const std::string& systemName) {
    const auto entry = _systemProfilers.find(systemName);
    if (entry == _systemProfilers.end())
        return;
    CustomProfiler& sample = entry->second;
    const double now = ClockSeconds();
    const auto elapsed = static_cast<float>((now - sample.startedAt.value_or(now)) * 1000);
    sample.totalTime += elapsed;
    sample.maxTime = std::max(sample.maxTime, elapsed);
    ++sample.sampleCount;
    sample.startedAt.reset();
}

void PerformanceProfiler::ResetAllProfilers() {
    for (auto& [name, sample] : _systemProfilers)
        sample = {.name = name};
}

std::map<std::string, PerformanceProfiler::SampleSummary> PerformanceProfiler::GetSystemProfilingData() const {
    std::map<std::string, SampleSummary> summaries;
    for (const auto& [name, sample] : _systemProfilers)
        summaries[name] = {sample.AverageTime(), sample.maxTime, sample.sampleCount};
    return summaries;
}

void PerformanceProfiler::LogPerformanceData() const {
    Log::Info(Format("[性能数据] FPS: {0:F1}, 内存: {1:F1}MB, 绘制调用: {2}, 批处理: {3}", _fps, _memoryUsage,
                     _drawCalls, _batches));
}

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
    return std::move(page.lines);
}

void PerformanceProfiler::Paint(Engine::Painter& painter) {
    for (const OverlayLine& line : OverlayLines())
        Engine::DrawDebugLabel(painter, line.topLeft, line.text, static_cast<float>(fontSize), line.color);
}

void PerformanceProfiler::OnStart() {
    if (!enableProfiling)
        return;
    StartRoutine(MonitorWarnings());
    if (enableCsvLogging)
        OpenCsv();
}

void PerformanceProfiler::OnFrame() {
    if (!enableProfiling)
        return;
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * kSmoothing;
    _fps = _deltaTime > 0 ? 1 / _deltaTime : 0;
    _memoryUsage = Megabytes(Platform::ResidentBytes());
    _cpuFrameTime = Time::UnscaledDelta() * 1000;
    if (showResourceStats)
        CountTextures();
    if (enableCsvLogging && _csvWriter.is_open() && Time::UnscaledNow() >= _nextLogTime)
        WriteCsvRow();
}

void PerformanceProfiler::OnDisable() {
    Renderer::OnDisable();
    _csvWriter.close();
}

Routine PerformanceProfiler::MonitorWarnings() {
    while (enableProfiling) {
        _performanceWarnings.clear();
        if (_fps < fpsWarningThreshold)
            _performanceWarnings.push_back(Format("FPS过低: {0:F1}", _fps));
        if (_memoryUsage > memoryWarningThreshold)
            _performanceWarnings.push_back(Format("内存使用过高: {0:F1}MB", _memoryUsage));
        if (_drawCalls > drawCallWarningThreshold)
            _performanceWarnings.push_back(Format("绘制调用过多: {0}", _drawCalls));
        if (_batches > batchWarningThreshold)
            _performanceWarnings.push_back(Format("批处理过多: {0}", _batches));
        co_await Seconds(1);
    }
}

void PerformanceProfiler::CountTextures() {
    const auto textures = Engine::Assets::Loaded<Engine::Texture>();
    _loadedTextureCount = static_cast<int>(textures.size());
    _totalTextureMemory = 0;
    for (const auto& texture : textures)
        _totalTextureMemory += static_cast<std::int64_t>(texture->Bytes());
}

void PerformanceProfiler::OpenCsv() {
    _logFilePath =
        Engine::Application::Current().DataFolder() / Format("perf_{0:yyyyMMdd_HHmmss}.csv", Time::Calendar());
    _csvWriter.open(_logFilePath);
    if (!(_csvWriter << kCsvHeader << '\n' << std::flush)) {
        Log::Warning("初始化CSV日志失败: " + LastError());
        enableCsvLogging = false;
        return;
    }
    ScheduleCsvRow();
    Log::Info("性能CSV日志: " + _logFilePath.string());
}

void PerformanceProfiler::WriteCsvRow() {
    _csvWriter << Format("{0:F3},{1:F2},{2:F1},{3},{4},{5},{6},", Time::UnscaledNow(), _fps, _memoryUsage, _drawCalls,
                         _batches, _triangles, _vertices)
               << Format("{0:F2},{1:F2},{2},", _cpuFrameTime, _gpuFrameTime.value_or(0), _gcCountInLastSecond)
               << Format("{0},{1},{2:F1},{3:F1}", _loadedTextureCount, _loadedMeshCount,
                         _totalTextureMemory / kMegabyte, _totalMeshMemory / kMegabyte)
               << '\n'
               << std::flush;
    if (!_csvWriter) {
        Log::Warning("写入CSV失败: " + LastError());
        _csvWriter.clear();
    }
    ScheduleCsvRow();
}

void PerformanceProfiler::ScheduleCsvRow() {
    _nextLogTime = Time::UnscaledNow() + std::max(logInterval, kShortestLogInterval);
}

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
    if (showGPUTime && _gpuFrameTime)
        page.Line(Format("GPU时间: {0:F2}ms", *_gpuFrameTime), WarnIf(*_gpuFrameTime > gpuTimeWarningThreshold));
    if (showGCStats)
        page.Line(Format("GC次数/秒: {0}", _gcCountInLastSecond), WarnIf(_gcCountInLastSecond > gcWarningThreshold));
}

void PerformanceProfiler::AddResources(Page& page) const {
    page.Heading("资源统计:", normalColor);
    page.Item(Format("贴图: {0}个 ({1:F1}MB)", _loadedTextureCount, Megabytes(_totalTextureMemory)),
              WarnIf(_totalTextureMemory > textureMemoryWarningThreshold * kMegabyte));
    page.Item(Format("网格: {0}个 ({1:F1}MB)", _loadedMeshCount, Megabytes(_totalMeshMemory)),
              WarnIf(_totalMeshMemory > meshMemoryWarningThreshold * kMegabyte));
}

void PerformanceProfiler::AddSamples(Page& page) const {
    page.Heading("系统性能:", normalColor);
    for (const auto& [name, sample] : _systemProfilers)
        if (sample.sampleCount > 0)
            page.Item(Format("{0}: {1:F2}ms (最大: {2:F2}ms)", name, sample.AverageTime(), sample.maxTime),
                      WarnIf(sample.AverageTime() > systemTimeWarningThreshold));
}

void PerformanceProfiler::AddWarnings(Page& page) const {
    page.Heading("性能警告:", errorColor);
    for (const std::string& warning : _performanceWarnings)
        page.Item("• " + warning, errorColor);
}

} // namespace Orvane::Utility
