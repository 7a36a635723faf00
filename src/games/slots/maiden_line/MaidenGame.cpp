#include "games/slots/maiden_line/MaidenGame.h"

#include "engine/Time.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "rooms/DecoderSteps.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::maiden_line {
namespace {

constexpr Color kWinGrey = Gray(120 / 255.f);  // what the reels grey to behind a win

// State seconds, or a pair: in turbo, otherwise.
constexpr float kNormalLead[2] = {0.55f, 0.65f};
constexpr float kLoveLead[2] = {0.05f, 0.1f};
constexpr float kFreeLead[2] = {0.6f, 0.75f};
constexpr float kFullBoardLead[2] = {0.65f, 0.85f};
constexpr float kFullBoardTail[2] = {0.3f, 0.6f};
constexpr float kChangeLimit = 20;
constexpr float kFullBoardLimit = 60;
constexpr float kFreeStartLines = 1;
constexpr float kFreeEndLimit = 15;
constexpr float kScoreStep = 0.1f;
constexpr float kFreeAward[2] = {0.1f, 0.5f};  // without auto play, with it
constexpr float kCelebrationExtra = 0.1f;
constexpr float kLineVoiceHold = 1.2f;
constexpr double kCountUpSlow = 0.5;
// The free game's opening and end, in seconds.
constexpr float kFreeOpening = 1.8f;
constexpr float kFreeOpened = 1;
constexpr float kBeforeEndPanel = 2;
constexpr float kEndPanel = 6;
constexpr float kAfterEndPanel = 0.5f;
constexpr float kNextFreeSpin = 0.5f;
constexpr float kQuietBeforeAmbience = 15;
constexpr float kAmbienceCheck = 0.5f;
constexpr int kLastRollingSymbol = Item6;

}  // namespace

MaidenGame::MaidenGame(MaidenCues maidenCuesIn, MaidenDifferences differencesIn)
    : maidenCues(std::move(maidenCuesIn)), differences(std::move(differencesIn)) {
    times.settle = 0.1f;
    times.skipGuard = 1;
    // The songs change as the scene starts and as the reels start, never at the idle between rounds: a mega win's or
    // a full board's song plays on until the next spin.
    songAtIdle = false;
}

float MaidenGame::Turbo(float quick, float normal) const {
    return CheckQuick() ? quick : normal;
}

void MaidenGame::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) UseTestRoom();
}

// Bets of 1 to 20 units on nine lines, at a rate of 100, with 20000 to play; the game's own ten lines are its least
// once it starts.
void MaidenGame::UseTestRoom() {
    constexpr int kTestLines = 9;
    offline::UseSeatedTestRoom(kTestLines);
}

void MaidenGame::OnStart() {
    // A rolling cell shows only the first six symbols; the others appear only as it lands.
    reels->spinSymbol = [](int) { return Random::Range(Hero1, kLastRollingSymbol + 1); };
    // Where the film decides as the scene loads, a stored free game keeps it away even if all its rounds are played.
    const bool filmKeptAway = differences.filmDecidesAtLoad && Round().FreeGameAction;
    SlotGame::OnStart();
    // A win lights its cells over reels greyed to 120/255; no line is drawn.
    winShow->drawsPaths = false;
    winShow->dimming = {.picture = kWinGrey, .label = kWinGrey};
    changes_ = AddNode(*this, "MaidenChanges").Add<Component>();
    Room().SetLineMinLimit(kPaths);
    if (!CheckFreeGame()) {
        if (!filmKeptAway) {
            opening_ = DailyOpening::AddTo(*GetNode().Parent(), OpeningPreferences(),
                                           [this](DailyOpening& opening) { return PlayOpening(opening); });
        }
        if (!differences.ambience.empty()) {
            GameAudio().StopSong(cues.normalSong, false);
            keepAmbience_ = true;
            StartRoutine(Ambient(), "Ambient");
        }
    }
}

// A free game left unfinished: its background, song, panel and count, without its opening.
void MaidenGame::Resume() {
    LogInfo("CheckFreeGame");
    if (Round().FreeGameRound == Round().FreeGameRoundTotal) {
        Round().FreeGameAction = false;
    }
    if (freeGame.Resume()) {
        // MoonlitSpecter keeps the player in the free game he came back to; CrimsonMaiden leaves him free to go.
        if (differences.resumeLocksExit) MainPlaneManager::Instance()->LockExit(true);
        LocalUpdate();
        // Turbo and auto play are switched off, and nothing is kept to bring back: this free game was not won here.
        TurboAndAutoOff(false);
        freeTotalShown_ = 0;
        CoverWinWithFreeTotal(true);
        CountFreeTotal();
        lastSpinsLeft_ = freeGame.spins;
    }
    CheckBGM();
}

// The free game's total takes the win's place, showing at first what the win shows.
void MaidenGame::CoverWinWithFreeTotal(bool covered) {
    if (freeTotals_.empty()) {
        for (const Ref<BetController>& panel : BetControllerKind) {
            if (!panel || !panel->planeManager || !panel->planeManager->win) continue;
            Text& win = *panel->planeManager->win;
            // Several panels may share one plane.
            if (std::ranges::any_of(freeTotals_, [&win](const FreeTotalLabel& label) { return &*label.win == &win; }))
                continue;
            const Node& place = win.GetNode();
            Text& total = AddText(*place.Parent(), "FreeTotalWin", "", {place.position.x, place.position.y}, place.size,
                                  win.style);
            total.GetNode().SetActive(false);
            freeTotals_.push_back({win, total});
        }
    }
    freeTotalUp_ = covered;
    for (const FreeTotalLabel& label : freeTotals_) {
        if (covered) label.total->SetText(label.win->GetText());
        label.total->GetNode().SetActive(covered);
        label.win->GetNode().SetActive(!covered);
    }
}

// Half a second from the figure shown to the free game's total.
void MaidenGame::CountFreeTotal() {
    constexpr double kCountTime = 0.5;
    const double total = Round().FreeGameTotalWin;
    Tweens::Value(*this, freeTotalShown_, total, kCountTime, [this, total](double shown) {
        freeTotalShown_ = shown;
        for (const FreeTotalLabel& label : freeTotals_) label.total->SetText(ScoreText(shown >= total ? total : shown));
    });
}

// The free game's song from the spin that wins it to its last free spin, which keeps it; the game's own song outside a
// free game. The night falls silent only for a song that starts.
bool MaidenGame::CheckBGM() {
    const bool free = CheckFreeGame();
    if (free && FreeGameEnd()) {
        return false;
    }
    const AudioTag& song = free ? cues.freeSong : cues.normalSong;
    if (GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    for (const Ambience& ambience : differences.ambience) {
        GameAudio().StopSound(ambience.sound);
    }
    GameAudio().PlaySong(song);
    return true;
}

void MaidenGame::發出開始訊號() {
    // A spin asked for keeps the heroine's symbols still.
    CancelInvoke("HeroineIdle");
    SlotGame::發出開始訊號();
    if (differences.ambience.empty()) {
        return;
    }
    keepAmbience_ = false;
    CancelInvoke("StopMusic");
    Invoke("StopMusic", kQuietBeforeAmbience, [this] {
        GameAudio().StopSong(cues.normalSong, true);
        keepAmbience_ = true;
        StartRoutine(Ambient(), "Ambient");
    });
}

void MaidenGame::關閉中獎動畫() {
    Slot_QvGM_Base::關閉中獎動畫();
}

// The quiet is filled with one ambience sound after another, never the same twice in a row. On entry the opening
// film, when it plays, sounds first: its wind is one of the ambience sounds, and the night waits for it.
Routine MaidenGame::Ambient() {
    co_await Until([this] { return !opening_ || opening_->IsOver() || opening_->screen->ActiveSelf(); });
    while (keepAmbience_) {
        const bool busy =
            std::ranges::any_of(differences.ambience,
                                [](const Ambience& each) { return GameAudio().IsSoundPlaying(each.sound); }) ||
            GameAudio().IsSpecialSongPlaying(cues.normalSong) || GameAudio().IsSpecialSongPlaying(cues.freeSong) ||
            GameAudio().IsSpecialSongPlaying(maidenCues.megaWin) ||
            GameAudio().IsSpecialSongPlaying(maidenCues.allSameSong);
        if (busy) {
            co_await Seconds(kAmbienceCheck);
            continue;
        }
        std::vector<Ambience> choices;
        std::ranges::copy_if(differences.ambience, std::back_inserter(choices),
                             [this](const Ambience& each) { return each.sound.name != lastAmbience_.name; });
        const Ambience& chosen = choices.at(Random::Range(0, static_cast<int>(choices.size())));
        lastAmbience_ = chosen.sound;
        GameAudio().PlaySound(chosen.sound);
        co_await Seconds(chosen.seconds + Random::Between(2.f, 3.5f));
    }
}

// The last spin's flags and presentations are cleared; its x2 overlays go.
void MaidenGame::StartRound() {
    changes_->StopAllRoutines();
    ClearKissHits();
    CancelInvoke("HeroineIdle");
    if (differences.heroineIdles) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) reels->Cell(cell).Pulse(false);
    }
    if (overlaysShown_) {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) ShowOverlays(reel, false);
        overlaysShown_ = false;
    }
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) FrameCell(cell, false);
    winShow->Clear();
    winShow->EndAnimState();
    changes = {};
    evaluation = {};
    SpecialAnim = 0;
    NowEndSpecialGame = Stage::None;
    QYLoveDone = false;
    scattersLanded_ = wildsLanded_ = 0;
    stopsGiven_ = 0;
    FreeGameAgain = false;
    fullBoard_->SetActive(false);
    reelsPartEnded_ = false;
    // A round of the test scene starts its reels without their sound.
    const AudioTag reelStart = std::exchange(cues.reelStart, TsetStaticVar ? AudioTag() : cues.reelStart);
    SlotGame::StartRound();
    cues.reelStart = reelStart;
    // As the reels start, the night falls silent and the game's song comes back if it had stopped.
    if (!TsetStaticVar) CheckBGM();
}

void MaidenGame::RollStart() {
    SlotGame::RollStart();
    if (freeTotalUp_ && !freeGame.bonusTime) CoverWinWithFreeTotal(false);
    if (freeGame.bonusTime) {
        freeGame.spins = std::max(freeGame.total - Round().FreeGameRound, 0);
        LocalUpdate();
    }
}

Outcome MaidenGame::Evaluate(const Board& board) {
    changes = ReadCardChanges(Round().RightWild_X);
    changed_ = SymbolsOf(Round().SlotInfo_Frist);
    evaluation = 對獎規則試算(board, changed_, changes, stake);
    LogEvaluation();
    CountSpinsLeft();
    // The last free spin's end panel waits from the start for the reels' part to end.
    if (freeGame.bonusTime && Round().FreeGameRoundTotal - Round().FreeGameRound == 0) {
        StartRoutine(FreeGameEndPanel(), "FreeGameEndPanel");
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Cells cells = kGrid.CellsOf(reel);
        wildReels_.at(reel) = std::ranges::any_of(cells, [&](int cell) { return board.at(cell) == Wild; }) &&
                              !(differences.openSilencesWilds && std::ranges::count(changes.open, reel) > 0);
    }
    return evaluation.outcome;
}

void MaidenGame::CountSpinsLeft() {
    const int left = Round().FreeGameRoundTotal - Round().FreeGameRound;
    FreeGameAgain = evaluation.outcome.scatters.isWin && lastSpinsLeft_ > 0 && lastSpinsLeft_ < left;
    if (!freeGame.bonusTime) return;
    freeGame.spins = FreeGameAgain ? lastSpinsLeft_ - 1 : left;
    lastSpinsLeft_ = left;
    LocalUpdate();
}

void MaidenGame::LogEvaluation() const {
    if (differences.logsStops) {
        const std::vector<int>& marks = Round().RightWild_X;
        const auto digits = [&marks](int from, int to) {
            std::string text;
            for (int entry = from; entry < std::min<int>(to, std::ssize(marks)); ++entry)
                text += std::to_string(marks[entry]);
            return text;
        };
        LogInfo("Open:{}", digits(0, 5));
        LogInfo("OpenAgain:{}", digits(5, 10));
        LogInfo("Give:{}", digits(10, 25));
        LogInfo("Love:{}", digits(25, kMarkCount));
        const auto values = [](const std::map<int, int>& cells) {
            std::string text;
            for (const auto& [cell, symbol] : cells) text += fmt::format("、{}", symbol);
            return text;
        };
        LogInfo("Normal{}", values(Round().SlotInfo));
        LogInfo("Loveee{}", values(Round().SlotInfo_Frist));
    }
    const auto name = [this](int symbol) { return differences.symbolNames.at(symbol); };
    for (const auto& [symbol, count] : evaluation.unpriced) LogInfo("AwardName {} {}", name(symbol), count);
    if (evaluation.allSame) {
        LogInfo("allsamecount:{}", kGrid.MaxRows());
        LogInfo("LINE.AwardName:{}", name(evaluation.allSameType));
    }
    if (evaluation.outcome.scatters.isWin) LogInfo("Scatter數量: {}", evaluation.outcome.scatters.Count());
}

// Every cell stops on its own; the sounds are the stop routine's.
void MaidenGame::OnReelLanded(int) {}

void MaidenGame::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().PlaySong(maidenCues.megaWin);
    }
}

// Lights every win at once, with the voice of its best character, and hands a free game's opening its start.
void MaidenGame::StartLines() {
    const Outcome& shown = outcome;
    winShow->dims = reels->mResult.size() > 0 && (!shown.wins.empty() || shown.scatters.isWin) && !evaluation.allSame;
    winShow->ShowAll(shown);
    // A tenth after the lines the round's own win shows over the reels until the next reel start, in a base round as
    // in a free one; in a free game the free game's total counts up with it.
    constexpr double kRoundWinAfter = 0.11;
    After(kRoundWinAfter, [this] {
        if (freeTotalUp_) CountFreeTotal();
        if (LocalTotalWin > 0 && !filmHidesRoundWin_) winShow->ShowAmount(LocalTotalWin);
    });
    Flags().跳過滾動紀錄 = false;
    if (evaluation.inWild) {
        PlayOnce(maidenCues.symbolWild);
    }
    const bool lines = !shown.wins.empty() && !evaluation.allSame;
    if (lines) {
        const int voice = evaluation.specialSound;
        if (voice >= 1 && voice <= 4) {
            GameAudio().PlaySound(maidenCues.characterVoices.at(4 - voice));
        } else if (!GameAudio().IsSoundPlaying(maidenCues.symbolNormal) &&
                   !(differences.normalWinChecksWild && GameAudio().IsSoundPlaying(maidenCues.symbolWild))) {
            GameAudio().PlaySound(maidenCues.symbolNormal);
        }
    }
    if (evaluation.allSame) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            LogInfo("i:{}，j:{}", kGrid.ReelOf(cell), kGrid.RowOf(cell));
        }
    }
    if (shown.scatters.isWin) {
        GameAudio().PlaySound(maidenCues.symbolScatter);
        if (differences.lineSoundAfterScatters && !GameAudio().IsSoundPlaying(maidenCues.symbolNormal)) {
            GameAudio().PlaySound(maidenCues.symbolNormal);
        }
    }
    if (freeGame.bonusTime) {
        for (const Win& win : shown.wins) LogInfo("bonusWin {}", win.amount);
        if (shown.scatters.isWin) LogInfo("bonusWin {}", shown.scatters.amount);
    }
    // The reels' part ends after the voice.
    const float hold = lines ? kLineVoiceHold : 0;
    winShow->HighlightFor(hold);
    linesHeldUntil_ = Time::Now() + hold;
}

// The free game opens, or grows, on the server's count. Its opening leaves the exit free: a free game left is resumed
// where it stood.
Routine MaidenGame::FreeGameStart(bool first, int added) {
    if (first) {
        關閉中獎動畫();
        Flags().準備完成 = false;
    }
    // The banner belongs to the film: where the film does not play, only the count tells of the added spins.
    const bool film = first || differences.filmOnExtension || !filmSeen_;
    if (film) {
        filmSeen_ = true;
        if (differences.filmHidesRoundWin) HideRoundWinForFilm(true);
        freeOpening_->SetActive(true);
        freeOpening_->Get<Animator>().Play("Show");
        GameAudio().PlaySound(maidenCues.freeGameStart);
        if (!differences.songAfterFilm) GameAudio().PlaySong(cues.freeSong);
        co_await Seconds(kFreeOpening);
        if (differences.songAfterFilm) GameAudio().PlaySong(cues.freeSong);
        if (differences.filmHidesRoundWin) HideRoundWinForFilm(false);
    }
    Vibrate();
    關閉中獎動畫();
    if (first) {
        freeTotalShown_ = 0;
        CoverWinWithFreeTotal(true);
        freeGame.Begin(LocalTotalWin, LocalTotalWin);
        lastSpinsLeft_ = freeGame.spins;
        banner->Open(FreeSpinsWonText(freeGame.spins, std::max(freeGame.mutiplier, 1)));
    } else {
        if (film) banner->Open(MoreFreeSpinsText(added));
        freeGame.Recount();
    }
    LocalUpdate();
    co_await Seconds(kFreeOpened);
    if (film) banner->Close();
    freeOpening_->SetActive(false);
    FreeGameAnim = 0;
}

// The round's win over the reels and the box's spins left go while the film plays, and come back as it ends.
void MaidenGame::HideRoundWinForFilm(bool hidden) {
    filmHidesRoundWin_ = hidden;
    if (hidden) {
        winShow->HideAmount();
    } else if (LocalTotalWin > 0) {
        winShow->ShowAmount(LocalTotalWin);
    }
    LocalUpdate();
}

void MaidenGame::TurboAndAutoOff(bool keep) {
    InterfaceInfomation& display = UserInterfaceInfo();
    if (keep) {
        ifquick_ = display.IsQuick;
        ifauto_ = display.CheckAuto();
        autotimes_ = display.AutoTime;
    }
    if (display.IsQuick || display.CheckAuto()) {
        display.IsQuick = false;
        display.AutoReset();
        mBetController->SwitchTurbo();
    }
}

void MaidenGame::TurboAndAutoBack() {
    InterfaceInfomation& display = UserInterfaceInfo();
    display.IsQuick = display.IsQuick || std::exchange(ifquick_, false);
    if (std::exchange(ifauto_, false)) {
        display.IsAuto = true;
        mBetController->NowMode = BetButtonMode::AutoStart;
        mBetController->FreeGameEndAutoRun(autotimes_);
    }
    mBetController->SwitchTurbo();
}

BannerText EndPanelText(double gameWin, double featureWin) {
    BannerText text = GameAndFeatureWinText(gameWin, featureWin);
    for (BannerText::Row& row : text.rows) {
        const std::size_t length = row.value.size();
        row.valueWidthScale = row.valueHeightScale = length < 8 ? 0.8f : length < 10 ? 0.65f : 0.5f;
    }
    return text;
}

// After the last free spin: the end panel with the game's, the feature's and the total win, then the normal look.
Routine MaidenGame::FreeGameEndPanel() {
    FreeGameAnim = 2;
    co_await Until([this] { return SpecialAnim == 2 || SpecialAnim == 4; });
    co_await Seconds(kBeforeEndPanel);
    GameAudio().StopSong(cues.freeSong, false);
    GameAudio().PlaySound(maidenCues.freeGameEnd);
    const double total = Round().FreeGameTotalWin;
    banner->Open(EndPanelText(total - Round().FeatureWin, Round().FeatureWin));
    winShow->HideAmount();
    countEmptied_ = true;
    LocalUpdate();
    co_await Seconds(kEndPanel);
    banner->Close();
    freeGame.bonusTime = false;
    filmSeen_ = false;
    countEmptied_ = false;
    LocalUpdate();
    co_await Seconds(kAfterEndPanel);
    FreeGameAnim = 0;
}

Routine MaidenGame::ShowScore() {
    const bool opens = !freeGame.bonusTime && IsTriggerSpin();
    const bool grows = freeGame.bonusTime && FreeGameAgain;
    // One spin more plays its round as any other, the opening over it and holding nothing.
    const bool growsByOne = freeGame.bonusTime && !grows && outcome.scatters.isWin && freeGame.NewSpins() > 0;
    const bool ends = freeGame.bonusTime && IsLastFreeSpin() && !grows;
    const auto lines = [this] { return SpecialAnim == 2 || SpecialAnim == 4; };
    AnimRunTime = 0;

    const auto logStep = [this](std::string_view text) {
        if (differences.logsFreeSteps) LogInfo("{}", text);
    };
    if (opens || grows) {
        FreeGameAnim = 1;
        co_await StateSeconds(Turbo(kFreeLead[0], kFreeLead[1]));
        logStep("first");
        co_await Until([this, lines, from = AnimRunTime] { return lines() || AnimRunTime - from > kFreeStartLines; });
        logStep("first");
        StartLines();
        StartRoutine(FreeGameStart(opens, freeGame.NewSpins()));
    } else if (ends) {
        co_await StateSeconds(Turbo(kFreeLead[0], kFreeLead[1]));
        co_await Until([this, lines, from = AnimRunTime] { return lines() || AnimRunTime - from > kFreeEndLimit; });
        StartLines();
    } else if (evaluation.allSame) {
        co_await StateSeconds(Turbo(kFullBoardLead[0], kFullBoardLead[1]));
        StartLines();
        CheckArtWinCredit(true, kCountUpSlow);
        co_await Until([this, from = AnimRunTime] { return SpecialAnim == 4 || AnimRunTime - from > kFullBoardLimit; });
    } else if (const Stage last = changes.Last(); last != Stage::None) {
        co_await Until([this, last, from = AnimRunTime] {
            return (last == Stage::Love ? SpecialAnim == 4 : ChangesEnded(last)) || AnimRunTime - from > kChangeLimit;
        });
        co_await StateSeconds(last == Stage::Love ? Turbo(kLoveLead[0], kLoveLead[1])
                                                  : Turbo(kNormalLead[0], kNormalLead[1]));
        StartLines();
    } else {
        co_await StateSeconds(Turbo(kNormalLead[0], kNormalLead[1]));
        StartLines();
    }
    if (growsByOne) {
        StartRoutine(FreeGameStart(false, freeGame.NewSpins()));
        // Told of at once: the next spin does not wait for the opening.
        freeGame.Recount();
    }
    maidenBusy = false;
    freeGame.BonusWinAdd(outcome.Total());

    // The count-up takes one step; the win then shows whole. After a full board the step holds a little longer.
    const float scoreStep = evaluation.allSame ? Turbo(kFullBoardTail[0], kFullBoardTail[1]) : kScoreStep;
    const float scoreFrom = AnimRunTime;
    co_await StateSeconds(scoreStep);
    logStep(fmt::format("first{} : {}", AnimRunTime - scoreFrom, scoreStep));
    if (ends) {
        // The last free spin's win counts up while the end presentation runs, a step each frame.
        co_await EachTick([this] {
            CheckArtWinCredit(false, kCountUpSlow);
            return FreeGameAnim == 0;
        });
    } else {
        CheckArtWinCredit(false, kCountUpSlow);
    }
    SettleWin();
    // The box takes the round's win as the round's own count ends.
    if (freeGame.bonusTime) LocalUpdate();
    EndStep();

    if (ends) {
        const double total = Round().FreeGameTotalWin;
        const int type = GetAwardShowType(total);
        const float seconds = GetAwardShowTime(type) + kCelebrationExtra;
        CelebratAnim_Start(type, seconds, total);
        co_await HoldCelebration(seconds);
        TurboAndAutoBack();
    } else if (freeGame.bonusTime || opens) {
        // A press in this short step, or in the one before it, does not count.
        const float seconds = kFreeAward[UserInterfaceInfo().CheckAuto() ? 1 : 0];
        co_await EachTick([this, seconds] {
            if (AnimRunTime <= times.skipGuard) Flags().跳過滾動紀錄 = false;
            return AnimRunTime > seconds;
        });
    } else {
        const int type = GetAwardShowType();
        const float seconds =
            type > 1 || UserInterfaceInfo().CheckAuto() ? GetAwardShowTime(type) + kCelebrationExtra : 0;
        CelebratAnim_Start(type, seconds, GetWinCredit_OnlySlot());
        if (seconds > 0) co_await HoldCelebration(seconds);
    }
    EndStep();

    co_await Until([this] { return FreeGameAnim == 0; });
    Flags().準備完成 = true;
    // A press that counted ends the round at once; otherwise the lines' voice is let end. A press ends the win show's
    // timers, but not this hold; after a quick stop the reels' part has already ended, and the voice holds nothing.
    co_await Until([this] { return Time::Now() >= linesHeldUntil_ || reelsPartEnded_ || Flags().跳過滾動紀錄; });
    // The spin that won the free game ends with turbo and auto play as they were; they are off for the free spins.
    if (opens) TurboAndAutoOff(true);
}

// Free spins follow one another half a second after the last one's end; a tap in that half second asks at once.
Routine MaidenGame::BeforeSpin() {
    co_await SlotGame::BeforeSpin();
    if (freeGame.bonusTime && !FreeGameEnd()) {
        co_await Until([from = Time::Now()] {
            return Time::Now() - from >= kNextFreeSpin || Flags().WaitServerLock || Flags().IsOpenGame;
        });
    }
}

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    // The free game's wins are cleared with its counts.
    if (round.gameInfo->FreeGameAction == 1) {
        decode::InFreeGame(round, decode::kFull);
    } else {
        decode::OutOfFreeGame(decode::kCounting);
        Round().FreeGameTotalWin = 0;
        Round().FeatureWin = 0;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    // The board after the love, when there is one; never the last round's.
    Round().SlotInfo_Frist = decode::ToCells(round.gameInfo->LeftWild_X);
    Round().RightWild_X = round.gameInfo->WildMultiplier;
    decode::SentCells(round);
}

}  // namespace gh::maiden_line
