// A libFuzzer target for each reader of outside text: `marrowick-fuzz --reader=save CORPUS seeds/save`.
// A reader may refuse its input with the error that it documents. Anything else that it throws is a finding.

#include "app/Types.h"
#include "engine/scene/SceneReader.h"
#include "engine/script/compiler/Compiler.h"
#include "engine/text/RichText.h"
#include "framework/config/Character.h"
#include "framework/data/DataContainer.h"
#include "framework/files/CsvUtil.h"
#include "framework/utility/CommonUtil.h"
#include "game/loop/GameManager.h"
#include "game/loop/SceneLoader.h"
#include "game/storage/SaveFile.h"
#include "minigames/expression/DriverDatabase.h"
#include "minigames/eye/EyeData.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/drawer/ClueData.h"
#include "repair/whack/WhackMoleData.h"
#include "repair_flow/FixSystemData.h"
#include "support/Folders.h"
#include "support/HeadlessRun.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <iostream>

namespace {

using namespace Orvane;
using Engine::DataDocument;

/// An application with the game's types and content, and no scene.
struct Bench {
    Bench() {
        run.StartApplication({Testing::BuiltContentFolder(), data.Path(), /*seed=*/1});
        RegisterAllTypes();
    }

    // Declared before run, so it is built first and its path is ready for StartApplication.
    // Readers that need a file on disk write it into this folder too.
    Testing::TemporaryFolder data;
    Testing::HeadlessRun run;
};

using Reader = void (*)(std::string_view input, const Bench& bench);

// A broken promise becomes a std::logic_error. The fuzz target catches Engine::DataError alone, so
// this one reaches libFuzzer as a finding and cannot pass for a refusal.
void Require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

// A save need not hold every record: when the key of the type is absent, the record keeps its
// defaults. An error from Engine::Read passes through here to the caller.
template <class Record>
void ReadRecord(const Engine::DataNode& records, Record& record) {
    if (const auto saved = records.Find(Framework::DataContainer::KeyOf(typeid(Record))))
        Engine::Read(*saved, record);
}

/// The saved tapes come back from a save of their own with the fields that they were read with.
void ReadTapes(const Engine::DataNode& records) {
    ClueData tapes;
    ReadRecord(records, tapes);
    Engine::Json written;
    Engine::Write(Engine::DataWriter(written), tapes);
    ClueData again;
    const DataDocument document = DataDocument::FromJson(written, "again.json");
    Engine::Read(Engine::DataNode(document), again);
    // Has to come before the loop, which uses one index for both lists.
    Require(again.punchTapeFavorites.size() == tapes.punchTapeFavorites.size(), "every tape survives a save");
    for (std::size_t i = 0; i < tapes.punchTapeFavorites.size(); ++i) {
        const PunchTape& before = *tapes.punchTapeFavorites[i];
        const PunchTape& after = *again.punchTapeFavorites[i];
        Require(before.category == after.category && before.clueName == after.clueName &&
                    before.memoryIndex == after.memoryIndex && before.used == after.used,
                "a tape keeps its fields");
    }
}

/// Every record of the game that a save can hold.
void ReadRecords(const Engine::DataNode& records) {
    // The values are dropped after reading; what counts is how the reading ends. The first record
    // that throws ends the input, so the records after it and the tapes are then not reached.
    SceneData scene;
    GameLoopData loop;
    EyeData eye;
    FixSystem::ModuleSystemData board;
    FixSystem::FixSystemData repair;
    ReadRecord(records, scene);
    ReadRecord(records, loop);
    ReadRecord(records, eye);
    ReadRecord(records, board);
    ReadRecord(records, repair);
    ReadTapes(records);
}

/// Whatever was read can be written and read again, and nothing changes on the way.
void ReadSave(std::string_view input, const Bench& bench) {
    const SaveFile save = SaveFile::From(DataDocument(input, "save.json", Engine::Strictness::Lenient));
    save.Write(bench.data.Path() / "save");
    VariableMaps again;
    // A DataError is a fair answer to outside text but not to a file that Write has just made.
    // Turning it into a broken promise keeps the target from swallowing it as a refusal.
    try {
        again = SaveFile::Read(bench.data.Path() / "save").variables;
    } catch (const Engine::DataError& error) {
        Require(false, error.what());
    }
    Require(again.floats == save.variables.floats && again.strings == save.variables.strings &&
                again.bools == save.variables.bools,
            "the variables survive a save");
    // System data is optional. Its records are read from the parsed input and not from the written
    // copy, of which the variables alone are compared.
    if (save.systemData)
        ReadRecords(Engine::DataNode(*save.systemData));
}

/// Passes on the reader's refusal, which must name the file.
void ExpectRefusalNaming(std::string_view file, const std::function<void()>& read) {
    try {
        read();
    } catch (const Engine::DataError& error) {
        // The message is checked on the way through, and the bare throw passes on the same error,
        // so the caller still sees a refusal. Errors of other types are not looked at here.
        Require(std::string_view(error.what()).find(file) != std::string_view::npos, "a refusal names its file");
        throw;
    }
}

/// A scene, and the same text as a template, whose file holds one object.
void ReadScene(std::string_view input, const Bench& /*bench*/) {
    // This refusal is dropped so that the same input also goes through ReadObject. Without the
    // catch, text that is no scene would not be tried as a template.
    try {
        ExpectRefusalNaming("Fuzz.scene.json",
                            [&] { Engine::SceneReader::ReadScene(DataDocument(input, "Fuzz.scene.json")); });
    } catch (const Engine::DataError&) {
    }
    ExpectRefusalNaming("Fuzz.template.json",
                        [&] { Engine::SceneReader::ReadObject("Fuzz", DataDocument(input, "Fuzz.template.json")); });
}

void ReadScript(std::string_view input, const Bench& /*bench*/) {
    const std::array files{Engine::Script::SourceFile{"Fuzz.talk", std::string(input)}};
    // Compile hands back its errors as a list, so the promise is checked on each message. A script
    // without errors passes with no check.
    for (const std::string& error : Engine::Script::Compile("Fuzz", files).errors)
        Require(error.starts_with("Fuzz.talk"), "an error names its file");
}

void ReadRichText(std::string_view input, const Bench& /*bench*/) {
    const Engine::RichText text = Engine::RichText::Parse(input);
    std::size_t covered = 0;
    // The exchange yields the end of the span before and stores the end of this one, so gaps and
    // overlaps both fail. Spans 0-3 and 3-5 cover a plain text of 5 characters. Empty spans are
    // allowed, and with no spans at all the plain text must be empty.
    for (const Engine::RichText::Span& span : text.spans)
        Require(std::exchange(covered, span.end) == span.begin && span.begin <= span.end, "the spans are in order");
    Require(covered == text.plain.size(), "the spans cover the text");
    // The result is ignored: this call is made to see whether it throws or crashes.
    Utility::CommonUtil::RemoveRichTextTags(input);
}

// Adds float, double, bool, decimal and date columns to those of a character, so that ReadAsBean
// has fields of these types to fill from the table.
struct EveryColumn : Kit::Character {
    float single = 0;
    double wide = 0;
    bool flag = false;
    Utility::Decimal price;
    Utility::DateTime date;
    REFLECT(EveryColumn, (Kit::Character), single, wide, flag, price, date);
};

void ReadCsv(std::string_view input, const Bench& bench) {
    const std::filesystem::path file = bench.data.Path() / "table.csv";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a reader opens it. Binary mode keeps the bytes of the input as they are.
    std::ofstream(file, std::ios::binary) << input;
    Utility::CsvUtil::ReadAsDataTable(file);
    Utility::CsvUtil::ReadAsBean<EveryColumn>(file);
}

void ReadDrivers(std::string_view input, const Bench& bench) {
    const std::filesystem::path file = bench.data.Path() / DriverDatabase::kFileName;
    std::ofstream(file, std::ios::binary) << input;
    DriverDatabase drivers;
    drivers.LoadFromCSV(file);
    // A name must not contain a separator or a line break, and must occur in the input letter for
    // letter. An empty name passes both checks.
    for (const DriverProfile& driver : drivers.Drivers)
        Require(driver.Name.find_first_of(";\n") == std::string::npos && input.find(driver.Name) != input.npos,
                "a driver's name is a field of the table");
}

/// A level that loads can be played through: every batch, the count of moles and the pauses.
void ReadWhackLevel(std::string_view input, const Bench& /*bench*/) {
    FixSystem::WhackMoleData level;
    ExpectRefusalNaming("Fuzz.asset.json", [&] {
        const DataDocument document(input, "Fuzz.asset.json");
        level = Engine::Read<FixSystem::WhackMoleData>(Engine::DataNode(document));
    });
    // A level can be read without an error and still report a fault. Such a level counts as
    // refused, and the promises below are not asked of it.
    if (level.FindFault())
        return;
    Require(level.TotalMoleNum() >= level.totalBatchNum, "every batch has a mole");
    // The number of batches comes from the input, so the loop stops at 1000 to keep a huge count
    // from stalling the run.
    for (int batch = 0; batch < std::min(level.totalBatchNum, 1000); ++batch)
        Require(level.GetBatch(batch).moleNum >= 1, "every batch has a mole");
    Engine::Random::Stream random("fuzz");
    // Both ends of the range count: with a batchDuration from 1 to 3, pauses of 1 and of 3 both
    // pass.
    const float gap = level.GetBatchGap(random);
    Require(gap >= level.batchDuration.x && gap <= level.batchDuration.y, "a pause is in its range");
}

// Set by LLVMFuzzerInitialize, which libFuzzer calls before the first input. It stays null if no
// argument names a reader.
Reader chosenReader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::map<std::string_view, Reader> readers{
        {"--reader=save", ReadSave},       {"--reader=scene", ReadScene}, {"--reader=script", ReadScript},
        {"--reader=text", ReadRichText},   {"--reader=csv", ReadCsv},     {"--reader=drivers", ReadDrivers},
        {"--reader=whack", ReadWhackLevel}};
    // An argument must match a key as a whole, and the last match wins. Corpus folders and
    // libFuzzer's own flags are skipped here, and libFuzzer in turn ignores flags that start with
    // two dashes.
    for (const char* argument : std::span(*argv, static_cast<std::size_t>(*argc))) {
        if (readers.contains(argument))
            chosenReader = readers.at(argument);
    }
    // Stops here, since the first input would otherwise be a call through a null pointer.
    if (!chosenReader) {
        std::cerr << "Give --reader=save, scene, script, text, csv, drivers or whack.\n";
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Never destroyed: the application would outlast statics that were made after it.
    static const Bench& bench = *new Bench;
    // The folder's destructor does not run for a bench that is never destroyed, so the folder is
    // removed at exit. The static makes this register once and not for every input.
    [[maybe_unused]] static const int tidy = std::atexit([] { std::filesystem::remove_all(bench.data.Path()); });
    try {
        // The input is a view with a length and need not end in a null character. Errors other
        // than DataError leave this function, and libFuzzer reports them as a crash.
        chosenReader({reinterpret_cast<const char*>(bytes), size}, bench);
    } catch (const Engine::DataError&) { // A refusal is the right answer.
    }
    return 0;
}
