#include "framework/files/FileText.h"

#include "engine/core/Application.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane::Utility {
namespace {

std::string ReadContentFile(const std::string& filePath, std::uintmax_t largest) {
    constexpr std::string_view kScheme = "file://";
    std::string plainPath = filePath.substr(filePath.starts_with(kScheme) ? kScheme.size() : 0);
    std::ranges::replace(plainPath, '\\', '/');
    try {
        return Platform::ReadFile(plainPath, largest);
    } catch (const Platform::FileError& error) {
        throw Platform::FileError(
            fmt::format("无法读取文件: {}, URL: {}{}, 错误: {}", filePath, kScheme, plainPath, error.what()));
    }
}

bool IsContentFile(const std::string& filePath) {
    return filePath.find(Engine::Application::Current().ContentFolder().string()) != std::string::npos;
}

} // namespace

std::string ReadFileText(const std::filesystem::path& filePath, std::uintmax_t largest) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text =
        IsContentFile(filePath) ? ReadContentFile(filePath, largest) : Platform::ReadFile(filePath, largest);
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    return text;
}

} // namespace Orvane::Utility
