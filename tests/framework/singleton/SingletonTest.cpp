/*
 * Checks the life of single instances in three forms: components in a scene, plain objects made on
 * first use, and the centre that steps kits each frame. The helper types record their own
 * callbacks, so a test can see how often and in which state they ran. Duplicates, simultaneous
 * first use and replacement of a centre are covered.
 */
#include "framework/singleton/Singleton.h"

#include "framework/singleton/SingletonBase.h"
#include "framework/singleton/SingletonProp.h"
#include "framework/singleton/TarnCenter.h"
#include "support/EngineTest.h"

#include <future>
#include <thread>

namespace Orvane::Kit {
namespace {

using SingletonTest = Testing::EngineTest;

struct Foreman final : Singleton<Foreman> {
    explicit Foreman(std::string& trace) : trace(trace) {}
    // A question mark in the trace would show that Instance() did not yet lead to this object. The
    // same check on destruction shows that it still does.
    void OnSingletonInit() override { trace += Instance().Get() == this ? "init " : "?"; }
    void OnSingletonDestroy() override { trace += Instance().Get() == this ? "destroy " : "?"; }
    void OnStart() override { trace += "start "; }
    // A reference, so the string has to outlive the component.
    std::string& trace;
};

class Ledger final : public SingletonBase<Ledger> {
public:
    // Asks for the instance from inside its own initialisation, which must neither make a second
    // one nor hang. A wrong instance would add 100 and miss the expected 1.
    void OnSingletonInit() override { timesInitialised += &Instance() == this ? 1 : 100; }
    int timesInitialised = 0;

private:
    // Lets the singleton code reach the private constructor.
    friend SingletonAccess;
    Ledger() = default;
};

/// Takes long enough to make that a second thread arrives meanwhile.
class Kiln final : public ISingleton {
public:
    void OnSingletonInit() override {}

private:
    friend SingletonAccess;
    Kiln() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
};

struct OpenToAll final : SingletonBase<OpenToAll> {
    OpenToAll() {} // Public on purpose.
    void OnSingletonInit() override {}
};

TEST_F(SingletonTest, ADuplicateManagerRemovesItselfAndLeavesTheFirstAlone) {
    std::string trace;
    EXPECT_FALSE(Foreman::Instance());
    const Ref<Foreman> first = SceneObject::Create("First").Add<Foreman>(trace);
    const Ref<Foreman> second = SceneObject::Create("Second").Add<Foreman>(trace);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Foreman::Instance(), first);

    first->Object().DestroyNow();
    EXPECT_FALSE(Foreman::Instance());
    // One set of entries: the duplicate went without running any of these callbacks.
    EXPECT_EQ(trace, "init start destroy ");
}

TEST_F(SingletonTest, APlainSingletonIsMadeOnceAndOnlyWithAHiddenConstructor) {
    Ledger::Instance();
    EXPECT_EQ(Ledger::Instance().timesInitialised, 1);
    EXPECT_THAT(OpenToAll::Instance,
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("Non-public ctor() not found!")));
}

TEST_F(SingletonTest, TwoThreadsThatAskAtOnceGetOneInstance) {
    const auto ask = [] { return &SingletonProp<Kiln>::Instance(); };
    // The async policy forces a second thread. Without it the call could be put off until get().
    std::future<Kiln*> other = std::async(std::launch::async, ask);
    const Kiln* own = ask();
    EXPECT_EQ(other.get(), own);
}

TEST_F(SingletonTest, ACentreStepsAKitUntilItIsUnregistered) {
    struct Centre : Framework::TarnCenter {
        using TarnCenter::Register;
        using TarnCenter::Unregister;
    };
    struct Counter : Framework::ITarnKit {
        void OnUpdate() override { ++steps; }
        int steps = 0;
    };
    SceneObject::Create("Centre").Add<Centre>();
    auto kit = std::make_unique<Counter>();
    // Taken before the kit is moved away. It is read after the kit is unregistered, so the kit
    // must still exist then.
    const Ref<Counter> counter = kit.get();
    // Unregistering a kit that is not there has to pass without effect.
    Centre::Unregister<Counter>();
    Centre::Register(std::move(kit));
    RunFrames(2);
    Centre::Unregister<Counter>();
    RunFrames(2);
    EXPECT_EQ(counter->steps, 2);
}

TEST_F(SingletonTest, ASecondCentreTakesOverTheFramesOfTheFirst) {
    using Framework::TarnCenter;
    const Engine::Tracked owner;
    int steps = 0;
    // Registered before a centre exists, so the callback must not depend on a particular one.
    TarnCenter::OnUpdate().Register(owner, [&] { ++steps; });
    const Ref<TarnCenter> first = SceneObject::Create("First").Add<TarnCenter>();
    SceneObject::Create("Second").Add<TarnCenter>();
    RunFrames();
    EXPECT_FALSE(first);

    // Starts the count anew after the change of centres. Three frames then give 3, and two active
    // centres would give 6.
    steps = 0;
    RunFrames(3);
    EXPECT_EQ(steps, 3);
}

} // namespace
} // namespace Orvane::Kit
