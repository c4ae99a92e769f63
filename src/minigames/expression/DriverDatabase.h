// The drivers that the expression view can offer, read from a table of one driver to a line after a header line.
// The manager of the view owns it.
#pragma once

#include "minigames/expression/DriverProfile.h"

#include <filesystem>
#include <vector>

namespace Orvane {

class DriverDatabase {
public:
    /// The table's name in the content folder.
    static constexpr const char* kFileName = "drivers.csv";

    /// Appends the file's drivers. A file that cannot be read, or is not UTF-8, is an error naming it and adds nothing;
    /// a line that is too short is a warning, and one with a bad number an error, each naming its line, and skipped. A
    /// table with no line after its header is a warning naming it.
    void LoadFromCSV(const std::filesystem::path& path);
    /// In file order.
    std::vector<DriverProfile> MatchDrivers(int A, int P, int R, int E, int T) const;

    std::vector<DriverProfile> Drivers;
};

} // namespace Orvane
