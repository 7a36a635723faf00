#include "games/slots/duel_line/DuelLine.h"

#include "core/SysManager.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "games/history/SlotRecords.h"
#include "rooms/DecoderSteps.h"
#include "slot/kit/HelpPages.h"
#include "slot/panel/BetPanels.h"

namespace gh::duel_line {
namespace {

constexpr Vec2 kLandscapeWindow{760, 540};
constexpr Vec2 kUprightWindow{660, 560};
constexpr Vec2 kBuyButtonAt{296, 436};
// The overlay stands 50 points in from the upright screen's top left corner.
constexpr Vec2 kDebugBoxSize{300, 300};
constexpr Vec2 kDebugBoxInset{50, 50};
constexpr Vec2 kDebugBoxAt{-kPortraitSize.x / 2 + kDebugBoxInset.x + kDebugBoxSize.x / 2,
                           kPortraitSize.y / 2 - kDebugBoxInset.y - kDebugBoxSize.y / 2};

// A reel's duel in the record: the enemy's value, the player's side's and the winner's.
struct RecordedDuel {
    int enemy = 0, player = 0, winner = 0;
};

std::vector<RecordedDuel> ReadDuels(const RecordText& field) {
    const RecordText lists(field[0], '_');
    const std::vector<int> enemy = lists.Cut(0, ',').Ints();
    const std::vector<int> player = lists.Cut(1, ',').Ints();
    const std::vector<int> winner = lists.Cut(2, ',').Ints();
    std::vector<RecordedDuel> duels(kReels);
    for (int reel = 0; reel < kReels; ++reel) {
        const auto at = [reel](const std::vector<int>& values) { return reel < std::ssize(values) ? values[reel] : 0; };
        duels[reel] = {at(enemy), at(player), at(winner)};
    }
    return duels;
}

Node& AddOpening(Node& scene) {
    Node& opening = AddCanvas(scene, "Opening", SortingLayer::Default, kBannerOrder + 1);
    AddShade(opening, "OpeningShade", kBlack);
    AddBackdrop(opening, "OpeningArt", "OpeningArt");
    Node& enemy = AddImage(opening, "OpeningEnemy", "DuelEnemy", {-300, 20}, {320, 320}).GetNode();
    enemy.Add<Animator>(Clip("Enter", 3.6).During(0, 0.8).Slide({-500, 0}, {}).During(3.4, 3.6).Shake(10));
    Node& player = AddImage(opening, "OpeningPlayer", "DuelPlayer", {300, 20}, {320, 320}).GetNode();
    player.Add<Animator>(Clip("Enter", 3.6).During(0, 0.8).Slide({500, 0}, {}).During(3.4, 3.6).Shake(10));
    Node& title = AddImage(opening, "OpeningTitle", "Logo", {0, 220}, {520, 250}).GetNode();
    title.Add<Animator>(Clip("Show", 6.6).During(3.6, 4.2).Pop().During(4.2, 6.6).Pulse(0.04f, 3));
    Node& slash = AddImage(opening, "OpeningSlash", "OpeningSlash", {0, 20}, {900, 200}).GetNode();
    slash.Add<Animator>(Clip("Cut", 6.6).During(3.5, 3.7).Fade(0, 1).During(3.7, 4.6).Fade(1, 0));
    return opening;
}

// Over the reels' own frame, under the reels; hidden until the free game's look first comes in.
Ref<Animator> AddFreeReelFrame(Node& stage) {
    Node* frame = stage.FindChild("ReelsWindow/Frame");
    if (frame == nullptr) return {};
    constexpr float kFade = 0.5f;
    Node& free = Hidden(AddImage(*frame->Parent(), "FreeReelFrame", "FreeReelFrame", frame->position.XY(), frame->size))
                     .GetNode();
    free.SetSiblingIndex(frame->SiblingIndex() + 1);
    free.alpha = 0;
    return free.Add<Animator>(Clip("Show", kFade).FadeIn()).Add(Clip("Hide", kFade).FadeOut());
}

// A sweep over the whole screen as a purchase is confirmed, over the floating button as every transition is; it goes
// by itself.
Ref<Animator> AddBuyTransition(Node& scene) {
    constexpr double kTime = 1.5;
    Node& cut = Hidden(AddCanvas(scene, "BuyTransition", SortingLayer::Sys, SysOrder::kTransitions));
    AddShade(cut, "BuyTransitionShade");
    AddImage(cut, "BuyTransitionEmblem", "Emblem", {}, {360, 360});
    return cut.Add<Animator>(Clip("Show", kTime)
                                 .During(0, 0.3)
                                 .FadeIn()
                                 .During(0.3, 1.1)
                                 .Pulse(0.06f, 2)
                                 .During(1.1, kTime)
                                 .FadeOut()
                                 .SetActiveAt(kTime, false));
}

// The bought game's interface, a strip under the buy button: once shown, it stays.
Ref<Node> AddBuyGameInterface(Node& scene) {
    Node& ui = AddCanvas(scene, "BuyGameInterface", SortingLayer::UI, kBetBarOrder + 1);
    Image& plate = AddImage(ui, "BuyGamePlate", "BannerPanel", kBuyButtonAt + Vec2(-12, -76), {184, 44});
    AddImage(plate, "BuyGameEmblem", "Emblem", {-66, 0}, {36, 36});
    look::AddLabel(plate, "BuyGameCaption", Tr("slot.free_spins"), {18, 0}, {130, 36}, look::kButtonText.Sized(18));
    ui.SetActive(false);
    return ui;
}

}  // namespace

void ListThumbnail(DuelEdition edition, const HistoryRow& row, HistoryRound& round) {
    if (round.steps.empty()) {
        return;
    }
    // The list's bars carry no multiplier; the detail writes it.
    HistoryBoard board = round.steps.front().board;
    for (HistoryCover& cover : board.covers) {
        cover.text.clear();
    }
    // FrontierGulch3H and FrontierGulch3 have one plate: a free spin's board stands higher in its row instead.
    constexpr float kFrontierGulch3HLift = 11.7f;
    constexpr float kFrontierGulch3Lift = 10.7f;
    const bool freeSpin = RecordText(row.result, ';').Cut(2, '_').Has(0);
    const float lift = edition == DuelEdition::ShadowBlade || !freeSpin ? 0
                       : edition == DuelEdition::FrontierGulch3H        ? kFrontierGulch3HLift
                                                                        : kFrontierGulch3Lift;
    round.thumbnail = [board = std::move(board), lift, plate = round.free](Node& area) {
        DrawHistoryBoard(AddNode(area, "ListBoard", {0, lift}, area.size), board, plate);
    };
}

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    Round().EnemyFightMove = info.EnemyFightMove;
    Round().PlayerFightMove = info.PlayerFightMove;
    Round().LeftWild_X = info.SlotIcon;
    decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode());
    Round().JpGamePoint = info.JpGrand;
    Round().JPGameMajorShow = info.JpMajor;
    Round().JPGameMinorShow = info.JpMinor;
    Round().Bonus = info.Bonus;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    // The cells come in MagnificationForm; publishing them releases the game, so they come last.
    Round().SlotInfo = decode::ToCells(info.MagnificationForm);
}

HistoryRound ReadRecord(const HistoryRow& row, DuelEdition edition) {
    // The table allows a row of 112 for each award entry, the empty one after the last "," too, and 336 under them.
    constexpr float kDetailLine = 112;
    constexpr float kRoomUnderLines = 336;
    const RecordText parts(row.result, ';');
    const std::vector<RecordedDuel> duels = ReadDuels(parts.Cut(3, ';'));
    HistoryStep spin{.lineHeight = kDetailLine,
                     .tableLength = std::max(ListedLength(parts, {1}, kDetailLine), kDetailLine) + kRoomUnderLines,
                     .board = HistoryBoard::Of(parts.Cut(0, ',').Ints(), kReels, kRows)};
    // A duel's bar covers its reel and writes its multiplier: the small bar when that was the enemy's value, else the
    // big one. ShadowBlade's reel shows none of its pictures under it; the other two keep theirs.
    for (int reel = 0; reel < kReels; ++reel) {
        const RecordedDuel& duel = duels[reel];
        if (duel.winner == 0) {
            continue;
        }
        spin.board.covers.push_back({.reel = reel,
                                     .frame = "DuelBack",
                                     .figure = duel.winner == duel.enemy ? "DuelEnemy" : "DuelPlayer",
                                     .text = MultiplierText(duel.winner)});
        if (edition == DuelEdition::ShadowBlade) {
            for (const int cell : kGrid.CellsOf(reel)) {
                spin.board.cells.at(cell).sprite.clear();
            }
        }
    }
    // An award's win odds are written as a whole number and its wild odds, above 1, after them as "2*". A win of more
    // than seven characters, and a total of a million or more, are written smaller.
    constexpr std::size_t kLongWin = 7;
    constexpr double kLongTotal = 1'000'000;
    constexpr float kSmaller = 0.8f;
    double total = 0;
    for (const RecordText& award : parts.Entries(1)) {
        if (!award.Has(0) || !award.Has(2) || !award.Has(4)) {
            spin.lines.emplace_back();  // its row is there, unfilled, and adds nothing to the total
            continue;
        }
        const int wildOdds = award.Int(3);
        const std::string odds = std::to_string(award.Int(2));
        const bool payLine = award.Int(0) >= 1 && award.Int(0) <= std::ssize(kLines);
        HistoryLine& line =
            payLine ? spin.lines.emplace_back(PayLineRow(kGrid, kLines, award.Int(0), odds, row, award.Number(4)))
                    : spin.lines.emplace_back(SymbolCountRow(Scatter, award.Int(1) % 10, odds, award.Number(4)));
        line.label = {};  // a row is told by its picture alone: a line's, or the scatter's, with no count
        if (wildOdds > 1) {
            line.oddsTimes = MultiplierText(wildOdds);
        }
        line.bet = ParseDouble(row.bet).value_or(0);  // a bet that is not a number reads 0
        line.winScale = award[4].size() > kLongWin ? kSmaller : 1;
        total += award.Number(4);
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total, .winScale = total >= kLongTotal ? kSmaller : 1};
    }
    HistoryRound round{.steps = {spin}};
    const RecordText free = parts.Cut(2, '_');
    if (free.Has(0)) {
        NoteFreeSpin(round, free, 1);
        round.free = edition == DuelEdition::ShadowBlade;  // the other two have one plate
    }
    return round;
}

std::vector<HelpPage> Help(bool scattersPay) {
    const auto pays = [scattersPay] {
        PayTable table = kPays;
        if (scattersPay) {
            const PayTable server = ScatterPays(Room().MagnificationForm);
            for (const auto& [count, pay] : server.PaysOf(Scatter)) {
                table.Set(Scatter, count, pay);
            }
        }
        return table;
    };
    return {PayTablePage(pays, Tr(scattersPay ? "duel.help.pays" : "slot.help.line_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("duel.help.wild")},
                          {{Duel}, Tr("duel.duel"), Tr("duel.help.duel")},
                          {{Scatter}, Tr("slot.scatter"), Tr("duel.help.scatter", kFreeSpins)}}),
            LinesPage(kGrid, kLines)};
}

void FitSettlement(DuelEdition edition, BannerText& text) {
    if (text.rows.size() < 2) {
        return;
    }
    BannerText::Row& game = text.rows[0];
    BannerText::Row& feature = text.rows[1];
    const std::size_t gameLength = game.value.size();
    const std::size_t featureLength = feature.value.size();
    switch (edition) {
        case DuelEdition::ShadowBlade: {
            // A long game win narrows the feature win with it; the total keeps its size.
            constexpr std::size_t kLongGame = 6;
            constexpr std::size_t kLongFeature = 8;
            game.valueWidthScale = gameLength > kLongGame ? 0.9f : 1;
            feature.valueWidthScale = gameLength > kLongGame ? 0.9f : featureLength > kLongFeature ? 0.75f : 1;
            break;
        }
        case DuelEdition::FrontierGulch3H: {
            constexpr float kHeight = 0.85f;
            const auto width = [](std::size_t length) {
                return length < 6 ? 0.85f : length < 8 ? 0.75f : length < 10 ? 0.65f : length < 12 ? 0.53f : 0.45f;
            };
            for (BannerText::Row* row : {&game, &feature}) {
                row->valueWidthScale = width(row->value.size());
                row->valueHeightScale = kHeight;
            }
            text.headlineScale = kHeight;
            break;
        }
        case DuelEdition::FrontierGulch3: {
            // Side by side, the game win on the left; a long amount sits a little lower.
            constexpr std::size_t kLong = 8;
            constexpr float kLower = 9;
            const auto size = [](std::size_t length) { return length < kLong ? 0.8f : length < 10 ? 0.6f : 0.5f; };
            const auto place = [](float x, std::size_t length) { return Vec2(x, length < kLong ? 0 : -kLower); };
            for (BannerText::Row* row : {&game, &feature}) {
                row->valueWidthScale = row->valueHeightScale = size(row->value.size());
            }
            text.rowPlaces = {place(-164.3f, gameLength), place(149.1f, featureLength)};
            text.headlineScale = 0.8f;
            break;
        }
    }
}

Node& DuelLineGame::BuildScene(Node& scene) {
    const bool upright = Is(DuelEdition::FrontierGulch3);
    Node& stage = BuildSlotScene(
        scene, *this,
        {.reels = {.grid = kGrid, .size = upright ? kUprightWindow : kLandscapeWindow, .plainSymbols = High1},
         .lines = kLines,
         .offset = upright ? Vec2(0, 30) : Vec2()});
    for (int reel = 0; reel < kReels; ++reel) {
        Node& strip = reels->ReelAt(reel).GetNode();
        DuelBoard& board = DuelBoard::AddTo(*reels, reel, strip.position.XY(), strip.size);
        board.cues = sounds.duel;
        switch (edition()) {
            case DuelEdition::ShadowBlade:
                board.style = {.shootAfter = 0,
                               .gunAfter = 0,
                               .enemyGunAfter = 0,
                               .playerStrike = 0.5f,
                               .enemyStrike = 0.3f,
                               .bloodAfter = 0.6f,
                               .bloodTime = 1,
                               .bloodLinear = true,
                               .winPoseAfter = 1.7f,
                               .winIdleTime = 0.3f,
                               .finalWithPose = true};
                break;
            case DuelEdition::FrontierGulch3H:
                board.style = {.shootAfter = 0.7f,
                               .gunAfter = 0.6f,
                               .enemyGunAfter = 1,
                               .bloodAfter = 1.2f,
                               .bloodTime = 1,
                               .bloodLinear = true,
                               .winPoseAfter = 2,
                               .winIdleTime = 0.5f,
                               .enemyFinalGunAfter = 0.8f};
                break;
            case DuelEdition::FrontierGulch3:
                board.style = {.shootAfter = 0,
                               .gunAfter = 1,
                               .enemyGunAfter = 0.6f,
                               .bloodAfter = 1.2f,
                               .bloodTime = 0.3f,
                               .winPoseAfter = 2.5f,
                               .winIdleTime = 0,
                               .enemyWinsTies = true,
                               .finalGunAfter = 0.3f,
                               .enemyFinalGunAfter = 0.3f,
                               .finalGunAlways = true,
                               .frameOnFinal = false,
                               .keepsFinalText = true,
                               .closesWithShot = true};
                break;
        }
        SuperWildControllers.emplace_back(board);
    }
    // The round's win and the winning lines stay readable over the duel boards.
    winShow->GetNode().SetAsLastSibling();
    winShow->showsZero = true;
    // The trigger's presentation brings up the series' total; its spins left come once the intro writes them.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime || totalUp_; };
    freeGamePanel->spinsUp = [this](const FreeGameTracker& game) { return game.bonusTime && spinsLeftUp_; };
    if (!Is(DuelEdition::ShadowBlade)) {
        freeGamePanel->winShown = [this](const FreeGameTracker& game) -> std::optional<double> {
            return nowshowtotalwin_.value_or(game.bonusWin);
        };
    }
    if (Is(DuelEdition::ShadowBlade)) {
        opening = AddOpening(scene);
    }
    if (upright) {
        // FrontierGulch3's normal background turns transparent, and back, over half a second.
        constexpr double kBackgroundFade = 0.5;
        freeGamePanel->sceneryFade = kBackgroundFade;
        // Its count of spins left fades in and out over as long, and a frame of its own rings the reels meanwhile.
        constexpr double kSpinsFade = 0.5;
        freeGamePanel->spinsFade = kSpinsFade;
        freeReelFrame = AddFreeReelFrame(stage);
        // Its buy panel asks and closes, and arms nothing: the bought mode goes out only for a game set up to buy,
        // which no play of the client does, so its rounds are sent and paid as ordinary spins. Asking leaves the bet
        // plane as it stands; a confirm brings in the transition and the bought game's interface. The button stays and
        // answers at any time, through a spin and a series, whatever the credit.
        buyPanel = BuyPanel::AddTo(scene, *this, kBuyButtonAt);
        buyPanel->leavesBetPlane = true;
        buyPanel->opensAnyTime = true;
        buyTransition = AddBuyTransition(scene);
        buyGameInterface = AddBuyGameInterface(scene);
        buyPanel->onConfirm.Subscribe(*this, [this] { BuySpinGame(true); });
        Image& box = Hidden(AddBox(scene, "DebugOverlay", Gray(0, 0.85f), kDebugBoxAt, kDebugBoxSize));
        SetSorting(box, SortingLayer::Sys);
        debugText = AddText(box, "DebugText", "", {}, kDebugBoxSize - Vec2(20, 20),
                            look::kNote.Sized(16).Colored(kWhite).Aligned(Align::Left, VAlign::Top));
    }
    // The line slots' records window that waits out a query's five seconds, with a button that puts the period and
    // the page size back to their first choices; the dates go back to today only as the period goes back.
    HistoryDescriptor history = LineSlotRecords([edition = edition()](const HistoryRow& row) {
        HistoryRound round = ReadRecord(row, edition);
        ListThumbnail(edition, row, round);
        return round;
    });
    history.resetButton = true;
    history.resetDatesWithPeriodOnly = true;
    history.detailNamesNoRecord = true;  // the detail shows the spin alone
    GameHistory::AddTo(scene, std::move(history));
    return stage;
}

}  // namespace gh::duel_line
