#include "games/history/GameHistory.h"
#include "games/slots/PayoutTorrent/History.h"
#include "games/slots/PayoutTorrent/Manager.h"
#include "games/slots/PayoutTorrent/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace payout_torrent {
namespace {

// The bursts' multipliers, the free game's type and the bonus come before the free game; a round without the
// multipliers is not shown.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    decode::LogFreeGame(round);
    Round().LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
    Round().FreeType = info.FreeGameType;
    Round().Bonus = info.Bonus;
    decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

void AddPots(Node& scene, PayoutTorrent_QvGM& game) {
    using enum look::Tone;
    std::vector<JackpotSpot> pots;
    int bombs = kBurstCount;
    for (const look::Tone tone : {Teal, Green, Blue, Purple, Red}) {
        ++bombs;
        pots.push_back(
            {fmt::format("Pot{}", bombs), Tr("pta.pot", bombs), tone, [&game, bombs] { return game.Pot(bombs); }});
    }
    AddJackpotBar(scene, {0, 478}, Axis::Horizontal, pots, {140, 56});
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<PayoutTorrent_QvGM>(scene);
    BuildSlotScene(
        scene, game,
        {.reels = {.grid = kGrid, .size = {700, 430}, .plainSymbols = R777}, .lines = kLines, .offset = {0, -60}});
    AddPots(scene, game);
    game.crl_SmallGgame = PayoutTorrent_SmallGgameControl::AddTo(scene, *game.reels);
    game.freeGame_Controller = AddNode(scene, "FreeGameMessages").Add<PayoutTorrent_FreeGame>(game);
    game.indepGameManager = AddBuyPanel(scene, game, {0, 184}, std::nullopt);
    game.indepGameManager->formatPrice = false;
    // A long price is narrowed, and stays narrowed when it shortens again.
    game.indepGameManager->priceScale = [narrowed = 1.f](std::size_t length) mutable {
        constexpr std::size_t kLong = 9;
        if (length >= kLong) {
            narrowed = length > kLong ? 0.8f : 0.9f;
        }
        return Vec2(narrowed, 1);
    };
    // Each opening and closing of the records puts the dates back to today and the period and the page size to their
    // first choices, the close button starts the list again, and a query out as the window closes keeps the search
    // busy till its time is out; the first opening lists the round in play, and the
    // marks wait for a former reply, drawn or not. A round's spin and respin lie side by side in the detail, each with
    // the free game's note; a drag over a table turns them while it runs sideways. A line's pay is an amount, like its
    // win.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.clockThroughClosing = false;
    history.formerListIsTheLastReply = true;
    history.panels = true;
    history.panelsWriteTheNote = true;
    history.panelTablesShareDrags = true;
    history.firstOpeningListsRoundInPlay = true;
    history.headings = {Phrase(), Tr("history.pay"), Phrase(), Phrase()};
    GameHistory::AddTo(scene, std::move(history));
}

std::vector<HelpPage> Help() {
    return {
        PayTablePage(kPays),
        FeaturesPage(
            {{{Wild}, Tr("slot.wild"), Tr("pta.help.wild")},
             {{PTA}, Tr("pta.torrent"), Tr("pta.help.burst")},
             {{Scatter}, Tr("slot.scatter"), Tr("pta.help.scatter", FreeSpinsFor(3), FreeSpinsFor(4), FreeSpinsFor(5))},
             {{Wildx2}, Tr("pta.roulette"), Tr("pta.help.buffs")}}),
        LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace payout_torrent

GameDescriptor DescribePayoutTorrent() {
    using namespace payout_torrent;
    return {.kinds = {GameKind::PayoutTorrent},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<PayoutTorrent_Song, PayoutTorrent_Sound>(),
            .help = Help()};
}

}  // namespace gh
