/*
 * Checks small helpers for stepping, limits, angles, rich text, sound paths, field copying and
 * type lookup, mostly at the edges of their input. The reflected types at the top serve the tests
 * of copying and lookup.
 */
#include "framework/utility/CommonUtil.h"

#include "engine/core/Reflection.h"

#include <gmock/gmock.h>

namespace Orvane::Utility {
namespace {

using namespace CommonUtil;

struct Hallmark {};

struct Cog {
    int teeth = 0;
    float size = 0;
    // Pinion inherits this function along with the fields, so the lookup by annotation has to tell
    // a type's own mark from its base's.
    static void Annotate(Engine::TypeInfo& type) { type.Annotate(Hallmark{}); }
    REFLECT(Cog, (), teeth, size);
};

struct Pinion : Cog {
    REFLECT(Pinion, (Cog));
};

// Shares both field names with Cog, but size is an int here and a float there, so only teeth can
// be copied.
struct Comb {
    int size = 0;
    int teeth = 0;
    REFLECT(Comb, (), size, teeth);
};

TEST(CommonUtilTest, LoopStepWrapsAnyStep) {
    // The range 0 to 2 has three values: 1 + 7 = 8 wraps to 2, and 1 - 7 = -6 wraps to 0. With
    // INT_MAX the plain int sum would overflow; its remainder by three is 1, which takes 2 on to
    // 0.
    for (const auto& [target, step, result] : {std::array{0, -1, 2}, {2, 1, 0}, {1, 7, 2}, {1, -7, 0}, {2, INT_MAX, 0}})
        EXPECT_EQ(LoopStep(target, 0, 2, step), result) << target << " + " << step;
    EXPECT_EQ(LoopStep(-3, -3, 3, -1), 3);
    EXPECT_THROW(LoopStep(0, 3, 2, 1), std::invalid_argument);
}

TEST(CommonUtilTest, NumbersAreComparedAndTurnedWithinTheirLimits) {
    EXPECT_TRUE(IsEqual(1, 1.000005f));
    EXPECT_FALSE(IsZero(-0.00002f));
    // The upper bound comes before the lower one.
    EXPECT_EQ(Limit(0, 3, 1), 1);
    EXPECT_EQ(Angle360(-30), 330);
    // A negative angle gets one full turn added and no more, so -400 stays below zero.
    EXPECT_EQ(Angle360(-400), -40);
    EXPECT_EQ(GetPivotByType(PivotType::BottomRight), Engine::Vec2(1, 0));
    EXPECT_EQ(GetPivotByType(static_cast<PivotType>(9)), Engine::Vec2(0));
}

TEST(CommonUtilTest, TextsLoseTagsNamesAndStandIns) {
    // A tag runs from the first opening bracket to the nearest closing one, which is why the
    // nested case leaves "c>".
    for (const auto& [text, plain] : std::map<std::string, std::string>{{"<color=#fff>hot</color><br>oil", "hot\noil"},
                                                                        {"a|b|c{d}e", "ace"},
                                                                        {"1 < 2\n3 > 2", "1 < 2\n3 > 2"},
                                                                        {"<a<b>c>", "c>"}})
        EXPECT_EQ(RemoveRichTextTags(text), plain);
    EXPECT_EQ(RemoveName(" no name "), " no name ");
    // The second colon ends the text as well, so the minutes are lost.
    EXPECT_EQ(RemoveName("Pell: at 9:30"), "at 9");
    // Pairs are taken from the left: of three opening brackets the first two become a brace and
    // the third stays.
    EXPECT_EQ(Escape("^1 [[[x]]"), "#1 {[x}");
}

TEST(CommonUtilTest, ASoundEventPathHasItsPrefixOnce) {
    EXPECT_EQ(SoundEventPath("Voice/Pell"), "event:/Voice/Pell");
    EXPECT_EQ(SoundEventPath("event:/Voice/Pell"), "event:/Voice/Pell");
}

TEST(CommonUtilTest, CopyFieldsGoesByNameAndType) {
    Pinion source{{12, 3}};
    Comb target;
    CopyFields(Engine::TypeOf<Pinion>(), &source, Engine::TypeOf<Comb>(), &target);
    EXPECT_EQ(target.teeth, 12);
    EXPECT_EQ(target.size, 0);
}

TEST(CommonUtilTest, AnInheritedAnnotationDoesNotMarkAType) {
    Engine::RegisterTypes<Cog, Pinion, Comb>();
    EXPECT_THAT(FindTypesWithAttribute<Hallmark>(), testing::ElementsAre(&Engine::TypeOf<Cog>()));
}

TEST(CommonUtilTest, AsGivesTheValueOnlyAsWhatItIs) {
    std::out_of_range fault("");
    std::exception* any = &fault;
    EXPECT_EQ(As<std::logic_error>(any), &fault);
    EXPECT_EQ(As<std::runtime_error>(any), nullptr);
}

TEST(CommonUtilTest, SelfGivesTheValueOrWhatBecameOfIt) {
    // A callable that returns nothing changes the value in place, an empty function leaves it as
    // it was, and one with a result replaces it: 1 + 9 = 10, limited to 3.
    EXPECT_EQ(Self(1, [](int& value) { ++value; }), 2);
    EXPECT_EQ(Self(1, std::function<void(int&)>()), 1);
    EXPECT_EQ(Self(1, [](int value) { return Limit(value + 9, 3, 1); }), 3);
}

} // namespace
} // namespace Orvane::Utility
