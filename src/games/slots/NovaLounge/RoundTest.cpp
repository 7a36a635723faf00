#include "base/Strings.h"
#include "engine/Scenes.h"
#include "games/slots/NovaLounge/Manager.h"
#include "tests/support/ClientTest.h"

namespace gh::nova_lounge {
namespace {

class NovaLoungeRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("NovaLounge");
    }

    const std::vector<UserGameAccountData>& Rows() { return Server().account().history[GameKind::NovaLounge]; }

    double Staked() {
        double staked = 0;
        for (const auto& row : Rows()) staked += row.TotalBet;
        return staked;
    }

    // The boards of the last row's spin and respins.
    std::vector<Board> ChainOfLastRow() {
        std::vector<Board> boards;
        const std::vector<std::string> parts = Split(Rows().back().Result, ';');
        for (const std::string& spin : Split(parts.at(2), '~')) {
            Board board;
            for (const std::string& cell : Split(Split(spin, '|').at(0), ',')) board.push_back(std::stoi(cell));
            boards.push_back(board);
        }
        return boards;
    }
};

TEST_F(NovaLoungeRound, AChainIsStakedOnceAndEachRespinMovesTheWinningReelsDown) {
    const double bet = MainUser().TotalBet;
    Deal("respin-chain");
    Stake();
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NEAR(Staked(), bet, 1e-6);

    const std::vector<Board> chain = ChainOfLastRow();
    ASSERT_GE(chain.size(), 3U) << "the queens on top win again on the middle and the bottom rows";
    for (std::size_t spin = 1; spin < chain.size(); ++spin) {
        SCOPED_TRACE(spin);
        const ReelMarks respun = AwardCal(chain[spin - 1], {.totalBet = bet, .lines = 10}).deepLine;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const int top = kGrid.Cell(reel, 0);
            if (respun[reel]) {
                EXPECT_EQ(chain[spin][top + 1], chain[spin - 1][top]);
                EXPECT_EQ(chain[spin][top + 2], chain[spin - 1][top + 1]);
            } else {
                EXPECT_EQ(Cells(chain[spin].begin() + top, chain[spin].begin() + top + 3),
                          Cells(chain[spin - 1].begin() + top, chain[spin - 1].begin() + top + 3));
            }
        }
    }
    EXPECT_FALSE(AwardCal(chain.back(), {.totalBet = bet, .lines = 10}).RespinFollows()) << "the chain ends on no win";
    Leave();
}

TEST_F(NovaLoungeRound, ABoughtFreeGameChargesItsPriceOnceAndItsSpinsNothing) {
    const double bet = MainUser().TotalBet;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Play();
    PlayOut();
    ExpectCreditSettled();
    EXPECT_NEAR(Staked(), bet * Room().IndepGameBetMulti, 1e-6);
    EXPECT_GT(Rows().size(), 2U) << "the free spins were played";
    Leave();
}

}  // namespace
}  // namespace gh::nova_lounge
