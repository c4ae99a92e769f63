/*
 * Checks how driver tables are read from CSV and how drivers are matched against five values.
 * Tables go through a real file in the test content folder, and bad input is judged by both the
 * drivers that remain and the messages logged. The matching tests fill in the profiles directly
 * and need no file.
 */
#include "minigames/expression/DriverDatabase.h"

#include "support/EngineTest.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverDatabaseTest : public Testing::EngineTest {
protected:
    /// The drivers of a table with that text.
    std::vector<DriverProfile> Read(std::string_view text) {
        // Each call replaces table.csv and loads it into a new database, so no drivers carry over
        // between calls.
        content.Write("table.csv", text);
        DriverDatabase database;
        database.LoadFromCSV(content.Path() / "table.csv");
        return database.Drivers;
    }
    // Builds the "path:line" prefix of the logged messages. Lines count from 1 with the header
    // included, so Place(2) is the first driver line.
    std::string Place(int line) const { return (content.Path() / "table.csv").string() + ':' + std::to_string(line); }
};

TEST_F(DriverDatabaseTest, ALineIsSplitAtSemicolonsWhenItHasOneAndAtCommasOtherwise) {
    // The separator is chosen for each line by itself: the header has only a comma, yet the next
    // line is split at semicolons. The blank line is dropped, and so are the spaces around fields
    // and the carriage return. In the last line the commas stay inside their fields and the
    // thirteenth field is ignored.
    const std::vector<DriverProfile> drivers = Read("\xEF\xBB\xBFName,whatever the header says\n"
                                                    "Calm;0;1;2;3;4;5;-1;+2; 3 ;4;calm.talk\n"
                                                    "\n"
                                                    "  Bold,1,2,3,4,5,5,0,0,1,1,  \r\n"
                                                    "Wry, or not;0;5;0;5;0;5;0;5;0;5;a,b;ignored\n");
    // After the name come five pairs of minimum and maximum, for A, P, R, E and T in that order,
    // and then the file. Calm therefore has E from -1 to 2, with "+2" read as 2.
    const DriverProfile calm{"Calm", 0, 1, 2, 3, 4, 5, -1, 2, 3, 4, "calm.talk"};
    const DriverProfile bold{"Bold", 1, 2, 3, 4, 5, 5, 0, 0, 1, 1, ""};
    const DriverProfile wry{"Wry, or not", 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, "a,b"};
    EXPECT_THAT(drivers, ElementsAre(calm, bold, wry));
}

TEST_F(DriverDatabaseTest, AFileWithOnlyAHeaderHasNoDriversAndSaysSo) {
    EXPECT_TRUE(Read("Name;MinA;MaxA;MinP;MaxP;MinR;MaxR;MinE;MaxE;MinT;MaxT;QuindleFile\n").empty());
    EXPECT_EQ(log.Take("table.csv lists no drivers"), 1);
    EXPECT_TRUE(Read("A;0;5;0;5;0;5;0;5;0;5;x").empty()) << "The first line is the header, whatever it holds";
    // Counts 1 and not 2 because Take has already removed the message of the first table.
    EXPECT_EQ(log.Take("table.csv lists no drivers"), 1);
}

TEST_F(DriverDatabaseTest, ABadLineIsSkippedWithItsPlaceAndTheOthersAreRead) {
    // Each faulty line fails in its own way, and the good one stands last to show that reading
    // goes on after them.
    const std::vector<DriverProfile> drivers = Read("header\n"
                                                    "Short;1;2;3\n"
                                                    "Typo;0;x;0;5;0;5;0;5;0;5;\n"
                                                    "Fraction;0;1.5;0;5;0;5;0;5;0;5;\n"
                                                    "Good;0;5;0;5;0;5;0;5;0;5;\n");
    ASSERT_EQ(drivers.size(), 1);
    EXPECT_EQ(drivers[0].Name, "Good");
    EXPECT_EQ(log.Take(Place(2) + ": Skipping invalid CSV line (columns=4): Short;1;2;3"), 1);
    // Fields count from 1 and the name is the first, so the x after "Typo;0" is field 3.
    EXPECT_EQ(log.Take(Place(3) + ": field 3 is not a whole number: \"x\""), 1);
    // A fraction is refused rather than cut down to 1.
    EXPECT_EQ(log.Take(Place(4) + ": field 3 is not a whole number: \"1.5\""), 1);
}

TEST_F(DriverDatabaseTest, AFileThatCannotBeReadIsAnErrorNamingItAndAddsNothing) {
    // Read would create the file first, so this case loads by itself.
    DriverDatabase database;
    database.LoadFromCSV(content.Path() / "missing.csv");
    EXPECT_TRUE(database.Drivers.empty());
    EXPECT_EQ(log.Take("The driver table " + (content.Path() / "missing.csv").string() + " cannot be read"), 1);

    // The byte FF cannot occur in UTF-8. It costs the table its driver even though the fields are
    // otherwise in order.
    EXPECT_TRUE(Read("header\nGood\xFF;0;5;0;5;0;5;0;5;0;5;\n").empty());
    EXPECT_EQ(log.Take("table.csv is not UTF-8"), 1);
}

TEST_F(DriverDatabaseTest, ADriverMatchesInsideAllItsRangesBoundsIncluded) {
    // A from 1 to 2, P exactly 0, R from 3 to 5, E from 0 to 5 and T exactly 2.
    const DriverProfile driver{"D", 1, 2, 0, 0, 3, 5, 0, 5, 2, 2, ""};
    struct Case {
        std::array<int, 5> values;
        bool matches;
    };
    // The first two cases sit on the lower and upper bounds. Each of the others leaves the ranges
    // in one value only, so a bound that is not checked shows up as its own failure.
    for (const auto& [values, matches] : std::vector<Case>{{{1, 0, 3, 0, 2}, true},
                                                           {{2, 0, 5, 5, 2}, true},
                                                           {{0, 0, 3, 0, 2}, false},
                                                           {{3, 0, 3, 0, 2}, false},
                                                           {{1, 1, 3, 0, 2}, false},
                                                           {{1, 0, 6, 0, 2}, false},
                                                           {{1, 0, 3, -1, 2}, false},
                                                           {{1, 0, 3, 0, 1}, false}}) {
        const auto& [a, p, r, e, t] = values;
        EXPECT_EQ(driver.Matches(a, p, r, e, t), matches) << a << p << r << e << t;
    }

    DriverDatabase database;
    // Narrow takes nothing but zeros, so the A of 1 rules it out, while Wide and D both match.
    database.Drivers = {
        {"Wide", 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, ""}, driver, {"Narrow", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""}};
    std::vector<std::string> names;
    for (const DriverProfile& match : database.MatchDrivers(1, 0, 3, 0, 2))
        names.push_back(match.Name);
    EXPECT_THAT(names, ElementsAre("Wide", "D")) << "In file order";
}

} // namespace
} // namespace Orvane
