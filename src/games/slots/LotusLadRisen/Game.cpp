#include "base/Numbers.h"
#include "engine/motion/Animator.h"
#include "games/history/LobbyRecords.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LotusLadRisen/Manager.h"
#include "games/slots/LotusLadRisen/MiniGamePanel.h"
#include "games/slots/LotusLadRisen/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"
#include "slot/panel/BetPanels.h"

namespace gh {
namespace lotus_lad {
namespace {

constexpr int kFinalKeys = 15;  // the final board's cells come after the first board's
constexpr float kRecordRowHeight = 125;
constexpr float kTitleHitTime = 0.5f;  // the title's flash as a fireball hits it
constexpr float kNoteRise = 10;        // of the list's board over its place, when the free game's counters are under it

// The first board comes in WildMultiplier and the final one in SlotIcon; both go into the cell map, the first under
// keys 0 to 14 and the final under 15 to 29. A round without its first board is not shown.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    if (decode::FreeGame(round, decode::kShort)) decode::LogStoredFreeGameShort();
    decode::JackpotWithoutCommand(round);
    const GameInfo& info = *round.gameInfo;
    Round().Prize = info.Prize;
    decode::RedEnvelope(round);
    if (!info.WildMultiplier) throw std::invalid_argument("a round without its first board");
    const std::vector<int>& first = *info.WildMultiplier;
    if (std::ssize(first) > kFinalKeys) throw std::invalid_argument("a first board of more than 15 cells");
    CellMap cells = decode::ToCells(first);
    cells.merge(decode::ToCells(decode::Board(info), kFinalKeys));
    Round().SlotInfo = std::move(cells);
}

enum Field { kCells = 0, kLeftWins = 1, kRightWins = 2, kLotuses = 3, kFreeGame = 4 };
enum WinField { kLine = 0, kAward = 1, kOdds = 2, kWin = 3 };
enum FreeField { kTotal = 0, kPlayed = 1, kMultiplier = 2 };
constexpr int kLotusRows = 100;
constexpr int kGoldLotusRows = 110;
constexpr int kMostLotuses = 5;

// An all-of-a-kind prize's key is its symbol x 10 + 9; another key has no picture.
std::string AllOfKindPicture(int award) {
    if (award % 10 == kAllOfAKind && award / 10 >= Boy && award / 10 <= Mr_Lee) {
        return fmt::format("Symbol{}", award / 10);
    }
    LogError("獎項錯誤");
    return {};
}

// So many lotuses, side by side.
HistoryLine LotusRow(int lotus, int count) {
    return {.badges = std::vector<std::string>(count, fmt::format("Symbol{}", lotus))};
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LotusLad_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Mr_Lee}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    ReelSet& reels = *game.reels;

    if (game.freeGamePanel->scenery) {
        game.bgController = game.freeGamePanel->scenery->Add<Animator>()
                                .Add(Clip("Rest", 1))
                                .Add(Clip("FreeGaming", 0.6).Pulse(0.04f))
                                .Then("FreeGaming", "Rest");
    }
    LotusLad_MiniGamePanelControl::AddTo(*game.freeGamePanel, *game.banner);
    game.changeBackdrop = Hidden(AddImage(stage, "AllSame", "AllSame", {}, reels.GetNode().size)).GetNode();
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const float x = reels.CellPosition(kGrid.Cell(reel, 1)).x;
        const Vec2 column{reels.CellSize().x, reels.GetNode().size.y};
        game.waterfalls.push_back(Hidden(AddImage(stage, "Waterfall", "Waterfall", {x, 0}, column)).GetNode());
        game.reelFire.push_back(Hidden(AddImage(stage, "ReelFire", "ReelFire", {x, 0}, column)).GetNode());
    }
    game.title = AddImage(stage, "LotusEffects", "LotusTitle", {-kSideColumnX, -120}, {150, 150}).GetNode();
    game.title->Add<Animator>().Add(Clip("Glow", 2).Pulse(0.06f).Looping()).Play("Glow");
    game.titleHit = Hidden(AddImage(stage, "Hitted_01", "TitleHit", {-kSideColumnX, -120}, {220, 220})).GetNode();
    game.titleHit->Get<Image>().additive = true;
    game.titleHit->Add<Animator>(Clip("Hitted_01", kTitleHitTime).Zoom(0.6f, 1.3f).FadeOut());
    game.bigLotusGold = Hidden(AddImage(stage, "BigLotusGold", "BigLotus", {}, {320, 320})).GetNode();
    game.bigLotusGold->Add<Animator>().Add(Clip("Shine", 1.2).Pulse(0.12f).Looping()).Play("Shine");
    game.character = Hidden(AddImage(stage, "Character", "Character", {}, {220, 220})).GetNode();
    // Mr Lee stands still as he fades in, burns with his long fire until he fades out, and pops up in his end pose.
    game.character->Add<Animator>()
        .Add(Clip("Rest", 0.1))
        .Add(Clip("LongFire", 0.6).Pulse(0.2f).Looping())
        .Add(Clip("End", 0.5).Pop());
    Node& allOfKind = Hidden(AddImage(stage, "AllOfKind", "AllOfKind", {0, 40}, {520, 120})).GetNode();
    game.allOfKind = allOfKind;
    // The amount stands on a plate of its own, clear of the cells under it.
    Image& plate = AddBox(allOfKind, "AllOfKindPlate", kBlack.WithAlpha(0.7f), {0, -100}, {380, 84}, 24);
    game.allOfKindAmount = AddText(plate, "AllOfKindAmount", "", {}, {340, 70}, look::kGoldValue.Sized(56));

    // Over the game's own controls, under the tool plane: while the free games' shows run, nothing under it takes a
    // tap.
    Node& baffle = Hidden(AddCanvas(scene, "Baffle", SortingLayer::UI, kBetBarOrder + 1));
    AddPointerArea(baffle, "Catch", {}, {}).GetNode().Stretch();
    game.baffle = baffle;

    HistoryDescriptor records = MachineHallRecords(ReadRecord, kRecordRowHeight);
    // The total row's bet is the list's, read back as a plain number.
    records.plainTotalBet = true;
    records.totalBetAsListed = true;
    records.filtersResetOnOpen = true;  // each time it opens and closes
    GameHistory::AddTo(scene, std::move(records));
}

// A card per symbol: its line pays, and above them its all-of-a-kind award, a board of fifteen.
PayTable Pays() {
    PayTable pays;
    for (int symbol = Boy; symbol <= Mr_Lee; ++symbol) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            pays.Set(symbol, count == kAllOfAKind ? kGrid.CellCount() : count, pay);
        }
    }
    return pays;
}

// Three pages: the pays, the special symbols, the lines.
std::vector<HelpPage> Help() {
    return {PayTablePage(Pays(), Tr("ll.help.pays")),
            FeaturesPage({{{Mr_Lee}, Tr("slot.wild"), Tr("ll.help.wild")},
                          {{Lotus_Glod, Lotus_Red, Lotus_Red_to_Glod}, Tr("ll.lotus"), Tr("ll.help.lotus")},
                          {{Mr_Lee, Mr_Lee, Mr_Lee}, Tr("ll.change"), Tr("ll.help.change")},
                          {{Lotus_Red}, Tr("slot.free_spins"), Tr("ll.help.free", kSpinsPerRedLotus)}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace

// "final board;left wins;right wins;lotuses;free game". A win is "line_key_odds_win", line 0 for an all-of-a-kind
// board; in a free round each win is shown before the multiplier, and the total with it. The lotus rows show only with
// free-game fields: a row of so many red lotuses, a gold one's row and, in a free round, the multiplier's.
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const Board cells = CheckedBoard(parts.Cut(kCells, ','), kGrid, Boy, Empty);
    HistoryStep spin{.board = HistoryBoard::Of(cells, kGrid.Reels(), kGrid.MaxRows())};
    const RecordText free = parts.Cut(kFreeGame, '_');
    const bool freeFields = parts.Has(kFreeGame);
    const bool multiplied = freeFields && free[kPlayed] != "0";
    // A multiplier of 0, or none, divides nothing.
    const int times = multiplied ? std::max(free.Int(kMultiplier), 1) : 1;
    bool anyLine = false;
    double won = 0;
    for (const int field : {kLeftWins, kRightWins}) {
        for (const RecordText& entry : parts.Entries(field)) {
            anyLine = true;
            // An entry the record leaves partly unfilled has its row, with nothing in it, and adds nothing.
            if (!(entry.Has(kLine) && entry.Has(kAward) && entry.Has(kOdds) && entry.Has(kWin))) {
                spin.lines.push_back({.blank = true});
                continue;
            }
            won += entry.Number(kWin);
            const int line = entry.Int(kLine);
            const double shown = entry.Number(kWin) / times;
            if (line == 0) {
                spin.lines.push_back({.icon = AllOfKindPicture(entry.Int(kAward)), .odds = entry[kOdds], .win = shown});
            } else if (line >= 1 && line <= std::ssize(kLines)) {
                spin.lines.push_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, shown));
            } else {
                throw std::invalid_argument("no such line");
            }
        }
    }
    if (freeFields && (!multiplied || anyLine)) {
        for (const int code : parts.Cut(kLotuses, '_').Ints()) {
            if (code > kLotusRows && code <= kLotusRows + kMostLotuses) {
                spin.lines.push_back(LotusRow(Lotus_Red, code - kLotusRows));
            } else if (!multiplied && code > kGoldLotusRows && code <= kGoldLotusRows + 2) {
                spin.lines.push_back(LotusRow(Lotus_Glod, code - kGoldLotusRows));
            } else if (code == 0) {
                break;
            }
        }
        if (multiplied && (times == 2 || times == 4)) spin.lines.push_back(LotusRow(Lotus_Glod, times / 2));
    }
    if (won > 0) spin.total = HistoryTotal{.bet = row.totalBet, .win = won};
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, free);
    if (freeFields) round.note = fmt::format("( {} - {} )", free[kTotal], free[kPlayed]);
    // The list writes the counters only when the first of them is there; every board of the list has one size, which
    // leaves them room under it.
    round.listInset = kNoteRise;
    if (free.Has(kTotal)) {
        round.listNote = fmt::format("{}-{}", free[kTotal], free[kPlayed]);
        round.listNoteUnder = true;
    } else {
        round.listUnnoted = true;
    }
    // The list's board keeps its plate through a free round; the detail's takes the free game's colour.
    for (HistoryStep& step : round.steps) step.free = round.free;
    round.free = false;
    return round;
}
}  // namespace lotus_lad

GameDescriptor DescribeLotusLadRisen() {
    using namespace lotus_lad;
    return {.kinds = {GameKind::LotusLadRisen},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<LotusLad_Song, LotusLad_Sound>(),
            .help = Help(),
            .addToLobby = LitRecordsSoundAndGreeting(MachineHallLobbyRecords(ReadRecord))};
}

}  // namespace gh
