/*
 * Checks probe() and RemoteSettings against loopback servers that give a chosen status and body,
 * stay silent or are already gone.
 */
#include <gmock/gmock.h>

#include "net/Probe.h"
#include "net/RemoteSettings.h"
#include "support/LoopbackServer.h"

namespace tessaroon {
namespace {

TEST(Probe, CountsStatusesFrom200To298AsOnline) {
    for (const int status : {199, 200, 298, 299, 404}) {
        const bool online = status == 200 || status == 298;
        EXPECT_EQ(probe(LoopbackServer(status).address()), std::string(online ? 80 : 0, '\0'));
    }
    // Of the 100,000 characters served, the first 80 are kept.
    EXPECT_EQ(probe(LoopbackServer(200, std::string(100'000, 'a')).address()),
              std::string(80, 'a'));
}

TEST(Probe, CountsRefusalAndSilenceAsOffline) {
    // The temporary server is gone at the end of this statement, so the address is left with
    // nothing behind it and the connection is refused.
    const std::string gone = LoopbackServer(200).address();
    EXPECT_EQ(probe(gone), "");
    EXPECT_EQ(
        probe(LoopbackServer(LoopbackServer::silent).address(), std::chrono::milliseconds(50)), "");
}

TEST(RemoteSettings, TakesOnlyAJsonObjectServedWithStatus200) {
    const struct {
        int status;
        const char* body;
        bool updated;
        int vursion;
    } cases[] = {{200, R"({"Vursion": -3, "motto": "hi"})", true, -3},
                 {200, "{}", true, 0},
                 {200, "[1]", false, 0},
                 {200, R"({"Vursion": 1)", false, 0},
                 {500, R"({"Vursion": 1})", false, 0}};
    for (const auto& given : cases) {
        const LoopbackServer server(given.status, given.body);
        // The 9 never comes through: after a refused answer, as after "{}", getInt() gives 0.
        RemoteSettings remote(server.address(), {{"Vursion", 9}});
        testing::MockFunction<void(bool, bool, int)> completed;
        EXPECT_CALL(completed, Call(given.updated, given.vursion != 0, given.status));
        // The result is read on the next line, so update() must have finished by the time it
        // returns.
        remote.update(completed.AsStdFunction());
        EXPECT_EQ(remote.getInt("Vursion"), given.vursion) << given.body;
    }
}

}  // namespace
}  // namespace tessaroon
