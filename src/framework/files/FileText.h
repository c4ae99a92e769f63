// Reading a whole data file, for the CSV and the JSON utilities alike.
#pragma once

#include <filesystem>
#include <string>

namespace Orvane::Utility {

/// Without a byte-order mark. A file of the content folder may be given with backslashes or as a "file://" address.
/// Throws Platform::FileError.
std::string ReadFileText(const std::filesystem::path& filePath);

} // namespace Orvane::Utility
