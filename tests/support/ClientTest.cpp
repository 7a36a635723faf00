#include "tests/support/ClientTest.h"

#include "core/Stores.h"
#include "engine/Engine.h"

namespace gh {

void ClientTest::ExpectCreditSettled() {
    constexpr double kHalfCent = 0.005;
    // A player who has switched from money to scores sees whole scores only.
    const double tolerance = UserInterfaceInfo().GetRateKind() == RateKind::Money ? kHalfCent : 1 / UserInterfaceInfo().計算幣分單位();
    EXPECT_NEAR(Game().ShownCredit(), Server().account().balance, tolerance) << "the shown credit is not the balance";
}

void ClientTest::TearDown() {
    if (HasFailure() && Engine::Exists()) std::cerr << DescribeScreen() << '\n';
    KillClient();
}

}  // namespace gh
