// One dialogue from its first node to its end: where it stands, and what each kind of step does. It lives in the
// runner's routine, which also keeps the project.
#pragma once

#include "engine/script/Displays.h"
#include "engine/script/LineProvider.h"
#include "engine/script/VariableStorage.h"

namespace Engine::Script {

class Playthrough final : private Scope {
public:
    struct Company {
        Ref<VariableStorage> storage;
        Ref<LineProvider> provider;
        Ref<LineDisplay> lineDisplay;
        Ref<OptionDisplay> optionDisplay;
    };

    Playthrough(const Project& project, const Node& node, Company company)
        : _project(project), _node(&node), _company(company) {}

    /// A step that fails is logged with its file and line, and the next one follows.
    Routine Run();

private:
    Routine Perform(const Steps::Say& say);
    Routine Perform(const Steps::Offer& offer);
    Routine Perform(const Steps::Assign& assign);
    Routine Perform(const Steps::SkipUnless& skip);
    Routine Perform(const Steps::Skip& skip);
    Routine Perform(const Steps::GoTo& jump);
    Routine Perform(const Steps::Wait& wait);
    Routine Perform(const Steps::Do& command);
    Routine Perform(const Steps::Stop& stop);

    Routine WaitForLines() const;
    Line Localize(const Steps::Say& say);
    std::vector<Option> OptionsOf(const Steps::Offer& offer);
    void CountJump();
    std::string PlaceOf(int line) const { return Place{_node->place.file, line}.Text(); }

    Value Read(const std::string& variable) override;
    Value Call(const std::string& function, std::span<const Value> arguments) override;

    const Project& _project;
    const Node* _node;
    std::size_t _next = 0;
    Company _company;
    std::int64_t _jumpFrame = 0;
    int _jumpsInFrame = 0;
};

} // namespace Engine::Script
