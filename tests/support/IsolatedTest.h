// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Application.h"
#include "support/MarkerProbe.h"
#include "support/PrivateNamespaces.h"

#include <QTest>

// Tests that start the program or hold its markers run in a network and a /tmp of
// their own where the system allows it (see EnterPrivateNetworkAndTmp), with this
// build's trees in sight where these lie in /tmp.
namespace isolated_test {
inline bool g_isolated = false;
}

// Starting the program under the sanitizers on a busy machine takes a while. A wait
// that fails takes three times as long (Qt Test looks whether a longer one would have
// done), so the functions of such tests get more time than Qt Test's usual five minutes.
inline constexpr int Patience = 60000;
inline constexpr const char* ProgramTestFunctionTimeoutMs = "1000000";

// Without a network of its own, the test shares the program's markers with the machine:
// skips the test when a Mundora runs there.
#define SKIP_IF_MUNDORA_RUNS_BESIDE()                                                              \
    do {                                                                                           \
        if (!isolated_test::g_isolated && (MarkerExists(Application::InstanceMarkerName) ||        \
                                           MarkerExists(Application::WarningMarkerName)))          \
            QSKIP("Mundora runs on this machine, and the test cannot have a network of its own");  \
    } while (false)

// The main() of such a test: enters the private namespaces before any thread starts,
// then runs TestClass in an application of type App. functionTimeoutMs, when not null,
// is Qt Test's time limit per function unless the environment sets one.
#define ISOLATED_TEST_MAIN(TestClass, App, functionTimeoutMs)                                      \
    int main(int argc, char* argv[]) {                                                             \
        isolated_test::g_isolated =                                                                \
            EnterPrivateNetworkAndTmp({".", MUNDORA_SOURCE_DIR, MUNDORA_BUILD_DIR});               \
        const char* timeout = functionTimeoutMs;                                                   \
        if (timeout && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))                       \
            qputenv("QTEST_FUNCTION_TIMEOUT", timeout);                                            \
        App app(argc, argv);                                                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
