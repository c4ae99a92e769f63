// The runner's two callbacks in wrappers that work once and warn the second time, for views that keep no token.
#pragma once

#include "engine/script/Line.h"

#include <functional>

namespace Orvane {

class QuindleOption {
public:
    using Callback = std::function<void(int)>;

    QuindleOption(int idx, Engine::Script::Option option, Callback onOptionSelected)
        : _idx(idx), _dialogueOption(std::move(option)), _onOptionSelected(std::move(onOptionSelected)) {}

    static std::vector<QuindleOption> GeneOptions(const std::vector<Engine::Script::Option>& options,
                                                  const Callback& onOptionSelected);

    const std::string& Text() const { return _dialogueOption.line.text; }
    bool IsAvailable() const { return _dialogueOption.isAvailable; }
    /// Its position in the set.
    int Index() const { return _idx; }

    void SelectOption();

private:
    int _idx;
    Engine::Script::Option _dialogueOption;
    Callback _onOptionSelected;
};

class QuindleContinueStep {
public:
    static QuindleContinueStep GeneContinueStep(std::function<void()> continuation);

    void ContinueTalk();

private:
    std::function<void()> _nextStep;
};

} // namespace Orvane
