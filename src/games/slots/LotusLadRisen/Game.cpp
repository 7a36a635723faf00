#include "base/Numbers.h"
#include "engine/motion/Animator.h"
#include "games/history/LobbyRecords.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LotusLadRisen/Manager.h"
#include "games/slots/LotusLadRisen/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace lotus_lad {
namespace {

constexpr int kFinalKeys = 15;  // the final board's cells come after the first board's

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

// "final board;left wins;right wins;lotuses;free game". A win is "line_key_odds_win", line 0 for an all-of-a-kind
// board; in a free round its win is shown before the multiplier. The lotus rows show only with free-game fields.
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const Board cells = parts.Cut(kCells, ',').Ints();
    if (std::ssize(cells) != kGrid.CellCount() ||
        std::ranges::any_of(cells, [](int symbol) { return symbol < Boy || symbol > Empty; })) {
        throw std::invalid_argument("not a board of 15 symbols");
    }
    HistoryStep spin{.board = HistoryBoard::Of(cells, kGrid.Reels(), kGrid.MaxRows())};
    const RecordText free = parts.Cut(kFreeGame, '_');
    const bool multiplied = free.Has(kTotal) && free[kPlayed] != "0";
    const int times = multiplied ? std::max(free.Int(kMultiplier), 1) : 1;
    bool anyLine = false;
    for (const int field : {kLeftWins, kRightWins}) {
        for (const RecordText& entry : parts.Entries(field)) {
            if (!entry.Has(kWin)) break;
            anyLine = true;
            const int line = entry.Int(kLine);
            if (line == 0) {
                spin.lines.push_back(
                    SymbolCountRow(entry.Int(kAward) / 10, kGrid.CellCount(), entry[kOdds], entry.Number(kWin)));
            } else if (line >= 1 && line <= std::ssize(kLines)) {
                HistoryLine win = PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin));
                win.winTimes = times;
                spin.lines.push_back(std::move(win));
            } else {
                throw std::invalid_argument("no such line");
            }
        }
    }
    if (free.Has(kTotal) && (!multiplied || anyLine)) {
        for (const int code : parts.Cut(kLotuses, '_').Ints()) {
            if (code > kLotusRows && code <= kLotusRows + 5) {
                spin.lines.push_back({.icon = "Symbol11", .label = fmt::format("X{}", code - kLotusRows)});
            } else if (!multiplied && code > kGoldLotusRows && code <= kGoldLotusRows + 2) {
                spin.lines.push_back({.icon = "Symbol10", .label = fmt::format("X{}", code - kGoldLotusRows)});
            } else if (code == 0) {
                break;
            }
        }
        if (multiplied && (times == 2 || times == 4)) {
            spin.lines.push_back({.icon = "Symbol10", .label = fmt::format("×{}", times)});
        }
    }
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, free);
    return round;
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LotusLad_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Mr_Lee}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    ReelSet& reels = *game.reels;

    game.changeBackdrop = Hidden(AddImage(stage, "AllSame", "AllSame", {}, reels.GetNode().size)).GetNode();
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const float x = reels.CellPosition(kGrid.Cell(reel, 1)).x;
        const Vec2 column{reels.CellSize().x, reels.GetNode().size.y};
        game.waterfalls.push_back(Hidden(AddImage(stage, "Waterfall", "Waterfall", {x, 0}, column)).GetNode());
        game.reelFire.push_back(Hidden(AddImage(stage, "ReelFire", "ReelFire", {x, 0}, column)).GetNode());
    }
    game.title = AddImage(stage, "LotusEffects", "LotusTitle", {-kSideColumnX, -120}, {150, 150}).GetNode();
    game.title->Add<Animator>().Add(Clip("Glow", 2).Pulse(0.06f).Looping()).Play("Glow");
    game.bigLotusGold = Hidden(AddImage(stage, "BigLotusGold", "BigLotus", {}, {320, 320})).GetNode();
    game.bigLotusGold->Add<Animator>().Add(Clip("Shine", 1.2).Pulse(0.12f).Looping()).Play("Shine");
    game.character = Hidden(AddImage(stage, "Character", "Character", {}, {220, 220})).GetNode();
    game.character->Add<Animator>().Add(Clip("Attack", 0.6).Pulse(0.2f)).Add(Clip("End", 0.5).Pop());
    Node& allOfKind = Hidden(AddImage(stage, "AllOfKind", "AllOfKind", {0, 40}, {520, 120})).GetNode();
    game.allOfKind = allOfKind;
    // The amount stands on a plate of its own, clear of the cells under it.
    Image& plate = AddBox(allOfKind, "AllOfKindPlate", kBlack.WithAlpha(0.7f), {0, -100}, {380, 84}, 24);
    game.allOfKindAmount = AddText(plate, "AllOfKindAmount", "", {}, {340, 70}, look::kGoldValue.Sized(56));

    GameHistory::AddTo(scene, {.read = ReadRecord});
}

PayTable Pays(bool allOfKind) {
    PayTable pays;
    for (int symbol = Boy; symbol <= Mr_Lee; ++symbol) {
        for (const auto& [count, pay] : kPays.PaysOf(symbol)) {
            if ((count == kAllOfAKind) == allOfKind) pays.Set(symbol, allOfKind ? kGrid.CellCount() : count, pay);
        }
    }
    return pays;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(Pays(false), Tr("ll.help.lines")), PayTablePage(Pays(true), Tr("ll.help.all_of_a_kind")),
            FeaturesPage({{{Mr_Lee}, Tr("slot.wild"), Tr("ll.help.wild")},
                          {{Lotus_Glod, Lotus_Red, Lotus_Red_to_Glod}, Tr("ll.lotus"), Tr("ll.help.lotus")},
                          {{Mr_Lee, Mr_Lee, Mr_Lee}, Tr("ll.change"), Tr("ll.help.change")},
                          {{Lotus_Red}, Tr("slot.free_spins"), Tr("ll.help.free", kSpinsPerRedLotus)}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace lotus_lad

GameDescriptor DescribeLotusLadRisen() {
    using namespace lotus_lad;
    return {.kinds = {GameKind::LotusLadRisen},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<LotusLad_Song, LotusLad_Sound>(),
            .help = Help(),
            // The machine lobby's records window sounds as it opens and closes; its tip is a greeting in the reader's
            // language, and none in other languages.
            .addToLobby = [](Node& lobby) {
                AddRecordsToLobby(lobby, {.read = ReadRecord}, Tr("lobby.bet_records"), true);
                GiveGreetingInReadersLanguage(lobby);
            }};
}

}  // namespace gh
