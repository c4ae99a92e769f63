/*
 * Measures frame time and memory on every frame while profiling is on, and times named stretches
 * of code between BeginSample and EndSample. OnStart launches the routine that turns the current
 * figures into warnings and, if wanted, opens a CSV log, to which OnFrame adds a row whenever one
 * is due. A log that can't be opened or written costs a warning, not the run.
 */
#include "presentation/profiler/PerformanceProfiler.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "platform/Files.h"
#include "platform/Memory.h"

namespace Orvane::Utility {
namespace {

using Engine::Format;

constexpr float kShortestLogInterval = 0.05f;
// The share of the gap to the newest frame time that the average closes on each frame.
constexpr float kSmoothing = 0.1f;
// WriteCsvRow fills these 14 columns by position, so a change to either must be made in both.
constexpr std::string_view kCsvHeader =
    "time,fps,memoryMB,drawCalls,batches,triangles,vertices,cpuTime,gpuTime,gcCount,"
    "textureCount,meshCount,textureMemoryMB,meshMemoryMB";

double ClockSeconds() {
    return Engine::Application::Current().Clock().Seconds();
}

} // namespace

void PerformanceProfiler::BeginSample(const std::string& systemName) {
    if (!enableSystemProfiling)
        return;
    CustomProfiler& sample = _systemProfilers[systemName];
    sample.name = systemName;
    // A second Begin before the End keeps the first start, so the sample covers the whole stretch.
    if (!sample.startedAt)
        sample.startedAt = ClockSeconds();
}

// Doesn't test enableSystemProfiling, so a sample that was open when profiling was switched off
// can still be closed.
void PerformanceProfiler::EndSample(const std::string& systemName) {
    const auto entry = _systemProfilers.find(systemName);
    if (entry == _systemProfilers.end())
        return;
    CustomProfiler& sample = entry->second;
    const double now = ClockSeconds();
    // Seconds to milliseconds: from 2.000 to 2.004 is 4 ms. Without an open start the elapsed time
    // is 0.
    const auto elapsed = static_cast<float>((now - sample.startedAt.value_or(now)) * 1000);
    sample.totalTime += elapsed;
    sample.maxTime = std::max(sample.maxTime, elapsed);
    ++sample.sampleCount;
    sample.startedAt.reset();
}

void PerformanceProfiler::ResetAllProfilers() {
    // Keeps every name listed but drops its figures, along with the start of a sample still open.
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
    // Unscaled time keeps slow motion or a pause out of the figures. From an average of 0.016 s, a
    // frame of 0.036 s moves it to 0.018 s, so the rate falls from 62.5 to about 55.6 rather than
    // to 28.
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * kSmoothing;
    _fps = _deltaTime > 0 ? 1 / _deltaTime : 0;
    _memoryUsage = Megabytes(Platform::ResidentBytes());
    _cpuFrameTime = Time::UnscaledDelta() * 1000;
    if (showResourceStats)
        CountTextures();
    if (enableCsvLogging && _csvWriter && Time::UnscaledNow() >= _nextLogTime)
        WriteCsvRow();
}

void PerformanceProfiler::OnDisable() {
    Renderer::OnDisable();
    // OnFrame writes only while there is a writer, so this ends the logging.
    _csvWriter.reset();
}

Routine PerformanceProfiler::MonitorWarnings() {
    while (enableProfiling) {
        // The list is rebuilt each round, so a warning goes once its figure is back within the
        // limit.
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
    // Summed in 64 bits, as the total may pass what 32 bits can hold.
    for (const auto& texture : textures)
        _totalTextureMemory += static_cast<std::int64_t>(texture->Bytes());
}

void PerformanceProfiler::OpenCsv() {
    _logFilePath =
        Engine::Application::Current().DataFolder() / Format("perf_{0:yyyyMMdd_HHmmss}.csv", Time::Calendar());
    try {
        _csvWriter.emplace(_logFilePath);
        _csvWriter->Write(std::string(kCsvHeader) + '\n');
    } catch (const Platform::FileError& error) {
        Log::Warning(std::string("初始化CSV日志失败: ") + error.what());
        // The file may have opened and only the header failed, so the writer is dropped as well as
        // the flag.
        _csvWriter.reset();
        enableCsvLogging = false;
        return;
    }
    ScheduleCsvRow();
    Log::Info("性能CSV日志: " + _logFilePath.string());
}

void PerformanceProfiler::WriteCsvRow() {
    const std::string row =
        Format("{0:F3},{1:F2},{2:F1},{3},{4},{5},{6},", Time::UnscaledNow(), _fps, _memoryUsage, _drawCalls, _batches,
               _triangles, _vertices) +
        Format("{0:F2},{1:F2},{2},", _cpuFrameTime, _gpuFrameTime.value_or(0), _gcCountInLastSecond) +
        Format("{0},{1},{2:F1},{3:F1}", _loadedTextureCount, _loadedMeshCount, _totalTextureMemory / kMegabyte,
               _totalMeshMemory / kMegabyte);
    try {
        _csvWriter->Write(row + '\n');
    } catch (const Platform::FileError& error) {
        Log::Warning(std::string("写入CSV失败: ") + error.what());
    }
    // Also after a failed write, so that the next try waits for the interval instead of coming on
    // the next frame.
    ScheduleCsvRow();
}

void PerformanceProfiler::ScheduleCsvRow() {
    // Counted from now, not from the time the row was due, so a long frame isn't followed by a
    // burst of rows. An interval of 0.01 s is raised to 0.05 s, at most 20 rows a second.
    _nextLogTime = Time::UnscaledNow() + std::max(logInterval, kShortestLogInterval);
}

} // namespace Orvane::Utility
