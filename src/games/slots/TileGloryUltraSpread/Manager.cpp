#include "games/slots/TileGloryUltraSpread/Manager.h"

#include "core/SysManager.h"
#include "engine/widgets/Image.h"
#include "games/history/GameHistory.h"
#include "games/slots/TileGloryUltraSpread/Rules.h"
#include "games/slots/TileGloryUltraSpread/Sounds.h"
#include "platform/Device.h"
#include "slot/kit/CellView.h"

namespace gh::tile_glory {

using namespace tile_cascade;
using enum TileGloryUltraSpread_Song;
using enum TileGloryUltraSpread_Sound;

// Seconds that the free game's panels take to pop open and to fade.
constexpr float kPanelOpen = 0.4f;
constexpr float kPanelFade = 0.3f;
// And that their words and amounts take to fade in as they open.
constexpr float kCardFadeIn = 0.5f;

namespace {

// Rows 125 apart; the mark over the list shows at its top over more than three rows. A reply is drawn at the page
// size chosen as it comes, a page turn after a change of the size that the page on show was drawn at searches again,
// and the arrows turn on from a page that drew nothing.
void TuneRecords(HistoryDescriptor& records) {
    constexpr float kRowHeight = 125;
    constexpr int kTopMarkOverRows = 3;
    records.rowHeight = kRowHeight;
    records.topMarkOverRows = kTopMarkOverRows;
    records.pageSizeAtTheReply = true;
    records.turnsAtTheDrawnSize = true;
    records.turnsOnFromAnEmptyPage = true;
    // Made as it first opens, the window takes the round in play for over: that round's record is listed.
    records.firstOpeningListsRoundInPlay = true;
    // The reset button puts the drop-downs back; the dates follow only a period that goes back to today. Opening and
    // closing put both drop-downs back to their first choices and the dates back to today whatever the period.
    records.resetDatesWithPeriodOnly = true;
    records.filtersResetOnOpen = true;
    records.datesResetOnOpen = true;
}

}  // namespace

const Edition& GloryEdition() {
    static const Edition edition{.tiles = kTiles,
                                 .pays = kPays,
                                 .serverPaysFrom = kServerPaysFrom,
                                 .scatterOdds = 100,
                                 .goldOdds = 200,
                                 .stepTimes = {.lit = 0.984f, .coins = 0.5f, .ladder = 0.5f, .scoreClose = 0},
                                 .panelTimes = {.afterFreeSpins = kPanelFade + 1,
                                                .dressedAfterOpen = kPanelOpen,
                                                .settlement = kPanelOpen + 2,
                                                .cardFadeIn = kCardFadeIn,
                                                .retriggerCounted = kPanelOpen},
                                 .ladderFlaresAtStep = false,
                                 .freeRungsAtFirstSpin = true,
                                 .pulsesOnceAtTrigger = true,
                                 .shadesTrigger = true,
                                 .triggerWinsUntilSpin = true,
                                 .teases = true,
                                 .teasedScattersStir = true,
                                 .paces = {.byLevel = {1, 1, 1.2f, 1.8f}, .quickStop = 1.5f, .slowSettle = 0.3f},
                                 .soundsAsTilesLand = true,
                                 .goldReel = true,
                                 .undimsWithCoins = true,
                                 .toWildBeforeCoins = true,
                                 .framesWinningStep = true,
                                 // The settlement's celebration starts, and the round goes on at once.
                                 .roundGoesOnUnderCelebration = true,
                                 .totalFollowsDisplay = true,
                                 .totalScalesByLength = true,
                                 .sweeps = false,
                                 .retriggerAsIntro = true,
                                 .dropsAfterLastWin = true,
                                 .sounds = {.silence = TGUS_bgm_none,
                                            .normalSong = TGUS_bgm_normal,
                                            .freeSong = TGUS_bgm_bonus,
                                            .reelStop = TGUS_snd_reel_stop,
                                            .readyHand = TGUS_snd_ready_hand,
                                            .prepareScatter = TGUS_snd_prepare_scatter2,
                                            .scatterTrigger = TGUS_snd_scatter_trriger,
                                            .coinRise = TGUS_snd_coin_rise,
                                            .toWild = TGUS_snd_card_bingo_to_wild,
                                            .freeGameStart = TGUS_snd_freegame_start2,
                                            .freeGameEnd = TGUS_snd_freegame_end3,
                                            .gong = TGUS_snd_gong_voice,
                                            .dragon = TGUS_snd_freegame_dragon,
                                            .superScatter = TGUS_snd_freegame_supperscatter,
                                            .buy = TGUS_snd_buy_indepgame,
                                            .clickPanel = TGUS_snd_click_buypanel},
                                 .buyPanelStaysThroughShow = true,
                                 .buyShowWhirls = true,
                                 .buyLockedGrey = 0.5f,
                                 .formatBuyPrice = false,
                                 .buyLeavesBetPlane = true,
                                 // The records name a scatter's win by 13 and a super scatter's by 14, as the tiles'
                                 // own numbers would be gold tiles, which never start a way.
                                 .recordScatter = 13,
                                 .recordSuperScatter = 14,
                                 .stepBadges = true,
                                 .ingotForMode2 = true,
                                 .recordsWaitSilently = true,
                                 .recordsBusyThroughClosing = true,
                                 .recordTilesShrink = true,
                                 .recordLineTiles = "RecordTile",
                                 .freeThumbnailsSmaller = true,
                                 .recordTitleScale = 40.f / 30.f,
                                 .recordBadgesNative = true,
                                 .tuneRecords = TuneRecords,
                                 .wild = Tr("glory.ingot"),
                                 .scatter = Tr("glory.scatter"),
                                 .superScatter = Tr("glory.super_scatter")};
    return edition;
}

namespace {

// A running picture's scale: the blurred scatter, super scatter and wild are drawn larger than their tiles.
Vec3 BlurredScale(int tile) {
    switch (tile) {
        case kScatter: return {1.2f, 1.2f, 1};
        case kSuperScatter: return {1.025f, 1.120549f, 1};
        case kWild: return {1, 1.1f, 1};
        default: return {1, 1, 1};
    }
}

// The wild stands 20 lower than its tile, on rows 134 apart, and a tenth taller; running past blurred too.
constexpr float kWildDrop = 20.f / 134.f;

// Every tile of a reel, those waiting above it and below it too, stands at 0.98 of its width and 0.9 of its height.
constexpr Vec3 kTileScale{0.98f, 0.9f, 1};

void DressWild(CellView& view) {
    const bool wild = view.Symbol() == kWild;
    Node& icon = view.icon->GetNode();
    icon.position = wild ? Vec3{0, -kWildDrop * view.GetNode().size.y, 0} : Vec3{};
    icon.scale = wild ? Vec3{1, 1.1f, 1} : Vec3{1, 1, 1};
}

}  // namespace

void TileGloryUltraSpread_QvGM::OnStart() {
    TileCascadeGame::OnStart();
    reels->paint = [this](CellView& view, int cell) {
        view.Show(reels->mResult.at(cell));
        DressWild(view);
    };
    columns->dress = DressWild;
    reels->dressPasser = [this](int reel, int passer, int symbol) {
        Image& picture = reels->ReelAt(reel).PasserAt(passer);
        const bool blurred = picture.sprite != SymbolSprite(symbol);
        Node& node = picture.GetNode();
        const Vec3 look = blurred ? BlurredScale(symbol) : Vec3{1, 1, 1};
        node.scale = {kTileScale.x * look.x, kTileScale.y * look.y, 1};
        // The reel places the picture by its pivot, which is raised so that the picture hangs lower by the drop.
        const float drop = blurred && symbol == kWild ? kWildDrop * kTileScale.y * reels->CellSize().y : 0;
        node.pivot.y = 0.5f + drop / std::max(node.size.y * node.scale.y, 1.f);
    };
    ScaleTiles();
    StartRoutine(PaceDragons());
    Sys().OnAspectRatioChange.Subscribe(*this, &TileGloryUltraSpread_QvGM::PlaceEnergyBar);
}

void TileGloryUltraSpread_QvGM::ScaleTiles() {
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        reels->Cell(cell).GetNode().scale = kTileScale;
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        for (int place = 0; place < reels->ReelAt(reel).Rows(); ++place) {
            columns->Waiting(reel, place).GetNode().scale = kTileScale;
        }
        columns->Above(reel).GetNode().scale = kTileScale;
        columns->Below(reel).GetNode().scale = kTileScale;
    }
}

// Turned, the floating button is placed from the middle of the bottom edge; lying, from the middle of the screen.
void TileGloryUltraSpread_QvGM::PlaceEnergyBar(Orientation orientation) {
    if (orientation == Orientation::Vertical) {
        能量條.ChangeAnchorPostion({0.5f, 0}, {-310, 168});
    } else {
        能量條.ChangeAnchorPostion({0.5f, 0.5f}, {602, -341});
    }
}

// The dragons on the frame stir at half their pace until the game first waits for the player, with its information
// and its opening out of the way; then at their own through a round, and slowly while the game waits.
Routine TileGloryUltraSpread_QvGM::PaceDragons() {
    constexpr float kBefore = 0.5f;
    constexpr float kWaiting = 0.3f;
    bool waited = false;
    for (;;) {
        const bool waiting = IsIdle();
        const bool covered = HoldsSpins() || (information && information->canvasObj->ActiveSelf());
        waited = waited || (waiting && !covered);
        for (const Ref<Node>& dragon : dragons) {
            dragon->Get<Animator>().speed = !waited ? kBefore : waiting ? kWaiting : 1;
        }
        co_await NextFrame();
    }
}

// A bet unit for each line, times the extra bet's value, as the server charges it.
double TileGloryUltraSpread_QvGM::ExtraStake() const {
    return Room().GetBetUnitValue() * MainUser().LineCount * Room().GetExtraBetUnitValue();
}

void TileGloryUltraSpread_QvGM::局數計數() {
    if (Round().FreeGameAction && Round().FreeGameRound == 0) {
        CreditDeducten();
        return;
    }
    TileCascadeGame::局數計數();
}

void TileGloryUltraSpread_QvGM::StartRound() {
    TileCascadeGame::StartRound();
    KeepDebugResult();
}

void TileGloryUltraSpread_QvGM::RollStart() {
    TileCascadeGame::RollStart();
    for (int cell = 0; cell < reels->grid().CellCount(); ++cell) {
        CellView& view = reels->Cell(cell);
        const int tile = view.Symbol();
        if (tile == 0) continue;
        view.icon->SetSprite(BlurredSymbolSprite(tile));
        // The wild runs where and as large as it rests; the scatters run larger.
        DressWild(view);
        if (tile != kWild) view.icon->GetNode().scale = BlurredScale(tile);
    }
}

void TileGloryUltraSpread_QvGM::KeepDebugResult() {
    const Board cells = SymbolsOf(Round().SlotInfo);
    const Grid& grid = kTiles.grid;
    DebugReel_Result.assign(grid.Reels(), {});
    for (int step = 0; step < std::ssize(cells) / grid.CellCount(); ++step) {
        const Board board = BoardAt(cells, step, grid.CellCount());
        for (int reel = 0; reel < grid.Reels(); ++reel) {
            TileGloryUltraSpread_DebugResult& record = DebugReel_Result[reel].emplace_back();
            for (int cell : grid.CellsOf(reel)) {
                record.Result.push_back(board[cell]);
            }
        }
    }
}

// The reels stop one after another at the two slower speeds, and all together at the faster ones; the first stops
// as soon as it can.
std::vector<float> TileGloryUltraSpread_QvGM::StopWaits(int speedLevel) const {
    constexpr std::array<float, 4> kGaps{0.2f, 0.1f, 0, 0};
    std::vector<float> waits(kTiles.grid.Reels(), kGaps.at(speedLevel));
    waits[0] = 0;
    return waits;
}

namespace {

TileGloryUltraSpread_SymbolType SuitOf(int tile) {
    using enum TileGloryUltraSpread_SymbolType;
    constexpr std::array<TileGloryUltraSpread_SymbolType, 10> kSuits{None, 條, 條, 筒, 筒, 筒, 萬, 三元, 三元, 三元};
    return tile >= 0 && tile < std::ssize(kSuits) ? kSuits[tile] : None;
}

}  // namespace

// One tile named, or a voice for several; then the suit that they share, or the step's own sound.
void TileGloryUltraSpread_QvGM::PlayWinSounds(const Step& step) {
    constexpr std::array<TileGloryUltraSpread_Sound, 10> kNames{
        TGUS_snd_card_bingo,   TGUS_snd_two_bamboo, TGUS_snd_five_bamboo,     TGUS_snd_two_dot,
        TGUS_snd_three_dot,    TGUS_snd_five_dot,   TGUS_snd_eight_character, TGUS_snd_white_dragon,
        TGUS_snd_green_dragon, TGUS_snd_red_dragon};
    const int tile = step.ways.front().tile;
    const bool oneTile = std::ranges::all_of(step.ways, [tile](const Way& way) { return way.tile == tile; });
    if (!oneTile) {
        GameAudio().PlaySound(Random::Range(0, 100) < 50 ? TGUS_snd_card_allbingo_Man : TGUS_snd_card_allbingo_Woman);
    } else if (tile >= 1 && tile < std::ssize(kNames)) {
        GameAudio().PlaySound(kNames[tile]);
    }

    using enum TileGloryUltraSpread_SymbolType;
    const TileGloryUltraSpread_SymbolType suit = SuitOf(tile);
    const bool oneSuit = std::ranges::all_of(step.ways, [suit](const Way& way) { return SuitOf(way.tile) == suit; });
    constexpr std::array kBySuit{TGUS_snd_card_bingo, TGUS_snd_card_bingo_character, TGUS_snd_card_bingo_dot,
                                 TGUS_snd_card_bingo_bamboo, TGUS_snd_card_bingo_dragon};
    constexpr std::array kByStep{TGUS_snd_card_bingo, TGUS_snd_card_bingo_2, TGUS_snd_card_bingo_3,
                                 TGUS_snd_card_bingo_4};
    if (oneSuit && suit != None) {
        GameAudio().PlaySound(kBySuit.at(ToInt(suit)));
    } else {
        GameAudio().PlaySound(kByStep.at(std::min<std::size_t>(step.index, kByStep.size() - 1)));
    }
}

// The step's multiplier is called out: from the second step on in the base game, from the first in a free game.
void TileGloryUltraSpread_QvGM::PlayCoinSounds(const Step& step) {
    constexpr std::array kNormal{TGUS_snd_odds_double, TGUS_snd_odds_double, TGUS_snd_odds_triple, TGUS_snd_odds_penta};
    constexpr std::array kFree{TGUS_snd_odds_double, TGUS_snd_odds_quad, TGUS_snd_odds_sextuple,
                               TGUS_snd_odds_tentimes};
    const std::size_t index = std::min<std::size_t>(step.index, kNormal.size() - 1);
    if (freeGame.bonusTime) {
        GameAudio().PlaySound(kFree[index]);
    } else if (step.index > 0) {
        GameAudio().PlaySound(kNormal[index]);
    }
}

void TileGloryUltraSpread_QvGM::OnStepLit(const Step&) {
    StartRoutine(Dragon_WIN());
}

// The game box changes with the dressing: the frame and its dragons red in the base game, jade and green once the
// free game has come in, on a free game taken up again too. Dragons of the other colour begin their stir afresh.
void TileGloryUltraSpread_QvGM::LocalUpdate() {
    TileCascadeGame::LocalUpdate();
    const std::string_view look = freeGame.bonusTime ? "Green" : "Red";
    const bool changes = std::exchange(dragonLook_, look) != look;
    for (int side = 0; side < 2; ++side) {
        dragons[side]->Find<Image>()->SetSprite(fmt::format("{}Dragon{}", look, side == 0 ? "Left" : "Right"));
        if (changes) dragons[side]->Get<Animator>().Play("STAY");
    }
    if (reelFrame) reelFrame->SetSprite(freeGame.bonusTime ? "FreeReelFrame" : "ReelFrame");
    // The free game's ladder stands from the free game's start, its rungs hidden until its line has come in.
    if (freeLadderBar) freeLadderBar->SetActive(ladder->IsFree());
}

// The two dragons on the frame leave their stir to rear up three times, each time together, and then stir again from
// the start.
Routine TileGloryUltraSpread_QvGM::Dragon_WIN() {
    constexpr int kTimes = 3;
    for (int time = 0; time < kTimes; ++time) {
        for (const Ref<Node>& dragon : dragons) {
            dragon->Get<Animator>().Play("WIN");
        }
        for (const Ref<Node>& dragon : dragons) {
            co_await dragon->Get<Animator>().Finished();
        }
    }
    for (const Ref<Node>& dragon : dragons) {
        dragon->Get<Animator>().Play("STAY");
    }
}

void TileGloryUltraSpread_QvGM::PlayScatterLanded(int) {
    GameAudio().PlaySound(TGUS_snd_scatter_appear);
}

// A reel that lands without a scatter sounds its stop at the two slower speed levels, and after running on alone in
// the tease, unless the player has stopped the reels short; the second reel always does, so that reels landing
// together sound once.
void TileGloryUltraSpread_QvGM::PlayLanding(int reel, int scatters) {
    constexpr int kLastSlowLevel = 1;
    constexpr int kAlwaysSounds = 1;
    if (scatters > 0) {
        PlayScatterLanded(scatters);
    } else if (((SpinLevel() <= kLastSlowLevel || Anticipates(reel)) && !QuickStopped()) || reel == kAlwaysSounds) {
        GameAudio().PlaySound(TGUS_snd_reel_stop);
    }
}

// Six seconds once the panel has popped open.
float TileGloryUltraSpread_QvGM::FreeSpinsPanelTime() const {
    constexpr float kShown = 6;
    return kPanelOpen + kShown;
}

// The super scatters' prize counts into the shown win and credit over twelve seconds, or at once when skipped.
Routine TileGloryUltraSpread_QvGM::ShowAward() {
    constexpr double kCountTime = 12;
    constexpr float kPulseGap = 0.5f;
    constexpr int kPulses = 3;
    const double award = heldBack;
    if (award <= 0) {
        co_return;
    }
    GameAudio().PlaySound(TGUS_snd_freegame_supperscatter);
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        After(pulse * kPulseGap, [] { Vibrate(); });
    }
    superScatterPanel->SetActive(true);
    Node& card = *superScatterOdds->GetNode().Parent();
    Tweens::Kill(card);
    card.alpha = 0;
    Tweens::Fade(card, 1, kCardFadeIn).SetEase(Ease::Linear);
    Text& written = superScatterWin->GetNode().Get<Text>();
    constexpr std::string_view kScaling = "ScaleByLength";
    written.StopRoutine(kScaling);
    written.StartRoutine(ScaleByLength(written), kScaling);
    superScatterOdds->SetText(fmt::format("{}x", LastScatters().super.size()));
    superScatterWin->Follow({});
    superScatterWin->Set(0);
    skipped_ = false;
    ExpectTap(superScatterSkip->GetNode());
    const double startWin = MainUser().ArtWinCredit();
    const double startCredit = MainUser().ArtCredit();
    const auto show = [&](double value) {
        superScatterWin->Set(value);
        MainUser().SetArtWinCredit(startWin + value);
        MainUser().SetArtCredit(startCredit + value);
    };
    // The figures are worked in single precision, and so is the last once the count has run at all.
    const float target = static_cast<float>(award);
    bool counted = false;
    for (const double start = Time::Now(); Time::Now() - start < kCountTime && !skipped_;) {
        const auto share = static_cast<float>((Time::Now() - start) / kCountTime);
        show(target * std::clamp(share, 0.f, 1.f));
        counted = true;
        co_await NextFrame();
    }
    show(counted ? target : award);
    // Written again as the display turns between money and score.
    superScatterWin->Follow([label = superScatterWin] { return label->Value(); });
    heldBack = 0;
    co_await Seconds(skipped_ ? 1.f : 0.5f);
    superScatterPanel->SetActive(false);
    if (skipped_) {
        GameAudio().StopSound(TGUS_snd_freegame_supperscatter);
    }
    awardKeepsIntroSilent = !skipped_;
}

// Before the first free spin stops, the free game's ladder comes in, and the middle reel turns gold under its
// spotlight, lit yellow, which comes up evenly over half a second: a second after it, a golden dragon rises over the
// reel, which has turned by nine tenths of the dragon's show. The light fades evenly a second later, as the reels begin
// to stop.
Routine TileGloryUltraSpread_QvGM::OpenFirstFreeSpin() {
    constexpr float kBeforeLadder = 0.5f;
    constexpr float kBeforeDragon = 0.417f;
    constexpr float kGlowIn = 0.5f;
    constexpr float kGlowOut = 0.5f;
    constexpr float kDragonShow = 4.f / 3;
    constexpr float kTurned = 0.9f * kDragonShow;
    constexpr float kAfter = 1;
    co_await Seconds(kBeforeLadder);
    StartRoutine(FreeLadderComesIn());
    co_await Seconds(kBeforeDragon);
    GameAudio().PlaySound(TGUS_snd_freegame_dragon);
    goldGlow->SetActive(true);
    goldGlow->alpha = 0;
    Tweens::Fade(*goldGlow, 1, kGlowIn).SetEase(Ease::Linear);
    co_await Seconds(kAfter);
    if (goldDragon) StartRoutine(RaiseGoldDragon(kDragonShow));
    co_await Seconds(kTurned);
    goldReel = true;
    co_await Seconds(kAfter);
    Tweens::Fade(*goldGlow, 0, kGlowOut).SetEase(Ease::Linear).OnComplete([&glow = *goldGlow] {
        glow.SetActive(false);
    });
}

// It swells in, holds, and fades out by the end of its show.
Routine TileGloryUltraSpread_QvGM::RaiseGoldDragon(float show) {
    constexpr float kIn = 0.3f;
    constexpr float kOut = 0.33f;
    constexpr float kFrom = 0.6f;
    Node& dragon = *goldDragon;
    Tweens::Kill(dragon);
    dragon.SetActive(true);
    dragon.alpha = 0;
    dragon.SetScale(kFrom);
    Tweens::Fade(dragon, 1, kIn);
    Tweens::Scale(dragon, 1.f, kIn).SetEase(Ease::OutBack);
    co_await Seconds(show - kOut);
    Tweens::Fade(dragon, 0, kOut);
    co_await Seconds(kOut);
    dragon.SetActive(false);
}

// Its line draws itself along it; 0.8 s after that the line goes, the rungs stand in their places, and the first
// lights up.
Routine TileGloryUltraSpread_QvGM::FreeLadderComesIn() {
    constexpr float kLineIn = 0.5f;
    constexpr float kBeforeRungs = 0.8f;
    Node& line = *freeLadderLine;
    Tweens::Kill(line);
    line.SetActive(true);
    line.scale = {0, 1, 1};
    line.alpha = 1;
    Tweens::Scale(line, Vec3{1, 1, 1}, kLineIn).SetEase(Ease::OutQuad);
    co_await Seconds(kLineIn + kBeforeRungs);
    line.SetActive(false);
    ladder->Set(0, true);
    ladder->Pulse();
}

}  // namespace gh::tile_glory
