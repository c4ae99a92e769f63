// What the content check has found wrong, each as "file:line: what".
#pragma once

#include "engine/script/Project.h"

#include <fmt/format.h>

namespace Testing {

class Findings {
public:
    void Add(std::string finding) { _all.push_back(std::move(finding)); }
    void Add(const Engine::Script::Place& place, std::string_view what) {
        Add(fmt::format("{}: {}", place.Text(), what));
    }

    /// Runs `check`, and notes the Mistake it throws, if any.
    template <class Check>
    void Try(const Engine::Script::Place& place, Check check) {
        try {
            check();
        } catch (const Engine::Script::Mistake& mistake) {
            Add(place, mistake.what());
        }
    }

    const std::vector<std::string>& All() const { return _all; }

private:
    std::vector<std::string> _all;
};

/// Throws the Mistake "there is no <what> "<name>"" unless it exists.
inline void Require(bool exists, std::string_view what, std::string_view name) {
    if (!exists)
        throw Engine::Script::Mistake(fmt::format("there is no {} \"{}\"", what, name));
}

} // namespace Testing
