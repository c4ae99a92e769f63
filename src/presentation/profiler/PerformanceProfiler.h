// A developer's overlay that a scene may carry: frame rate, memory, textures and named timing samples, with warnings,
// and on request a CSV file of them. This engine has no collector, meshes or GPU timing, and counts no draw calls:
// those figures are 0.
#pragma once

#include "engine/render/Renderer.h"
#include "framework/Basics.h"
#include "framework/utility/SignalColors.h"
#include "platform/AppendingFile.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Utility {

// A Renderer whose picture is text alone: OverlayLines turns the figures below into lines, and
// Paint draws them. The switches and limits are public and reflected, while the measured figures
// are private and can be read only through getters or the overlay.
class PerformanceProfiler : public Engine::Renderer {
public:
    /// One named timing sample; times are milliseconds.
    struct CustomProfiler {
        std::string name;
        float totalTime = 0;
        float maxTime = 0;
        int sampleCount = 0;
        std::optional<double> startedAt; ///< The clock's reading, while the stopwatch runs.

        // A name without samples gives 0 instead of a division by zero; 12 ms over 3 samples give
        // 4.
        float AverageTime() const { return sampleCount == 0 ? 0 : totalTime / static_cast<float>(sampleCount); }
    };

    // What GetSystemProfilingData hands out for each name, so that callers get the figures without
    // the running stopwatch.
    struct SampleSummary {
        float average = 0;
        float maximum = 0;
        int count = 0;
    };

    struct OverlayLine {
        Vec2 topLeft{0}; ///< From the screen's top left corner, downwards.
        std::string text;
        Color color;
    };

    // The layer is a member of the base class, so it is assigned in the body; an initialiser list
    // cannot name it.
    PerformanceProfiler() { sortingLayer = Engine::SortingLayer::Overlay; }

    float GetFPS() const { return _fps; }
    /// Megabytes.
    float GetMemoryUsage() const { return _memoryUsage; }
    int GetDrawCalls() const { return _drawCalls; }
    int GetBatches() const { return _batches; }
    const std::filesystem::path& GetLogFilePath() const { return _logFilePath; }

    void BeginSample(const std::string& systemName);
    /// A name that was never begun is ignored.
    void EndSample(const std::string& systemName);
    void ResetAllProfilers();
    std::map<std::string, SampleSummary> GetSystemProfilingData() const;
    void LogPerformanceData() const;

    /// What the overlay shows now.
    std::vector<OverlayLine> OverlayLines() const;
    void Paint(Engine::Painter& painter) override;
    Engine::DrawSpace Space() const override { return Engine::DrawSpace::Screen; }

    // While this is off, OverlayLines returns an empty list, whatever the switches below say.
    bool enableProfiling = true;
    bool showFPS = true;
    bool showMemory = true;
    bool showDrawCalls = true;
    bool showBatches = true;
    bool showTris = true;
    bool showVerts = true;
    bool showCPUTime = true;
    // Needs a value in _gpuFrameTime as well; without one the line is left out.
    bool showGPUTime = true;
    bool showGCStats = true;
    bool showResourceStats = true;
    bool enableSystemProfiling = true;
    bool enableCsvLogging = false;
    float logInterval = 0.5f;
    // A floor, where the other limits are ceilings: 29.9 turns the FPS line to errorColor, and
    // exactly 30 is still normal.
    float fpsWarningThreshold = 30;
    float memoryWarningThreshold = 100;
    int drawCallWarningThreshold = 100;
    int batchWarningThreshold = 50;
    float cpuTimeWarningThreshold = 16.67f;
    float gpuTimeWarningThreshold = 16.67f;
    int gcWarningThreshold = 5;
    // Megabytes, while the total it is held against is in bytes: 1024 stands for 1,073,741,824.
    // The 64-bit type matters, since a limit of 2048 already comes to one more than a 32-bit int
    // can hold.
    std::int64_t textureMemoryWarningThreshold = 1024;
    std::int64_t meshMemoryWarningThreshold = 512;
    // Milliseconds, compared with the average of a sample and not with its maximum.
    float systemTimeWarningThreshold = 8;
    Color normalColor = Color::White();
    Color warningColor = SignalColors::kYellow;
    Color errorColor = SignalColors::kRed;
    // Sets the line spacing too, which is this plus 5.
    int fontSize = 14;

private:
    // Defined in the overlay's source file. The methods below only take it by reference, so the
    // incomplete type is enough here.
    class Page;

    static constexpr std::int64_t kMegabyte = 1 << 20;
    // The cast comes before the division and keeps the fraction: 1,572,864 bytes give 1.5.
    static float Megabytes(std::int64_t bytes) { return static_cast<float>(bytes) / kMegabyte; }

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Routine MonitorWarnings();
    void CountTextures();
    void OpenCsv();
    void WriteCsvRow();
    void ScheduleCsvRow();

    // Never gives errorColor; the FPS line and the list of warnings use that one directly.
    Color WarnIf(bool isTooHigh) const { return isTooHigh ? warningColor : normalColor; }
    void AddFigures(Page& page) const;
    void AddResources(Page& page) const;
    void AddSamples(Page& page) const;
    void AddWarnings(Page& page) const;

    float _deltaTime = 0;
    float _fps = 0;
    float _memoryUsage = 0;
    float _cpuFrameTime = 0;
    std::optional<float> _gpuFrameTime; ///< None without frame timing.
    int _gcCountInLastSecond = 0;
    int _loadedTextureCount = 0;
    int _loadedMeshCount = 0;
    std::int64_t _totalTextureMemory = 0;
    std::int64_t _totalMeshMemory = 0;
    int _drawCalls = 0;
    int _batches = 0;
    int _triangles = 0;
    int _vertices = 0;
    // An ordered map, so the overlay lists the samples by name and their places do not jump about.
    std::map<std::string, CustomProfiler> _systemProfilers;
    std::vector<std::string> _performanceWarnings;
    std::optional<Platform::AppendingFile> _csvWriter;
    double _nextLogTime = 0;
    std::filesystem::path _logFilePath;

    // Names the settings only. A new setting has to be added here to be reflected like the others;
    // the measured figures stay out.
    REFLECT(PerformanceProfiler, (), enableProfiling, showFPS, showMemory, showDrawCalls, showBatches, showTris,
            showVerts, showCPUTime, showGPUTime, showGCStats, showResourceStats, enableSystemProfiling,
            enableCsvLogging, logInterval, fpsWarningThreshold, memoryWarningThreshold, drawCallWarningThreshold,
            batchWarningThreshold, cpuTimeWarningThreshold, gpuTimeWarningThreshold, gcWarningThreshold,
            textureMemoryWarningThreshold, meshMemoryWarningThreshold, systemTimeWarningThreshold, normalColor,
            warningColor, errorColor, fontSize);
};

} // namespace Orvane::Utility
