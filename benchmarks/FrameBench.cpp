// What a steady frame costs as a scene grows. Each benchmark also reports the time for each of its things, and fails if
// a frame allocates.
#include "benchmarks/support/Allocations.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "support/Folders.h"
#include "support/HeadlessRun.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// Owns a headless application, started when the object is made and quit when it goes, so each
// benchmark run has its own scene. A benchmark fills the scene first and then calls one of the two
// measuring methods.
class Stage : public Testing::HeadlessRun {
public:
    // The members are ready before this body runs, so the data folder exists when the application
    // starts. The destructor quits before they are destroyed, so the folder also outlives the
    // application.
    explicit Stage(benchmark::State& state) : _state(state) {
        StartApplication({Testing::BuiltContentFolder(), _data.Path()});
        SceneObject::Create("Camera").Add<Camera>();
        _dot->texture->SetPixel(1, 1, Color::White());
    }
    ~Stage() { QuitApplication(); }

    /// Makes as many objects as the benchmark's argument says, spread over the view.
    void Populate(const std::function<void(SceneObject&)>& equip) const {
        for (int index = 0; index < _state.range(); ++index) {
            SceneObject& object = SceneObject::Create("Object");
            // Rows of 400, 0.035 units apart, starting from (-7, -4.5). Index 401 is column 1 of
            // row 1, at (-6.965, -4.465). The division is between integers, so a row keeps one
            // height. The largest load, 100,000, fills 250 rows and reaches a height of 4.215.
            object.Transform().SetPosition(Vec2(index % 400, index / 400) * 0.035f - Vec2(7, 4.5f));
            equip(object);
        }
    }

    void AddDot(SceneObject& object) const { object.Add<SpriteRenderer>().sprite = _dot; }

    // Steps the application without the pipeline, so there is nothing to finish.
    void MeasureSteps() {
        Measure([this] { RunFrames(); }, [] {});
    }

    void MeasureStepsAndDrawing() {
        Platform::GraphicsDevice& device = window.Graphics();
        Pipeline pipeline(device);
        Texture screen(480, 270);
        const auto frame = [&] {
            RunFrames();
            device.BeginFrame(screen.Height());
            pipeline.Draw(Surface::Of(screen), screen.Whole());
        };
        Measure(frame, [&] { device.Read(screen.AsTarget(device)); }); // Reading makes the driver finish.
    }

private:
    template <class Frame, class Finish>
    void Measure(Frame frame, Finish finish) {
        // These frames come before KeepRunning starts the clock, so work done once, such as
        // filling buffers, is neither timed nor counted as an allocation.
        constexpr int kSettlingFrames = 5;
        for (int count = 0; count < kSettlingFrames; ++count) {
            frame();
            finish();
        }
        std::int64_t allocations = 0;
        while (_state.KeepRunning()) {
            // The count belongs to this thread and is taken around the frame alone. What finish
            // allocates is left out, though its time is still measured.
            const std::int64_t before = Benchmarks::AllocationCount();
            frame();
            allocations += Benchmarks::AllocationCount() - before;
            finish();
        }
        // As an inverted rate this is time divided by things and iterations: 100 iterations over
        // 1,000 objects in 0.5 seconds give 5 microseconds each.
        _state.counters["each"] = {static_cast<double>(_state.range()),
                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
        // This is the mean for one iteration, while the check below uses the total, so a single
        // allocation in the whole run is enough to fail.
        _state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
        if (allocations > 0)
            _state.SkipWithError(fmt::format("{} allocations in steady frames", allocations).c_str());
    }

    benchmark::State& _state;
    Testing::TemporaryFolder _data;
    std::shared_ptr<Sprite> _dot = Sprite::Of(std::make_shared<Texture>(8, 8));
};

class Bob : public Component {
    // The sign flips before the step is added, so the first frame moves by -0.01 and the next by
    // 0.01. The object changes in every frame but never drifts out of view.
    void OnFrame() override { Transform().SetLocalPosition(Transform().LocalPosition() + Vec3(0, _step = -_step, 0)); }
    float _step = 0.01f;
};

// It never returns, so every measured frame has a routine to resume.
Routine WakeEachFrame() {
    for (;;)
        co_await NextFrame();
}

// Gives each object three kinds of work at once: a component, a routine and a tween. There are no
// sprites, so only the steps are measured.
void BusyObjects(benchmark::State& state) {
    Stage stage(state);
    stage.Populate([](SceneObject& object) {
        object.Add<Bob>().StartRoutine(WakeEachFrame());
        // Without the endless loop the tween would end after a second and later frames would cost
        // less.
        Tweens::Scale(object.Transform(), Vec3(2), 1).LoopForever(Looping::PingPong);
    });
    stage.MeasureSteps();
}

void DrawnObjects(benchmark::State& state) {
    Stage stage(state);
    stage.Populate([&](SceneObject& object) {
        object.Add<Bob>();
        stage.AddDot(object);
    });
    stage.MeasureStepsAndDrawing();
}

// The same objects as in DrawnObjects, but switched off, so the difference between the two is the
// cost of being active.
void InactiveObjects(benchmark::State& state) {
    Stage stage(state);
    stage.Populate([&](SceneObject& object) {
        object.Add<Bob>();
        stage.AddDot(object);
        object.SetActive(false);
    });
    stage.MeasureStepsAndDrawing();
}

Text& AddText(SceneObject& parent, std::string words) {
    SceneObject& object = parent.CreateChild("Text");
    object.Add<UiRect>().SetSize({1600, 900});
    auto& text = object.Add<Text>();
    text.SetText(std::move(words));
    return text;
}

// Shaping or wrapping it again would show as growth with its length.
void UnchangedText(benchmark::State& state) {
    Stage stage(state);
    // The argument is a least length in characters. Each pass adds 18, so 100 gives 108.
    std::string words;
    while (std::ssize(words) < state.range())
        words += "the rain keeps on ";
    // The number shown stays at 40 for every length, so the characters to draw do not grow with
    // the text.
    AddText(SceneObject::Create("Canvas").Add<Canvas>().Object(), words).SetVisibleCharacters(40);
    stage.MeasureStepsAndDrawing();
}

// A list of that many texts, scrolled so that a screenful of it shows.
void UnchangedLayout(benchmark::State& state) {
    Stage stage(state);
    SceneObject& view = SceneObject::Create("Canvas").Add<Canvas>().Object().CreateChild("View");
    view.Add<UiRect>().SetSize({1600, 900});
    view.Get<UiRect>()->clip = true;
    SceneObject& list = view.CreateChild("List");
    list.Add<UiRect>().SetSize({1600, 0});
    list.Get<UiRect>()->fitHeight = true;
    list.Add<LayoutGroup>();
    for (int row = 0; row < state.range(); ++row)
        AddText(list, fmt::format("Parcel {}", row));
    stage.MeasureSteps();
}

// Runs with 100, 1,000, 10,000 and 100,000 things.
void Grow(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BusyObjects)->Apply(Grow);
BENCHMARK(DrawnObjects)->Apply(Grow);
BENCHMARK(InactiveObjects)->Apply(Grow);
BENCHMARK(UnchangedText)->Apply(Grow);
BENCHMARK(UnchangedLayout)->Apply(Grow);

} // namespace
