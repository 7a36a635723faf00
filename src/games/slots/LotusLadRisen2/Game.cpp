#include "games/slots/LotusLadRisen2/History.h"
#include "games/slots/LotusLadRisen2/Manager.h"
#include "games/slots/LotusLadRisen2/Paytable.h"
#include "games/slots/LotusLadRisen2/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace lotus_lad_risen2 {
namespace {

// The board as it landed comes in LeftWild_X, an empty list when nothing changes; the final board last.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kFull);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    Round().SlotInfo_Frist = decode::ToCells(round.gameInfo->LeftWild_X);
    decode::Cells(round);
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LotusLadRisen2_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game,
        {.reels = {.grid = kGrid, .size = kPortraitWindow, .style = ReelStyle::PerCell, .plainSymbols = Lotuslad},
         .lines = kLines});
    // The free games' indicator comes up as it is, without the box's pop.
    game.freeGamePanel->GetNode().Child("FreeGameBox").Get<Animator>().SetController(nullptr);
    // Behind the stage: the scenery of a big win's show, the normal one or, after an all-of-a-kind board, its own.
    game.bigWinBackdrop = Hidden(AddBackdrop(scene, "BigWinBackdrop", "Backdrop")).GetNode();
    game.bigWinBackdrop->SetSiblingIndex(stage.SiblingIndex());
    AddLineMarks(*game.reels, LineTable(kLines.begin(), kLines.begin() + kLines.size() / 2));
    game.paytable = LotusLadRisen2_Paytable::AddTo(stage, {0, 322}).GetNode();
    game.allOfKind = Hidden(AddImage(stage, "AllOfKind", "AllOfKind", {0, 250}, {420, 90})).GetNode();
    game.allOfKind->Add<Animator>().Add(Clip("Still", 1)).Add(Clip("Title", 0.8).Pop().Pulse(0.1f, 2));
    // The fireballs meet 39 units above the middle of the window, whose reels stand 9.5 of those units apart.
    game.gathering = AddNode(stage, "Gathering", {0, 39 * kPortraitWindow.x / 5 / 9.5f});
    // The change's two figures fade together after a Lotuslad or wild board. The StoneSage walks in as a change starts
    // and waits after it; the Lotus Lad beside him strikes in a VeryBig change.
    game.character = Hidden(AddNode(stage, "Character", {250, 330}, {200, 200}));
    game.character->Add<Animator>().Add(Clip("Still", 1)).Add(Clip("fadeout", 1.5).FadeOut());
    game.lotusLad = AddImage(*game.character, "LotusLad", "Character", {-140, 50}, {130, 130}).GetNode();
    game.lotusLad->Add<Animator>().Add(Clip("Stand", 1)).Add(Clip("攻擊", 0.6).Pulse(0.2f));
    game.stoneSage = AddImage(*game.character, "StoneSage", "StoneSage", {}, {200, 200}).GetNode();
    game.stoneSage->Add<Animator>()
        .Add(Clip("Wait", 2).Looping().Bob({0, 6}))
        .Add(Clip("In", 0.6).Slide({160, 0}, {0, 0}).FadeIn());
    Node& lights = AddNode(*game.reels, "StoneSageLights");
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        game.lights.push_back(Hidden(AddImage(lights, "StoneSageLight", "StoneSageLight",
                                              game.reels->CellPosition(cell), game.reels->CellSize() * 1.5f))
                                  .GetNode());
    }
    game.winShow->highlight = [&game](CellView& view, int cell, bool on) { game.Highlight(view, cell, on); };
    game.expand = Hidden(AddImage(stage, "Expand", "Expand", {}, {kPortraitWindow.x / 5, kPortraitWindow.y})).GetNode();
    // The records window of the line slots that wait out a query's five seconds, with the period and the page size
    // kept as the player left them when the window closes and opens again; the first opening lists the round in play.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.filtersResetOnOpen = false;
    history.firstOpeningListsRoundInPlay = true;
    GameHistory::AddTo(scene, std::move(history));
}

std::vector<HelpPage> Help() {
    PayTable lines;
    for (int symbol = WaterBottle; symbol <= Wild; ++symbol) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            if (count < kAllOfAKind) lines.Set(symbol, count, pay);
        }
    }
    PayTable allOfKind;
    for (int symbol = WaterBottle; symbol <= Wild; ++symbol) {
        allOfKind.Set(symbol, kAllOfAKind, kPays.Pay(symbol, kAllOfAKind));
    }
    return {
        PayTablePage(lines, Tr("llr.help.both_ways")), PayTablePage(allOfKind, Tr("llr.help.all_of_a_kind")),
        FeaturesPage(
            {{{Wild}, Tr("slot.wild"), Tr("llr.help.wild")},
             {{StoneSageWild}, Tr("llr.stone_sage"), Tr("llr.help.stone_sage")},
             {{Scatter}, Tr("slot.scatter"), Tr("llr.help.scatter", FreeGamesFor(3), FreeGamesFor(4), FreeGamesFor(5))},
             {{Lotuslad, AoGuang}, Tr("llr.change"), Tr("llr.help.change")}}),
        LinesPage(kGrid, LineTable(kLines.begin(), kLines.begin() + kLines.size() / 2))};
}

}  // namespace
}  // namespace lotus_lad_risen2

GameDescriptor DescribeLotusLadRisen2() {
    using namespace lotus_lad_risen2;
    // The help's page number stands 290 below the middle of its window.
    constexpr Vec2 kHelpPageNumberAt{0, -290};
    return {.kinds = {GameKind::LotusLadRisen2},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<LotusLadRisen2_Song, LotusLadRisen2_Sound>(),
            .help = Help(),
            .helpPageNumberFromMiddle = kHelpPageNumberAt};
}

}  // namespace gh
