/*
 * Saves beans, arrays and objects through JsonUtil, then checks the exact bytes on disk, the keyed
 * entries and the errors. The layouts differ by writer, so the texts are compared whole. Refusals
 * come in two kinds: Engine::DataError for content and keys, Platform::FileError for the file
 * itself.
 */
#include "framework/files/JsonUtil.h"

#include "framework/utility/SerializableVector3.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Orvane::Utility {
namespace {

using JsonUtilTest = Testing::EngineTest;
using Point = SerializableVector3;

TEST_F(JsonUtilTest, EachWriterHasItsOwnLayoutAndSuffixRule) {
    const auto folder = data.Path() / "new";
    // Nothing here makes the folder, so the first save has to. This writer keeps the name as
    // given, while the other two append .json, even after the .1 of object.1.
    JsonUtil::SaveBean(Point({0.1f, 2, 3}), folder / "bean");
    JsonUtil::SaveArray<std::string>({"a", "b"}, folder / "array");
    JsonUtil::SaveJObject({{"z", 1}, {"a", 2}}, folder / "object.1");

    // The float 0.1f is written in its short form, not with the digits it would show as a double.
    EXPECT_EQ(Platform::ReadFile(folder / "bean"), R"({"x":0.1,"y":2.0,"z":3.0})");
    EXPECT_EQ(Platform::ReadFile(folder / "array.json"), R"(["a","b"])");
    EXPECT_EQ(Platform::ReadFile(folder / "object.1.json"), "{\n  \"z\": 1,\n  \"a\": 2\n}\n");
    EXPECT_THAT(JsonUtil::ReadKeys(folder / "object.1.json"), testing::ElementsAre("z", "a"));
    EXPECT_THROW(JsonUtil::ReadJObject(folder / "array"), Engine::DataError);
    // The parent named here is the file saved above, so no folder can be made of it.
    EXPECT_THROW(JsonUtil::SaveBean(1, folder / "bean/inside"), Platform::FileError);
}

TEST_F(JsonUtilTest, AKeyedSaveAddsReplacesOrRefuses) {
    const auto file = data.Path() / "points.json";
    JsonUtil::SaveBean(Point({1, 0, 0}), "one", file);
    JsonUtil::SaveBean(Point({2, 0, 0}), "two", file);
    EXPECT_THROW(JsonUtil::SaveBean(Point(), "one", file), Engine::DataError);
    EXPECT_EQ(JsonUtil::ReadBean<Point>(file, "one").x, 1);
    EXPECT_EQ(JsonUtil::ReadBeanDict<Point>(file).size(), 2);

    // Replace starts the file afresh instead of merging, which is why the key "one" is gone
    // afterwards.
    JsonUtil::SaveBean(Point(), "three", file, SaveMode::Replace);
    EXPECT_THAT([&] { JsonUtil::ReadBean<Point>(file, "one"); },
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("没有找到对应的Key")));
}

TEST_F(JsonUtilTest, AFileLargerThanAnyTheGameWritesIsRefusedUnread) {
    const auto file = data.Path() / "setting.json";
    JsonUtil::SaveJObject({{"Volume", "1"}}, file);
    // One byte over the limit is enough. The expected message names the size, so the refusal has
    // to come before the padding could fail as JSON.
    std::filesystem::resize_file(file, JsonUtil::kLargestFile + 1);
    EXPECT_THAT([&] { JsonUtil::ReadJObject(file); }, testing::ThrowsMessage<Platform::FileError>(testing::HasSubstr(
                                                          "setting.json: it is larger than 64 MiB")));
}

TEST_F(JsonUtilTest, ATextMayLackItsBracesAndHoldUnknownKeys) {
    // x and z are not in the text and stay 0, and the unknown w is ignored.
    EXPECT_EQ(JsonUtil::ReadBeanByText<Point>(R"("y": 2, "w": 9)").ToVector3(), Engine::Vec3(0, 2, 0));
}

} // namespace
} // namespace Orvane::Utility
