/*
 * Checks that HeadlessDesktop refuses a file path, an option, a script, an address with a space
 * and an empty one, and records only what it accepts.
 */
#include "platform/Desktop.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(DesktopTest, OpensOnlyPlainWebAddresses) {
    HeadlessDesktop desktop;
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", "https://example.org/a b", ""})
        EXPECT_FALSE(desktop.OpenWebAddress(address)) << address;

    EXPECT_TRUE(desktop.OpenWebAddress("https://example.org/?a=1&b=2"));
    EXPECT_THAT(desktop.openedAddresses, testing::ElementsAre("https://example.org/?a=1&b=2"));
}

} // namespace
} // namespace Platform
