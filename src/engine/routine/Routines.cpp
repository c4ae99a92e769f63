#include "engine/routine/Routines.h"

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Packed.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineStack.h"

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

struct Task {
    Task(Lifetime owner, Routine routine, std::source_location place)
        : stack(std::move(routine)), owner(owner), place(place) {}

    void Step() {
        const auto describe = [this] { return fmt::format("A routine started in {} failed", place.function_name()); };
        Contain(describe, [this] { stack.Step(); }, place);
    }

    RoutineStack stack;
    Lifetime owner;
    std::source_location place;
    // The owner's tasks in the order of starting, so that stopping them visits no others.
    Task* previousOfOwner = nullptr;
    Task* nextOfOwner = nullptr;
};

class Scheduler : public Tracked {
public:
    Scheduler() {
        FrameLoop::On(Phase::Routines).Connect(*this, &Scheduler::Step);
        Application::Current().tearingDown.Connect(*this, [this] { ForEach([](Task& task) { task.stack.Stop(); }); });
    }

    void Add(std::shared_ptr<Task> task) {
        OwnersTasks& owners = _byOwner[task->owner];
        if (owners.last)
            owners.last->nextOfOwner = task.get();
        else
            owners.first = task.get();
        task->previousOfOwner = std::exchange(owners.last, task.get());
        if (const std::int64_t frame = Time::FrameCount(); frame != _frameOfNewest) {
            _frameOfNewest = frame;
            _firstOfThisFrame = _tasks.size();
        }
        _tasks.push_back(std::move(task));
    }

    /// By index, because a routine that runs or is destroyed may start others.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t index = 0; index < _tasks.size(); ++index) // NOLINT(modernize-loop-convert)
            visit(*_tasks[index]);
    }

    /// Those that start meanwhile too, as ForEach would.
    template <class Visit>
    void ForEachOf(Lifetime owner, Visit visit) {
        const auto owners = _byOwner.find(owner);
        if (owners == _byOwner.end())
            return;
        for (Task* task = owners->second.first; task; task = task->nextOfOwner)
            visit(*task);
    }

private:
    void Step() {
        // Those started in this frame took their first step then; they stand last, and so do those that start now.
        const std::size_t due = _frameOfNewest == Time::FrameCount() ? _firstOfThisFrame : _tasks.size();
        bool anyIsOver = false;
        // By index, because a routine that runs may start others. Newcomers are not stepped, but those that are over
        // or orphaned already go now.
        for (std::size_t index = 0; index < _tasks.size(); ++index) {
            Task& task = *_tasks[index];
            if (!task.owner.IsAlive())
                task.stack.Stop();
            else if (index < due)
                task.Step();
            // One that a later routine stops after its turn goes in the next frame.
            anyIsOver = anyIsOver || task.stack.IsOver();
        }
        if (anyIsOver)
            EraseEnded();
    }

    /// Keeps the order, and where this frame's newcomers begin.
    void EraseEnded() {
        std::size_t kept = 0;
        std::size_t keptBeforeThisFrame = 0;
        for (std::size_t index = 0; index < _tasks.size(); ++index) {
            if (index == _firstOfThisFrame)
                keptBeforeThisFrame = kept;
            if (_tasks[index]->stack.IsOver())
                Unlink(*_tasks[index]);
            else
                _tasks[kept++] = std::move(_tasks[index]);
        }
        if (_firstOfThisFrame >= _tasks.size())
            keptBeforeThisFrame = kept;
        _tasks.resize(kept);
        _firstOfThisFrame = keptBeforeThisFrame;
    }

    void Unlink(Task& task) {
        if (task.previousOfOwner)
            task.previousOfOwner->nextOfOwner = task.nextOfOwner;
        if (task.nextOfOwner)
            task.nextOfOwner->previousOfOwner = task.previousOfOwner;
        if (task.previousOfOwner && task.nextOfOwner)
            return;
        const auto owners = _byOwner.find(task.owner);
        if (!task.previousOfOwner)
            owners->second.first = task.nextOfOwner;
        if (!task.nextOfOwner)
            owners->second.last = task.previousOfOwner;
        if (!owners->second.first)
            _byOwner.erase(owners);
    }

    struct OwnersTasks {
        Task* first = nullptr;
        Task* last = nullptr;
    };

    std::vector<std::shared_ptr<Task>> _tasks;
    std::unordered_map<Lifetime, OwnersTasks> _byOwner;
    std::int64_t _frameOfNewest = -1;
    std::size_t _firstOfThisFrame = 0; // Of the frame of the newest.
};

Routine WaitThenCall(double seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    action();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto stack = _stack.lock();
    return stack && !stack->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto stack = _stack.lock())
        stack->Stop();
}

RoutineHandle Routines::Start(const Tracked& owner, Routine routine, std::source_location place) {
    if (!owner.Life().IsAlive())
        return {};
    const auto task = std::allocate_shared<Task>(Packed::Allocator<Task>(), owner.Life(), std::move(routine), place);
    Service<Scheduler>().Add(task);
    task->Step();
    return RoutineHandle(std::shared_ptr<RoutineStack>(task, &task->stack));
}

RoutineHandle Routines::AfterRealSeconds(const Tracked& owner, double seconds, std::function<void()> action,
                                         std::source_location place) {
    return Start(owner, WaitThenCall(seconds, std::move(action)), place);
}

void Routines::StopAll(const Tracked& owner) {
    Service<Scheduler>().ForEachOf(owner.Life(), [](Task& task) { task.stack.Stop(); });
}

void Routines::EndOrphans() {
    Service<Scheduler>().ForEach([](Task& task) {
        if (task.owner.IsAlive())
            task.stack.EndOrphans();
        else
            task.stack.Stop();
    });
}

} // namespace Engine
