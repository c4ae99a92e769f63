/*
 * Feeds the profiler known frame times and checks its overlay, its samples, its CSV file and the
 * advice of the optimizer built on it. Frame length and clock are set by hand, so the expected
 * figures can be worked out exactly. Overlay lines are found by how they start, and so a test does
 * not depend on their order unless it checks a position.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "platform/Files.h"
#include "presentation/profiler/PerformanceOptimizer.h"
#include "presentation/profiler/PerformanceProfiler.h"
#include "support/EngineTest.h"

namespace Orvane::Utility {
namespace {

using testing::Contains;
using testing::Not;

class ProfilerTest : public Testing::EngineTest {
protected:
    /// The overlay's line that starts so; one without a text if there is none.
    PerformanceProfiler::OverlayLine Line(std::string_view start) const {
        for (const auto& line : profiler.OverlayLines())
            if (line.text.starts_with(start))
                return line;
        return {};
    }

    PerformanceProfiler& profiler = SceneObject::Create("Profiler").Add<PerformanceProfiler>();
};

TEST_F(ProfilerTest, ShowsRealFiguresAndWarnsOfBadOnes) {
    // The pointer keeps the texture loaded while it is counted: 640 * 320 * 4 bytes are 819200,
    // shown as 0.8MB.
    const auto picture = Engine::Assets::Load<Engine::Texture>("Art/UI/Frames"); // 640 x 320
    profiler.memoryWarningThreshold = 1;
    // One frame in 0.05 s gives both figures below, 20 FPS and 50 ms.
    frameSeconds = 0.05;
    RunSeconds(6);

    EXPECT_EQ(Line("FPS:").text, "FPS: 20.0");
    EXPECT_EQ(Line("FPS:").color, profiler.errorColor);
    EXPECT_EQ(Line("内存:").color, profiler.warningColor);
    EXPECT_EQ(Line("CPU").text, "CPU时间: 50.00ms");
    EXPECT_EQ(Line("贴图").text, "贴图: 1个 (0.8MB)");
    // The top is 10 + 152 + 10 + 19 = 191: eight rows of 19 points, a gap of 10 and one more row.
    EXPECT_EQ(Line("贴图").topLeft, Vec2(20, 10 + 8 * 19 + 10 + 19));
    EXPECT_EQ(Line("• FPS").text, "• FPS过低: 20.0");
    // CSV logging is off unless asked for, so no file may appear.
    EXPECT_TRUE(Platform::FilesIn(data.Path()).empty());
    profiler.LogPerformanceData();
    EXPECT_EQ(log.Take("[性能数据] FPS: 20.0, 内存: "), 1);

    const auto shown = Engine::Picture::Take().pixels;
    profiler.enableProfiling = false;
    // The overlay is part of the rendered picture, so switching the profiler off has to change the
    // pixels.
    EXPECT_FALSE(Engine::Picture::Take().pixels == shown);
}

TEST_F(ProfilerTest, TimesNamedSamples) {
    for (const double seconds : {0.004, 0.016}) {
        profiler.BeginSample("Ropes");
        // Moves the clock inside the sample without running a frame. The average is (4 + 16) / 2 =
        // 10 ms and the maximum 16 ms.
        clock.Advance(seconds);
        profiler.EndSample("Ropes");
    }
    // An end without a begin must not create an entry, which the size of 1 below confirms.
    profiler.EndSample("Never begun");
    EXPECT_EQ(Line("Ropes").text, "Ropes: 10.00ms (最大: 16.00ms)");
    EXPECT_EQ(Line("Ropes").color, profiler.warningColor);
    EXPECT_EQ(profiler.GetSystemProfilingData().size(), 1);

    profiler.ResetAllProfilers();
    // The reset keeps the name with empty figures, but a sample without figures has no line in the
    // overlay.
    EXPECT_EQ(profiler.GetSystemProfilingData().at("Ropes").average, 0);
    EXPECT_EQ(Line("Ropes").text, "");
}

TEST_F(ProfilerTest, WritesCsvRowsInUnscaledTimeUntilItIsDisabled) {
    profiler.enableCsvLogging = true;
    profiler.logInterval = 0.01f;
    frameSeconds = 0.02;
    // Scaled time now stands still; rows still appear only because the log runs on unscaled time.
    Time::SetScale(0);
    RunFrames(10);
    profiler.SetEnabled(false);
    // Enabling it again does not resume the log: ten more frames would otherwise add rows to the
    // three expected.
    profiler.SetEnabled(true);
    RunFrames(10);

    EXPECT_THAT(profiler.GetLogFilePath().filename().string(), testing::MatchesRegex("perf_2026030._[0-9]{6}\\.csv"));
    const std::string csv = Platform::ReadFile(profiler.GetLogFilePath());
    const auto rows = Engine::Split(Engine::Trim(csv), '\n');
    ASSERT_EQ(rows.size(), 4); // The header, and one for every third frame.
    EXPECT_EQ(Engine::Split(rows[0], ',').size(), 14);
    // The first column is the time, four frames of 0.02 s, and 20.00 is the frame time in
    // milliseconds.
    EXPECT_THAT(std::string(rows[1]),
                testing::MatchesRegex("0\\.080,[0-9.]+,[0-9.]+,0,0,0,0,20\\.00,0\\.00,0,0,0,0\\.0,0\\.0"));
}

TEST_F(ProfilerTest, GivesUpACsvFileThatCannotBeOpened) {
    // With its folder gone the file cannot be created. The profiler then turns logging off, so the
    // failure is logged once and not every frame.
    std::filesystem::remove_all(data.Path());
    profiler.enableCsvLogging = true;
    RunFrames();
    EXPECT_EQ(log.Take("初始化CSV日志失败: "), 1);
    EXPECT_FALSE(profiler.enableCsvLogging);
}

TEST_F(ProfilerTest, TheOptimizerAdvisesOnWhatIsOverItsLimits) {
    auto& optimizer = profiler.Object().Add<PerformanceOptimizer>();
    optimizer.maxMemoryUsage = 1;
    optimizer.targetFPS = 30;
    optimizer.autoApplyOptimizations = true;
    RunSeconds(5.1);
    // The memory limit of 1 is exceeded while the frame rate meets 30, so one heading appears and
    // the other does not.
    EXPECT_THAT(optimizer.GetOptimizationTips(),
                testing::AllOf(testing::SizeIs(12), Contains("内存优化建议:"), Not(Contains("FPS优化建议:"))));

    optimizer.CreatePerformanceReport();
    EXPECT_EQ(log.Take("批处理: 0\n\n优化建议:\n内存优化建议:\n• "), 1);
    optimizer.ApplyAutoOptimizations();
    EXPECT_EQ(log.Take(": PerformanceProfiler"), 1);
    // The optimizer must not name itself among the components it acts on, though it sits on the
    // same object.
    EXPECT_EQ(log.Take(": PerformanceOptimizer"), 0);
}

TEST_F(ProfilerTest, TheOptimizerNeedsAProfiler) {
    profiler.Object().DestroyNow();
    const auto& optimizer = SceneObject::Create("Optimizer").Add<PerformanceOptimizer>();
    RunFrames();
    EXPECT_EQ(log.Take("未找到PerformanceProfiler组件"), 1);
    optimizer.PrintOptimizationTips();
    // With no profiler there are no figures and so no tips, and the text for that case is printed.
    EXPECT_EQ(log.Take("当前性能表现良好，无需优化"), 1);
}

} // namespace
} // namespace Orvane::Utility
