#include "base/Numbers.h"
#include "games/history/GameHistory.h"
#include "games/slots/FairwayRally/Manager.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace fairway {
namespace {

constexpr int kSmallGameFrom = 3;  // a jackpot type above 2 is the small game

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    const bool smallGame = info.JpGameType >= kSmallGameFrom;
    Round().SubGameInfo = smallGame ? info.JpGameType : 0;
    Round().SubGameBonus = smallGame ? info.JpGamePoint : 0;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::string PayText(double pay) {
    return FormatNumber(pay, "#,##0.##");
}

PayTable Pays() {
    PayTable pays;
    for (int symbol = 白球; symbol <= 雙球; ++symbol) {
        pays.Set(symbol, 2, AwardRate(symbol * 10 + 2));
        for (int count = 3; count <= kReels; ++count) {
            pays.Set(symbol, count, AwardRate(symbol * 10 + count));
        }
    }
    return pays;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(Pays(), Tr("fairway.pays_note")),
            FeaturesPage({{{地鼠, 鯰魚, 鴨子}, Tr("fairway.small_game"), Tr("fairway.small_game_note")},
                          {{雙球}, Tr("fairway.double"), Tr("fairway.double_note")}}),
            LinesPage(FiveByThree(), LineTable(FairwayLines().begin(), FairwayLines().begin() + kLinePairs),
                      Tr("fairway.lines_note"))};
}

// --- History: "cells;L wins line_award_win,;R wins;animal_award_win," ---

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin{.board = HistoryBoard::Of(parts.Cut(0, ',').Ints(), kReels, 3)};
    const double lineBet = ParseDouble(row.bet).value_or(0);
    for (int field : {1, 2}) {
        for (const RecordText& entry : parts.Entries(field)) {
            const int line = entry.Int(0);
            const int pair = (line - 1) % kLinePairs + 1;
            spin.lines.push_back({.path = RowsOf(FiveByThree(), FairwayLines().at(line - 1)),
                                  .label = Tr(line > kLinePairs ? "fairway.line_r" : "fairway.line_l", pair),
                                  .odds = PayText(AwardRate(entry.Int(1))),
                                  .bet = lineBet,
                                  .win = entry.Number(2)});
        }
    }
    for (const RecordText& entry : parts.Entries(3)) {
        spin.lines.push_back({.icon = fmt::format("Symbol{}", entry.Int(0) / 10),
                              .label = Tr("fairway.small_game"),
                              .win = entry.Number(1)});
    }
    return {.steps = {spin}};
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<FairwayRally_QvGM_NewG>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = FiveByThree(), .plainSymbols = 8}, .lines = FairwayLines()});
    AddLineMarks(*game.reels, LineTable(FairwayLines().begin(), FairwayLines().begin() + kLinePairs));

    const std::array<const char*, kClubStages> kClubs{"Wood", "Iron", "Putter"};
    const std::array<const char*, kClubStages> kTitles{"fairway.pick_wood", "fairway.pick_iron", "fairway.pick_putter"};
    for (int stage = 0; stage < kClubStages; ++stage) {
        game.clubs[stage] = PickBoard::AddTo(scene, {.title = Tr(kTitles[stage]),
                                                     .sprites = std::vector<std::string>(3, kClubs[stage]),
                                                     .columns = 3,
                                                     .backdrop = "GreenBackdrop"});
    }
    Node& green = Hidden(AddImage(scene, "Green", "GreenBackdrop", {}, {1366, 768}).GetNode());
    SetSorting(green, SortingLayer::Default, kFeatureOrder);
    AddImage(green, "Flag", "HoleFlag", {0, 60}, {260, 260});
    look::AddLabel(green, "HoleInOne", Tr("fairway.hole"), {0, 250}, {700, 90}, look::kTitle.Sized(64));
    game.prizeText = AddText(green, "Prize", "0", {0, -160}, {600, 110}, look::kGoldValue.Sized(90));
    game.green = green;
    Node& trophy = Hidden(AddImage(scene, "Trophy", "Trophy", {kSideColumnX, 150}, {150, 150}).GetNode());
    game.trophyText = AddText(trophy, "Prize", "", {0, -90}, {170, 40}, look::kGoldValue.Sized(28));
    game.trophy = trophy;

    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace
}  // namespace fairway

GameDescriptor DescribeFairwayRally() {
    using namespace fairway;
    return {.kinds = {GameKind::FairwayRally},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Fairway_Song, Fairway_Sound>(),
            .help = Help()};
}

}  // namespace gh
