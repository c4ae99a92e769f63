// One option of a set, as the option boxes show it, with the way to choose it.
#pragma once

#include "game/dialogue/LineInfo.h"

#include <functional>

namespace Orvane {

class DialogOption {
public:
    using Callback = std::function<void(int)>;

    DialogOption(Engine::Script::Option option, Callback onOptionSelected)
        : _onOptionSelected(std::move(onOptionSelected)), _option(std::move(option)) {}

    static std::vector<DialogOption> GeneOptions(const std::vector<Engine::Script::Option>& options,
                                                 const Callback& onOptionSelected);

    bool IsAvailable() const { return _option.isAvailable; }
    const std::string& Line() const { return _option.line.text; }
    Kit::CharacterVo Character() const;

    /// Announces the choice on the event bus, then tells the runner.
    void Select() const;

private:
    LineInfo TransToLine() const;

    Callback _onOptionSelected;
    Engine::Script::Option _option;
};

} // namespace Orvane
