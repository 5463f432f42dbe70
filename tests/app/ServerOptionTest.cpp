/*
 * Sets a single server by hand under each environment setting and checks that the host service
 * knows no other.
 */
#include "app/ServerOption.h"
#include "backend/hosts/HostService.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

class ServerOptionTest : public ClientHarness {};

TEST_F(ServerOptionTest, TheGivenServerIsTheOnlyOneWhateverTheEnvironment) {
    for (const char* environment : {"dev", "prod"}) {
        ChangeSettings({{"BackendEnviroment", environment}});
        UseOnlyServer({.name = "local", .scheme = "http://", .host = "127.0.0.1", .port = 4567, .isDefault = true});
        HostService& host = *Registry().Host();
        ASSERT_EQ(host.ProxyServers().size(), 1u) << environment;
        EXPECT_EQ(host.ProxyServers()[0].port, 4567) << environment;
        // The base address is joined from the scheme, host and port, and ends with a slash.
        EXPECT_EQ(host.Host(), "http://127.0.0.1:4567/") << environment;
        Restart();
    }
}

} // namespace
} // namespace qv::test
