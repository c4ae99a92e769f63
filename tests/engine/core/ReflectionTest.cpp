/*
 * Sends sample types through the reflection layer: written as JSON, read back, and looked up by
 * name at run time. Patient inherits Record's fields, while Record's static Annotate adds what the
 * field list cannot say, and the tests check that both reach the derived type.
 */
#include "engine/core/Reflection.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine::Sample {

enum class Mood : std::uint8_t { Calm, Cross };
REFLECT_ENUM(Mood, Calm, Cross);

struct Turn {
    int number = 0;
};

struct Record {
    float charge = 0.1f;
    int scratch = 0;
    REFLECT(Record, (), charge, scratch);

    static void Annotate(TypeInfo& type) {
        type.Annotate(Turn{2});
        // Leaves `scratch` out of written data, so the 7 set before writing comes back as the
        // default 0.
        type.Field("scratch").Annotate(NotWritten{});
    }
};

struct Patient : Record {
    Mood mood = Mood::Cross;
    std::optional<std::string> owner;
    std::map<std::string, std::vector<Record>> visits;
    REFLECT(Patient, (Record), mood, owner, visits);
};

TEST(ReflectionTest, ARecordComesBackAsItWasWritten) {
    Patient patient;
    patient.scratch = 7;
    patient.visits["May"].emplace_back().charge = 3;
    Json json;
    Write(DataWriter(json), patient);
    // Inherited fields come first, an enum is written as its number (Cross is 1) and an empty
    // optional as null.
    EXPECT_EQ(json.dump(), R"({"charge":0.1,"mood":1,"owner":null,"visits":{"May":[{"charge":3.0}]}})");

    json["addedByALaterVersion"] = 1;
    const DataDocument lenient(json.dump(), "save", Strictness::Lenient);
    const auto restored = Read<Patient>(DataNode(lenient));
    EXPECT_EQ(restored.visits.at("May").at(0).charge, 3);
    EXPECT_EQ(restored.scratch, 0);
}

TEST(ReflectionTest, AGridCellIsTwoWholeNumbers) {
    const auto read = [](std::string_view text) {
        const DataDocument document(text, "cell");
        return Read<glm::ivec2>(DataNode(document));
    };
    EXPECT_EQ(read("[3, -2]"), glm::ivec2(3, -2));
    // A fraction is refused rather than cut to 1, and so is a list that is too short.
    EXPECT_ANY_THROW(read("[1.5, 2]"));
    EXPECT_ANY_THROW(read("[1]"));
    Json json;
    Write(DataWriter(json), glm::ivec2(4, 7));
    EXPECT_EQ(json.dump(), "[4,7]");
}

TEST(ReflectionTest, ATypeIsFoundByNameWithItsInheritedFieldsAndAnnotations) {
    RegisterTypes<Patient>();
    const TypeInfo* type = TypeRegistry::Find("Engine.Sample.Patient");
    ASSERT_NE(type, nullptr);
    // The annotation was put on by Record yet is found on Patient, and 2 shows that the stored
    // value is read, not Turn's default 0.
    EXPECT_EQ(type->FindAnnotation<Turn>()->number, 2);

    const std::shared_ptr<void> made = type->create();
    EXPECT_EQ(*type->FindField("charge")->As<float>(made.get()), 0.1f);
    // Asking for the wrong type gives null instead of reading the float's bytes as an int.
    EXPECT_EQ(type->FindField("charge")->As<int>(made.get()), nullptr);
}

} // namespace Engine::Sample
