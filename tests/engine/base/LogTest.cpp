#include "base/Log.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace tessaroon {
namespace {

TEST(Log, KeepsAnErrorThatStandardErrorCannotTake) {
    // Standard error may be a file on a disk that is full.
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const int saved = dup(STDERR_FILENO);
    dup2(full, STDERR_FILENO);
    Log log;
    log.echoErrors = true;
    bool threw = false;
    try {
        log.error("cannot save for now");
    } catch (...) {
        threw = true;
    }
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(full);
    EXPECT_FALSE(threw);
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("cannot save for now"));
}

}  // namespace
}  // namespace tessaroon
