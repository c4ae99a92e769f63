// Reading a whole data file, for the CSV and the JSON utilities alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace Orvane::Utility {

/// Without a byte-order mark. A file of the content folder may be given with backslashes or as a "file://" address.
/// Throws Platform::FileError, also for a file of more than `largest` bytes, which it does not read.
std::string ReadFileText(const std::filesystem::path& filePath,
                         std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

} // namespace Orvane::Utility
