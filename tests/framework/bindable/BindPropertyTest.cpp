/*
 * Checks when a bound property tells its listeners and when the setter helpers assign. A property
 * compares a new value with the stored one through a comparer shared by its value type, stores it
 * if they differ, and then calls the registered handlers. The helpers return whether they changed
 * their target.
 */
#include "framework/bindable/BindProperty.h"

#include "framework/bindable/SetPropertyUtility.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

using BindPropertyTest = Testing::EngineTest;

TEST_F(BindPropertyTest, NotifiesOnlyOfAnUnequalValueByTheComparerOfItsType) {
    const Engine::Tracked owner;
    std::vector<int> heard;
    BindProperty<int> property(1);
    property.Register(owner, [&](int value) { heard.push_back(value); });

    property.SetValue(1);
    property.SetValue(2);
    property.SetValueWithoutEvent(3);
    property.SetValue(3);
    // Set on a temporary, yet it governs property, since both hold int. It calls a smaller value
    // equal, so 0 is ignored after 3, and 4 is heard.
    BindProperty<int>().WithComparer([](int newValue, int stored) { return newValue < stored; });
    property.SetValue(0);
    property.SetValue(4);
    property.RemoveAll();
    property.SetValue(5);

    EXPECT_THAT(heard, testing::ElementsAre(2, 4));
    EXPECT_EQ(property.ToString(), "5");
}

TEST_F(BindPropertyTest, AnEqualHandlerRemovesOneRegistration) {
    struct Tally : Engine::Tracked {
        void Add(int value) { sum += value; }
        int sum = 0;
    } tally;
    BindProperty<int> property;
    property.Register(&tally, &Tally::Add);
    property.Register(&tally, &Tally::Add);
    property.UnRegister(&tally, &Tally::Add);
    property.SetValue(3);
    // One of the two equal registrations is left, so the sum is 3 and not 6 or 0.
    EXPECT_EQ(tally.sum, 3);
}

TEST_F(BindPropertyTest, EmptyingAHandleNotifiesWithoutAskingTheComparer) {
    const Engine::Tracked owner;
    int changes = 0;
    BindProperty<std::shared_ptr<int>> property(std::make_shared<int>(1));
    // Calls everything equal, so the one change counted below must come from the rule for
    // emptying. The second nullptr finds the handle already empty.
    property.WithComparer([](const auto&, const auto&) { return true; });
    property.Register(owner, [&](const std::shared_ptr<int>&) { ++changes; });

    property.SetValue(nullptr);
    property.SetValue(nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(property.ToString(), "");
}

TEST(SetPropertyUtilityTest, AssignsOnlyWhatDiffers) {
    std::shared_ptr<int> handle;
    EXPECT_FALSE(SetPropertyUtility::SetClass(handle, nullptr));
    EXPECT_TRUE(SetPropertyUtility::SetClass(handle, std::make_shared<int>()));
    EXPECT_FALSE(SetPropertyUtility::SetClass(handle, handle));
    EXPECT_TRUE(SetPropertyUtility::SetClass(handle, nullptr));

    Engine::Color color{0.5f, 0, 0, 1};
    // The difference is within the tolerance, so nothing is assigned and r stays exactly 0.5.
    EXPECT_FALSE(SetPropertyUtility::SetColor(color, {0.5000002f, 0, 0, 1}));
    EXPECT_EQ(color.r, 0.5f);
    EXPECT_TRUE(SetPropertyUtility::SetColor(color, {0.5f, 0, 0, 0.99f}));
    EXPECT_EQ(color.a, 0.99f);
}

} // namespace
} // namespace Orvane::Framework
