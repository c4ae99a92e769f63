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
#include "support/Folders.h"
#include "support/HeadlessRun.h"

#include <fstream>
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

    Testing::TemporaryFolder data;
    Testing::HeadlessRun run;
};

using Reader = void (*)(std::string_view input, const Bench& bench);

void Require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

/// Whatever was read can be written and read again, and nothing changes on the way.
void ReadSave(std::string_view input, const Bench& bench) {
    const SaveFile save = SaveFile::From(DataDocument(input, "save.json", Engine::Strictness::Lenient));
    save.Write(bench.data.Path() / "save");
    VariableMaps again;
    try {
        again = SaveFile::Read(bench.data.Path() / "save").variables;
    } catch (const Engine::DataError& error) {
        Require(false, error.what());
    }
    Require(again.floats == save.variables.floats && again.strings == save.variables.strings &&
                again.bools == save.variables.bools,
            "the variables survive a save");
    if (save.systemData) {
        const Engine::DataNode records(*save.systemData);
        Engine::Read<SceneData>(records[Framework::DataContainer::KeyOf(typeid(SceneData))]);
        Engine::Read<GameLoopData>(records[Framework::DataContainer::KeyOf(typeid(GameLoopData))]);
    }
}

void ReadScene(std::string_view input, const Bench& /*bench*/) {
    Engine::SceneReader::ReadScene(DataDocument(input, "Fuzz.scene.json"));
}

void ReadScript(std::string_view input, const Bench& /*bench*/) {
    const std::array files{Engine::Script::SourceFile{"Fuzz.talk", std::string(input)}};
    for (const std::string& error : Engine::Script::Compile("Fuzz", files).errors)
        Require(error.starts_with("Fuzz.talk"), "an error names its file");
}

void ReadRichText(std::string_view input, const Bench& /*bench*/) {
    const Engine::RichText text = Engine::RichText::Parse(input);
    std::size_t covered = 0;
    for (const Engine::RichText::Span& span : text.spans)
        Require(std::exchange(covered, span.end) == span.begin && span.begin <= span.end, "the spans are in order");
    Require(covered == text.plain.size(), "the spans cover the text");
    Utility::CommonUtil::RemoveRichTextTags(input);
}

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
    std::ofstream(file, std::ios::binary) << input;
    Utility::CsvUtil::ReadAsDataTable(file);
    Utility::CsvUtil::ReadAsBean<EveryColumn>(file);
}

Reader chosenReader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::map<std::string_view, Reader> readers{{"--reader=save", ReadSave},
                                                     {"--reader=scene", ReadScene},
                                                     {"--reader=script", ReadScript},
                                                     {"--reader=text", ReadRichText},
                                                     {"--reader=csv", ReadCsv}};
    for (const char* argument : std::span(*argv, static_cast<std::size_t>(*argc))) {
        if (readers.contains(argument))
            chosenReader = readers.at(argument);
    }
    if (!chosenReader) {
        std::cerr << "Give --reader=save, scene, script, text or csv.\n";
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Never destroyed: the application would outlast statics that were made after it.
    static const Bench& bench = *new Bench;
    [[maybe_unused]] static const int tidy = std::atexit([] { std::filesystem::remove_all(bench.data.Path()); });
    try {
        chosenReader({reinterpret_cast<const char*>(bytes), size}, bench);
    } catch (const Engine::DataError&) { // A refusal is the right answer.
    }
    return 0;
}
