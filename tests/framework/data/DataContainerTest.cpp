/*
 * Checks how a container of records is saved to JSON, restored from it and searched by field name.
 * Records restore in turns given by their LoadIndex, lowest first, and a turn's loading is awaited
 * before the next begins. The small record types add labels to a shared string when they load, so
 * that string shows who was restored and in what order. A record that cannot be restored is logged
 * and passed over. The last test covers a registry of tracked objects, filed by type.
 */
#include "framework/data/DataContainer.h"

#include "framework/Basics.h"
#include "framework/data/IOCContainer.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Orvane::Records {

// Saved as its number, so Cross is 1; a number with no enumerator, such as 7, makes the record
// unreadable.
enum class Mood : std::uint8_t { Calm, Cross };
REFLECT_ENUM(Mood, Calm, Cross);

struct Traced : Framework::IData {
    Routine Load() override {
        // Loading takes a frame. A container that did not wait for it would go on to the next turn
        // before onLoad had registered anything.
        co_await NextFrame();
        onLoad();
    }
    std::function<void()> onLoad = [] {};
};

struct First final : Traced {
    static void Annotate(Engine::TypeInfo& type) { type.Annotate(LoadIndex{1}); }
};

struct Last final : Traced {
    static void Annotate(Engine::TypeInfo& type) { type.Annotate(LoadIndex{10}); }
};

/// Restored in turn 5, as a record that names no turn.
struct Late final : Traced {};

struct Patient final : Traced {
    // Leaves a mark in the saved fields, so the JSON shows whether Save ran, how often, and that
    // it ran before the fields were written.
    void Save() override { ++timesSaved; }

    std::string name;
    int timesSaved = 0;
    Mood mood = Mood::Calm;
    std::vector<int> parts;
    bool scratch = false;

    // Keeps scratch out of the JSON although it is reflected.
    static void Annotate(Engine::TypeInfo& type) { type.Field("scratch").Annotate(Engine::NotWritten{}); }
    REFLECT(Patient, (), name, timesSaved, mood, parts, scratch);
};

namespace {

class DataContainerTest : public Testing::EngineTest {
protected:
    template <class T>
    std::shared_ptr<T> Add(const std::string& label) {
        // Registering a second record of the same class replaces the first. The label is added
        // when the record has loaded, not when it is registered.
        auto record = std::make_shared<T>();
        record->onLoad = [this, label] { loaded += label; };
        container.Register(record);
        return record;
    }

    void Restore(std::string_view json) {
        // Owns the routine and so must live until the restore has ended, which the wait below sees
        // to.
        const Engine::Tracked owner;
        const RoutineHandle restoring =
            Engine::Routines::Start(owner, container.LoadByJson({json, "save.json", Engine::Strictness::Lenient}));
        ASSERT_TRUE(RunUntil([&] { return !restoring.IsRunning(); }));
    }

    static constexpr std::string_view kEveryRecord =
        R"({"Orvane.Records.Last, Marrowick": {}, "Orvane.Records.First, Marrowick": {},
            "Orvane.Records.Patient, Marrowick": {"name": "Pell", "mood": 1}, "Orvane.Records.Late, Marrowick": {}})";

    Framework::DataContainer container;
    std::string loaded;
};

TEST_F(DataContainerTest, WritesTheNewestRecordOfEachClassUnderAKeyThatNeverChanges) {
    Add<Patient>("replaced");
    Add<Last>("");
    Add<Patient>("")->mood = Mood::Cross;
    EXPECT_TRUE(container.Unregister<Last>());
    EXPECT_FALSE(container.Unregister<Last>());
    // The replaced and the unregistered records are absent. timesSaved is 1 from the single call
    // of Save, the mood is a number, and scratch is left out.
    EXPECT_EQ(container.SaveAsJson().dump(),
              R"({"Orvane.Records.Patient, Marrowick":{"name":"","timesSaved":1,"mood":1,"parts":[]}})");
}

TEST_F(DataContainerTest, RestoresWhatAnEarlierTurnRegistersButNotWhatItsOwnTurnDoes) {
    Add<Last>("last");
    // First loads in turn 1 and registers Patient, whose turn 5 is still to come, so Patient is
    // restored. Patient then registers Late during turn 5 itself, which is too late: Late is in
    // the container but its label is missing.
    Add<First>("")->onLoad = [&] {
        const auto patient = Add<Patient>("");
        patient->scratch = true;
        patient->onLoad = [&] {
            loaded += "patient ";
            Add<Late>("late ");
        };
    };
    Restore(kEveryRecord);

    EXPECT_EQ(loaded, "patient last");
    EXPECT_TRUE(container.Get<Late>());
    EXPECT_EQ(container.Get<Patient>()->name, "Pell");
    // It was true before the restore and is reset with the other reflected fields. onLoad is not
    // reflected and stays set.
    EXPECT_FALSE(container.Get<Patient>()->scratch);
}

TEST_F(DataContainerTest, ARecordThatIsMissingDoesNotFitOrFailsIsSkippedWhole) {
    Add<First>("first");
    Add<Patient>("patient")->name = "Odo";
    Add<Last>("last");
    Restore(
        R"({"Orvane.Records.Patient, Marrowick": {"name": "Pell", "mood": 7}, "Orvane.Records.Last, Marrowick": {}})");
    EXPECT_EQ(std::exchange(loaded, ""), "last");
    // Pell could be read before the bad mood was met, but the name is still Odo: a record is taken
    // whole or not at all.
    EXPECT_EQ(container.Get<Patient>()->name, "Odo");
    // First is registered but has no entry in this save, so it is logged and its onLoad is not
    // called.
    EXPECT_EQ(log.Take("Orvane.Records.First, Marrowick未注册"), 1);
    EXPECT_EQ(log.Take("save.json"), 1);

    // An error thrown while loading stops this record alone; Patient and Last still follow in
    // their turns.
    container.Get<First>()->onLoad = [] { throw std::runtime_error("no such scene"); };
    Restore(kEveryRecord);
    EXPECT_EQ(loaded, "patientlast");
    EXPECT_EQ(log.Take("no such scene"), 1);
}

TEST_F(DataContainerTest, AFieldIsReadAsTextNumberOrTruth) {
    const auto patient = Add<Patient>("");
    patient->name = "2.5";
    patient->mood = Mood::Cross;
    // The beginning of a class name is enough here, and the part after the field is ignored. As
    // text, an enum gives its name; as a bool, Cross is true because its number is 1.
    EXPECT_EQ(container.TryGetFieldValue<std::string>("$data.Pat.mood.ignored"), "Cross");
    EXPECT_EQ(container.TryGetFieldValue<float>("$data.Patient.name"), 2.5f);
    EXPECT_EQ(container.TryGetFieldValue<bool>("$data.Patient.mood"), true);
    EXPECT_EQ(container.TryGetFieldValue<Mood>("$data.Patient.mood"), Mood::Cross);

    patient->name = "Pell";
    // Each name fails at a different step: too few parts, no such class, no such field, a type
    // that has no number, and text that is not one. Each gives nullopt and one log entry.
    for (const auto& [name, error] :
         std::map<std::string, std::string>{{"$data.Patient", "输入格式错误"},
                                            {"$data.Nobody.name", "未找到类名为 Nobody 的实例"},
                                            {"$data.Patient.age", "未找到字段名为 age 的字段"},
                                            {"$data.Patient.parts", "不是可转换为 float"},
                                            {"$data.Patient.name", "无法将字段值转换为 float"}}) {
        EXPECT_EQ(container.TryGetFieldValue<float>(name), std::nullopt);
        EXPECT_EQ(log.Take(error), 1) << name;
    }
    EXPECT_EQ(container.TryGetFieldValue<bool>("$data.Patient.name"), std::nullopt);
    EXPECT_EQ(container.TryGetFieldValue<int>("$data.Patient.name"), std::nullopt);
    EXPECT_EQ(log.TakeProblems().size(), 2);
}

TEST(IOCContainerTest, FilesByTheGivenTypeAndForgetsWhatIsGone) {
    struct Tool : Engine::Tracked {};
    struct Drill : Tool {};
    Framework::IOCContainer registry;
    Tool replaced;
    auto drill = std::make_unique<Drill>();
    registry.Register<Tool>(&replaced);
    registry.Register<Tool>(drill.get());

    EXPECT_EQ(registry.Get<Tool>().Get(), drill.get());
    // Filed under Tool, the drill is not found by its own class, while the search for instances
    // goes by what the object really is.
    EXPECT_FALSE(registry.Get<Drill>());
    EXPECT_EQ(registry.GetInstancesByType<Drill>().size(), 1);

    drill.reset();
    // The registry does not own the drill and notices that it is gone, so there is nothing left to
    // remove.
    EXPECT_FALSE(registry.Unregister<Tool>());
    EXPECT_TRUE(registry.GetInstancesByType<Tool>().empty());
}

} // namespace
} // namespace Orvane::Records
