/*
 * Puts a small cast on a stage and checks how commands create, move, show, animate, save and
 * restore its actors. Commands act on the scene built from one JSON text, and the results are read
 * from the scene objects, the log or the saved file. StartCommand is used where only the effect
 * matters, RunCommand where the time taken is compared. Saving and restoring go through a real
 * file, so the tests can look at the records as well as at the actors that come back from them.
 */
#include "StageTest.h"
#include "engine/animation/Animator.h"
#include "framework/data/DataContainer.h"
#include "stage/actors/ActorManager.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {
namespace {

using namespace Orvane;
using testing::ElementsAre;
using testing::HasSubstr;

// The slots cover the cases that the tests need: two share the name "step", one is switched off,
// and one brings its own actor, Odo. That is why Odo comes first in the lists, without any
// command.
constexpr const char* kCast = R"(
    {"name": "Actors", "components": {"ActorManager": {}}, "children": [
      {"name": "ActorRoot", "children": [{"name": "Placeholder"}]},
      {"name": "Slots", "position": [1, 0], "children": [
        {"name": "A", "components": {"ActorSlot": {"slotName": "clinic"}}},
        {"name": "B", "position": [9, 9], "components": {"ActorSlot": {"slotName": "step"}}},
        {"name": "C", "position": [2, 3],
         "components": {"ActorSlot": {"slotName": "step", "sortingLayer": "Actors", "sortingOrder": 4}}},
        {"name": "D", "active": false, "components": {"ActorSlot": {"slotName": "closed"}}},
        {"name": "E", "components": {"ActorSlot": {"slotName": "post", "hasDefaultActor": true,
                                                   "defaultActorType": "Anima", "defaultActorName": "Odo"}}}]}]})";

class ActorTest : public StageTest {
protected:
    ActorTest() { LoadObjects(kCast); }

    // Runs frames before it reads the children, so that changes still pending at the end of a
    // command can take effect. The placeholder under the root is expected in none of the lists.
    std::vector<std::string> Cast() {
        RunFrames();
        std::vector<std::string> names;
        for (const SceneObject* actor : Named("ActorRoot").Children())
            names.push_back(actor->Name());
        return names;
    }

    static std::string_view StateOf(std::string_view actor) {
        return Named(actor).Get<Engine::Animator>()->StateName();
    }

    static std::filesystem::path Save() {
        const std::filesystem::path file = Storage().GetSavePath().concat(".json");
        EXPECT_TRUE(Storage().Save());
        return file;
    }

    // The lookups throw when a key is missing, so a save without actor records fails the test
    // instead of reading as an empty list.
    static nlohmann::json RecordsIn(const std::filesystem::path& save) {
        const std::string key = Framework::DataContainer::KeyOf(typeid(ActorSystemData));
        return nlohmann::json::parse(std::ifstream(save)).at("systemData").at(key).at("actorDataList");
    }

    // Loading is a routine that needs frames to finish, so this runs them until it ends; checks
    // made earlier could see the old cast.
    void Restore(const std::filesystem::path& save) {
        const RoutineHandle loading = Storage().Load(save);
        ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    }
};

TEST_F(ActorTest, NewActorsStandUnseenInTheirSlots) {
    StartCommand("init_actor Pell");
    StartCommand("init_actor Mim step Sprite");
    EXPECT_THAT(Cast(), ElementsAre("Odo", "Pell", "Mim"));

    EXPECT_EQ(StateOf("Pell"), "Idle");
    EXPECT_EQ(Named("Pell").Transform().Position(), Vec3(1, 0, 0));
    EXPECT_EQ(LookOf("Pell").color.a, 0);
    EXPECT_EQ(LookOf("Mim").sprite->name, "Idle");
    // Slot C lies at (2, 3) under a parent at (1, 0), which gives (3, 3). Slot B would have given
    // (10, 9).
    EXPECT_EQ(Named("Mim").Transform().Position(), Vec3(3, 3, 0)) << "the later of two slots of one name";
    EXPECT_EQ(LookOf("Mim").sortingLayer, Engine::SortingLayer::Actors);
    EXPECT_EQ(LookOf("Mim").sortingOrder, 4);
}

TEST_F(ActorTest, MistakesAreLoggedAndMakeNobody) {
    // Type names are case-sensitive, and 2 is no type although a number may be used: the third
    // command passes 0 and is stopped only by its slot, which is switched off.
    for (const char* command : {"init_actor Mim step sprite", "init_actor Mim step 2", "init_actor Mim closed 0"})
        StartCommand(command);
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Actor类型sprite有问题", "Actor类型2有问题", "slot closed 不存在"));
    EXPECT_THAT(Cast(), ElementsAre("Odo"));

    for (const char* command : {"fade_in_actor Nobody", "change_actor_state_async Idle", "change_actor_slot Odo attic"})
        EXPECT_EQ(RunCommand(command), 0) << command;
    EXPECT_EQ(ActorManager::Instance()->TryFindActor("Odo")->SlotName(), "post");
}

TEST_F(ActorTest, ASlotsNameReachesItsOldestActor) {
    StartCommand("init_actor Pell");
    // Odo is addressed by the name of his slot and joins Pell in "clinic". The next command names
    // nobody and reaches Odo: he is older, though he came to this slot later.
    StartCommand("change_actor_slot post clinic");
    StartCommand("show_actor");
    EXPECT_EQ(LookOf("Odo").color.a, 1);
    EXPECT_EQ(LookOf("Pell").color.a, 0);
    StartCommand("hide_actor Odo");
    EXPECT_EQ(LookOf("Odo").color.a, 0);
}

TEST_F(ActorTest, ANameUsedAgainReplacesTheActorAndItsRecord) {
    StartCommand("init_actor Mim clinic Sprite");
    StartCommand("init_actor Odo step");
    EXPECT_THAT(Cast(), ElementsAre("Mim", "Odo"));
    const nlohmann::json records = RecordsIn(Save());
    ASSERT_EQ(records.size(), 2U);
    // Odo's new record stands after Mim's, so replacing an actor does not reuse the old place in
    // the list.
    EXPECT_EQ(records[1]["slotName"], "step");
}

TEST_F(ActorTest, WaitingCommandsLastAsLongAsWhatTheyPlay) {
    // "Bow" lasts two seconds and "Wink" less than a frame. Both go on to "Rest", so a wait that
    // looked only for the state itself could miss "Wink" altogether.
    content.Write("Animation/Extra.animator.json", R"({"states": {
        "Rest": {"length": 1}, "Bow": {"length": 2, "next": "Rest"}, "Wink": {"length": 0.001, "next": "Rest"}}})");
    StartCommand("init_actor Extra");
    StartCommand("init_actor Mim step Sprite");

    EXPECT_NEAR(RunCommand("fade_in_actor"), 1, 0.05);
    EXPECT_EQ(LookOf("Extra").color.a, 1);
    EXPECT_NEAR(RunCommand("fade_out_actor Extra 0.5"), 0.5, 0.05);
    EXPECT_EQ(LookOf("Extra").color.a, 0);
    EXPECT_NEAR(RunCommand("change_actor_state_async Bow"), 2, 0.05);
    EXPECT_LT(RunCommand("change_actor_state_async Wink"), 1.1) << "over before it can be seen to play";
    // A sprite actor changes its picture at once, so there is nothing to wait for. The state
    // unknown to the animator below takes no time either, but is logged.
    EXPECT_EQ(RunCommand("change_actor_state_async Stern Mim"), 0);
    EXPECT_EQ(LookOf("Mim").sprite->name, "Stern");

    EXPECT_EQ(RunCommand("change_actor_state_async Juggle"), 0);
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("has no state \"Juggle\"")));
}

TEST_F(ActorTest, ASaveBringsBackEachActorAsItWas) {
    StartCommand("init_actor Mim step Sprite");
    StartCommand("change_actor_state Shy Mim");
    StartCommand("change_actor_state Wistful Odo");
    // The fade would take ten seconds and the save follows right away, yet the record must hold
    // alpha 1: the value being faded to, not the one reached so far.
    StartCommand("fade_in_actor Odo 10");
    const std::filesystem::path save = Save();
    // The animator's state is saved as a hash and the sprite's as a plain name, so the expected
    // text is put together from both forms.
    const std::string hash = "#hash." + std::to_string(Engine::AnimatorController::HashOf("Wistful"));
    EXPECT_EQ(RecordsIn(save), nlohmann::json::parse(R"([
        {"actorName": "Odo", "slotName": "post", "actorType": 1, "stateName": ")" +
                                                     hash + R"(", "alpha": 1},
        {"actorName": "Mim", "slotName": "step", "actorType": 0, "stateName": "Shy", "alpha": 0}])"));

    // Builds the stage afresh, with a new Odo in his default state. The restore must turn him into
    // the saved one without leaving two of them.
    LoadObjects(kCast);
    Restore(save);
    EXPECT_THAT(Cast(), ElementsAre("Odo", "Mim"));
    EXPECT_EQ(StateOf("Odo"), "Wistful");
    EXPECT_EQ(LookOf("Odo").color.a, 1);
    EXPECT_EQ(LookOf("Mim").sprite->name, "Shy");
    EXPECT_EQ(LookOf("Mim").color.a, 0);

    StartCommand("change_actor_state Happy Mim");
    EXPECT_EQ(RecordsIn(Save()).at(1)["stateName"], "Happy") << "restored actors write to the restored records";
}

TEST_F(ActorTest, AStateNamedByItsHashPlaysWhateverTheSign) {
    bool sawNegative = false;
    for (const char* state : {"Talk", "Wistful", "LookUp", "Laugh", "Light", "TipHat"}) {
        const int hash = Engine::AnimatorController::HashOf(state);
        sawNegative = sawNegative || hash < 0;
        StartCommand("change_actor_state #hash." + std::to_string(hash) + " Odo");
        RunFrames();
        EXPECT_EQ(StateOf("Odo"), state) << hash;
    }
    // Guards the test itself: without a negative hash among these names, reading the minus sign
    // would go untested.
    EXPECT_TRUE(sawNegative) << "no state here has a negative hash";
}

TEST_F(ActorTest, ARecordWhoseSlotIsGoneGetsNoActorButIsKept) {
    StartCommand("init_actor Pell");
    const std::filesystem::path save = Save();
    Load("Bridge");
    Restore(save);
    // The new scene has neither slot, so each record is reported and nobody appears. Both records
    // must still be in the next save, or visiting such a scene would lose the actors.
    EXPECT_THAT(log.TakeProblems(), ElementsAre("slot post 不存在", "slot clinic 不存在"));
    EXPECT_THAT(Cast(), ElementsAre());
    EXPECT_EQ(RecordsIn(Save()).size(), 2U);
}

} // namespace
} // namespace Testing
