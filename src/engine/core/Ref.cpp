#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <string_view>

namespace Engine {
namespace {

/// The signature ends in "[T = Orvane::Plug]". Unlike typeid, this works for a type that is only declared.
std::string_view TargetTypeIn(std::string_view signature) {
    constexpr std::string_view kMarker = "T = ";
    const auto marker = signature.rfind(kMarker);
    if (marker == std::string_view::npos)
        return "object";
    signature.remove_prefix(marker + kMarker.size());
    return signature.substr(0, signature.rfind(']'));
}

} // namespace

DeadReference::DeadReference(const char* signature)
    : std::logic_error(fmt::format("used a reference to {} that is empty or gone", TargetTypeIn(signature))) {}

} // namespace Engine
