/*
 * Plays compiled scripts through a ScriptRunner and checks what is said, offered, logged and
 * signalled. Play compiles a text, gives the project to both the line provider and the runner, and
 * starts the node "Start"; the runner then goes on within that call until something has to wait,
 * so many tests look at the results without running a frame. Reader records lines and, unless told
 * otherwise, continues at once, while Chooser holds a set of options until the test chooses. Lamp
 * supplies commands that take time or fail.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/script/CommandTable.h"
#include "engine/script/compiler/Compiler.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Engine::Script {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapStorage : public VariableStorage {
public:
    // Gives nothing both for an unknown name and for a value of another kind; Contains is still
    // true in the second case, which tells the two apart.
    std::optional<Value> Find(const std::string& name, Kind kind) const override {
        return Contains(name) && KindOf(values.at(name)) == kind ? std::optional(values.at(name)) : std::nullopt;
    }
    void SetValue(const std::string& name, Value value) override { values[name] = value; }
    bool Contains(const std::string& name) const override { return values.contains(name); }

    std::map<std::string, Value> values;
};

class WrittenLines : public LineProvider {
public:
    // The text goes out with placeholders such as {0} still in it, and the values for them beside
    // it. An ID that the project lacks makes at() throw.
    LocalizedLine GetLocalizedLine(const std::string& id, std::vector<std::string> substitutions) const override {
        return {id, project->lines.at(id).line.text, std::move(substitutions), ProjectTags(id)};
    }
    bool LinesAvailable() const override { return isLoaded; }
    std::string LocaleCode() const override { return "en"; }

    std::shared_ptr<Project> project;
    bool isLoaded = true;
};

class Reader : public LineDisplay {
public:
    // Records the line before going on, so everything is in place when the continuation runs. With
    // advancesAtOnce off, the dialogue stays at this line until a test calls next.
    void RunLine(const Line& line, std::function<void()> continuation) override {
        said.push_back(line.text);
        last = line;
        next = std::move(continuation);
        if (advancesAtOnce)
            next();
    }

    std::vector<std::string> said;
    Line last;
    std::function<void()> next;
    bool advancesAtOnce = true;
};

class Chooser : public OptionDisplay {
public:
    // Replaces the previous set. Options that cannot be chosen are listed too, in brackets, as in
    // "(Gin)"; nothing is chosen until a test calls choose.
    void RunOptions(const std::vector<Option>& options, std::function<void(int)> onOptionSelected) override {
        offered.clear();
        lines.clear();
        for (const Option& option : options)
            lines.push_back(option.line);
        for (const Option& option : options)
            offered.push_back(option.isAvailable ? option.line.text : "(" + option.line.text + ")");
        choose = std::move(onOptionSelected);
    }

    std::vector<std::string> offered;
    std::vector<Line> lines;
    std::function<void(int)> choose;
};

class Lamp : public Component {
public:
    // Waits before each count, so Blink(2) ends after two seconds of game time with two blinks
    // added. A count of zero or less ends without waiting.
    Routine Blink(int times) {
        for (; times > 0; --times) {
            co_await Seconds(1);
            ++blinks;
        }
    }
    Routine Outlast(Ref<Lamp> other) {
        // The other lamp is looked at on each check, so destroying its object makes the check
        // throw while the routine is waiting.
        co_await Until([&] { return blinks > other->blinks; });
    }
    void CopyFrom(Ref<Lamp> other) { blinks = other->blinks; }

    int blinks = 0;
};

class ScriptRunnerTest : public Testing::EngineTest {
protected:
    ScriptRunnerTest() {
        runner.variableStorage = storage;
        runner.lineProvider = provider;
        runner.lineDisplay = reader;
        runner.optionDisplay = chooser;
        runner.started.Connect(runner, [this] { events.emplace_back("started"); });
        runner.completed.Connect(runner, [this] { events.emplace_back("completed"); });
        // The 1 is the default for times. A script names the lamp's object first, so "do blink"
        // takes one or two words after it.
        commands.Add("blink", &Lamp::Blink, 1);
        commands.Add("copy", &Lamp::CopyFrom);
        commands.AddFunction("twice", [](int number) { return 2 * number; });
    }

    void Play(std::string script) {
        const std::vector<SourceFile> files{{"a.talk", std::move(script)}};
        Compilation result = Compile("Test", files);
        // A failed ASSERT leaves only this function; the calling test would go on with the project
        // from before.
        ASSERT_THAT(result.errors, IsEmpty());
        // Only the spoken lines are cleared. Stored variables and events carry over from one Play
        // to the next within a test.
        reader.said.clear();
        provider.project = std::make_shared<Project>(std::move(result.project));
        runner.SetProject(provider.project);
        runner.Start("Start");
    }

    // Members are initialised in the order they are declared, so the object has to stand above the
    // components added to it. The constructor body then wires them together.
    SceneObject& object = SceneObject::Create("Dialogue");
    MapStorage& storage = object.Add<MapStorage>();
    WrittenLines& provider = object.Add<WrittenLines>();
    Reader& reader = object.Add<Reader>();
    Chooser& chooser = object.Add<Chooser>();
    ScriptRunner& runner = object.Add<ScriptRunner>();
    // The space in the name makes scripts quote it, and the lamp's own object lets a test destroy
    // it without the runner.
    Lamp& lamp = SceneObject::Create("Porch Lamp").Add<Lamp>();
    CommandTable& commands = Service<CommandTable>();
    std::vector<std::string> events;
};

TEST_F(ScriptRunnerTest, WorksOutExpressions) {
    // Operators of equal rank go from left to right, so 10 - 4 - 3 is 3. In "7 mod 4 * -0" the
    // result is 3 times a negative zero, which must still be shown as 0. A {0} inside quoted text
    // is not a placeholder. "not" covers the whole comparison after it, "and" binds tighter than
    // "or", and a false left side of "and" keeps the division by zero from being worked out.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1 + 2 * 3", "7"},
        {"10 - 4 - 3", "3"},
        {"-(1 + 2) * 2 / 4", "-1.5"},
        {"7 mod 4 * -0", "0"},
        {"0.1", "0.1"},
        {R"x("a \"b\" {0}" + $global.名前)x", R"(a "b" {0}Pell)"},
        {"not 1 is 2 and 2 is not 3", "true"},
        {"true or false and false", "true"},
        {"2 is above 2 or 2 is below 2", "false"},
        {"2 is at least 2 and 2 is at most 2", "true"},
        {"false and 1 / 0 is 1", "false"},
        {"twice(twice(3))", "12"},
    };
    for (const auto& [expression, result] : cases) {
        Play("$global.名前 starts as \"Pell\"\nnode Start\n  say {" + expression + "}");
        EXPECT_THAT(reader.said, ElementsAre(result)) << expression;
    }
}

TEST_F(ScriptRunnerTest, FollowsBranchesAndJumps) {
    // $n grows by one on each pass. At 1 it says "one", at 2 it skips the inner branch and says
    // "two", and at 3 the jump target is put together from text and value as "站 3". There "stop"
    // ends the dialogue before the last line.
    Play(R"(
$n starts as 0
node Start
    let $n be $n + 1
    if $n is 1
        say one
    otherwise if $n is 2
        if false
            say never
        say two
    otherwise
        go to 站 {$n}
    go to Start
node 站 3
    say three
    stop
    say never
)");
    EXPECT_THAT(reader.said, ElementsAre("one", "two", "three"));
    EXPECT_EQ(storage.values.at("$n"), Value(3.0f));
    // Jumps stay within one dialogue, so four node entries give a single pair of events.
    EXPECT_THAT(events, ElementsAre("started", "completed"));
    EXPECT_THAT(runner.NodeNames(), ElementsAre("Start", "站 3"));
}

TEST_F(ScriptRunnerTest, RunsTheFirstAvailableChoiceThatIsMadeAndPassesOverAnEmptySet) {
    Play(R"(
node Start
    offer say Hidden
        only if false
        say never
    offer say Tea
        say tea
    or say Gin
        only if 1 is 2
        say gin
    or say Oil
        say oil
    say after
)");
    // The first set has no available option, so it is passed over and never shown. "Gin" is shown
    // as unavailable because others in its set can be chosen.
    EXPECT_THAT(chooser.offered, ElementsAre("Tea", "(Gin)", "Oil"));
    // 1 is the unavailable "Gin", and 7 and -1 are out of range; all three are ignored. 2 picks
    // "Oil", and the 0 comes too late to count.
    for (const int id : {1, 7, -1, 2, 0})
        chooser.choose(id);
    RunFrames();
    EXPECT_THAT(reader.said, ElementsAre("oil", "after"));
}

/// "id: text +tag (attribute property=text/integer ...)"
std::string Show(const Line& line) {
    std::string shown = line.id + ": " + line.text;
    for (const std::string& tag : line.tags)
        shown += " +" + tag;
    for (const Attribute& attribute : line.attributes) {
        shown += " (" + attribute.name;
        for (const Property& property : attribute.properties)
            shown += fmt::format(" {}={}/{}", property.name, property.text, property.integer);
        shown += ')';
    }
    return shown;
}

TEST_F(ScriptRunnerTest, HandsItsViewsEachLineWithItsIdTagsAndSpeaker) {
    Play(R"(
$n starts as 2
node Start
    Pell (role Center, bubbleIdx 2): {$n} of {"them"}, [[0]]  @count +auto_next +loud
    offer Me (bubbleIdx x): Take {$n + 1}  @take
    or say Leave @leave
)");
    // By now the values stand in the text, while the literal [[0]] is untouched. A property has
    // both a text and an integer, and the integer is 0 where the text is no whole number, as in
    // role=Center/0.
    EXPECT_EQ(Show(reader.last),
              "count: 2 of them, [[0]] +auto_next +loud (character name=Pell/0 role=Center/0 bubbleIdx=2/2)");
    ASSERT_EQ(chooser.lines.size(), 2U);
    EXPECT_EQ(Show(chooser.lines[0]), "take: Take 3 (character name=Me/0 bubbleIdx=x/0)");
    EXPECT_EQ(Show(chooser.lines[1]), "leave: Leave");
}

TEST_F(ScriptRunnerTest, ConvertsWordsAndSuppliesDefaults) {
    std::vector<std::string> calls;
    const auto show = [&](const std::string& name, float seconds, bool loud, std::optional<std::string> key) {
        calls.push_back(fmt::format("{}|{}|{}|{}", name, seconds, loud, key.value_or("none")));
    };
    // The defaults belong to the last three parameters, so only the name must be given.
    commands.Add("show", show, 1.5f, false, std::nullopt);
    Play(R"(
$two starts as "two words"
node Start
    do show cup
    do show "a \"tin\" cup" -2 true ""
    do show {$two} {1 + 2}
)");
    // An empty quoted word is an argument that was given, so the key is empty instead of "none".
    // The text in $two stays one argument despite its space.
    EXPECT_THAT(calls, ElementsAre("cup|1.5|false|none", "a \"tin\" cup|-2|true|", "two words|3|false|none"));
}

TEST_F(ScriptRunnerTest, WaitsForRoutinesAndGameTime) {
    const Lamp& other = SceneObject::Create("Other").Add<Lamp>();
    Play("node Start\n  do blink \"Porch Lamp\" 2\n  do copy Other \"Porch Lamp\"\n  wait 1 second\n  say done");
    // The two blinks take two seconds, then the copy runs, and the one-second wait is due at 3. At
    // 2.5 it is half over.
    RunSeconds(2.5);
    EXPECT_EQ(other.blinks, 2);
    Time::SetScale(0);
    // At scale 0 no game time passes, so these two seconds do not count towards the wait. The last
    // 0.6 brings the total to 3.1.
    RunSeconds(2);
    EXPECT_THAT(reader.said, IsEmpty());
    Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_THAT(reader.said, ElementsAre("done"));
}

TEST_F(ScriptRunnerTest, LogsAMistakeWithItsPlaceAndGoesOn) {
    commands.Add("explode", [] { throw std::runtime_error("bang"); });
    // 3e9 is whole but above the largest 32-bit int, 2147483647. 1e30 * 1e30 is beyond the range
    // of a float. The failed "if" skips its branch, and the option whose condition fails is not
    // offered, so the dialogue goes on in both cases.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"do dance", "there is no command 'dance'"},
        {"do explode", "bang"},
        {"do explode now", "'explode' takes 0 arguments, but got 1"},
        {"do blink", "'blink' takes 1 to 2 arguments, but got 0"},
        {"do blink Nobody", "there is no object \"Nobody\""},
        {"do blink Dialogue", "the object \"Dialogue\" has no Lamp"},
        {"do blink \"Porch Lamp\" 1.5", "expected a whole number, but got 1.5"},
        {"do blink \"Porch Lamp\" 3e9", "expected a whole number, but got 3000000000"},
        {"do blink \"Porch Lamp\" often", "expected a whole number, but got \"often\""},
        {"let $n be \"one\"", "expected a number, but got \"one\""},
        {"let $n be 1 / 0", "cannot divide by zero"},
        {"let $n be 1e30 * 1e30", "the result is too large for a number"},
        {"let $n be thrice(1)", "there is no function 'thrice'"},
        {"let $n be twice(true)", "expected a whole number, but got true"},
        {"say {$n}", "expected a number in $n, but it holds another kind"},
        {"if 1\n    say never", "expected true or false, but got 1"},
        {"offer say Tea\n    only if 1 is \"1\"", "expected a number, but got \"1\""},
        {"go to Stage {1}", "there is no node 'Stage 1'"},
    };
    // The scripts declare $n as a number, so this stored boolean is what "say {$n}" runs into. The
    // "let" cases before it fail without replacing the value.
    storage.values["$n"] = true;
    for (const auto& [statement, message] : cases) {
        Play("$n starts as 0\nnode Start\n  " + statement + "\n  say after");
        EXPECT_THAT(log.TakeProblems(), ElementsAre("a.talk:3: " + message));
        EXPECT_THAT(reader.said, ElementsAre("after")) << statement;
    }
}

TEST_F(ScriptRunnerTest, StopsALoopThatNeverWaitsButNotOneThatDoes) {
    Play("node Start\n  go to Start\n  say never");
    EXPECT_THAT(log.TakeProblems(),
                ElementsAre("a.talk:2: this loop never waits for anything, so the dialogue is stopped"));
    EXPECT_THAT(reader.said, IsEmpty());
    EXPECT_FALSE(runner.IsRunning());

    // Thousands of rounds go by between two waits, and this must not count as a loop that never
    // waits, frame after frame. Even a wait of zero seconds gives the frame back.
    Play("$n starts as 0\nnode Start\n  let $n be $n + 1\n  if $n mod 4000 is 0\n    wait 0 seconds\n  go to Start");
    RunFrames(4);
    EXPECT_TRUE(runner.IsRunning());
}

TEST_F(ScriptRunnerTest, LinesThatAdvanceAtOnceDoNotGrowTheStack) {
    std::vector<const void*> depths;
    commands.Add("measure", [&] { depths.push_back(__builtin_frame_address(0)); });
    std::string script = "node Start\n  do measure\n";
    for (int line = 0; line < 1000; ++line)
        script += "  say again\n";
    Play(script + "  do measure");
    ASSERT_EQ(depths.size(), 2U);
    // Equal frame addresses before and after a thousand lines mean that the runner comes back to
    // the same stack depth each time, although Reader calls the continuation from inside RunLine.
    // Nested calls would leave the second address elsewhere.
    EXPECT_EQ(depths[0], depths[1]);
}

TEST_F(ScriptRunnerTest, WhatIsLeftOfAReplacedDialogueDoesNothing) {
    reader.advancesAtOnce = false;
    Play("node Start\n  say old\n  say never");
    // Copied, because Reader overwrites next when another line arrives.
    const auto leftOver = reader.next;
    Play("node Start\n  offer say Old\n    say never");
    const auto leftOverChoice = chooser.choose;
    Play("node Start\n  do blink \"Porch Lamp\"\n  say never");
    Play("node Start\n  say new\n  say second\n  say third");
    leftOver();
    leftOverChoice(0);
    RunSeconds(2);
    EXPECT_THAT(reader.said, ElementsAre("new"));
    // The blink was replaced within its first second, so two more seconds must not count anything.
    EXPECT_EQ(lamp.blinks, 0);
    // Each Play ends the dialogue before it, which gives three finished pairs and one dialogue
    // still open.
    EXPECT_THAT(events, ElementsAre("started", "completed", "started", "completed", "started", "completed", "started"));

    // A continuation counts once. The first call brings "second"; the repeated one must not skip
    // on to "third", which needs the continuation handed over with the second line.
    const auto twice = reader.next;
    for (int call = 0; call < 2; ++call) {
        twice();
        RunFrames();
    }
    EXPECT_THAT(reader.said, ElementsAre("new", "second"));
}

TEST_F(ScriptRunnerTest, ACommandMayStopOrReplaceItsOwnDialogue) {
    commands.Add("halt", [&] { runner.Stop(); });
    commands.Add("leave", [&] { runner.Start("Other"); });
    // "leave" starts another node while its own command is still running, so the rest of the old
    // node must not be said. The wait holds the new dialogue open past Play, which lets the test
    // see it running before "halt" stops it.
    Play("node Start\n  do leave\n  say never\nnode Other\n  wait 0 seconds\n  say other\n  do halt\n  say never");
    EXPECT_TRUE(runner.IsRunning());
    RunFrames(2);
    EXPECT_THAT(reader.said, ElementsAre("other"));
    EXPECT_THAT(events, ElementsAre("started", "completed", "started", "completed"));
}

TEST_F(ScriptRunnerTest, GoesOnWhenACommandsObjectIsDestroyed) {
    Play("node Start\n  do blink \"Porch Lamp\" 100\n  say after");
    // Destroy takes effect at the end of the first frame, and the second lets the dialogue go on.
    // The blink alone would have taken a hundred seconds.
    lamp.Object().Destroy();
    RunFrames(2);
    EXPECT_THAT(reader.said, ElementsAre("after"));
}

TEST_F(ScriptRunnerTest, GoesOnWhenWhatACommandWaitsForThrows) {
    commands.Add("outlast", &Lamp::Outlast);
    SceneObject::Create("Other").Add<Lamp>();
    // "Other" waits to have more blinks than the porch lamp, which never happens as both stay at
    // 0. Only the error from the destroyed lamp ends the wait.
    Play("node Start\n  do outlast Other \"Porch Lamp\"\n  say after");
    lamp.Object().Destroy();
    RunFrames(2);
    // The error comes out of a later check, yet it is logged at the script line of the command
    // that began the wait.
    EXPECT_EQ(log.Take("a.talk:2: used a reference"), 1);
    EXPECT_THAT(reader.said, ElementsAre("after"));
    EXPECT_FALSE(runner.IsRunning());
}

TEST_F(ScriptRunnerTest, HoldsItsFirstLineOrOptionsUntilTheTableIsThere) {
    provider.isLoaded = false;
    Play("node Start\n  say first\n  offer say Tea");
    RunFrames(3);
    EXPECT_THAT(reader.said, IsEmpty());
    provider.isLoaded = true;
    // One frame is enough to release the held line and, as Reader continues at once, the options
    // after it.
    RunFrames();
    EXPECT_THAT(reader.said, ElementsAre("first"));
    EXPECT_THAT(chooser.offered, ElementsAre("Tea"));

    provider.isLoaded = false;
    Play("node Start\n  offer say Gin");
    RunFrames(3);
    // Still the earlier set: the new options are held back until the provider says its lines are
    // available.
    EXPECT_THAT(chooser.offered, ElementsAre("Tea"));
    provider.isLoaded = true;
    RunFrames();
    EXPECT_THAT(chooser.offered, ElementsAre("Gin"));
}

TEST_F(ScriptRunnerTest, AProjectIsAFolderOfScripts) {
    content.Write("Dialogue/Good/a.talk", "node Start\n  go to Other");
    content.Write("Dialogue/Good/b.talk", "node Other\n  do dance");
    const auto project = Assets::Load<Project>("Dialogue/Good");
    ASSERT_TRUE(project);
    EXPECT_EQ(project->name, "Good");
    runner.SetProject(project);
    runner.Start("Missing");
    // A missing start node is logged before anything begins, so neither event is sent.
    EXPECT_THAT(log.TakeProblems(), ElementsAre("The dialogue project \"Good\" has no node 'Missing'"));
    EXPECT_THAT(events, IsEmpty());
    runner.Start("Start");
    // The jump leads from a.talk into b.talk, and the problem is reported in the file that holds
    // the command.
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Dialogue/Good/b.talk:2: there is no command 'dance'"));
    EXPECT_THAT(events, ElementsAre("started", "completed"));

    content.Write("Dialogue/Bad/a.talk", "node Start\n  do");
    // A script that does not compile yields no project at all, only its errors in the log.
    EXPECT_FALSE(Assets::Find<Project>("Dialogue/Bad"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre("Dialogue/Bad/a.talk:2: expected a command, but the line ends"));
}

} // namespace
} // namespace Engine::Script
