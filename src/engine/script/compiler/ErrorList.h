// The errors of one script file. They are found in several passes, and reported in the order of their lines.
#pragma once

#include "engine/script/Project.h"

#include <map>

namespace Engine::Script {

class ErrorList {
public:
    explicit ErrorList(std::string file) : _file(std::move(file)) {}

    Place At(int line) const { return {_file, line}; }
    void Add(int line, std::string_view message) {
        _errors.emplace(line, At(line).Text().append(": ").append(message));
    }

    /// Runs `work`, and notes the Mistake it throws, if any, so that compiling goes on with the next line.
    template <class Work>
    void Try(int line, Work work) {
        try {
            work();
        } catch (const Mistake& mistake) {
            Add(line, mistake.what());
        }
    }

    void AppendTo(std::vector<std::string>& messages) const {
        for (const auto& [line, message] : _errors)
            messages.push_back(message);
    }

private:
    std::string _file;
    std::multimap<int, std::string> _errors;
};

} // namespace Engine::Script
