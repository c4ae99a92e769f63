/*
 * Checks the rules by which events reach their handlers, on the bus keyed by an enum, the one
 * keyed by a string, and a single typed event. Handlers are registered with an owner, and Send
 * calls them in order of registration. Each adds text to its Ear, so the collected string shows
 * which ones ran and when. Registrations end through an equal handler, a token, the loss of the
 * owner, or clearing the bus.
 */
#include "framework/events/EnumEventSystem.h"
#include "framework/events/StringEventSystem.h"
#include "support/EngineTest.h"

namespace Orvane::Framework {
namespace {

struct Ear : Engine::Tracked {
    void HearA() { heard += "a"; }
    void HearB() { heard += "b"; }
    void HearText(const std::string& text) { heard += text; }

    std::string heard;
};

class EventBusTest : public Testing::EngineTest {
protected:
    EnumEventSystem& bus = EnumEventSystem::Global();
    Ear ear;
};

TEST_F(EventBusTest, AnEqualHandlerOrATokenRemovesOneRegistration) {
    Ear other;
    const auto token = bus.Register(EventEnum::PlugIn, &ear, &Ear::HearA);
    bus.Register(EventEnum::PlugIn, &ear, &Ear::HearB);
    bus.Register(EventEnum::PlugIn, &ear, &Ear::HearA);
    bus.Register(EventEnum::PlugIn, &ear, &Ear::HearA);

    // The method matches but the owner does not, so nothing is removed.
    bus.UnRegister(EventEnum::PlugIn, &other, &Ear::HearB);
    bus.UnRegister(EventEnum::PlugIn, &ear, &Ear::HearA);
    bus.Send(EventEnum::PlugIn);
    EXPECT_EQ(std::exchange(ear.heard, ""), "aba");

    token->UnRegister();
    token->UnRegister();
    bus.Send(EventEnum::PlugIn);
    // Of the equal handlers a, b, a the last one went, leaving ab and not ba. The second call on
    // the token does nothing, or the remaining a would be gone too.
    EXPECT_EQ(ear.heard, "ab");
}

TEST_F(EventBusTest, ASendCallsTheHandlersThatWereThereWhenItBegan) {
    UnRegisterToken first;
    // Removes itself and HearA and adds HearB while the send is running. That send still calls
    // HearA and not HearB; the second send calls HearB alone.
    first = bus.Register(EventEnum::PlugIn, &ear, [&] {
        first->UnRegister();
        bus.UnRegister(EventEnum::PlugIn, &ear, &Ear::HearA);
        bus.Register(EventEnum::PlugIn, &ear, &Ear::HearB);
    });
    bus.Register(EventEnum::PlugIn, &ear, &Ear::HearA);

    bus.Send(EventEnum::PlugIn);
    EXPECT_EQ(ear.heard, "a");
    bus.Send(EventEnum::PlugIn);
    EXPECT_EQ(ear.heard, "ab");
}

TEST_F(EventBusTest, AListenerWhoseOwnerIsGoneIsNotCalledEvenInTheRunningSend) {
    auto owner = std::make_unique<Ear>();
    // Runs first and destroys the owner of the next handler, which must then be skipped although
    // the send has already begun.
    bus.Register(EventEnum::PlugIn, &ear, [&] { owner.reset(); });
    const auto token = bus.Register(EventEnum::PlugIn, owner.get(), [] { FAIL(); });
    bus.Send(EventEnum::PlugIn);

    bus.UnRegisterAll();
    token->UnRegister(); // It has outlived its event.
}

TEST_F(EventBusTest, TheFirstRegistrationFixesTheArgumentUntilTheBusIsCleared) {
    bus.Register(EventEnum::SceneLoad, &ear, &Ear::HearText);
    bus.Send(EventEnum::SceneLoad);
    // HearText has fixed the argument as a string, so sends with none or with an int are dropped.
    // A literal is accepted as a string.
    bus.Send(EventEnum::SceneLoad, 7);
    bus.Send(EventEnum::SceneLoad, "Subway");
    bus.Send(static_cast<EventEnum>(99));
    EXPECT_EQ(ear.heard, "Subway");

    // Removes the handlers but not the type of the argument, so HearA, which takes none, is still
    // turned away with a null token. UnRegisterAll forgets the type as well.
    bus.UnRegister(EventEnum::SceneLoad);
    bus.Send(EventEnum::SceneLoad, "unheard");
    EXPECT_EQ(bus.Register(EventEnum::SceneLoad, &ear, &Ear::HearA), nullptr);
    EXPECT_EQ(log.Take("SceneLoad 注册参数错误"), 1);

    bus.UnRegisterAll();
    bus.Register(EventEnum::SceneLoad, &ear, &Ear::HearA);
    bus.Send(EventEnum::SceneLoad);
    EXPECT_EQ(ear.heard, "Subwaya");
}

TEST_F(EventBusTest, WhatAHandlerThrowsReachesTheSender) {
    bus.Register(EventEnum::CutEnd, &ear, [] { throw std::runtime_error("broken"); });
    bus.Register(EventEnum::CutEnd, &ear, &Ear::HearA);
    EXPECT_THROW(bus.Send(EventEnum::CutEnd), std::runtime_error);
    // The first handler's error ends the send, so the second is not called.
    EXPECT_EQ(ear.heard, "");
}

TEST_F(EventBusTest, AHandlerWithoutArgumentsHearsAnEventWithThem) {
    EasyEvent<int, std::string> event;
    // Through the interface a handler takes no arguments and is called for any of them. Its a
    // comes before 1x, and after the token is used just 2y is added.
    const auto token = static_cast<IEasyEvent&>(event).Register({&ear, &Ear::HearA});
    event.Register(&ear, [&](int count, const std::string& text) { ear.heard += std::to_string(count) + text; });
    event.Trigger(1, "x");
    token->UnRegister();
    event.Trigger(2, "y");
    EXPECT_EQ(ear.heard, "a1x2y");
}

TEST_F(EventBusTest, TheStringBusFollowsTheSameRules) {
    StringEventSystem& strings = StringEventSystem::Global();
    strings.Register("door", &ear, &Ear::HearText);
    strings.Send("door", "open");
    // Without its string the send is dropped, as is one to a name that nobody registered.
    strings.Send("door");
    strings.Send("window", "shut");
    strings.UnRegister("door", &ear, &Ear::HearText);
    strings.Send("door", "shut");
    EXPECT_EQ(ear.heard, "open");
}

} // namespace
} // namespace Orvane::Framework
