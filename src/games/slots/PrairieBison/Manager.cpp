#include "games/slots/PrairieBison/Manager.h"

#include "core/notices/Marquees.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "games/slots/PrairieBison/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "resources/LoadingPanel.h"
#include "slot/RoundChecks.h"
#include "slot/kit/SlotScene.h"

namespace gh::prairie_bison {
namespace {

using enum PrairieBison_Sound;

constexpr Color kFaded = Gray(1, 75 / 255.f);  // a still symbol behind a line award
constexpr float kStopGap = 0.2f;
constexpr float kFreeStopGap = 0.3f;
// A respin with no new reel of buffalos stops its reels quicker, one after another with none held.
constexpr float kRespinStopGap = 0.15f;
constexpr float kTurboWait = 0.01f;
constexpr float kHold = 2;
constexpr float kTitleTime = 2;
constexpr float kFiveReelJackpotTime = 30;
constexpr float kJpRefresh = 0.5f;
constexpr float kTallBuffalo = 1.3f;  // a buffalo that holds a whole reel
// A Buffalo_B stands out of its cell, a bonus symbol twice as large, on the running reels and at rest.
constexpr float kBuffaloBScale = 1.3f;
constexpr float kBonusScale = 2;
constexpr int kHerd = 15;
// The opening: 45 buffalos run across it; 2 s after its song begins it fades over 3 s, and half a second later it
// is gone and the game's song plays.
constexpr int kStampede = 45;
constexpr float kStampedeReach = 750;
constexpr float kStampedeRun = 1800;
constexpr int kOpeningCountdown = 2;
constexpr float kOpeningFade = 3;
constexpr float kOpeningAfterFade = 0.5f;
// The free game's title shakes the screen for half a second.
constexpr float kTitleShake = 0.5f;
constexpr float kScoreAfterStop = 0.5f;  // the stopped reels rest before the score
// The round's end rests a while longer when auto play goes on.
constexpr float kEndHold = 0.1f;
constexpr float kEndHoldInAuto = 1;
constexpr float kBonusReelsHold = 3;
// Into the titles, in seconds: the buffalo smashes into the reels it takes, which break under it.
constexpr float kFreeGameSmash = 0.8f;
constexpr float kRespinSmash = 0.6f;
// The respin game's title lights the rope frame round the held reels, and the round's celebration starts.
constexpr float kRespinTitleEvent = 1;
constexpr float kShakeLevel = 3;
constexpr float kHerdReach = 700;
constexpr float kHerdRun = 1500;
constexpr Vec2 kFigure{200, 200};
// Every buffalo of a herd runs on this line of its herd's node; the distant ones run their own way.
constexpr float kHerdGround = -80;
constexpr const char* kBuffaloNormal = "buffalo_Normal";
constexpr const char* kBuffaloDistant = "buffalo_Distant";

// Where the frame round `count` held reels from `first` on stands, in the reels' window.
constexpr float kRopeFrameY = -7;
float RopeFrameX(int count, int first) {
    static constexpr std::array<std::array<float, 4>, 3> kRopeFrameX{{
        {-285, -90, 100, 295},
        {-185, 10, 200, 0},
        {6, 203, 0, 0},
    }};
    return kRopeFrameX.at(count - 2).at(first);
}

// Reel 1 runs every symbol past but the scatter-free mix of the others, which leave out Buffalo_A.
int Ramdom_RunSymbolImage(int reel) {
    return reel == 1 ? Random::Range(Ten, Buffalo_B + 1) : (Random::Range(0, 11) + 11) % 12 + 1;
}

float SymbolScale(int symbol) {
    return symbol == Buffalo_B ? kBuffaloBScale : symbol == Bonus ? kBonusScale : 1;
}

// The reels whose anticipation frame comes up while the respin game holds `first` and the `count` after it.
std::vector<int> RespinFrames(int first, int count, bool grows, int firstFull) {
    switch (count * 10 + first) {
        case 20: return grows ? std::vector{2, 3, 4} : std::vector{2};
        case 21: return grows ? std::vector{0, 3, 4} : std::vector{0, 3};
        case 22: return {1, 4};
        case 23: return grows && firstFull == 0 ? std::vector{1, 2} : std::vector{2};
        case 30: return grows ? std::vector{3, 4} : std::vector{3};
        case 31: return {0, 4};
        case 32: return {1};
        case 40: return {4};
        case 41: return {0};
        default: return {};
    }
}

}  // namespace

Feature PrairieBison_MiniGame::FeatureOf(bool freeGame) const {
    return {.freeGame = freeGame, .respin = respinTime, .heldReels = Num_WildReelPos, .art = type_WildSlot};
}

PrairieBison_QvGM::PrairieBison_QvGM() {
    cues = {.normalSong = PrairieBison_Song::PB_NormalGameBGM,
            .freeSong = PrairieBison_Song::PB_FreeGameBGM,
            .reelStart = PB_reelstart,
            .reelStop = PB_reelstop,
            .anticipation = PB_reelroll,
            .scatterLand = PB_symbolstop_scatter,
            .win = PB_symbol_normal,
            .wildWin = PB_symbol_wild,
            .scatterWin = PB_symbol_scatter,
            .celebration = PB_megawin,
            .freeGameStart = PB_FreeGame_title,
            .settlement = PB_FreeGame_settlement,
            .scatterLandOnce = true};
    tick = Tick::Frame;
    celebrationLoopsInTestMode = false;
    anticipationInTestMode = false;
    times.settle = kScoreAfterStop;
    times.skipGuard = 0.1f;  // a tap in the celebration's first tenth of a second is dropped
    // The celebration's time counts from its own start, not from the score's.
    times.celebrationRestartsClock = true;
    times.opening = 5;
    // The settlement stands 3 s; the free game's look goes 6 s after it closes.
    times.message = 3;
    times.afterMessage = 6;
}

void PrairieBison_QvGM::OnStart() {
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && introOver_; };
    reels->spinSymbol = Ramdom_RunSymbolImage;
    reels->dressPasser = [this](int reel, int passer, int symbol) {
        const float scale = SymbolScale(symbol);
        reels->ReelAt(reel).PasserAt(passer).GetNode().scale = {scale, scale, 1};
    };
    // Line awards fade the still symbols behind them; no line is drawn and no cell is framed.
    winShow->drawsPaths = false;
    winShow->frames = false;
    winShow->dimming = {.picture = kFaded, .label = kFaded};
    SlotGame::OnStart();
    PlaceMarquees();
    StartRoutine(JpScoreManager());
    StartRoutine(PlayOpening());
    StartRoutine(EagleAnimeCtrl());
}

// The big-win and carousel marquees stand over the reels' frame; the system's stays where the hall puts it.
void PrairieBison_QvGM::PlaceMarquees() {
    constexpr Vec2 kMarqueeAt{5, 240};
    if (const auto strip = MarqueeManager::Instance()) {
        strip->MarqueeSetting(kMarqueeAt.x, kMarqueeAt.y, 0, GameKind::PrairieBison);
    }
    if (const auto strip = CarouselMarqueeManager::Instance()) {
        strip->MarqueeSetting(kMarqueeAt.x, kMarqueeAt.y, 0, GameKind::PrairieBison);
    }
}

// --- The eagle ---

// Between flights a countdown from 5 to 8 waits its value, then one less, down to 2 s: 14 to 35 s in all.
Routine PrairieBison_QvGM::EagleAnimeCtrl() {
    constexpr int kFlights = 4;
    Animator& flight = eagleFlight->Get<Animator>();
    Animator& wings = eagleFlight->Child("Eagle").Get<Animator>();
    for (;;) {
        flight.Play("Idle");
        for (int count = Random::Range(5, 9); count > 1; --count) {
            co_await Seconds(static_cast<float>(count));
        }
        const int way = Random::Range(0, kFlights);
        // The figure looks left; the ways that go right turn it round.
        eagleFlight->Child("Eagle").scale.x = way % 2 == 0 ? -1 : 1;
        flight.Play(std::to_string(way));
        wings.Play(Random::Range(0, 2) == 0 ? "EagleFly_loop" : "EagleFly");
        const int first = Random::Range(0, 4);
        co_await Seconds(static_cast<float>(first));
        Play_SE_eagle();
        if ((first == 1 || first == 2) && Random::Range(0, 2) == 0) {
            co_await Seconds(static_cast<float>(first));
            Play_SE_eagle();
        }
        co_await flight.Finished();
    }
}

void PrairieBison_QvGM::Play_SE_eagle() {
    GameAudio().PlaySound(Random::Range(0, 2) == 0 ? PrairieBison_Sound::PB_eagle01 : PrairieBison_Sound::PB_eagle02);
}

// --- The opening ---

// It runs once the loading panel has gone.
Routine PrairieBison_QvGM::PlayOpening() {
    PlaceStampede();
    co_await Until([] { return LoadingPanel::Instance() == nullptr || !LoadingPanel::Instance()->IsOpen(); });
    GameAudio().PlaySong(PrairieBison_Song::PB_NormalGameBGMOP);
    GameAudio().PlaySound(PrairieBison_Sound::PB_Respin_buffalo);
    GameAudio().PlaySound(PrairieBison_Sound::PB_Respin_buffalorun);
    // The countdown waits its value, then one less, down to 2 s.
    for (int count = kOpeningCountdown; count > 1; --count) {
        co_await Seconds(static_cast<float>(count));
    }
    // The herd turns back the way it came while the opening fades.
    for (int layer = 0; layer < OPAniPool->ChildCount(); ++layer) {
        Node& figures = OPAniPool->Child(layer);
        for (int i = 0; i < figures.ChildCount(); ++i) {
            // Each turns where it stands, the far ones in the near ones' run.
            Animator& animator = figures.Child(i).Get<Animator>();
            animator.speed = -1;
            animator.Play(kBuffaloNormal, animator.NormalizedTime());
        }
    }
    // Its pictures fade evenly over the time; the herd stays as it is, running back, until the opening goes.
    for (int i = 0; i < gameOPAni->ChildCount(); ++i) {
        if (Node& picture = gameOPAni->Child(i); &picture != OPAniPool.Get()) {
            Tweens::Fade(picture, 0, kOpeningFade).SetEase(Ease::Linear);
        }
    }
    co_await Seconds(kOpeningFade + kOpeningAfterFade);
    GameAudio().StopSong(PrairieBison_Song::PB_NormalGameBGMOP);
    gameOPAni->Destroy();
    gameOPAni = nullptr;
    // The game's song follows, whatever runs: a feature taken up at the start plays on under it.
    GameAudio().PlaySong(cues.normalSong);
}

// Half the buffalos are of each figure; a far one is small and slow, a near one large and quick. They all run on
// one ground line, the far ones behind.
void PrairieBison_QvGM::PlaceStampede() {
    constexpr std::array kScales{0.45f, 0.6f, 0.75f};
    constexpr std::array kLaps{5.0, 3.6, 2.6};
    for (int i = 0; i < kStampede; ++i) {
        const int size = Random::Range(0, 3);
        const bool figureA = Random::Range(1, 11) > 5;
        Image& figure = AddImage(OPAniPool->Child(size), "Buffalo", figureA ? "HerdA" : "HerdB", {}, kFigure);
        figure.GetNode().SetScale(kScales[size]);
        const float x = Random::Between(0, kStampedeReach) * (Random::Range(0, 2) == 0 ? -1 : 1);
        figure.GetNode().position = {x, kHerdGround, 0};
        Animator& animator = figure.GetNode().Add<Animator>();
        for (const char* name : {kBuffaloNormal, kBuffaloDistant}) {
            animator.Add(Clip(name, kLaps[size])
                             .Looping()
                             .Slide({kStampedeRun / 2, 0}, {-kStampedeRun / 2, 0}, Ease::Linear)
                             .Squash(0.06f, 6));
        }
        animator.Play(size == 0 ? kBuffaloDistant : kBuffaloNormal, Random::Between(0, 1));
    }
}

// The screen jolts, and the device with it.
void PrairieBison_QvGM::ShakeFor(float seconds) {
    Vibrate();
    if (!shake_.IsRunning()) {
        shake_ = StartRoutine(ShakeScreen(stage, seconds, kShakeLevel));
    }
}

// --- The grand jackpot's text ---

double PrairieBison_QvGM::JpSetting(std::size_t index) const {
    const std::vector<double>& settings = Round().JPGameInfo;
    return index < settings.size() ? settings[index] : 0;  // short settings show 0
}

Routine PrairieBison_QvGM::JpScoreManager() {
    for (;;) {
        UpdatJpScore();
        co_await Seconds(kJpRefresh);
    }
}

void PrairieBison_QvGM::UpdatJpScore() {
    const double bet = MainUser().TotalBet;
    const double odds = JpSetting(1);
    if (bet < JpSetting(0)) {
        jpScore_ = 0;
    } else if (isGameStart_) {
        jpScore_ = Round().Bonus > 0 ? Round().Bonus : odds * bet * FakeOdds;
    } else {
        jpScore_ = odds * bet * Random::Between(static_cast<float>(JpSetting(3)), static_cast<float>(JpSetting(2)));
    }
    jpScore_ = static_cast<float>(jpScore_);
}

// --- Idle ---

// Without a stored result the reels show any symbol but the bonus.
void PrairieBison_QvGM::ShowFirstBoard() {
    SlotGame::ShowFirstBoard();
    if (reels->mResult == SymbolsOf(Round().SlotInfo)) {
        return;  // the stored result
    }
    Board board = reels->mResult;
    for (int& symbol : board) {
        while (symbol == Bonus) {
            symbol = Random::Range(Ten, Buffalo_B + 1);
        }
    }
    reels->Show(board);
}

void PrairieBison_QvGM::Resume() {
    SlotGame::Resume();
    if (CheckFreeGame() && FreeGameEnd()) {
        StartRoutine(SettleFinishedFreeGame());
    }
    HoldMiddleReel(freeGame.bonusTime);
    if (freeGame.bonusTime) {
        x1Frame->SetActive(false);  // it comes with the title's smash alone
        Instantiate_AniObject(Buffalo_A);
        backGround->Get<Animator>().Play("BG_FreeGameAnim");
        // Its title stands with the spins it has left.
        WriteFreeTitle();
        freeTitle->SetActive(true);
        introOver_ = false;
        LocalUpdate();
        StartRoutine(ShowCountersAfterMessage());
        // A free game taken up with spins left plays its song, until the opening brings its own, and rings its
        // title again; in the test mode it stays silent.
        GameAudio().StopSong(cues.normalSong, false);
        if (!TsetStaticVar) {
            PlayFeatureSong();
        }
        GameAudio().PlaySound(cues.freeGameStart);
    }
    const auto& round = Round();
    const bool running =
        freeGame.bonusTime ? round.SlotSmallGameLevel != 0 : round.SlotSmallGameLevel != round.SpinsGameRound;
    if (!round.SlotSmallGameAction || !running) {
        return;
    }
    mini_.respinTime = true;
    mini_.type_WildSlot = round.SubGameInfo;
    big_ = FindBigWild(reels->mResult, mini_.FeatureOf(freeGame.bonusTime));
    if (big_.StartsRespins()) {
        MainPlaneManager::Instance()->LockExit(true);
        StartRespins();
    } else {
        mini_ = {};
    }
}

// It opens at once, over the opening, and the game may be played under it.
Routine PrairieBison_QvGM::SettleFinishedFreeGame() {
    freeGame.FeatureWin = Round().FeatureWin;
    freeGame.bonusWin = Round().FreeGameTotalWin;
    GameAudio().PlaySound(cues.settlement);
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(times.message);
    banner->Close();
    co_await Seconds(times.afterMessage);
    ClearHerd();
}

Routine PrairieBison_QvGM::ShowCountersAfterMessage() {
    co_await Seconds(times.opening);
    if (freeGame.bonusTime) {
        introOver_ = true;
        LocalUpdate();
    }
}

void PrairieBison_QvGM::WriteFreeTitle() {
    freeTitleSpins->SetText(std::to_string(freeGame.spins));
}

// Only the base game's song: the free game and the respin game start theirs as they open, and leave them be. The
// opening's song gives way to it too.
bool PrairieBison_QvGM::CheckBGM() {
    if (freeGame.bonusTime || mini_.respinTime) {
        return false;
    }
    // A song still waiting for the one before it to fade out is not asked for again: asked twice, it would come in,
    // go out for the second asking and come in once more, with a rest between.
    if (GameAudio().IsSongPlayingOnOrWaiting(cues.normalSong)) {
        return false;
    }
    return SlotGame::CheckBGM();
}

// The song of the feature that runs, unless it plays already: the respin game's, else the free game's.
void PrairieBison_QvGM::PlayFeatureSong() {
    const AudioTag song = mini_.respinTime ? AudioTag(PrairieBison_Song::PB_SmallGameBGM) : cues.freeSong;
    if (!GameAudio().IsSpecialSongPlaying(song)) {
        GameAudio().PlaySong(song);
    }
}

// The idle the scene starts in checks no song: the opening's is the first to play, and the base game's follows it as
// the opening goes. From the first round on every idle checks it.
void PrairieBison_QvGM::OnIdle() {
    songAtIdle = !starting_;
    SlotGame::OnIdle();
}

// A respin that is owed goes out with the next press; one that has been played ends the respin game.
Routine PrairieBison_QvGM::BeforeSpin() {
    isGameStart_ = false;
    if (FreeGameEnd() && !freeGame.bonusTime && !mini_.respinTime) {
        HoldMiddleReel(false);  // the free game is over: its buffalo steps off the middle reel
    }
    if (mini_.respinTime && mini_.respins == 0) {
        EndRespins();
    } else if (mini_.respins == 1) {
        mini_.respins = 0;
    }
    if (mini_.respinTime) {
        MainPlaneManager::Instance()->LockExit(true);
    }
    // An owed respin costs nothing: the spin button sends it whatever the credit. A paid spin needs its bet, which the
    // server would refuse, leaving the round waiting for good.
    Round().IgnoreBetCheck = NextSpinIsFree();
    if (!starting_) {
        CheckBGM();
    }
    co_await SlotGame::BeforeSpin();
}

bool PrairieBison_QvGM::WonFreeSpins() const {
    return !freeGame.bonusTime && outcome.scatters.Reels() == kBonusReelsToStart && SlotGame::WonFreeSpins();
}

// The title comes up, its buffalo smashes into the middle reel, which breaks and is held under its frame.
Routine PrairieBison_QvGM::OpenFreeGame() {
    introOver_ = false;
    freeGame.Begin(SeverTotalWin, SeverTotalWin);
    freeGame.spins = kFreeGames;
    WriteFreeTitle();
    Instantiate_AniObject(Buffalo_A);
    backGround->Get<Animator>().Play("BG_FreeGameAnim");
    // The base game's song gives way to the free game's, which stays silent in the test mode.
    if (TsetStaticVar) {
        GameAudio().StopSong(cues.normalSong);
    } else {
        PlayFeatureSong();
    }
    LocalUpdate();
    GameAudio().PlaySound(cues.freeGameStart);
    const RoutineHandle title = StartRoutine(banner->Show(FreeSpinsWonText(freeGame.spins), times.opening));
    co_await Seconds(kFreeGameSmash);
    BreakReels({kMiddleReel});
    HoldMiddleReel(true);
    x1Frame->Get<Animator>().Play("frame_x1RopeLight");
    ShakeFor(kTitleShake);
    freeTitle->SetActive(true);
    co_await title;
    introOver_ = true;
    LocalUpdate();
}

// Each buffalo that takes a reel bellows one of its two calls.
void PrairieBison_QvGM::CallBuffalos(const std::vector<int>& reels) {
    static constexpr std::array kCalls{PB_Respin_buffalo02, PB_Respin_buffalo03};
    std::array<bool, kCalls.size()> called{};
    for ([[maybe_unused]] const int reel : reels) {
        called.at(Random::Range(0, 2)) = true;
    }
    for (std::size_t call = 0; call < kCalls.size(); ++call) {
        if (called[call]) {
            GameAudio().PlaySound(kCalls[call]);
        }
    }
}

void PrairieBison_QvGM::BreakReels(const std::vector<int>& broken) {
    GameAudio().PlaySound(PB_Respin_breakwall);
    for (const int reel : broken) {
        Node& crack = *breaks.at(reel);
        crack.SetActive(true);
        crack.Get<Animator>().Play("Break");
    }
}

// The settlement stands 3 s; as it closes the free game's title and counters go out with it, and its look goes 6 s
// later but for the middle reel's buffalo, which steps off at the next idle. Its song plays on through the total's
// count-up and celebration; the base game's comes back at the next idle.
Routine PrairieBison_QvGM::ShowSettlement() {
    FreeGameClosing();
    LocalUpdate();
    SettleWin();
    GameAudio().PlaySound(cues.settlement);
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(times.message);
    banner->Close();
    freeTitle->SetActive(false);
    introOver_ = false;
    LocalUpdate();
    co_await Seconds(times.afterMessage);
    freeGame.bonusTime = false;
    introOver_ = true;
    LocalUpdate();
    ClearHerd();
    backGround->Get<Animator>().Play("Idle");
}

bool PrairieBison_QvGM::NextSpinIsFree() const {
    return (mini_.respinTime && Round().SlotSmallGameLevel != Round().SpinsGameRound) || SlotGame::NextSpinIsFree();
}

void PrairieBison_QvGM::StartRound() {
    starting_ = false;
    isGameStart_ = true;
    FakeOdds = Random::Between(static_cast<float>(JpSetting(3)), static_cast<float>(JpSetting(2)));
    // The game counts its free games down itself: a respin round leaves the server's counters where they stood.
    const int spins = freeGame.spins;
    SlotGame::StartRound();
    if (freeGame.bonusTime) {
        freeGame.spins = mini_.respinTime ? spins : std::max(spins - 1, 0);
        WriteFreeTitle();
        LocalUpdate();
    }
}

// A respin costs nothing.
double PrairieBison_QvGM::CreditDeducten() {
    return mini_.respinTime ? MainUser().ArtCredit() : SlotGame::CreditDeducten();
}

void PrairieBison_QvGM::局數計數() {
    if (!mini_.respinTime) {
        SlotGame::局數計數();
    }
}

// --- Roll ---

Outcome PrairieBison_QvGM::Evaluate(const Board& board) {
    const Feature feature = mini_.FeatureOf(freeGame.bonusTime);
    big_ = FindBigWild(board, feature);
    opens_ = GrowsRespins(big_, feature);
    respinAgain_ = mini_.respinTime && mini_.count_WildReel != 0 && mini_.count_WildReel < std::ssize(big_.wildAll);
    reels->mResult = LineBoard(board, feature);
    Outcome result = PrairieBison_WinCalculate(Room().MagnificationForm).CalAllBingoLines(board, stake, feature, big_);
    if (big_.AllWild()) {
        result.extra = Round().Bonus;
    }
    return result;
}

// The free game's middle reel stays under its buffalo.
void PrairieBison_QvGM::ReelRoll() {
    if (freeGame.bonusTime && !mini_.respinTime) {
        reels->ReelRoll({0, 1, 3, 4}, ReelStop());
    } else {
        SlotGame::ReelRoll();
    }
}

Routine PrairieBison_QvGM::ReelStop() {
    if (mini_.respinTime && big_.wildAll.empty()) {
        rhythm = {.gap = kRespinStopGap, .turboWait = kTurboWait};
        return reels->StopInTurn(rhythm);
    }
    // The free game's middle reel stands still under its buffalo, yet still takes its turn.
    const float gap = freeGame.bonusTime ? kFreeStopGap : kStopGap;
    rhythm = {.gap = gap, .turboWait = kTurboWait, .holdLead = gap, .hold = kHold, .gapForStill = true};
    return SlotGame::ReelStop();
}

bool PrairieBison_QvGM::Anticipates(int reel) const {
    const std::vector<int>& full = big_.wildAll;
    if (full.empty()) {
        return reel == kAllReels - 1 && outcome.scatters.Reels() >= kBonusReelsToStart;
    }
    if (mini_.respinTime) {
        const std::vector<int> frames =
            RespinFrames(mini_.Num_WildPos, mini_.count_WildReel, respinAgain_, full.front());
        return std::ranges::count(frames, reel) > 0;
    }
    if (freeGame.bonusTime) {
        const int first = full.front();
        const int count = static_cast<int>(full.size());
        const bool last = (first == 0 && count >= 4) || (first == 1 && count == 3) || (first == 2 && count == 2);
        return reel == 1 || reel == 3 || (reel == 4 && last);
    }
    for (int k = 0; k < std::min<int>(big_._bigWildCnt, std::ssize(full)); ++k) {
        if (reel == full[k] + 1) {
            return true;
        }
    }
    return false;
}

void PrairieBison_QvGM::PaintCell(CellView& view, int cell) {
    SlotGame::PaintCell(view, cell);
    const float scale = SymbolScale(view.Symbol());
    view.icon->GetNode().scale = {scale, scale, 1};
}

// A held reel lands without a sound, unless the reels run in quick mode; stopping them with a tap leaves it silent.
// Every Buffalo_B that lands stamps, with the wild's landing sound unless it still rings.
void PrairieBison_QvGM::OnReelLanded(int reel) {
    for (const int cell : reels->CellsOf(reel)) {
        if (reels->mResult.at(cell) == Buffalo_B) {
            reels->Cell(cell).Land();
            PlayOnce(PB_symbolstop_wild);
        }
    }
    const bool held = mini_.respinTime
                          ? std::ranges::count(mini_.Num_WildReelPos, reel) > 0 || mini_.count_WildReel == 0
                          : freeGame.bonusTime && reel == kMiddleReel;
    if (!held || CheckQuick()) {
        SlotGame::OnReelLanded(reel);
    }
}

// --- Score ---

// The frame around the held reels flares with every award shown in the respin game, the free game's with every win.
// Five reels of buffalos light no line: a herd of their kind runs by and the frame round the whole window shows them.
// A free game's total grows by the server's win of each round.
void PrairieBison_QvGM::ShowWins() {
    // A big buffalo over two reels or more leaves the reels bright.
    winShow->dims = !outcome.wins.empty() && !big_.StartsRespins();
    Outcome shown = outcome;
    if (big_._bigWildCnt == kAllReels) {
        shown.wins.clear();
        Instantiate_AniObject(big_.wildslotNum);
    }
    // The bonus award lights as many of its cells, reel by reel, as there are reels that show one.
    const auto lit = static_cast<std::size_t>(shown.scatters.Reels());
    if (shown.scatters.cells.size() > lit) {
        shown.scatters.cells.resize(lit);
    }
    winShow->ShowAll(shown);
    freeGame.BonusWinAdd(SeverTotalWin);
    winShow->HighlightFor(times.highlight);
    PlayAwardSounds();
    if (mini_.respinTime) {
        PlayRopeFrame("Winloop");
    } else if (freeGame.bonusTime && SeverTotalWin > 0) {
        x1Frame->Get<Animator>().Play("frame_x1Winloop");
    }
}

// A big win's loop silences the songs of the base and the free game; the next idle brings them back. In the test
// mode it has no loop, and the songs play on.
void PrairieBison_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType && !TsetStaticVar) {
        GameAudio().StopSong(cues.normalSong);
        GameAudio().StopSong(cues.freeSong);
    }
}

void PrairieBison_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    if (freeGame.bonusTime) {
        // Coming back round its reel, it ends in its glow anyway.
        Animator& x1 = x1Frame->Get<Animator>();
        if (!x1.IsIn("frame_x1miniSwitch")) {
            x1.Play("frame_x1loop");
        }
    } else if (mini_.respinTime) {
        PlayRopeFrame("loop");
    }
}

Routine PrairieBison_QvGM::ShowFeatures() {
    // A window of buffalos takes no tap until its win has counted up after the jackpot.
    if (big_.AllWild()) {
        Flags().準備完成 = false;
    }
    // On the last free spin the settlement comes first, and a window of buffalos shows its jackpot after it.
    if (IsLastFreeSpin() && freeGame.bonusTime) {
        co_await ShowSettlement();
        if (big_.AllWild()) {
            co_await ShowJackpot(GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot())));
        }
        co_return;
    }
    if (big_.StartsRespins() && opens_) {
        // The title's buffalos smash into the reels they cover, which break as the rope frame takes them.
        GameAudio().StopSong(cues.normalSong);
        GameAudio().StopSong(cues.freeSong);
        GameAudio().PlaySound(PB_respintitle);
        GameAudio().PlaySound(PB_Respin_breakwallbefore);
        // Its words and its multiple.
        GameAudio().PlaySound(PB_Respin_textWild);
        GameAudio().PlaySound(PB_Respin_textMuti);
        respinTitle_ = StartRoutine(
            banner->Show({.title = Tr("pb.respin"), .headline = fmt::format("×{}", big_._bigWildCnt)}, kTitleTime));
        co_await Seconds(kRespinSmash);
        std::vector<int> covered;
        for (int reel = big_._bigWildPos; reel < big_._bigWildPos + big_._bigWildCnt; ++reel) covered.push_back(reel);
        BreakReels(covered);
        StartRespins();
        CallBuffalos(covered);
        co_await Seconds(kRespinTitleEvent - kRespinSmash);
        PlayRopeFrame("Winloop");
        // A window of buffalos shows its jackpot once the title is over.
        if (big_.AllWild()) co_await respinTitle_;
    }
    if (big_.AllWild()) {
        const bool fiveReels = big_._bigWildCnt == kAllReels;
        // A window of buffalos otherwise shows it for the celebration time of the round's win.
        co_await ShowJackpot(fiveReels ? kFiveReelJackpotTime
                                       : GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot())));
    }
}

// A round of the respin game writes its win at once, as its buffalos hold the reels; only a window of buffalos counts
// its win up, after the jackpot's title.
Routine PrairieBison_QvGM::CountUp() {
    if (big_.StartsRespins() && !big_.AllWild()) {
        SettleWin();
        return Routine();
    }
    return big_.AllWild() ? CountUpAfterJackpot() : SlotGame::CountUp();
}

// Long after the win show's lights, the whole win counts up; then the button takes taps again.
Routine PrairieBison_QvGM::CountUpAfterJackpot() {
    co_await EachTick([this] { return CheckArtWinCredit(false, times.countUpSlow); });
    SettleWin();
    Flags().準備完成 = true;
}

// In the free game a round of the respin game has no celebration, but holds for its win's celebration time. A
// celebration that runs its time out closes its show, unless a window of buffalos or five held reels go on to their
// jackpot or a respin is still owed; a tap leaves it up until the next spin.
Routine PrairieBison_QvGM::Celebrate() {
    if (respinTitle_.IsRunning()) {
        co_await CelebrateUnderTitle();
        co_return;
    }
    if (freeGame.bonusTime && big_.StartsRespins() && !big_.AllWild()) {
        co_await HoldCelebration(GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot())));
        co_return;
    }
    co_await SlotGame::Celebrate();
    const bool jackpot = big_.AllWild() || big_._bigWildCnt == kAllReels;
    if (!Flags().跳過滾動紀錄 && !jackpot && mini_.respins == 0 && mBigWinArtController->IsOpen) {
        mBigWinArtController->StopShow();
    }
}

// The round whose title opens or widens the respin game starts its celebration at the title's event; its time counts
// from the score's start, and the round ends once that time and the title are both over. In the free game there is no
// celebration, only its time, and with auto play the round skips it: its wins go out at once, and it ends with the
// title.
Routine PrairieBison_QvGM::CelebrateUnderTitle() {
    bool out = Round().FreeGameAction && UserInterfaceInfo().CheckAuto();
    if (out) {
        關閉中獎動畫();
    } else {
        const bool restarts = std::exchange(times.celebrationRestartsClock, false);
        if (freeGame.bonusTime) {
            co_await HoldCelebration(GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot())));
        } else {
            co_await SlotGame::Celebrate();
        }
        times.celebrationRestartsClock = restarts;
        out = Flags().跳過滾動紀錄;
    }
    // Until the title is over a tap still puts the wins out.
    Flags().準備完成 = true;
    co_await Until([this, &out] {
        if (!out && Flags().跳過滾動紀錄) {
            out = true;
            關閉中獎動畫();
        }
        return !respinTitle_.IsRunning();
    });
    Flags().準備完成 = false;
}

float PrairieBison_QvGM::CelebrationLonger() const {
    return outcome.scatters.isWin && !big_.StartsRespins() ? kBonusReelsHold : 0;
}

// A tap that ends a respin game's round or a window of buffalos puts its wins out; any other round's stay lit until
// the next spin.
bool PrairieBison_QvGM::SkipClosesShow() const {
    return big_.StartsRespins() || big_.AllWild();
}

Routine PrairieBison_QvGM::HoldEnd() {
    co_await StateSeconds(AutoPlayGoesOn() ? kEndHoldInAuto : kEndHold);
}

// The awards sound in PlayAwardSounds, several at once.
AudioTag PrairieBison_QvGM::WinSound() const {
    return {};
}

// Lines through a buffalo ring the wild's sound, and so do buffalos that hold reels for a respin still to come; lines
// without one ring the normal win's, and bonus symbols on three reels their own as they play. A window of five held
// reels lights no line and leaves the sound to the jackpot's title.
void PrairieBison_QvGM::PlayAwardSounds() {
    if (big_._bigWildCnt == kAllReels) {
        return;
    }
    // A line is a buffalo's when a Buffalo_B stands among its cells: the free game's middle reel and the held reels
    // of Buffalo_B substitute, yet a line through them alone still rings the normal win's sound.
    const auto throughBuffalo = [this](const Win& win) {
        return std::ranges::any_of(win.cells, [this](int cell) { return reels->mResult.at(cell) == Buffalo_B; });
    };
    const bool wildLines = std::ranges::any_of(outcome.wins, throughBuffalo);
    const bool plainLines = !std::ranges::all_of(outcome.wins, throughBuffalo);
    const bool holds =
        (big_.StartsRespins() && Round().SlotSmallGameLevel != Round().SpinsGameRound) || big_.isWildLineAnim == 1;
    if (wildLines || holds) {
        PlayOnce(PB_symbol_wild);
    }
    if (plainLines) {
        GameAudio().PlaySound(PB_symbol_normal);
    }
    if (outcome.scatters.Reels() == kBonusReelsToStart) {
        PlayOnce(PB_symbol_scatter);
    }
}

// The jackpot's title has a song of its own, which plays on until the next spin. It stands its time: the button takes
// no tap meanwhile.
Routine PrairieBison_QvGM::ShowJackpot(float seconds) {
    GameAudio().StopSong(cues.normalSong);
    GameAudio().PlaySong(PrairieBison_Song::PB_grandjpwin);
    GameAudio().PlaySound(PB_grandjptitle);
    GameAudio().PlaySound(PB_Respin_buffaloJPrun);
    BannerText text = TotalWinText(static_cast<float>(Round().Bonus));
    text.title = Tr("pb.grand");
    banner->Open(text);
    co_await StateSeconds(seconds);
    banner->Close();
}

// --- The respin game ---

void PrairieBison_QvGM::StartRespins() {
    const bool wasRunning = mini_.respinTime;
    mini_.respinTime = true;
    // A herd more runs by at every start, and as it grows.
    Instantiate_AniObject(big_.wildslotNum);
    if (!freeGame.bonusTime) {
        backGround->Get<Animator>().Play("BG_RespinGameAnim");
    }
    mini_.type_WildSlot = wasRunning ? mini_.type_WildSlot : Round().SubGameInfo;
    if (mini_.type_WildSlot != Buffalo_A && mini_.type_WildSlot != Buffalo_B) {
        mini_.type_WildSlot = big_.wildslotNum;
    }
    mini_.count_WildReel = big_._bigWildCnt;
    mini_.Num_WildPos = big_._bigWildPos;
    if (mini_.count_WildReel != kAllReels && Round().SlotSmallGameLevel != Round().SpinsGameRound) {
        mini_.respins = 1;
    }
    mini_.Num_WildReelPos.clear();
    for (int reel = mini_.Num_WildPos; reel < mini_.Num_WildPos + mini_.count_WildReel; ++reel) {
        mini_.Num_WildReelPos.push_back(reel);
        // In a free game the middle reel keeps its own buffalo.
        const int art = freeGame.bonusTime && reel == kMiddleReel ? Buffalo_B
                        : mini_.type_WildSlot == Buffalo_A        ? Buffalo_A
                                                                  : Buffalo_Wild;
        reels->Pin(reel * kRows, art, kRows).icon->GetNode().scale = {kTallBuffalo, kTallBuffalo, 1};
    }
    if (freeGame.bonusTime) {
        x1Frame->SetActive(false);
    }
    PlaceRopeFrame();
    PlayFeatureSong();
}

// The held reels are left as reels of the game's buffalo, of Buffalo_A or of Buffalo_B.
void PrairieBison_QvGM::EndRespins() {
    const int art = mini_.type_WildSlot == Buffalo_A ? Buffalo_A : Buffalo_B;
    for (const int reel : mini_.Num_WildReelPos) {
        reels->Unpin(reel * kRows);
        for (const int cell : reels->CellsOf(reel)) {
            reels->mResult[cell] = art;
            reels->Repaint(cell);
        }
    }
    ropeFrame->SetActive(false);
    mini_ = {};
    if (!freeGame.bonusTime) {
        ClearHerd();
        backGround->Get<Animator>().Play("Idle");
    }
    HoldMiddleReel(freeGame.bonusTime);
    if (freeGame.bonusTime) {
        // The free game's buffalo lands back on its reel, and its frame closes round it.
        reels->Front(kMiddleReel * kRows).Land();
        x1Frame->Get<Animator>().Play("frame_x1miniSwitch");
    }
    GameAudio().PlaySong(freeGame.bonusTime ? cues.freeSong : cues.normalSong);
}

void PrairieBison_QvGM::PlaceRopeFrame() {
    if (mini_.count_WildReel < 2) {
        ropeFrame->SetActive(false);
        return;
    }
    const Vec2 first = reels->CellPosition(mini_.Num_WildPos * kRows);
    const Vec2 last = reels->CellPosition((mini_.Num_WildPos + mini_.count_WildReel - 1) * kRows);
    const Vec2 cell = reels->CellSize();
    // The frame of five keeps its place round the whole window.
    const float x =
        mini_.count_WildReel < kAllReels ? RopeFrameX(mini_.count_WildReel, mini_.Num_WildPos) : (first.x + last.x) / 2;
    ropeFrame->position = {x, kRopeFrameY};
    ropeFrame->size = {last.x - first.x + cell.x + 18, cell.y * kRows + 18};
    ropeFrame->Child("WildMark").SetActive(big_.wildslotNum != Buffalo_A);
    ropeFrame->SetActive(true);
    PlayRopeFrame("RopeLight");
}

void PrairieBison_QvGM::PlayRopeFrame(std::string_view look) {
    if (mini_.count_WildReel >= 2) {
        ropeFrame->Get<Animator>().Play(fmt::format("frame_x{}{}", mini_.count_WildReel, look));
    }
}

// Each figure is distant, middling or near, and the nearer run faster; a new herd spreads out the old one too. They
// all run on one ground line, the distant ones behind the middling ones, and those behind the near.
void PrairieBison_QvGM::Instantiate_AniObject(int kind) {
    constexpr std::array kScales{0.45f, 0.6f, 0.75f};
    constexpr std::array kLaps{16.0, 11.0, 8.0};
    const bool ledByA = kind == Buffalo_A;
    for (int i = 0; i < kHerd; ++i) {
        const bool first = Random::Range(1, 11) > 2;
        const bool figureA = ledByA ? first : !first;
        const float scale = kScales[Random::Range(0, 3)];
        Image& figure = AddImage(*pool, "Buffalo", figureA ? "HerdA" : "HerdB", {}, kFigure);
        figure.GetNode().scale = {scale, scale, 1};
    }
    std::array<std::vector<Node*>, kScales.size()> bySize;
    for (int i = 0; i < pool->ChildCount(); ++i) {
        Node& figure = pool->Child(i);
        const float x = Random::Between(0, kHerdReach) * (Random::Range(0, 2) == 0 ? -1 : 1);
        const int size = figure.scale.x < 0.5f ? 0 : figure.scale.x < 0.7f ? 1 : 2;
        bySize.at(static_cast<std::size_t>(size)).push_back(&figure);
        figure.position = {x, kHerdGround, 0};
        figure.alpha = size == 0 ? 0.7f : 1;
        const char* state = size == 0 ? kBuffaloDistant : kBuffaloNormal;
        Animator* animator = figure.Find<Animator>();
        if (!animator) {
            animator = &figure.Add<Animator>(
                Clip(state, kLaps[size]).Looping().Slide({kHerdRun / 2, 0}, {-kHerdRun / 2, 0}, Ease::Linear));
        }
        animator->Play(state, Random::Between(0, 1));
    }
    int order = 0;
    for (const std::vector<Node*>& figures : bySize) {
        for (Node* figure : figures) {
            figure->SetSiblingIndex(order++);
        }
    }
}

void PrairieBison_QvGM::ClearHerd() {
    pool->DestroyChildren();
}

void PrairieBison_QvGM::HoldMiddleReel(bool on) {
    if (on && !mini_.respinTime) {
        reels->Pin(kMiddleReel * kRows, Buffalo_B, kRows).icon->GetNode().scale = {kTallBuffalo, kTallBuffalo, 1};
    } else if (!on) {
        // The buffalo steps off and leaves its reel as a reel of Buffalo_B.
        reels->Unpin(kMiddleReel * kRows);
        for (const int cell : reels->CellsOf(kMiddleReel)) {
            if (reels->mResult.at(cell) == Buffalo_Wild) {
                reels->mResult[cell] = Buffalo_B;
                reels->Repaint(cell);
            }
        }
    }
    x1Frame->SetActive(on && !mini_.respinTime);
}

}  // namespace gh::prairie_bison
