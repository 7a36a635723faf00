#include <algorithm>

#include "base/Numbers.h"
#include "games/history/LobbyRecords.h"
#include "games/history/SlotRecords.h"
#include "games/slots/VastAzure/Manager.h"
#include "games/slots/VastAzure/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace vast_azure {
namespace {

constexpr int kShellCount = 5;
// The title that plays once the settlement has closed: above the reels, for two seconds.
constexpr Vec2 kTitleAt{0, 242};
constexpr float kTitleHeight = 150;
constexpr double kTitleTime = 2;
// A record names the shells by this plus the number of their reels.
constexpr int kShellKeyBase = 39;
constexpr float kRecordRowHeight = 125;
constexpr float kListBoardInset = 16;  // of every board in the list, above and below: the counters' room

// The free-game fields only while one runs; otherwise they are cleared.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    if (decode::FreeGame(round, decode::kCounting)) {
        const GameInfoGlobal& store = Round();
        LogWarning("FreeGame[True] 中獎局數={}, 已玩局數={}, 總局數={}", store.FreeGameRoundAdd, store.FreeGameRound,
                   store.FreeGameRoundTotal);
    }
    decode::RedEnvelope(round);
    decode::Jackpot(round);
    decode::SentCells(round);
}

constexpr Vec2 kSmallGameUpright{0, 49};
constexpr float kSmallGameUprightScale = 0.68f;

enum Field { kCells = 0, kLineWins = 1, kShellWins = 2, kFreeGame = 3 };
enum LineField { kLine = 0, kAward = 1, kOdds = 2, kWin = 3, kWild = 4 };
enum ShellField { kShellAward = 0, kShellOdds = 1, kShellWin = 2 };

void BuildScene(Node& scene) {
    auto& game = AddGameManager<VastAzure_QvGM_Test>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = 殺人鯨}, .lines = kLines});
    AddLineMarks(*game.reels, kLines, [&game](int line) { return game.ShowsLineMark(line); });
    game.freeGamePanel->multiplierMark = "*";

    PickBoard& shells = PickBoard::AddTo(scene, {.title = Tr("va.pick_two"),
                                                 .sprites = std::vector<std::string>(kShellCount, "Shell"),
                                                 .itemSize = {190, 190},
                                                 .backdrop = "ShellBackdrop"});
    game.shells = shells;
    Node& totals = Hidden(look::AddPanel(shells.root, "ShellTotals", {0, -215}, {520, 96}).GetNode());
    game.shellTotals = totals;
    look::AddLabel(totals, "SpinsCaption", Tr("slot.free_spins"), {-130, 22}, {240, 30}, look::kLabel);
    look::AddLabel(totals, "RateCaption", Tr("va.multiplier"), {130, 22}, {240, 30}, look::kLabel);
    game.totalSpinsText = AddText(totals, "ShellSpins", "", {-130, -16}, {240, 50}, look::kGoldValue.Sized(44));
    game.totalRateText = AddText(totals, "ShellRate", "", {130, -16}, {240, 50}, look::kGoldValue.Sized(44));
    game.countText = AddText(shells.root, "ShellCountDown", "", {0, 240}, {160, 80}, look::kTitle.Sized(64));
    // Upright, the shells, their texts and the totals stand 49 higher at 0.68 of their size; the backdrop stays.
    Node& picking = AddNode(shells.root, "SmallGameManager");
    std::vector<Node*> moved;
    for (int child = 0; child < shells.root->ChildCount(); ++child) {
        Node& each = shells.root->Child(child);
        if (&each != &picking && each.name != "PickBackdrop") moved.push_back(&each);
    }
    for (Node* each : moved) each->SetParent(picking);
    PlaceByOrientation(picking, {}, {kSmallGameUpright, kSmallGameUprightScale});

    Image& title = Hidden(AddImage(scene, "FreeGameTitle", "Logo", kTitleAt, {0, kTitleHeight}));
    game.freeGameTitle = title.GetNode().Add<Animator>(Clip("Play", kTitleTime)
                                                           .During(0, 0.4)
                                                           .Pop()
                                                           .During(0.4, 1.6)
                                                           .Pulse(0.08f, 2)
                                                           .During(1.6, kTitleTime)
                                                           .FadeOut());

    // Each opening and closing puts the dates, the period and the page size back.
    HistoryDescriptor records = MachineHallRecords(ReadRecord, kRecordRowHeight);
    records.filtersResetOnOpen = true;
    GameHistory::AddTo(scene, std::move(records));
}

std::vector<HelpPage> Help() {
    return {PayTablePage([] { return PaysFrom(Room().MagnificationForm); }, Tr("va.help.pays")),
            FeaturesPage({{{殺人鯨}, Tr("slot.wild"), Tr("va.help.wild")},
                          {{貝殼}, Tr("va.shell"), Tr("va.help.shell")},
                          {{貝殼, 貝殼, 貝殼}, Tr("va.shell_game"), Tr("va.help.shell_game", kRetriggerSpins)}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace

// "cells;lines;shells;free game": a line "line_key_odds_win_wild", the shells "key_odds_win", the free game
// "total_played". Wins are paid on the record's bet unit. An entry missing one of its figures keeps its row, blank, and
// adds nothing to the total.
HistoryRound ReadRecord(const HistoryRow& row) {
    const auto complete = [](const RecordText& entry, std::initializer_list<int> fields) {
        return std::ranges::all_of(fields, [&](int field) { return entry.Has(field); });
    };
    const RecordText parts(row.result, ';');
    const Board cells = CheckedBoard(parts.Cut(kCells, ','), kGrid, 鯊魚, 貝殼);
    HistoryStep spin{.board = HistoryBoard::Of(cells, kGrid.Reels(), kGrid.MaxRows())};
    for (const RecordText& entry : parts.Entries(kLineWins)) {
        if (!complete(entry, {kLine, kAward, kOdds, kWin})) {
            spin.lines.emplace_back();
            continue;
        }
        const int line = entry.Int(kLine);
        if (line < 1 || line > std::ssize(kLines)) throw std::invalid_argument("no such line");
        spin.lines.push_back(
            {.path = RowsOf(kGrid, kLines[line - 1]),
             .badges = entry.Int(kWild) == 1 ? std::vector<std::string>{"Symbol12"} : std::vector<std::string>{},
             .odds = FormatNumber(entry.Number(kOdds), "N0"),
             .bet = ParseDouble(row.betUnit),
             .win = entry.Number(kWin)});
    }
    for (const RecordText& entry : parts.Entries(kShellWins)) {
        if (!complete(entry, {kShellAward, kShellOdds, kShellWin})) {
            spin.lines.emplace_back();
            continue;
        }
        const int reels = entry.Int(kShellAward) - kShellKeyBase;
        HistoryLine shells =
            SymbolCountRow(貝殼, reels, FormatNumber(entry.Number(kShellOdds), "N0"), entry.Number(kShellWin));
        shells.label = fmt::format("×{}", reels);
        spin.lines.push_back(std::move(shells));
    }
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, parts.Cut(kFreeGame, '_'));
    // In the list the free game's counters stand over the board, which keeps its place, its size and its plate.
    round.listInset = kListBoardInset;
    round.listNoteOver = true;
    for (HistoryStep& step : round.steps) step.free = round.free;
    round.free = false;
    return round;
}
}  // namespace vast_azure

GameDescriptor DescribeVastAzure() {
    using namespace vast_azure;
    return {.kinds = {GameKind::VastAzure},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<VastAzure_Song, VastAzure_Sound>(),
            .help = Help(),
            .addToLobby = LitRecordsSoundAndGreeting(MachineHallLobbyRecords(ReadRecord))};
}

}  // namespace gh
