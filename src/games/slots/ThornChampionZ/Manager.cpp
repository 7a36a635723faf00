#include "games/slots/ThornChampionZ/Manager.h"

#include "core/store/PLGameData.h"
#include "games/slots/ThornChampionZ/Figures.h"
#include "games/slots/ThornChampionZ/Sounds.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotScene.h"

namespace gh::thorn_champion {
namespace {

// In seconds.
constexpr double kBloomStep = 0.33;
constexpr double kPoolDrop = 0.33;  // from a rose's landing to its colour's count in the pool
constexpr double kPrizesAfterPrepare = 1;
constexpr std::array<double, kRoseTypes> kOpenDelay{0.33, 1.0, 1.33, 1.5};  // blue, red, orange, golden
constexpr double kGoldenShow = 2;
constexpr double kGoldenEnd = 0.5;
constexpr double kGoldenParticles = 1;
constexpr double kJackpotBoardAfter = 0.1;
constexpr double kJackpotBoardTime = 3;
constexpr double kJackpotCount = 1.5;
constexpr double kJackpotBoardCloses = 0.5;
constexpr float kJackpotTitleIn = 0.5f;
constexpr float kJackpotTitleLoop = 1.2f;
constexpr float kSparksLighten = 0.5f;  // the sparks take colours from the level's towards white

constexpr std::array kOpenSounds{TCZ_flower_show_blue, TCZ_flower_show_pink, TCZ_flower_show_red,
                                 TCZ_flower_show_golden};
constexpr std::array kJackpotVoices{TCZ_jackpot_mini_vo2, TCZ_jackpot_minor_vo2, TCZ_jackpot_major_vo2,
                                    TCZ_jackpot_mega_vo2, TCZ_jackpot_grand_vo2};
constexpr std::array kJackpotNames{"slot.mini", "slot.minor", "slot.major", "tcz.mega", "slot.grand"};
// Each level's full-screen board: its background's colour, which its sparks start in, and its stars' colour.
struct JackpotLook {
    Color color;
    Color starColor;
};
constexpr std::array<JackpotLook, kJackpotLevels> kJackpotLooks{{
    {Rgb(0x1E7A44).WithAlpha(0.8f), Rgb(0xD8FFE0)},
    {Rgb(0x1F4FB0).WithAlpha(0.8f), Rgb(0xE0F0FF)},
    {Rgb(0x5E2A9E).WithAlpha(0.8f), Rgb(0xF0E0FF)},
    {Rgb(0x127A76).WithAlpha(0.8f), Rgb(0xD8FFFB)},
    {Rgb(0x9E1430).WithAlpha(0.8f), Rgb(0xFFE08A)},
}};

// The rose effects: the overlay's states as a rose opens, by colour, and its effect images' tints and states.
constexpr std::array kOpenStates{"Blue", "Pink", "Red", "Gold"};
constexpr std::array kEffectOpenStates{"Scale0to1", "DelayP", "DelayR", "DelayG"};
constexpr std::array kEffectTones{Color{0.45f, 0.65f, 1}, Color{1, 0.55f, 0.85f}, Color{1, 0.35f, 0.3f},
                                  Color{1, 0.85f, 0.3f}};

// The roses' particle tones: the colour each particle fades to, by colour from blue, then the colour it starts in.
constexpr std::array kRoseTones{Color{0.3f, 0.5f, 1},   Color{1, 0.4f, 0.75f}, Color{1, 0.25f, 0.2f},
                                Color{1, 0.75f, 0.15f}, Color{0.8f, 0.9f, 1},  Color{1, 0.85f, 0.95f},
                                Color{1, 0.8f, 0.75f},  Color{1, 0.97f, 0.7f}};

constexpr std::array kChangeSounds{TCZ_bud_change_blue, TCZ_bud_change_pink, TCZ_bud_change_red, TCZ_bud_change_golden};
constexpr double kBloomChange = 0.25;  // a rose's change is half done when the bloomed rose takes its place
constexpr double kPreview = 3;
// The scatters with which a landed scatter shakes in hope of more: a free game may still come, or has come.
constexpr int kHopefulScatters = 2;
constexpr int kMostHopefulScatters = 5;

constexpr int kScattersToAnticipate = 2;
constexpr int kNearMissScatters = 2;
// Each reel stops a fifth of the speed level's stop time after the one before; a held reel waits 0.1 s, shows its
// notice and runs on 1.5 s. Turbo is only the fastest level.
constexpr float kHoldLead = 0.1f;
constexpr float kHold = 1.5f;

constexpr double kMoteFlight = 0.6;
constexpr double kMoteStays = 0.25;  // at the meter, after its flight
constexpr float kMoteSize = 40;
constexpr float kMoteTrail = 0.25f;

// From the reels' rest to the award show, and from reels a tap stopped.
constexpr float kAwardAfterReels = 0.1f;
constexpr float kAwardAfterTap = 0.25f;

// The round's win: a big win from this many total bets; how long its figure holds before the win sounds end, more in a
// free round; the same in a round that wins free games.
constexpr double kBigWinBets = 10;
constexpr float kRoundWinHold = 0.5f;
constexpr float kRoundWinHoldFree = 1.5f;
constexpr float kRoundWinHoldWon = 1;
constexpr float kBigWinCloses = 3;
// The scatter show: the phone's pulses, and the time it stands before the free game's board.
constexpr float kPulseGap = 0.3f;
constexpr float kScatterShow = 2;
constexpr Color kScatterShowGrey = Gray(0.5f);
// The free game's boards. The start board's night comes after 3 s, the free game's song 5.667 s later, and the round
// goes on at 10 s. The extra board's comet flies after 2 s and hits 1 s later, as the next round may go on; the board
// stays 2 s past the hit. The end board comes 2 s after the last round's win; its total counts up in 1.5 s; it closes
// after 6.33 s with the base game's song, is gone 3 s later, and the celebration follows at 10 s.
constexpr float kStartNight = 3;
constexpr float kStartSong = 5.667f;
constexpr float kStartBoard = 10;
constexpr float kExtraFly = 2;
constexpr float kExtraHit = 1;
constexpr float kExtraAfterHit = 2;
constexpr float kBeforeEndBoard = 2;
constexpr float kEndCount = 1.5f;
constexpr float kEndStay = 1.33f;
constexpr float kEndEnding = 5;
constexpr float kEndCloses = 3;
constexpr float kEndBoard = 10;
constexpr double kTotalShortFrom = 1e8;  // the boards' totals are written in thousands from here

// One pulse for 5 or 10 added rounds, two for 15, three otherwise.
int ScatterPulses(int added) {
    if (added == 5 || added == 10) {
        return 1;
    }
    return added == 15 ? 2 : 3;
}

std::string TotalText(double amount) {
    return UserInterfaceInfo().CreditConvertRatioForText_Symbol(amount, true, true, kTotalShortFrom);
}
constexpr Color kPriceGrey = Gray(0.5f);  // the buy button's price while it is not offered
constexpr double kBloomHold = 2.5;        // the reels stop so much later while the meter blooms

using music::Play;

std::size_t LevelIndex(TCZ_Jackpot level) {
    return static_cast<std::size_t>(level) - 1;
}

constexpr double kRoseShortFrom = 1000;  // a rose's credit is written in thousands from here
constexpr int kUpLayerOrder = 1;         // above the reels and their frame, under what covers them
constexpr int kRoundWinOrder = 2;        // the round's win, over the cells raised above the reels
constexpr int kRoundWinSize = 40;        // the round's win, on the frame between the cells and the bet bar
constexpr float kRoundWinDrop = 12;      // its middle so far under the reels' lower edge

// Free games before a jackpot, a jackpot before a credit: the label and the rose's sound go by the same mode.
TCZ_AwardMode AwardMode(const TCZ_RoseInfo& rose) {
    if (rose.freeGame_Amount >= 1) {
        return TCZ_AwardMode::FreeGames;
    }
    return rose.jackpot != TCZ_Jackpot::None ? TCZ_AwardMode::Jackpot : TCZ_AwardMode::Credit;
}

std::string PrizeLabel(const TCZ_RoseInfo& rose) {
    switch (AwardMode(rose)) {
        case TCZ_AwardMode::FreeGames: return Tr("tcz.free_games", rose.freeGame_Amount).Str();
        case TCZ_AwardMode::Jackpot: return Tr(kJackpotNames.at(LevelIndex(rose.jackpot))).Str();
        case TCZ_AwardMode::Credit: break;
    }
    return UserInterfaceInfo().CreditConvertRatioForText_Symbol(rose.award_Rate, true, true, kRoseShortFrom);
}

}  // namespace

// The server's counts are written as they stand, none left included.
void ThornChampionZ_RoseLeftCtrl::ResetDefaultPrizePool(const std::vector<int>& counts) {
    for (std::size_t i = 0; i < leftNum_.size(); ++i) {
        leftNum_[i] = i < counts.size() ? counts[i] : 0;
        leftText[i]->SetText(fmt::format("X{}", leftNum_[i]));
    }
}

// A colour that runs out as its roses land shows an empty text. Each drop counts from what the panel holds as it is
// written, so that roses landing a third of a second apart each take their own one off.
void ThornChampionZ_RoseLeftCtrl::AmountMinus(TCZ_RoseType type) {
    if (type == TCZ_RoseType::None) {
        return;
    }
    const std::size_t index = Index(type);
    icon.at(index)->Play("show_sj_3");
    After(kPoolDrop, [this, index] {
        const int left = --leftNum_.at(index);
        leftText.at(index)->SetText(left >= 1 ? fmt::format("X{}", left) : "");
    });
}

void ThornChampionZ_RoseLeftCtrl::ResetAnim() {
    animator->Play("ResetPrizeAmount");
    Play(TCZ_board_roseleft);
}

ThornChampionZ_QvGM::ThornChampionZ_QvGM() {
    tick = Tick::FixedStep;
    // Turbo and auto play go off for the free rounds, and come back with the count they had once the free game has
    // closed.
    freeGameAuto = FreeGameAuto::BackAtIdle;
    cues.normalSong = TCZ_bgm_base;
    cues.freeSong = TCZ_bgm_free;
    cues.reelStart = TCZ_reel_roll;
    // A reel sounds its stop as it is told to stop (OnStart), not as it comes to rest.
    // A scatter's landing sound rises with the scatters up to its reel (StoppingPlay); only its figure moves as it
    // lands.
    scattersJumpAsTheyLand = false;
    cues.win = TCZ_win_base;
    cues.freeGameStart = TCZ_board_free_enter_open;
    cues.retrigger = TCZ_board_free_extra;
    cues.settlement = TCZ_board_free_exit_open;
    // The songs change only where the game says: as the scene opens, as the free game begins and as it ends.
    songAtIdle = false;
    // The free game's song fades as the end board opens; the base game's comes as the board closes.
    times.closingSongStop = 0;
    // The score follows the last reel at once, and a tap ends a celebration from its start.
    times.settle = 0;
    times.skipGuard = 0;
    times.closingSong = kEndStay + kEndEnding;
}

void ThornChampionZ_QvGM::OnStart() {
    // The reels spin past every symbol, the roses included; free rounds past the fan and the higher symbols only.
    reels->spinSymbol = [](int) {
        const GameInfoGlobal& round = Round();
        return Random::Range(round.FreeGameAction && round.FreeGameRound != 0 ? Fan : J, GoldenRose + 1);
    };
    // The phone pulses once as the game opens.
    Vibrate();
    music::Welcome();
    roseLeftCtrl->ResetDefaultPrizePool(Round().LeftWild_X);
    SingleBetGame::OnStart();
    AddRoseEffects();
    // The round's win stands whole in front of every cell, whichever reel a rose or a wild has brought forward.
    // It stands under the reels, on their frame's lower edge, clear of the bottom row's cells and of the bet bar.
    Node& roundWin = winShow->GetNode().Child("RoundWinText");
    SetSorting(roundWin, kRoundWinOrder);
    roundWin.position.y = -reels->GetNode().size.y / 2 - kRoundWinDrop;
    winShow->SetAmountStyle(look::kTitle.Sized(kRoundWinSize));
    // The mark comes with the confirm, and goes if the purchase lapses.
    indepMgr->onConfirm.Subscribe(*this, [this] { boughtMark->SetActive(true); });
    indepMgr->onCancel.Subscribe(*this, [this] { boughtMark->SetActive(false); });
    reels->onToldToStop.Subscribe(*this, [this](int) {
        const std::int64_t frame = Time::FrameCount();
        if (std::exchange(reelStopFrame_, frame) != frame) {
            Play(TCZ_reel_stop);
        }
    });
    // A held reel's notice rises with the scatters before it.
    reels->onHold.Subscribe(*this, [this](int reel) {
        if (reel > 0) {
            GameAudio().PlaySound(ReelDelaySound(outcome.scatters.upToReel.at(reel - 1)));
        }
    });
}

// The scene opens on the free game's song only while one of its rounds has been played and more are to come; a free
// game taken up before its first round keeps the base song.
bool ThornChampionZ_QvGM::CheckBGM() {
    const GameInfoGlobal& round = Round();
    const bool running = round.FreeGameRound != 0 && round.FreeGameRound != round.FreeGameRoundTotal;
    GameAudio().PlaySong(running ? cues.freeSong : cues.normalSong);
    return true;
}

std::string ThornChampionZ_QvGM::JackpotText(double amount) {
    return TotalText(amount);
}

double ThornChampionZ_QvGM::JackpotOf(TCZ_Jackpot level, double bet) {
    const std::vector<double>& board = Round().JackpotBoard;
    const std::size_t index = LevelIndex(level);
    return index < board.size() ? bet * board[index] : 0;
}

// A stored board of nothing but jacks is no board the server dealt.
void ThornChampionZ_QvGM::ShowFirstBoard() {
    const Board stored = SymbolsOf(Round().SlotInfo);
    if (stored.empty() || std::ranges::all_of(stored, [](int symbol) { return symbol == J; })) {
        // Symbols from the jack to the scatter, each cell a figure in the first pose of its idle.
        reels->ShowRandom();
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            reels->Repaint(cell);
        }
    } else {
        SingleBetGame::ShowFirstBoard();
    }
}

// A bought series keeps its mark through the pauses between its rounds; the end board takes it away.
// At rest the buy button's price is white unless auto play runs, and grey once a round starts.
void ThornChampionZ_QvGM::OnIdle() {
    SingleBetGame::OnIdle();
    PaintPrice(!UserInterfaceInfo().CheckAuto());
    if (!freeGame.bonusTime && !WonFreeSpins() && !IsBuySpin()) {
        boughtMark->SetActive(false);
    }
}

void ThornChampionZ_QvGM::押注變更() {
    SingleBetGame::押注變更();
    const double price = Room().GetBetUnitValue() * Room().IndepGameBetMulti;
    const double bet = CorrectionPrecision(MainUser().TotalBet);
    PaintPrice(CorrectionPrecision(MainUser().CurCredit()) >= CorrectionPrecision(price) &&
               bet >= Room().IndepMinRateLimit && bet <= Room().IndepMaxRateLimit);
}

void ThornChampionZ_QvGM::PaintPrice(bool offered) {
    indepPrice->GetNode().color = offered ? kWhite : kPriceGrey;
}

void ThornChampionZ_QvGM::StartRound() {
    PaintPrice(false);
    boughtMark->SetActive(purchase > 0 || Round().IndepGameMode == 1);
    SingleBetGame::StartRound();
}

void ThornChampionZ_QvGM::SendBet() {
    SingleBetGame::SendBet();
    if (purchase > 0) {
        MainUser().AddArtCredit(-purchase);
        priceTaken_ = true;
    }
}

double ThornChampionZ_QvGM::CreditDeducten() {
    if (std::exchange(priceTaken_, false)) {
        return MainUser().ArtCredit();
    }
    return SingleBetGame::CreditDeducten();
}

// Nor does the spin that wins the free game count against counted auto play.
void ThornChampionZ_QvGM::RollStart() {
    const double shown = MainUser().ArtWinCredit();
    const int autoLeft = UserInterfaceInfo().AutoTime;
    SingleBetGame::RollStart();
    if (Round().FreeGameAction && Round().FreeGameRound != 0) {
        MainUser().SetArtWinCredit(shown);
    }
    if (Round().FreeGameAction && Round().FreeGameRound == 0 && UserInterfaceInfo().AutoTime != autoLeft) {
        UserInterfaceInfo().AutoTime = autoLeft;
        mBetController->SettingAutoStatus();
    }
}

// It counts up by the round's whole win and a bet unit at each step, so it is whole at the latest a step later.
bool ThornChampionZ_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    if (!Round().FreeGameAction) {
        return SingleBetGame::CheckArtWinCredit(End, SlowTime);
    }
    return CountUpStep(End, Round().FreeGameTotalWin, GetWinCredit_OnlySlot() + Room().GetBetUnitValue(),
                       CreditBeforeShows());
}

Board ThornChampionZ_QvGM::ResultBoard() const {
    return BoardAt(SymbolsOf(Round().SlotInfo), 0, kGrid.CellCount());
}

Outcome ThornChampionZ_QvGM::Evaluate(const Board& board) {
    const GameInfoGlobal& round = Round();
    roseInfos = RoseInfo(board, round.PlayerFightMove, round.EnemyFightMove, round.SlotSymbolBonus);
    Outcome result = AwardCal(board, roseInfos, stake.totalBet, round.FreeGameRoundAdd != 0);
    // Without the server, scatters that win the free game start it here.
    if (TsetStaticVar && result.scatters.isWin) {
        GameInfoGlobal& store = Round();
        store.FreeGameAction = true;
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", store.FreeGameRoundTotal, store.FreeGameMultiplier);
    }
    return result;
}

// Every cell is a figure, held in the first pose of its idle until its reel stops or it wins. A rose lands closed; its
// prize is written on it when it opens.
void ThornChampionZ_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    const std::shared_ptr<const SkeletonData> data = IconFigure(symbol);
    if (!data) {
        view.Show(symbol);
        return;
    }
    // The horse rests in the first pose of its win: its body's "show" and its hand's "show_hand".
    const bool horse = symbol == Horse;
    Skeleton& figure = view.ShowFigure(symbol, data, horse ? "show" : "idle", false);
    if (horse) {
        figure.SetAnimation(1, "show_hand", false);
    } else {
        figure.ClearTrack(1);
    }
    figure.timeScale = 0;
    figure.Update(0);
}

Skeleton* ThornChampionZ_QvGM::FigureAt(int cell) {
    Skeleton* figure = reels->Cell(cell).Figure();
    if (figure) {
        figure->timeScale = 1;
    }
    return figure;
}

// The first rose of each reel starts the bud's sound afresh.
void ThornChampionZ_QvGM::OnReelLanded(int reel) {
    SingleBetGame::OnReelLanded(reel);
    bool rose = false;
    for (int cell : reels->CellsOf(reel)) {
        if (IsRose(reels->mResult.at(cell)) && !std::exchange(rose, true)) {
            GameAudio().StopSound(TCZ_bud_appear, true);
            Play(TCZ_bud_appear);
        }
        StoppingPlay(cell);
    }
}

// The logo, the roses and the scatter appear as their reel stops, and go on in their idle; while the round has two to
// five scatters, a scatter shakes from its landing on.
void ThornChampionZ_QvGM::StoppingPlay(int cell) {
    const int symbol = reels->mResult.at(cell);
    if (symbol != Logo && symbol != Scatter && !IsRose(symbol)) {
        return;
    }
    if (Skeleton* figure = FigureAt(cell)) {
        const int scatters = outcome.scatters.Count();
        if (symbol == Scatter && scatters >= kHopefulScatters && scatters <= kMostHopefulScatters) {
            figure->SetAnimation(0, "jili", true);
        } else {
            figure->SetAnimation(0, "appear", false);
            figure->AddAnimation(0, "idle", true);
        }
    }
    if (symbol == Scatter) {
        Play(ScatterAppearSound(outcome.scatters.UpTo(kGrid.ReelOf(cell))));
    }
}

// The ways' cells play their wins; the scatters wait for their own show. The roses, which have had theirs, the
// scatters and a logo in no way go back to their symbols at rest as the ways light. A round that wins nothing on its
// ways and has no rose puts its scatters and wilds at rest.
void ThornChampionZ_QvGM::ShowWins() {
    if (!outcome.wins.empty()) {
        CloseFeatureCells(true, true);
    } else if (roseInfos.empty()) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const int symbol = reels->mResult.at(cell);
            if (symbol == Scatter || symbol == Wild) {
                reels->Repaint(cell);
            }
        }
    }
    Outcome ways = outcome;
    ways.scatters.isWin = false;
    winShow->ShowAll(ways);
    freeGame.BonusWinAdd(outcome.Total());
    winShow->HighlightFor(times.highlight);
    for (const Win& win : outcome.wins) {
        for (int cell : win.cells) {
            PlayWin(cell);
        }
    }
}

// The horse's hand waves while its body plays; a scatter shows once and holds its last pose.
void ThornChampionZ_QvGM::PlayWin(int cell) {
    const int symbol = reels->mResult.at(cell);
    Skeleton* figure = IsRose(symbol) ? nullptr : FigureAt(cell);
    if (!figure) {
        return;
    }
    figure->SetAnimation(0, "show", symbol != Scatter);
    if (symbol == Horse) {
        figure->SetAnimation(1, "show_hand", true);
    }
    if (symbol == Wild) {
        UpLayer(cell);
    }
}

// The rose changes by its colour; half way through, the bloomed rose of that colour takes its place and changes once
// more.
void ThornChampionZ_QvGM::BloomRose(const TCZ_RoseInfo& rose) {
    const auto type = rose.type;
    Play(kChangeSounds.at(std::clamp(static_cast<int>(type), 1, kRoseTypes) - 1));
    UpLayer(rose.pos);
    if (Skeleton* figure = FigureAt(rose.pos)) {
        figure->SetAnimation(0, ChangeClip(type), false);
    }
    After(kBloomChange, [this, cell = rose.pos, type] { BloomedRose(cell, type); });
}

void ThornChampionZ_QvGM::AddRoseEffects() {
    constexpr std::array<Vec2, 2> kPlaces{Vec2{-30, 30}, Vec2{32, -26}};
    constexpr double kDelay = 0.15;  // seconds, between the colours' effects
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        Node& cellNode = reels->Cell(cell).GetNode();
        Node& node = Hidden(AddNode(cellNode, "RoseFX", {}, cellNode.size));
        RoseEffects& effects = roseEffects_.emplace_back();
        effects.overlay = node.Add<Animator>();
        for (const char* state : kOpenStates) {
            effects.overlay->Add(Clip(state, 0.6).Pulse(0.1f));
        }
        effects.overlay->Add(Clip("ShowLoop", 0.9).Looping().Pulse(0.06f))
            .Add(Clip("IdleLoop", 2.4).Looping().Fade(0.8f, 0.8f));
        for (std::size_t i = 0; i < kPlaces.size(); ++i) {
            Image& image = AddImage(node, fmt::format("FX{}", i), "FigureGlow", kPlaces.at(i), cellNode.size * 0.5f);
            Animator& anim = image.GetNode().Add<Animator>();
            for (std::size_t state = 0; state < kEffectOpenStates.size(); ++state) {
                const double delay = kDelay * static_cast<double>(state);
                anim.Add(Clip(kEffectOpenStates.at(state), delay + 0.5).During(delay, delay + 0.5).Zoom(0, 1));
            }
            effects.images.at(i) = anim;
        }
        effects.show = AddNode(node, "ShowParticle")
                           .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                                         .rate = 10,
                                                         .loops = true,
                                                         .playsWhenShown = false,
                                                         .life = {0.6f, 1},
                                                         .speed = {20, 60},
                                                         .area = cellNode.size * 0.6f,
                                                         .size = {10, 18},
                                                         .endSize = 0.3f,
                                                         .additive = true});
        effects.bloom = AddNode(node, "BloomParticle")
                            .Add<Particles>(ParticleStyle{.sprite = "Petal",
                                                          .burst = 14,
                                                          .duration = 0.8f,
                                                          .playsWhenShown = false,
                                                          .life = {0.5f, 0.9f},
                                                          .speed = {90, 200},
                                                          .size = {14, 24},
                                                          .spin = {-180, 180},
                                                          .drag = 1.5f});
        effects.award = AddNode(node, "AwardParticle")
                            .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                                          .burst = 18,
                                                          .duration = 0.6f,
                                                          .playsWhenShown = false,
                                                          .life = {0.4f, 0.8f},
                                                          .speed = {120, 260},
                                                          .size = {12, 22},
                                                          .endSize = 0.2f,
                                                          .drag = 2,
                                                          .additive = true});
    }
}

// A bloomed rose's effect images grow in, tinted by its colour.
void ThornChampionZ_QvGM::RoseEffectsShow(int cell, TCZ_RoseType type) {
    const std::size_t index = static_cast<std::size_t>(std::clamp(static_cast<int>(type), 1, kRoseTypes) - 1);
    RoseEffects& effects = roseEffects_.at(cell);
    effects.overlay->GetNode().SetActive(true);
    for (const Ref<Animator>& image : effects.images) {
        image->GetNode().SetActive(true);
        image->GetNode().color = kEffectTones.at(index);
        image->Play("Scale0to1");
    }
    // The show particle takes the colour's tones for its loop to come; the bloom particle bursts now.
    effects.show->style.color = kRoseTones.at(index + kRoseTypes);
    effects.show->style.otherColor = kRoseTones.at(index);
    effects.bloom->Play();
}

// As a rose opens, its effect images follow its colour, its award particle bursts and the overlay plays the colour's
// state.
void ThornChampionZ_QvGM::RoseEffectsOpen(int cell, TCZ_RoseType type) {
    const std::size_t index = static_cast<std::size_t>(std::clamp(static_cast<int>(type), 1, kRoseTypes) - 1);
    RoseEffects& effects = roseEffects_.at(cell);
    effects.overlay->GetNode().SetActive(true);
    for (const Ref<Animator>& image : effects.images) {
        image->Play(kEffectOpenStates.at(index));
    }
    effects.award->Play();
    effects.overlay->Play(kOpenStates.at(index));
}

void ThornChampionZ_QvGM::BloomedRose(int cell, TCZ_RoseType type) {
    CellView& view = reels->Cell(cell);
    Skeleton& bloom = view.ShowFigure(view.Symbol(), BloomFigure());
    bloom.timeScale = 1;
    bloom.SetSkin(RoseColour(type));
    bloom.SetAnimation(0, "change2", false);
    bloom.AddAnimation(0, "idle", true);
    RoseEffectsShow(cell, type);
}

// A bloomed rose plays a clip, once or in a loop, and then loops `then` if there is one.
void ThornChampionZ_QvGM::RoseClip(int cell, const std::string& clip, std::string_view then, bool loop) {
    Skeleton* figure = FigureAt(cell);
    if (!figure || figure->Data() != BloomFigure()) {
        return;
    }
    figure->SetAnimation(0, clip, loop && then.empty());
    if (!then.empty()) {
        figure->AddAnimation(0, then, true);
    }
}

// A full meter blooms over the reels as they start, and holds them back; the spin button doesn't stop them.
void ThornChampionZ_QvGM::ReelRoll() {
    DownLayers();
    for (const RoseEffects& effects : roseEffects_) {
        effects.overlay->GetNode().SetActive(false);
    }
    goldenParticle->GetNode().SetActive(false);
    restingRoses_.clear();
    reelFrame->color = kWhite;
    if (meter_.isBloom) {
        energyRoseController->HideComplete();
        energyRoseController->FinalRoseBloom();
    }
    SingleBetGame::ReelRoll();
}

// A round that stops with two scatters sounds its near miss, whether the reels stop in turn or all at once; a press
// after the last reel was told to stop, before it rests, sounds it again.
void ThornChampionZ_QvGM::QuickResult() {
    if (!meter_.isBloom && !previewShows_) {
        SingleBetGame::QuickResult();
        if (outcome.scatters.Count() == kNearMissScatters) {
            music::NearMiss();
        }
    }
}

Routine ThornChampionZ_QvGM::ReelStop() {
    if (meter_.isBloom) {
        co_await Seconds(kBloomHold);
    }
    if (Round().FreeGameAction && Round().FreeGameRound == 0 && Random::Range(0, 2) == 0) {
        co_await ScatterPreview();
    }
    co_await StopInTurn();
    if (outcome.scatters.Count() == kNearMissScatters) {
        music::NearMiss();
    }
    meter_.Bloomed();
}

// The cell goes last among the raised: its reel after the other reels, and it after its reel's other cells.
void ThornChampionZ_QvGM::UpLayer(int cell) {
    Node& node = reels->Cell(cell).GetNode();
    SetSorting(node, kUpLayerOrder);
    node.SetAsLastSibling();
    reels->ReelAt(kGrid.ReelOf(cell)).GetNode().SetAsLastSibling();
    raised_ = true;
}

// Every cell back in its reel's order, the reels in theirs.
void ThornChampionZ_QvGM::DownLayers() {
    if (!std::exchange(raised_, false)) {
        return;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        reels->ReelAt(reel).GetNode().SetSiblingIndex(reel);
        int row = 0;
        for (int cell : reels->CellsOf(reel)) {
            Node& node = reels->Cell(cell).GetNode();
            node.SetSiblingIndex(row++);
            if (Canvas* canvas = node.Find<Canvas>()) {
                canvas->overrideSorting = false;
            }
        }
    }
}

// Now and then, in a round that wins a free game, the champion crosses the spinning reels first; meanwhile a tap does
// not stop them.
Routine ThornChampionZ_QvGM::ScatterPreview() {
    previewShows_ = true;
    previewNode->SetActive(true);
    for (int part = 0; part < kPreviewParts; ++part) {
        Skeleton& figure = *preview.at(part);
        figure.ClearTrack(0);
        figure.Update(0);
        figure.SetAnimation(0, PreviewClip(static_cast<PreviewPart>(part)), false);
    }
    Play(TCZ_dianchang);
    co_await Seconds(kPreview);
    previewNode->SetActive(false);
    // Back to the first frame for the next time.
    for (const Ref<Skeleton>& figure : preview) {
        figure->ClearTrack(0);
        figure->Update(0);
    }
    previewShows_ = false;
}

// Reel by reel, each a fifth of the speed level's stop time after the one before; turbo is only the fastest level. A
// reel that brings the second scatter stops a frame later, and once there are more than five scatters the reels stop a
// frame apart.
Routine ThornChampionZ_QvGM::StopInTurn() {
    const float gap = PLGameData::RollStopTimeUnite.at(SpeedLevel()) / static_cast<float>(kGrid.Reels());
    const Scatters& scatters = outcome.scatters;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const int upTo = scatters.UpTo(reel);
        if (Anticipates(reel)) {
            co_await Seconds(kHoldLead);
            reels->ShowHint(reel, true);
            co_await Seconds(kHold);
        } else if (upTo > kMostHopefulScatters) {
            co_await NextFrame();
        } else {
            co_await Seconds(gap);
            if (upTo >= kScattersToAnticipate) {
                co_await NextFrame();
            }
        }
        reels->Stop(reel);
    }
}

// A reel is held once the scatters up to it reach two, unless it is the one that brings the second; the first reel,
// with none before it, never is, nor is any once there are more than five.
bool ThornChampionZ_QvGM::Anticipates(int reel) const {
    const Scatters& scatters = outcome.scatters;
    const int upTo = scatters.UpTo(reel);
    if (reel <= 0 || reel >= kGrid.Reels() || upTo < kScattersToAnticipate || upTo > kMostHopefulScatters) {
        return false;
    }
    return !(upTo == kScattersToAnticipate && scatters.UpTo(reel - 1) == 1);
}

void ThornChampionZ_QvGM::LocalUpdate() {
    SingleBetGame::LocalUpdate();
    indepMgr->button->SetActive(!freeGame.bonusTime && !boardHidesBuy_);
}

void ThornChampionZ_QvGM::ReConnect() {
    roseLeftCtrl->ResetDefaultPrizePool(Round().LeftWild_X);
    LocalUpdate();
}

// The wilds charge the meter, the roses bloom and open, and then the ways show their wins with the win sounds; the win
// and its figure over the reels follow at once. A round that wins free games or adds some then shows its scatters and
// the free game's board before it ends; the last free round brings the end board and the celebration of the free game's
// total; any other round outside a free game celebrates its own win.
Routine ThornChampionZ_QvGM::ShowScore() {
    const bool hurried = Flags().跳過滾動紀錄;
    Flags().跳過滾動紀錄 = false;
    // The last free round forgets a tap made while its reels spun.
    tapped_ = hurried && !IsLastFreeSpin();
    const GameInfoGlobal& store = Round();
    const bool freeGamesWon = store.FreeGameAction && (store.FreeGameRound == 0 || outcome.scatters.isWin);
    // The award show starts 0.1 s after the reels, 0.25 s after reels that a tap stopped; the last free round's at
    // once.
    if (!IsLastFreeSpin()) {
        co_await StateSeconds(hurried && !freeGamesWon ? kAwardAfterTap : kAwardAfterReels);
    }
    co_await WildDraw();
    if (!roseInfos.empty()) {
        co_await RoseBloom();
        co_await RosePrizes();
    }
    ShowWins();
    PlayAwardSound();
    // The win counts once the meter's rose has played its step; a round that wins free games, adds some or ends them
    // goes on without waiting for it.
    if (!IsLastFreeSpin() && !freeGamesWon) {
        co_await Until([this] { return energyRoseController->AnimOver(); });
    }
    // The win is whole at once: its count-up steps by the round's whole win.
    SettleWin();
    const bool won = SeverTotalWin > 0;
    if (IsLastFreeSpin()) {
        const double total = store.FreeGameTotalWin;
        co_await ShowRoundWin(0, true);
        co_await Seconds(kBeforeEndBoard);
        co_await ShowSettlement();
        // The series' celebration takes only a press made after the end board.
        co_await HoldAward(total, true);
    } else if (freeGamesWon) {
        co_await ShowRoundWin(won ? kRoundWinHoldWon : 0, false);
        co_await ScatterShow();
        // The start board, or the extra one, plays before the round ends: the game end follows it.
        co_await SlotGame::BeforeSpin();
    } else {
        const bool hold = won && !Tapped() && !Flags().按鈕點擊紀錄;
        co_await ShowRoundWin(hold ? (IsFreeSpin() ? kRoundWinHoldFree : kRoundWinHold) : 0, true);
        // Only a win from the golden one up is celebrated, and held for its time; a smaller one holds the round no
        // longer.
        if (!Round().FreeGameAction && GetAwardShowType() >= kFirstCelebratedType) {
            co_await HoldAward(GetWinCredit_OnlySlot(), false);
        }
    }
    co_await HoldEnd();
}

// The celebration of the win's type runs its whole time from its own start, whatever the shows before it took, and a
// press ends it: one made earlier in the round's show too, unless `freshPress` asks for one from now on.
Routine ThornChampionZ_QvGM::HoldAward(double win, bool freshPress) {
    const int type = GetAwardShowType(win);
    const float seconds = GetAwardShowTime(type);
    if (freshPress) {
        Flags().準備完成 = false;
        Flags().按鈕點擊紀錄 = false;
    }
    CelebratAnim_Start(type, seconds, win);
    AnimRunTime = 0;
    co_await EachTick([this, seconds] {
        Flags().準備完成 = true;
        return Flags().按鈕點擊紀錄 || AnimRunTime > seconds;
    });
    CloseCelebration();
    EndStep();
}

bool ThornChampionZ_QvGM::ScoreJudge() const {
    double win = 0;
    for (const Win& way : outcome.wins) {
        win += way.amount;
    }
    for (const TCZ_RoseInfo& rose : roseInfos) {
        win += rose.award_Rate;
    }
    return win >= kBigWinBets * stake.totalBet;
}

// Ways play the base win, roses alone the small one; a big win plays neither.
void ThornChampionZ_QvGM::PlayAwardSound() {
    if (ScoreJudge()) {
        return;
    }
    if (!outcome.wins.empty()) {
        music::WinVoice();
        Play(TCZ_win_base);
    } else if (!roseInfos.empty()) {
        music::WinVoice();
        Play(TCZ_win_small);
    }
}

void ThornChampionZ_QvGM::StopWinSounds() {
    for (const auto [sound, ending] : {std::pair{TCZ_win_base, TCZ_win_base_end}, {TCZ_win_small, TCZ_win_small_end}}) {
        if (GameAudio().IsSoundPlaying(sound)) {
            GameAudio().StopSound(sound);
            Play(ending);
        }
    }
}

// A big win plays its sound as the figure comes up, unless the round wins free games or adds some.
Routine ThornChampionZ_QvGM::ShowRoundWin(float hold, bool bigWin) {
    // The server's win, in a round this client found a win in: written as it is, 0 too.
    if (LocalTotalWin > 0) {
        const bool showsZero = std::exchange(winShow->showsZero, true);
        winShow->ShowAmount(SeverTotalWin);
        winShow->showsZero = showsZero;
    }
    if (bigWin && ScoreJudge()) {
        BigWin();
    }
    if (hold > 0) {
        co_await StateSeconds(hold);
    }
    StopWinSounds();
}

// The ways put out, the scatters and the roses lit over reels gone grey; then the phone pulses, 0.3 s apart.
Routine ThornChampionZ_QvGM::ScatterShow() {
    // The ways' shows end: every cell but the scatters and the roses rests in its symbol.
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = reels->mResult.at(cell);
        if (symbol != Scatter && !IsRose(symbol)) {
            reels->Repaint(cell);
        }
    }
    goldenParticle->GetNode().SetActive(false);
    winShow->HideAmount();
    StopWinSounds();
    const Scatters& scatters = outcome.scatters;
    Cells standing;
    if (scatters.Count() > 2) {
        // The roses go back to their symbols first; those that paid open again in their idle below.
        CloseFeatureCells(true, false);
        standing = scatters.cells;
        for (int cell : scatters.cells) {
            PlayWin(cell);
        }
        Play(TCZ_scatter_show);
    } else {
        // Too few to show: they rest.
        for (int cell : scatters.cells) {
            reels->Repaint(cell);
        }
    }
    Play(TCZ_free_jiesuan_res_free);
    for (const TCZ_RoseInfo& rose : roseInfos) {
        standing.push_back(rose.pos);
    }
    winShow->Clear();
    winShow->ShowCells(standing, false);
    // The roses that paid rest now; those of free games show theirs, until the free game's board comes.
    for (const TCZ_RoseInfo& rose : roseInfos) {
        if (rose.freeGame_Amount < 1) {
            RoseIdle(rose.pos);
        } else {
            RoseShowAward(rose.pos);
        }
    }
    // Only the scatters are lit: a rose stands above the grey without a frame.
    for (const TCZ_RoseInfo& rose : roseInfos) {
        reels->Cell(rose.pos).Frame(false);
    }
    // The grey lies over the base board, or, where a rose has won the free games, over the lit scatters alone: the
    // roses stand above it either way.
    const bool roseOfFreeGames =
        std::ranges::any_of(roseInfos, [](const TCZ_RoseInfo& rose) { return rose.freeGame_Amount >= 1; });
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const bool stands = std::ranges::count(standing, cell) > 0;
        const bool litScatter = stands && std::ranges::count(scatters.cells, cell) > 0 && scatters.Count() > 2;
        GreyCell(cell, roseOfFreeGames ? litScatter : !stands);
    }
    reelFrame->color = kScatterShowGrey;
    bigWinShake->Play("New State");
    for (int pulse = 0; pulse < ScatterPulses(Round().FreeGameRoundAdd); ++pulse) {
        Vibrate();
        co_await Seconds(kPulseGap);
    }
    co_await Seconds(
        std::max(kScatterShow - kPulseGap * static_cast<float>(ScatterPulses(Round().FreeGameRoundAdd)), 0.f));
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        GreyCell(cell, false);
    }
    for (const TCZ_RoseInfo& rose : roseInfos) {
        if (rose.freeGame_Amount > 0) {
            RoseIdle(rose.pos);
        }
    }
}

void ThornChampionZ_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SingleBetGame::CelebratAnim_Start(type, seconds, win);
    LogInfo("{}  強制停秒: {}", EnumName(static_cast<WinKind>(std::max(type - 1, 0))), seconds);
    if (type >= kFirstCelebratedType) {
        StartRoutine(CelebrateVibration(seconds));
    }
}

void ThornChampionZ_QvGM::CloseCelebration() {
    Slot_QvGM_Base::關閉中獎動畫();
    GameAudio().StopSound(cues.celebration);
}

void ThornChampionZ_QvGM::BigWin() {
    bigWinShake->Play("BigWinShake");
    bigWinHides_.Stop();
    bigWinAnim->GetNode().SetActive(true);
    bigWinAnim->Play("BigWinAnim");
    for (const Ref<Particles>& effect : bigWinEffects) {
        effect->style.loops = true;
        effect->Play();
    }
    Play(TCZ_bigwin);
    music::BigWinVoice();
}

void ThornChampionZ_QvGM::BigWinClose() {
    bigWinShake->Play("New State");
    if (!bigWinAnim->GetNode().ActiveSelf() || bigWinAnim->IsIn("BigWinAnimEnd")) {
        return;
    }
    bigWinAnim->Play("BigWinAnimEnd");
    // Each effect ends its play, and no other follows.
    for (const Ref<Particles>& effect : bigWinEffects) {
        effect->style.loops = false;
    }
    bigWinHides_ = After(kBigWinCloses, [this] { bigWinAnim->GetNode().SetActive(false); });
}

// The round ends with the big win's light going out; at once after a tap.
Routine ThornChampionZ_QvGM::HoldEnd() {
    if (!Tapped()) {
        co_await SingleBetGame::HoldEnd();
    }
    BigWinClose();
}

void ThornChampionZ_QvGM::GreyCell(int cell, bool grey) {
    CellView& view = reels->Cell(cell);
    if (Skeleton* figure = view.Figure()) {
        figure->SetTint(grey ? kScatterShowGrey : kWhite);
    } else {
        view.Dim(grey, {.picture = kScatterShowGrey, .label = kScatterShowGrey});
    }
}

// The start board: the number of rounds, then the night falls over it with the free game's counter, and then its song.
Routine ThornChampionZ_QvGM::OpenFreeGame() {
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    GameAudio().StopSong(cues.normalSong);
    Play(TCZ_board_free_enter_open);
    music::FreeEnter();
    banner->Open(FreeSpinsWonText(freeGame.spins));
    co_await Seconds(kStartNight);
    Play(TCZ_board_free_enter_close);
    Play(TCZ_guodu);
    LocalUpdate();
    indepMgr->button->SetActive(true);
    co_await Seconds(kStartSong);
    GameAudio().PlaySong(cues.freeSong);
    banner->Close();
    LocalUpdate();
    co_await Seconds(kStartBoard - kStartNight - kStartSong);
}

// The extra board: "+N", the comet, and at its hit the counter takes the new total. The next round may go on then.
Routine ThornChampionZ_QvGM::ShowRetrigger() {
    Play(TCZ_board_free_extra);
    const std::string added = fmt::format("+{}", Round().FreeGameRoundAdd);
    banner->Open({.title = Tr("tcz.extra_games"), .headline = added});
    co_await Seconds(kExtraFly);
    Play(TCZ_board_free_extra_fly);
    co_await Seconds(kExtraHit);
    Play(TCZ_board_free_extra_res);
    freeGame.Recount();
    LocalUpdate();
    // Unless another board has taken its place by then.
    After(kExtraAfterHit, [this, added] {
        if (const Text* headline = banner->Headline(); headline && headline->GetText() == added) {
            banner->Close();
        }
    });
}

// The end board counts the free game's total up, its counter and background leave, and it closes with the base game's
// song.
Routine ThornChampionZ_QvGM::ShowSettlement() {
    FreeGameClosing();
    SettleWin();
    winShow->HideAmount();
    const double total = Round().FreeGameTotalWin;
    boardHidesBuy_ = true;
    Play(TCZ_board_free_exit_open);
    music::FreeExit();
    banner->Open({.title = Tr("slot.total_win"), .headline = TotalText(0)});
    const double start = Time::Now();
    bool stayed = false;
    for (double t = 0; t < 1; t = (Time::Now() - start) / kEndCount) {
        if (Text* headline = banner->Headline()) {
            headline->SetText(TotalText(total * static_cast<float>(t)));
        }
        if (!stayed && Time::Now() - start >= kEndStay) {
            stayed = true;
            freeGame.bonusTime = false;
            LocalUpdate();
        }
        co_await NextFrame();
    }
    if (Text* headline = banner->Headline()) {
        headline->SetText(TotalText(total));
    }
    freeGame.bonusTime = false;
    LocalUpdate();
    co_await Seconds(std::max(start + kEndStay + kEndEnding - Time::Now(), 0.0));
    Play(TCZ_board_free_exit_close);
    boardHidesBuy_ = false;
    boughtMark->SetActive(false);
    LocalUpdate();
    co_await Seconds(kEndCloses);
    banner->Close();
    co_await Seconds(kEndBoard - kEndStay - kEndEnding - kEndCloses);
}

// Each wild off the first reel sends a mote to the meter, which then takes the server's count.
Routine ThornChampionZ_QvGM::WildDraw() {
    const Cells wilds = CellsWith(reels->mResult, Wild);
    if (wilds.empty()) {
        co_return;
    }
    for (int cell : wilds) {
        if (kGrid.ReelOf(cell) > 0) {
            StartRoutine(MoteFlight(cell));
        }
    }
    co_await Seconds(kMoteFlight);
    const int stage = meter_.curGrowthStage;
    const int energy = meter_.DrawTheWild(Round().Prize);
    if (energy >= 1) {
        Play(TCZ_meter_levelup);
    }
    energyRoseController->WildHit(stage, energy);
    if (stage + energy >= meter_.maxGrowthStage) {
        energyRoseController->RoseComplete(stage);
    }
}

Routine ThornChampionZ_QvGM::MoteFlight(int cell) {
    const Vec2 from = reels->Cell(cell).GetNode().WorldPosition().XY();
    const Vec2 to = meterRose->GetNode().WorldPosition().XY();
    const Vec2 centre = (from + to) / 2;
    const float radius = (from - centre).Length();
    const float start = std::atan2(from.y - centre.y, from.x - centre.x);
    Node& mote = AddNode(Scenes::Current(), "Mote", from);
    SetSorting(mote, SortingLayer::Default, kFeatureOrder + 1);
    mote.Add<Trail>(kMoteSize / 3, kMoteTrail, look::kGold);
    AddImage(mote, "Picture", "FigureGlow", {}, {kMoteSize, kMoteSize});
    mote.DestroyAfter(kMoteFlight + kMoteStays);
    Play(TCZ_meter_fly);
    const double launched = Time::Now();
    for (;;) {
        // Over the top: the angle falls from the cell's side of the circle to the meter's.
        const float share = std::min(static_cast<float>((Time::Now() - launched) / kMoteFlight), 1.f);
        const float angle = start - std::numbers::pi_v<float> * share;
        mote.position = Vec3(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
        if (share >= 1) {
            break;
        }
        co_await NextFrame();
    }
}

// In cell order, each taking one off its colour in the pool. A golden rose fills the pool again from the server's
// counts.
Routine ThornChampionZ_QvGM::RoseBloom() {
    bool golden = false;
    for (const TCZ_RoseInfo& rose : roseInfos) {
        golden = golden || rose.type == TCZ_RoseType::GoldenRose;
        BloomRose(rose);
        roseLeftCtrl->AmountMinus(rose.type);
        co_await Seconds(kBloomStep);
    }
    if (!golden) {
        co_return;
    }
    findGolden->SetActive(true);
    findGoldenRose->GetNode().SetActive(true);
    findGoldenRose->Play(kGoldenOpen);
    Play(TCZ_board_goldenrose);
    findGoldenStar->Play();
    co_await Seconds(kGoldenShow);
    // As the rose opens once more the panel takes the server's counts.
    roseLeftCtrl->ResetDefaultPrizePool(Round().LeftWild_X);
    roseLeftCtrl->ResetAnim();
    findGoldenRose->Play(kGoldenOpenOnce);
    co_await Seconds(kGoldenEnd);
    findGoldenRose->GetNode().SetActive(false);
    findGoldenStar->Play();
    findGoldenPetals->Play();
    co_await Seconds(kGoldenParticles);
}

// Colour by colour, blue first: each colour's roses are prepared together, then open one by one.
Routine ThornChampionZ_QvGM::RosePrizes() {
    std::vector<TCZ_RoseInfo> roses = roseInfos;
    std::ranges::stable_sort(roses, {}, &TCZ_RoseInfo::type);
    for (int type = 1; type <= kRoseTypes; ++type) {
        const auto ofType = [type](const TCZ_RoseInfo& rose) { return static_cast<int>(rose.type) == type; };
        if (std::ranges::none_of(roses, ofType)) {
            continue;
        }
        Play(TCZ_flower_pre);
        const std::string colour = RoseColour(static_cast<TCZ_RoseType>(type));
        for (const TCZ_RoseInfo& rose : roses | std::views::filter(ofType)) {
            UpLayer(rose.pos);
            RoseClip(rose.pos, "queren_" + colour, "", false);
            if (rose.type == TCZ_RoseType::GoldenRose) {
                goldenParticle->GetNode().position = reels->Cell(rose.pos).GetNode().WorldPosition();
            }
        }
        co_await Seconds(kPrizesAfterPrepare);
        for (const TCZ_RoseInfo& rose : roses | std::views::filter(ofType)) {
            UpLayer(rose.pos);
            RoseClip(rose.pos, "opean_" + colour, "idle");
            RoseEffectsOpen(rose.pos, rose.type);
            if (rose.type == TCZ_RoseType::GoldenRose) {
                goldenParticle->GetNode().SetActive(true);
                goldenParticle->Play("Sparkle");
            }
            reels->Cell(rose.pos).SetLabel(PrizeLabel(rose));
            Play(BudAwardSound(rose.type, AwardMode(rose)));
            co_await Seconds(kOpenDelay.at(type - 1));
            Play(kOpenSounds.at(type - 1));
            if (rose.jackpot != TCZ_Jackpot::None) {
                co_await JackpotShow(rose.jackpot);
            }
        }
    }
    // A rose that pays shows its prize in a loop; one with free games stays as it opened, for the scatter show.
    for (const TCZ_RoseInfo& rose : roseInfos) {
        if (rose.freeGame_Amount < 1) {
            RoseShowAward(rose.pos);
        }
    }
}

void ThornChampionZ_QvGM::CloseFeatureCells(bool roses, bool others) {
    Cells inWays;
    for (const Win& win : outcome.wins) {
        inWays.insert(inWays.end(), win.cells.begin(), win.cells.end());
    }
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int symbol = reels->mResult.at(cell);
        if (std::ranges::count(inWays, cell) > 0) {
            continue;
        }
        if (roses && IsRose(symbol)) {
            RestRose(cell);
        } else if (others && (symbol == Logo || symbol == Scatter)) {
            reels->Repaint(cell);
        }
    }
}

// The rose's symbol in the first pose of its idle, without its prize, its effects or their sparkle.
void ThornChampionZ_QvGM::RestRose(int cell) {
    reels->Repaint(cell);
    RoseEffects& effects = roseEffects_.at(cell);
    effects.overlay->GetNode().SetActive(false);
    effects.show->Stop();
    if (std::ranges::count(restingRoses_, cell) == 0) {
        restingRoses_.push_back(cell);
    }
}

// A rose at its symbol shows nothing of its prize's loop.
void ThornChampionZ_QvGM::RoseShowAward(int cell) {
    if (std::ranges::count(restingRoses_, cell) > 0) {
        return;
    }
    RoseClip(cell, "show");
    roseEffects_.at(cell).overlay->Play("ShowLoop");
    roseEffects_.at(cell).show->Play();
}

void ThornChampionZ_QvGM::RoseIdle(int cell) {
    const auto rose = std::ranges::find(roseInfos, cell, &TCZ_RoseInfo::pos);
    if (std::erase(restingRoses_, cell) > 0 && rose != roseInfos.end()) {
        CellView& view = reels->Cell(cell);
        Skeleton& bloom = view.ShowFigure(view.Symbol(), BloomFigure());
        bloom.timeScale = 1;
        bloom.SetSkin(RoseColour(rose->type));
        view.SetLabel(PrizeLabel(*rose));
    }
    reels->Cell(cell).Frame(false);
    RoseClip(cell, "idle");
    roseEffects_.at(cell).overlay->GetNode().SetActive(true);
    roseEffects_.at(cell).overlay->Play("IdleLoop");
    roseEffects_.at(cell).show->Stop();
}

// The level's place over the reels lights up; then its board counts the jackpot up from nothing at the round's bet.
Routine ThornChampionZ_QvGM::JackpotShow(TCZ_Jackpot level) {
    jackpotBoards.at(LevelIndex(level))->Play(level == TCZ_Jackpot::Grand ? "Grand" : "Mini");
    co_await Seconds(kJackpotBoardAfter);
    Play(TCZ_jiesuan_jackpot);
    Play(kJackpotVoices.at(LevelIndex(level)));
    const double amount = JackpotOf(level, stake.totalBet);
    const JackpotLook& look = kJackpotLooks.at(LevelIndex(level));
    jackpotTint->GetNode().color = look.color;
    jackpotSparks->style.color = look.color;
    jackpotSparks->style.otherColor = Lerp(look.color, kWhite, kSparksLighten);
    jackpotStars->style.color = jackpotStars->style.otherColor = look.starColor;
    // The board's own background takes the banner's shade's place.
    banner->GetNode().Child("BannerRoot/BannerShade").alpha = 0;
    jackpotCanvas->SetActive(true);
    jackpotCanvas->Get<Animator>().Play("Start");
    banner->Open({.title = Tr(kJackpotNames.at(LevelIndex(level))), .headline = TotalText(0)});
    // The level's title comes in once, then plays on in a loop.
    if (Node* emblem = banner->GetNode().FindChild("BannerRoot/BannerCard/Emblem")) {
        emblem->Add<Animator>(Clip("appear", kJackpotTitleIn).Pop())
            .Add(Clip("loop", kJackpotTitleLoop).Looping().Pulse(0.06f))
            .Then("appear", "loop")
            .Play("appear");
    }
    const double start = Time::Now();
    for (double t = 0; t < 1; t = (Time::Now() - start) / kJackpotCount) {
        if (Text* headline = banner->Headline()) {
            headline->SetText(TotalText(amount * Eased(Ease::OutQuad, static_cast<float>(t))));
        }
        co_await NextFrame();
    }
    if (Text* headline = banner->Headline()) {
        headline->SetText(TotalText(amount));
    }
    co_await Seconds(kJackpotBoardTime - kJackpotCount);
    Play(TCZ_jackpot_close);
    jackpotCanvas->Get<Animator>().Play("End");
    banner->Close();
    co_await Seconds(kJackpotBoardCloses);
    jackpotCanvas->SetActive(false);
    banner->GetNode().Child("BannerRoot/BannerShade").alpha = 1;
}

}  // namespace gh::thorn_champion
