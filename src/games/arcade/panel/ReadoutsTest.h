// A check for the tests of the tables whose readouts carry jackpot labels of their own.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "core/Stores.h"
#include "devtools/drive/Driver.h"

namespace gh {

// The table's readouts write into four labels of their own the share of each pool that the total bet wins: nothing
// below the bet that wins half, half from there and the whole from the bet that wins all, without the levels'
// increments, in the frame after the money changes. The tool plane's bar goes on with its own figures: half below the
// bet that wins all, and an increment for each multiple of that bet, up to the last level. `throughTexts`: the table
// reads the bet and the thresholds through their 15-digit texts, so that a bet a hair below the whole counts as it.
// Worked by hand: half from 5, all from 10, three levels; Super 1000 and 100 a level, Minor 100 and 10 a level.
inline void ExpectTheReadoutsOwnJackpotLabels(Driver& table, bool throughTexts) {
    SpecialRank& rank = SpRank();
    rank.HalfJPGetMinBet = 5;
    rank.AllJPGetMinBet = 10;
    rank.JPGetLevelCount = 3;
    rank.SuperBase = 100, rank.MegaBase = 50, rank.MajorBase = 20, rank.MinorBase = 10;
    rank.SetCurSuper(1000), rank.SetCurMega(500), rank.SetCurMajor(200), rank.SetCurMinor(100);
    rank.RunTime(JackpotCounter::RenewTime);
    struct Case {
        double bet;
        double super, minor;        // the readouts' own
        double barSuper, barMinor;  // the tool plane's
    };
    const double hairBelowAll = throughTexts ? 1000 : 500;
    const Case cases[] = {{0, 0, 0, 550, 55},         {4.99, 0, 0, 550, 55},
                          {5, 500, 50, 550, 55},      {9.999999999999998, hairBelowAll, hairBelowAll / 10, 550, 55},
                          {10, 1000, 100, 1100, 110}, {25, 1000, 100, 1200, 120},
                          {40, 1000, 100, 1300, 130}};
    for (const Case& at : cases) {
        SCOPED_TRACE(at.bet);
        MainUser().TotalBet = at.bet;
        const std::string before = table.TextOf("SuperValue");
        Players().RefreshMoneyTexts();
        EXPECT_EQ(table.TextOf("SuperValue"), before) << "until the next frame";
        table.PlayFor(0.02);
        EXPECT_EQ(table.TextOf("SuperValue"), ScoreText(at.super));
        EXPECT_EQ(table.TextOf("MinorValue"), ScoreText(at.minor));
        EXPECT_EQ(table.TextOf("TotalBetValue"), ScoreText(at.bet));
        EXPECT_EQ(table.TextOf("SuperJackpot"), ScoreText(at.barSuper));
        EXPECT_EQ(table.TextOf("MinorJackpot"), ScoreText(at.barMinor));
    }
}

}  // namespace gh
