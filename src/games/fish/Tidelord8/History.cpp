#include "games/fish/Tidelord8/History.h"

namespace gh::tidelord8 {

// Plain shots are counted bare under the normal, lightning or lock gun's mark, a crab's odds are 0, odds are written
// as amounts are, a jackpot shows the picture of its kind, and only the bonus of the fire kings, the skull, the
// vampire, the ghost ship, the ice phoenix and the dragon boat carries a picture; the bonus and the special award are
// shown by their pictures alone, and a king's multiple shows beside its wins even when it is 1. The pictures of the
// skull's, the vampire's, the ghost ship's, the golden spider crab's and the dragon boat's weapons carry a small mark,
// and so does the ice phoenix's, though not in the list. A record of a kind it doesn't know totals its jackpot against
// a bet of 0, and a total writes its bet even when that is 0.
fish::FishHistoryStyle HistoryStyle() {
    using W = fish::WeaponType;
    return {
        .countsBulletsBare = true,
        .showsZeroOdds = true,
        .picturesJackpots = true,
        .bonusPictures = {W::RedDragon, W::Phoenix, W::RockSkull, W::Vampire, W::GhostShip, W::IcePhoenix,
                          W::DragonBoat},
        .wordlessAwardRows = true,
        .showsMultipleOfOne = true,
        .oddsAsAmounts = true,
        .markedWeapons = {W::RockSkull, W::Vampire, W::GhostShip, W::IcePhoenix, W::GoldenSpiderCrab, W::DragonBoat},
        .unmarkedInTheList = {W::IcePhoenix},
        .plainShotsShowTheBasicGuns = true,
        .beyondTheKindsTotalsNoBet = true,
        .totalWritesAZeroBet = true};
}

// The window holds no record back, and closing it starts its list again. The list marks the end it is scrolled to,
// once a former list held records (the last reply that came, drawn or not), however little it scrolls, and an end's
// mark stays till the list stands between the ends. A busy reply only frees the search, and a query's five seconds
// stop while the window is closed. A record's detail writes no serial number or time of its own. The page arrows turn
// even while a query is out, and a reply is drawn at the page size chosen as it comes. A reply without records leaves
// the page at 0 of the pages it counts, so the next-page arrow asks again. Rows stand 70 apart, over 20 more, and every
// amount of a row is written alike, the win too.
HistoryDescriptor HistoryWindow() {
    return {.marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .showsRoundInPlay = true,
            .busyWaitsOutTheClock = true,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .detailNamesNoRecord = true,
            .pagesTurnWhileAsking = true,
            .rowHeight = 70,
            .roomUnderRows = 20,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .formerListIsTheLastReply = true,
            .turnsOnFromAnEmptyPage = true,
            .marksAtAnyScroll = true};
}

}  // namespace gh::tidelord8
