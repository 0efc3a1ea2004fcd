/*
 * Holds the one test suite client as a service and passes the start request to it.
 */
#include "sdk/ads/diagnostics/QuvTestSuite.h"

#include "core/Prelude.h"
#include "sdk/ads/diagnostics/AndroidTestSuite.h"

namespace game {
namespace {

struct Bound {
    std::unique_ptr<ITestSuite> client;
};

}  // namespace

void QuvTestSuite::Init() {
    // Another Init replaces the client, and the new one registers with the plug-in again.
    Service<Bound>().client = std::make_unique<Android::AndroidTestSuite>();
}

void QuvTestSuite::StartTestSuite() {
    if (const auto& client = Service<Bound>().client) client->StartTestSuite();
}

}  // namespace game
