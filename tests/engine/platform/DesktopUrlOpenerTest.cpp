#include "engine/platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(DesktopUrlOpener, RefusesBadLinksWithoutStartingAnything) {
    LogCapture log;
    // A missing program would log "not installed" if it were ever tried.
    DesktopUrlOpener opener("korvo-no-such-opener");
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("https://x\ny"));
    EXPECT_EQ(log.Count("refused"), 2);
    EXPECT_EQ(log.Count("not installed"), 0);
}

TEST(DesktopUrlOpener, AMissingOpenerIsLoggedNotReportedAsOpened) {
    LogCapture log;
    DesktopUrlOpener opener("korvo-no-such-opener");
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "korvo-no-such-opener is not installed"));
}

TEST(DesktopUrlOpener, StartsTheProgramFromThePath) {
    LogCapture log;
    // `true` takes the URL as its argument and does nothing with it.
    DesktopUrlOpener opener("true");
    EXPECT_TRUE(opener.Open("https://example.org/path?q=1"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

} // namespace
