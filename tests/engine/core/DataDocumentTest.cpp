/*
 * Reads JSON texts into a DataDocument and compares the result with the JSON library's own, then
 * checks that errors name the file and, where known, the line.
 */
#include "engine/core/DataDocument.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using testing::ThrowsMessage;

/// The document reads what the JSON library reads, in the same order, and a repeated key keeps its first place.
TEST(DataDocumentTest, AFileIsReadAsTheJsonLibraryReadsIt) {
    for (const char* text : {
             R"({"b": 1, "a": [true, null, {"z": "\u00e9", "y": -2.5e3}], "c": {}})",
             R"({"x": 1, "y": {"x": [1, [2, []]]}, "x": {"deep": 18446744073709551615}})",
             R"([{"a": 1}, {"a": 2, "a": 3}, "end"])",
             " \"alone\" ",
             "null",
         }) {
        const DataDocument document(text, "t.json", Strictness::Lenient);
        // Comparing the dumped text also compares the order of the keys. The long number among the
        // cases is the largest that fits 64 unsigned bits, so it must not pass through a signed
        // type or a double.
        EXPECT_EQ(document.Root().dump(), Json::parse(text).dump()) << text;
    }
}

TEST(DataDocumentTest, WhatCannotBeReadSaysWhere) {
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"{\n\"a\": 1,\n}", "t.json:3: "},
             {"{\"a\": 1e999}", "t.json: number overflow"},
             {"{\"a\": 1} x", "t.json:1: "},
         }) {
        EXPECT_THAT([&] { DataDocument(text, "t.json", Strictness::Lenient); },
                    ThrowsMessage<DataError>(testing::StartsWith(message)))
            << text;
    }
}

} // namespace
} // namespace Engine
