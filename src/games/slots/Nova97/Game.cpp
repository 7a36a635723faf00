#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/Nova97/Manager.h"
#include "games/slots/Nova97/Sounds.h"
#include "games/slots/classic/History.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace nova97 {
namespace {

using namespace classic;

double JackpotAmount(const GameInfo& info) {
    switch (info.JpGameType) {
        case 1: return info.JpMini;
        case 2: return info.JpMinor;
        case 3: return info.JpMajor;
        default: return 0;
    }
}

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogStoredFreeGame();
    decode::FreeGame(round, {.multiplier = true});
    Round().JpGameType = round.gameInfo->JpGameType;
    Round().Bonus = JackpotAmount(*round.gameInfo);
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

// --- Tables ---

struct SevenRun {
    NV_Award first;
    std::vector<int> symbols;
    const char* title;
};
const SevenRun kSevenRuns[] = {{AnyBlue7x2, {Blue7}, "nova97.blue"},
                               {AnyRed7x2, {Red7}, "nova97.red"},
                               {AnyBlueRed7x2, {Blue7, Red7}, "nova97.mixed"}};

AwardRow Row(int award, std::vector<int> symbols, Phrase caption = {}) {
    return {award, std::move(symbols), std::move(caption), PayText(AwardRate(award))};
}

std::vector<AwardTable> LinePays() {
    AwardTable alike{Tr("classic.lines")};
    for (const SymbolAwards& awards : kSymbolAwards) {
        alike.rows.push_back({.symbols = Board(kSide, awards.symbol), .value = PayText(LineRate(awards))});
    }
    return {alike,
            {Tr("nova97.mixed_lines"),
             {Row(Blue7Red7x3, {Blue7, Red7, Blue7}), Row(AnyBarx3, GroupOf(kAllBars)), Row(Cherryx2, {Cherry, Cherry}),
              Row(Cherryx1, {Cherry})}}};
}

std::vector<AwardTable> BoardPays() {
    std::vector<AwardTable> tables;
    for (const SevenRun& run : kSevenRuns) {
        AwardTable& table = tables.emplace_back(AwardTable{Tr(run.title)});
        for (int count = kMostSevens; count >= kFewestSevens; --count) {
            table.rows.push_back(Row(run.first + count - kFewestSevens, run.symbols, fmt::format("×{}", count)));
        }
    }
    AwardTable& alike = tables.emplace_back(AwardTable{Tr("classic.nine_alike")});
    for (const SymbolAwards& awards : kSymbolAwards) {
        alike.rows.push_back(Row(awards.nineAlike, {awards.symbol}, "×9"));
    }
    return tables;
}

// The jackpots beside a column that the help window fills with the least total bet of each, at x -459 and a row
// 51 apart from y -66 down, in the order of the cards: fruit, bars, sevens.
HelpPage JackpotsPage(std::vector<FeatureNote> notes) {
    HelpPage cards = FeaturesPage(std::move(notes), Tr("history.jackpot"));
    return {cards.title, [build = std::move(cards.build)](Node& page) {
                constexpr float kColumn = 340, kGap = 12, kNamesX = -317, kFirstRow = -66, kRowPitch = 51;
                const float left = -page.size.x / 2;
                Node& jackpots =
                    AddNode(page, "Jackpots", {(kColumn + kGap) / 2, 0}, page.size - Vec2(kColumn + kGap, 0));
                build(jackpots);
                look::AddCard(page, "LeastBets", {left + kColumn / 2, -92}, {kColumn, 236});
                look::AddLabel(page, "LeastBetsTitle", Tr("nova97.least_bets"), {left + kColumn / 2, -20},
                               {kColumn - 24, 40}, look::kLabel.Sized(22));
                int row = 0;
                for (int jackpot : {kAllFruit, kAllBars, kAllSevens}) {
                    look::AddLabel(page, "LeastBetName", JackpotName(jackpot), {kNamesX, kFirstRow - row++ * kRowPitch},
                                   {120, 40}, look::kBody.Sized(18).Aligned(Align::Left));
                }
            }};
}

std::vector<HelpPage> Help() {
    std::vector<FeatureNote> jackpots;
    for (int jackpot : {kAllFruit, kAllBars, kAllSevens}) {
        const Phrase note = jackpot == kAllSevens ? Tr("nova97.sevens_jackpot")
                                                  : Tr("nova97.jackpot", AwardRate(kJackpotAwards[jackpot]));
        jackpots.push_back({GroupOf(jackpot), JackpotName(jackpot), note});
    }
    // The help window writes the jackpots' bet limits on the fourth page.
    return {AwardsPage(Tr("slot.help.pays"), LinePays, Tr("slot.help.line_pays")),
            AwardsPage(Tr("classic.anywhere"), BoardPays, Tr("nova97.anywhere_note")),
            FeaturesPage({{{102, 103, 105, 110}, Tr("slot.free_spins"), Tr("nova97.free")}}, Tr("slot.free_spins")),
            JackpotsPage(std::move(jackpots)), LinesPage(ThreeByThree(), EightLines(), Tr("classic.lines_note"))};
}

// --- History: "cells;lines;award_odds_win;jackpot;multiplier_played_total" ---

HistoryLine AwardLine(int award) {
    if (const auto jackpot = JackpotOf(award)) {
        return {.icon = SymbolPicture(GroupOf(*jackpot).front()), .label = JackpotName(*jackpot)};
    }
    if (const SymbolAwards* alike = NineAlikeOf(award)) {
        return {.icon = SymbolPicture(alike->symbol), .label = "× 9"};
    }
    HistoryLine line;
    for (const SevenRun& run : kSevenRuns) {
        if (const int count = award - run.first + kFewestSevens; count >= kFewestSevens && count <= kMostSevens) {
            line.icon = run.symbols.size() > 1 ? "MixedSevens" : SymbolPicture(run.symbols.front());
            line.label = fmt::format("× {}", count);
        }
    }
    return line;
}

}  // namespace

// A free spin's record carries "multiplier_played_total"; the opening round's, with none played, gets no row. Once a
// free round has been played, every odds figure reads with the multiplier under it; a line's odds of 0 are left blank.
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(4, '_');
    const std::string suffix = free.Has(1) && free.Has(2) && free[2] != "0" ? "\r\nFree × " + free[0] : "";
    HistoryStep spin = ReadCellsAndLines(parts, row);
    // A line's picture stands 86 x 86, in place of the detail's usual 86 x 58, on rows tall enough for it.
    constexpr float kLinePicture = 86.f / 58.f;
    spin.lineHeight = kDetailLine;
    for (HistoryLine& line : spin.lines) {
        line.odds = line.odds.empty() || line.odds == "0" ? "" : line.odds + suffix;
        line.iconScale = kLinePicture;
    }
    if (const std::vector<RecordText> awards = parts.Entries(2); !awards.empty()) {
        HistoryLine line = AwardLine(awards.front().Int(0));
        line.odds = awards.front().Has(1) && awards.front()[1] != "0" ? awards.front()[1] + suffix : "-";
        line.win = awards.front().Number(2);
        spin.lines.push_back(line);
        if (parts.Has(3)) {
            // A jackpot's score stands under a picture of its own, each jackpot's another, with that jackpot's name;
            // that of another award under the award's own picture, as its row above has it.
            const std::optional<int> jackpot = JackpotOf(awards.front().Int(0));
            spin.lines.push_back({.icon = jackpot ? fmt::format("JackpotScore{}", *jackpot) : line.icon,
                                  .label = jackpot ? JackpotName(*jackpot) : line.label,
                                  .win = parts.Number(3)});
        }
    }
    if (!free.Has(0)) {
        return {.steps = {spin}};
    }
    // The multiplier, written and pictured, stands over the detail alone; the list writes the spins only, beside the
    // board, which rises over them but keeps its place across.
    constexpr float kBoardRise = 10;
    std::vector<Phrase> multiplier;
    std::vector<std::string> multiplierPicture;
    if (std::ranges::count(kMultipliers, free.Int(0)) > 0) {
        multiplier.push_back("*" + free[0]);
        multiplierPicture.push_back(SymbolPicture(kMultiplierPictureBase + free.Int(0)));
    }
    return {.steps = {spin},
            .note = fmt::format("({}-{})", free[2], free[1]),
            .listNote = fmt::format("{}-{}", free[2], free[1]),
            .detailMarks = multiplier,
            .detailMarkPictures = multiplierPicture,
            .free = true,
            .listNoteRise = kBoardRise,
            .listNoteBesideStays = true,
            .hidden = free[1] == "0"};
}

namespace {

// --- Scene ---

// Lying, the cells stand right of the middle, clear of the title, the jackpots and the pay boards on the left.
// Upright the nine cells keep their three columns, in the middle of the screen, with the title and the jackpots in a
// row above them and the pay boards below.
constexpr Vec2 kLyingOffset{110, 0};
constexpr float kUprightTitleY = 470;
constexpr float kUprightJackpotsY = 250;
constexpr float kUprightJackpotScale = 0.7f;
constexpr float kUprightBoardsY = -447;
constexpr float kUprightBoardScale = 0.95f;

void BuildScene(Node& scene) {
    constexpr std::array kTones{look::Tone::Red, look::Tone::Blue, look::Tone::Green};
    constexpr Vec2 kPill{330, 62};
    constexpr float kLeft = -490;
    auto& game = AddGameManager<Nova97_QvGM>(scene);
    Node& stage = BuildClassicScene(scene, game, {720, 498}, kLyingOffset);
    WatchOrientation(stage, [&stage](bool upright) {
        if (upright) {
            stage.position.x -= kLyingOffset.x;
        }
    });
    Node& title = scene.Child("Title");
    PlaceByOrientation(title, {{kLeft, title.position.y}}, {{0, kUprightTitleY}});
    for (int i = 0; i < kJackpotCount; ++i) {
        game.jackpotTexts[i] = look::AddJackpotPill(scene, fmt::format("NovaJackpot{}", i), JackpotName(i), kTones[i],
                                                    {kLeft, 166 - i * (kPill.y + 6)}, kPill);
        const float uprightX = (i - 1) * (kPill.x * kUprightJackpotScale + 8);
        PlaceByOrientation(*game.jackpotTexts[i]->GetNode().Parent(), {{kLeft, 166 - i * (kPill.y + 6)}},
                           {{uprightX, kUprightJackpotsY}, kUprightJackpotScale});
    }
    std::vector<AwardTable> tables = BoardPays();
    for (int run = 0; run < std::ssize(kSevenRuns); ++run) {
        for (AwardRow& row : tables[run].rows) {
            row.symbols.clear();
        }
        const Vec2 at{kLeft + (run - 1) * 122, -132};
        game.boards.emplace_back(AwardBoard::AddTo(scene, "SevenPays", at, {120, 250}, tables[run]));
        PlaceByOrientation(game.boards.back()->GetNode(), {at},
                           {{(run - 1) * 122 * kUprightBoardScale, kUprightBoardsY}, kUprightBoardScale});
    }
    game.multiplierBoard = MultiplierBoard::AddTo(scene);
    Text& multiplier =
        AddText(game.freeGamePanel->GetNode(), "Text_Multi", "", {}, {300, 140}, look::kTitle.Sized(104));
    multiplier.GetNode()
        .Add<Animator>(Clip("text_Multi", 0.4).Pop())
        .Add(Clip("text_Multi_X5", 1.2).Pop().Pulse(0.3f, 3))
        .Add(Clip("text_Multi_fadeout", 0.8).FadeOut());
    game.Text_Multi = Hidden(multiplier);
    GameHistory::AddTo(scene, classic::ClassicHistory(ReadRecord, {.pageTextAtOnce = true,
                                                                   .closeResetsFilters = true,
                                                                   .marksWaitForAFormerList = true,
                                                                   .formerListIsTheLastReply = true,
                                                                   .leftOutKeepTheirRoom = true}));
}

}  // namespace
}  // namespace nova97

GameDescriptor DescribeNova97() {
    using namespace nova97;
    return {.kinds = {GameKind::Nova97},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Nova97_Song, Nova97_Sound>(),
            .help = Help()};
}

}  // namespace gh
