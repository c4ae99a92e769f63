/*
 * Finds commands and functions by name and checks what a script passes before a handler sees it.
 * Run turns written words into values, while Call checks values that already have a kind. Both
 * check the count first, because they then use each argument's index to pick its parameter. A
 * script's error throws a Mistake, a double registration std::logic_error.
 */
#include "engine/script/CommandTable.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Script {
namespace {

template <class Entry>
void InsertNew(std::map<std::string, Entry>& entries, const std::string& name, Entry entry) {
    // try_emplace leaves the existing entry as it is when the name is taken, so the first
    // registration stands even if the exception is caught.
    if (!entries.try_emplace(name, std::move(entry)).second)
        throw std::logic_error(fmt::format("'{}' is registered twice", name));
}

template <class Entry>
const Entry& Named(const std::map<std::string, Entry>& entries, const std::string& name, std::string_view what) {
    const auto found = entries.find(name);
    if (found == entries.end())
        throw Mistake(fmt::format("there is no {} '{}'", what, name));
    return found->second;
}

} // namespace

void Signature::CheckCount(std::string_view name, std::size_t count) const {
    const std::size_t most = parameters.size();
    // Parameters without a default must be given. With three parameters, one of them with a
    // default, two or three arguments pass, and one gives "takes 2 to 3 arguments, but got 1".
    const auto least = static_cast<std::size_t>(
        std::ranges::count_if(parameters, [](const Parameter& parameter) { return !parameter.defaultText; }));
    if (count >= least && count <= most)
        return;
    const std::string range = least == most ? std::to_string(most) : fmt::format("{} to {}", least, most);
    throw Mistake(fmt::format("'{}' takes {} argument{}, but got {}", name, range, range == "1" ? "" : "s", count));
}

const Command& CommandTable::CommandNamed(const std::string& name) const {
    return Named(_commands, name, "command");
}

const Function& CommandTable::FunctionNamed(const std::string& name) const {
    return Named(_functions, name, "function");
}

Routine CommandTable::Run(const std::string& name, std::span<const std::string> words) const {
    const Command& command = CommandNamed(name);
    command.CheckCount(name, words.size());
    std::vector<Value> values;
    for (std::size_t index = 0; index < words.size(); ++index)
        values.push_back(command.parameters[index].FromWord(words[index]));
    // There may be fewer values than parameters: a handler built by Bind starts from its preset
    // defaults and overwrites only as many as it is given.
    return command.handler(values);
}

Value CommandTable::Call(const std::string& name, std::span<const Value> arguments) const {
    const Function& function = FunctionNamed(name);
    function.CheckCount(name, arguments.size());
    for (std::size_t index = 0; index < arguments.size(); ++index)
        function.parameters[index].Check(arguments[index]);
    return function.handler(arguments);
}

void CommandTable::Insert(const std::string& name, Command command) {
    InsertNew(_commands, name, std::move(command));
}

void CommandTable::Insert(const std::string& name, Function function) {
    InsertNew(_functions, name, std::move(function));
}

} // namespace Engine::Script
