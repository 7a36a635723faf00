#include "core/text/CreditDisplay.h"
#include "tests/support/ClientTest.h"

namespace gh::abyss_hexer {
namespace {

class AbyssHexerRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AbyssHexer");
    }
};

// Another game may have left values in the store that some games hold back from the count-up; this one holds nothing
// back, so the shown win ends on the server's.
TEST_F(AbyssHexerRound, TheCountUpEndsOnTheWholeWinWhateverAnotherGameLeftInTheStore) {
    Round().LeftRollActor = 40;
    Round().RightRollActor = 25;
    Deal("win");
    Stake();
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 0.005);
    EXPECT_GT(MainUser().ArtWinCredit(), 0);
}

}  // namespace
}  // namespace gh::abyss_hexer
