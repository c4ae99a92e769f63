// The commands and functions that scripts can call: `Service<CommandTable>()`. Registering one takes one line, with
// the defaults of trailing parameters after the handler:
//
//     table.Add("fade_in", &FadeIn, 1.0f);                  // do fade_in         do fade_in 0.5
//     table.Add("blink", &Lamp::Blink);                     // do blink "Porch Lamp" 3
//     table.AddFunction("check_visited", &CheckVisited);    // if check_visited($asked, 3)
//
// A handler takes std::string, int, float, bool, std::optional of those, or a Ref to a component, which a script names
// by its object; so does it name the object of a method. A command that returns a Routine holds the dialogue until that
// ends, and is destroyed where it waits if the dialogue is stopped first.
#pragma once

#include "engine/script/Parameter.h"

#include <functional>
#include <map>
#include <span>
#include <tuple>

namespace Engine::Script {

struct Signature {
    std::vector<Parameter> parameters;

    /// Throws a Mistake unless that many arguments will do.
    void CheckCount(std::string_view name, std::size_t count) const;
};

struct Command : Signature {
    bool waits = false;
    std::function<Routine(std::span<const Value>)> handler;
};

struct Function : Signature {
    Kind result = Kind::Number;
    std::function<Value(std::span<const Value>)> handler;
};

class CommandTable {
public:
    /// A name that is taken already is a programmer's mistake, and throws.
    template <class Handler, class... Defaults>
    void Add(const std::string& name, Handler handler, Defaults... defaults) {
        Command command;
        const auto call = Bind(command, AsFunction(handler), defaults...);
        using Result = decltype(call({}));
        static_assert(std::is_void_v<Result> || std::is_same_v<Result, Routine>);
        command.waits = !std::is_void_v<Result>;
        if constexpr (std::is_void_v<Result>)
            command.handler = [call](std::span<const Value> values) { return call(values), Routine(); };
        else
            command.handler = call;
        Insert(name, std::move(command));
    }

    template <class Handler, class... Defaults>
    void AddFunction(const std::string& name, Handler handler, Defaults... defaults) {
        Function function;
        const auto call = Bind(function, AsFunction(handler), defaults...);
        using Result = decltype(call({}));
        using Held = std::conditional_t<std::is_same_v<Result, int>, float, Result>;
        function.result = KindOf(Held{});
        function.handler = [call](std::span<const Value> values) { return Value(static_cast<Held>(call(values))); };
        Insert(name, std::move(function));
    }

    const std::map<std::string, Command>& Commands() const { return _commands; }
    const std::map<std::string, Function>& Functions() const { return _functions; }

    // These throw a Mistake for an unknown name and for arguments that do not fit.
    const Command& CommandNamed(const std::string& name) const;
    const Function& FunctionNamed(const std::string& name) const;
    /// Gives what there is to wait for.
    Routine Run(const std::string& name, std::span<const std::string> words) const;
    Value Call(const std::string& name, std::span<const Value> arguments) const;

private:
    void Insert(const std::string& name, Command command);
    void Insert(const std::string& name, Function function);

    template <class Handler>
    static auto AsFunction(Handler handler) {
        return std::function(handler);
    }

    template <class Result, class Owner, class... Parameters>
    static auto AsFunction(Result (Owner::*method)(Parameters...)) {
        return std::function([method](Ref<Owner> owner, Parameters... arguments) {
            return (*owner.*method)(std::forward<Parameters>(arguments)...);
        });
    }

    /// Fills in the signature, and gives a callable that takes the values written in the script.
    template <class Result, class... Parameters, class... Defaults>
    static auto Bind(Signature& signature, std::function<Result(Parameters...)> handler, Defaults... defaults) {
        static_assert(sizeof...(Defaults) <= sizeof...(Parameters), "More defaults than parameters");
        static_assert(!std::is_same_v<Result, Routine> || !(std::is_reference_v<Parameters> || ...),
                      "A routine outlives its call: take parameters by value");
        using Arguments = std::tuple<std::decay_t<Parameters>...>;

        signature.parameters = {Argument<std::decay_t<Parameters>>::Describe()...};
        Arguments preset;
        [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
            constexpr std::size_t kFirst [[maybe_unused]] = sizeof...(Parameters) - sizeof...(Defaults);
            (SetDefault(signature.parameters[kFirst + kIndex], std::get<kFirst + kIndex>(preset), defaults), ...);
        }(std::index_sequence_for<Defaults...>());

        return [handler = std::move(handler), preset](std::span<const Value> values) {
            Arguments arguments = preset;
            std::apply([&](auto&... argument) { (TakeArgument(values, argument), ...); }, arguments);
            return std::apply(handler, std::move(arguments));
        };
    }

    template <class T>
    static void SetDefault(Parameter& parameter, T& argument, std::type_identity_t<T> value) {
        parameter.defaultText = Argument<T>::Show(value);
        argument = std::move(value);
    }

    template <class T>
    static void TakeArgument(std::span<const Value>& values, T& argument) {
        if (values.empty())
            return;
        argument = Argument<T>::From(values.front());
        values = values.subspan(1);
    }

    std::map<std::string, Command> _commands;
    std::map<std::string, Function> _functions;
};

} // namespace Engine::Script
