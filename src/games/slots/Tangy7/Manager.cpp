#include "games/slots/Tangy7/Manager.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "engine/widgets/Text.h"
#include "platform/Device.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::tangy7 {
namespace {

using enum Tangy7_Sound;

constexpr float kStopGap = 0.15f;
constexpr float kAfterStop = 0.1f;
constexpr float kTurboWait = 0.1f;
constexpr float kRespinSettle = 0.5f;
constexpr float kChangeTime = 4;
constexpr int kLargestFiller = Wildx4;
constexpr int kLargestFillerMark = GRAND;
constexpr int kTestRoomLines = 10;

}  // namespace

Tangy7_QvGM::Tangy7_QvGM() {
    cues = {.normalSong = Tangy7_Song::bgm_normal_reel};
    tick = Tick::FixedStep;
    // The pots' show may run on under a celebration and end it early; the spin button still ends it after a second.
    skipsAfterTheArtLetsGo = true;
    symbols = {.first = J,
               .lastPlain = Red7,
               .last = Wildx4,
               .lastFiller = kLargestFiller,
               .largestMultiplier = kLargestFillerMark,
               .cells = kCells,
               .randomSecondValues = false};
}

void Tangy7_QvGM::OnCreate() {
    RingGame::OnCreate();
    if (TsetStaticVar) {
        UseTestRoom();
    }
}

void Tangy7_QvGM::UseTestRoom() {
    offline::UseTestRoom(kTestRoomLines);
}

void Tangy7_QvGM::OnStart() {
    bingoArtController->checkBgm = [this] { CheckBGM(); };
    RingGame::OnStart();
    // Through the respins what runs past is drawn at half strength, as the landed symbols are; a red 7 stays whole
    // in front of it.
    reels->dressPasser = [this, dress = reels->dressPasser](int reel, int passer, int symbol) {
        dress(reel, passer, symbol);
        reels->ReelAt(reel).PasserAt(passer).GetNode().color = aValve ? kHalfStrength.picture : kWhite;
    };
    SysAudio::onPlay.Subscribe(*this, [this](const AudioInfo& info) {
        if (info.audioType == AudioInfo::AudioType::music) {
            songAsked_ = info.clip.name;
        }
    });
    Welcome(snd_welcome);
    Vibrate();
}

// --- When the scene starts ---

// The marks of the cells, as the round store keeps them.
std::vector<int> Tangy7_QvGM::SecondValues() const {
    std::vector<int> marks;
    for (const auto& [cell, mark] : Round().SlotInfo_Frist) {
        marks.push_back(mark);
    }
    return marks;
}

void Tangy7_QvGM::ShowFirstBoard() {
    pages = {};
    RingGame::ShowFirstBoard();
    ShowRound();
}

void Tangy7_QvGM::FreeLook() {
    crl_Panel->FreeLook(true);
    crl_Panel->free->SetActive(true);
}

void Tangy7_QvGM::PaintFront(CellView& front, int symbol, int mark) {
    Tangy7_BingoArtControl::PaintFront(front, symbol, mark);
}

bool Tangy7_QvGM::CheckBGM() {
    const AudioTag song = Respin               ? AudioTag(Tangy7_Song::bgm_respin)
                          : freeGame.bonusTime ? AudioTag(Tangy7_Song::bgm_bonus)
                                               : AudioTag(Tangy7_Song::bgm_normal_reel);
    // A song asked for waits while the one before it fades out. Asked again meanwhile, as each red 7 of the first
    // reel does as it lands, it would wait twice, and the second would fade the first out as it came in.
    const std::vector<SysAudio::Sounding> sounding = GameAudio().Player().SoundingNow(AudioInfo::AudioType::music);
    const bool waiting = songAsked_ == song.name && std::ranges::any_of(sounding, [&](const SysAudio::Sounding& other) {
                             return other.name != song.name;
                         });
    if (!waiting && !GameAudio().IsSpecialSongPlaying(song)) {
        GameAudio().PlaySong(song);
    }
    return true;
}

// --- The free-game state ---

// Three scatters open a free game that the server runs, or add to one; the last free round closes it. The scatters
// are cleared at either end, so that none is taken twice.
Routine Tangy7_QvGM::BeforeSpin() {
    const bool bonus = freeGame.bonusTime;
    const bool scatters = count_Scatter >= kFewestScatters;
    const bool ends = bonus && FreeGameEnd();
    const bool opens = !ends && scatters && CheckFreeGame() && !FreeGameEnd();
    if (opens || ends) {
        co_await AsFreeGameState(opens ? OpenFreeGame() : EndFreeGame());
        count_Scatter = 0;
        bingoArtController->round.scatters.clear();
    }
}

Routine Tangy7_QvGM::OpenFreeGame() {
    Tangy7_BingoArtControl& art = *bingoArtController;
    co_await StateSeconds(1.8f);
    if (!freeGame.bonusTime) {
        freeGame.Begin(GetWinCredit_OnlySlot(), Round().FreeGameTotalWin);
    } else {
        freeGame.Recount();
    }
    crl_Panel->Win->SetActive(false);
    art.Still();
    art.FreeGameStart();
    co_await StateSeconds(7);
    ShowFreeCounter(Round().FreeGameRound);
    crl_Panel->free->SetActive(true);
    crl_Panel->FreeLook(true);
    co_await Until([&art] { return !art.bingoAnimPlay; });
}

// The congratulation with the free games' total stands until the next spin clears the panel.
Routine Tangy7_QvGM::EndFreeGame() {
    Tangy7_BingoArtControl& art = *bingoArtController;
    co_await StateSeconds(1);
    crl_Panel->Win->SetActive(false);
    crl_Panel->FreeScore->SetText(ScoreText(Round().FreeGameTotalWin));
    art.FreeGameEnd();
    co_await StateSeconds(3);
    crl_Panel->free->SetActive(false);
    crl_Panel->FreeLook(false);
    co_await StateSeconds(3);
    freeGame.bonusTime = false;
    Round().FreeGameAction = false;
    CheckBGM();
    FreeRunEnd();
}

// --- The round ---

void Tangy7_QvGM::StartRound() {
    Respin = Change = false;
    bingoArtController->ClearScatters();
    bingoArtController->ResetSlotInformationB();
    bingoArtController->Multiple = false;
    crl_Panel->Win->SetActive(false);
    music.SongBoolsRest();
    for (int slot = 1; slot < Tangy7_PanelControl::kSlots; ++slot) {
        crl_Panel->Hide(slot);
    }
    const std::string counted = freeCounter ? freeCounter->GetText() : std::string();
    StartSpin();
    if (freeGame.bonusTime && freeCounter) {
        freeCounter->SetText(NextFreeCount(counted, freeCounter->GetText()));
    }
    ReadMailRoom();
    pages = Round().RightWild_X;
    pages.resize(pages.size() / kCells * kCells);
    if (!pages.empty()) {
        if (RespinsFrom(Page(0))) {
            Respin = true;
        } else if (std::ranges::any_of(fResult, IsFruit)) {
            Change = true;
        }
    }
    reels->mResult = ResultBoard();
}

// A free spin counts one more played on the counter as it stands: the total it shows changes only with the opening
// of the free games that a spin adds, not with the spin that wins them.
std::string NextFreeCount(const std::string& counted, const std::string& otherwise) {
    const std::size_t slash = counted.find('/');
    const std::optional<int> played =
        slash == std::string::npos ? std::nullopt : ParseInt(std::string_view(counted).substr(0, slash));
    return played ? fmt::format("{}{}", *played + 1, counted.substr(slash)) : otherwise;
}

Board Tangy7_QvGM::Page(int index) const {
    return Board(pages.begin() + index * kCells, pages.begin() + (index + 1) * kCells);
}

// The reels land on the first page, when there is one.
Board Tangy7_QvGM::ResultBoard() const {
    return pages.empty() ? FirstScreen() : Page(0);
}

void Tangy7_QvGM::ShowRound() {
    RoundOnShow& round = bingoArtController->round;
    round.symbols = FirstScreen();
    round.page = pages.empty() ? Board() : Page(0);
    round.marks = Board(fResult.begin(), fResult.begin() + std::min<std::ptrdiff_t>(kCells, std::ssize(fResult)));
    round.awards = AwardWinningInfo;
    // The scatters as the round keeps them: a change round, and either end of a free game, leave none to award.
    round.scatters = count_Scatter > 0 ? CellsWith(round.symbols, Scatter) : Cells();
    round.change = Red7ChangeInfo;
    round.respin = Respin;
    round.bonusTime = freeGame.bonusTime;
}

// The awards of the final symbols, whichever page the reels show first; the pots they carry come with the result.
Outcome Tangy7_QvGM::Evaluate(const Board&) {
    const Board final = FirstScreen();
    const Board marks(fResult.begin(), fResult.begin() + std::min<std::ptrdiff_t>(kCells, std::ssize(fResult)));
    AwardWinningInfo = AwardCal(final, marks, stake.LineBet(), static_cast<int>(stake.multiplier));
    Red7ChangeInfo = pages.empty() ? Red7Change() : Red7Cal(Page(0), marks);
    axis_Scatter = ScatterAxis(final);
    Outcome won;
    double pots = 0;
    for (const SymbolAward& award : AwardWinningInfo) {
        won.wins.push_back(
            {.symbol = award.symbol, .count = award.reels, .amount = award.amount, .cells = award.cells});
        for (int cell : award.pots) {
            const int index = marks[cell] - MINI;
            const std::vector<int>& multipliers = Round().LineMagnificationForm;
            pots += stake.totalBet * (index < std::ssize(multipliers) ? multipliers[index] : 0);
        }
    }
    won.scatters = CountScatters(final, kGrid, Scatter);
    count_Scatter = won.scatters.Count();
    LogInfo("ScatterCal:{}", count_Scatter);
    won.extra = pots;
    times.settle = 步驟時間單位[2];
    outcome = won;
    ShowRound();
    return won;
}

// --- Reels ---

Routine Tangy7_QvGM::ReelStop() {
    music.ScatterNumber = 0;
    music.EffectMusic(snd_reel_fast_1);
    if (CheckQuick() && !freeGame.bonusTime && !Respin) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        co_await Seconds(kTurboWait);
        music.EffectMusic(snd_reel_stop);
        AppearSound();
        co_return;
    }
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        co_await Seconds(kStopGap);
        reels->Stop(reel);
        co_await Seconds(kAfterStop);
        music.EffectMusic(snd_reel_stop, false);
    }
}

void Tangy7_QvGM::QuickResult() {
    reels->QuickResult();
    music.EffectMusic(snd_reel_stop);
    AppearSound();
}

void Tangy7_QvGM::AppearSound() {
    if (count_Scatter >= 1 && count_Scatter <= 5) {
        music.EffectMusic(static_cast<Tangy7_Sound>(ToInt(snd_scatter_appear_1) + count_Scatter - 1));
    }
    if (std::ranges::count(FirstScreen(), Red7) > 0) {
        music.EffectMusic(snd_high_appear);
    }
}

// During the respins the landed symbols are drawn at half strength.
void Tangy7_QvGM::PaintCell(CellView& view, int cell) {
    view.Show(reels->mResult.at(cell));
    view.Dim(aValve, kHalfStrength);
}

void Tangy7_QvGM::OnReelLanded(int reel) {
    bool scatter = false;
    bool red7 = false;
    for (int cell : reels->CellsOf(reel)) {
        scatter = scatter || reels->mResult.at(cell) == Scatter;
        red7 = red7 || (reels->mResult.at(cell) == Red7 && !bingoArtController->ChackActRed7(cell));
    }
    for (int cell : reels->CellsOf(reel)) {
        bingoArtController->Appear(cell);
    }
    if (reel == 0 && Respin && !crl_Panel->Shown(16)) {
        crl_Panel->Play(16, freeGame.bonusTime ? "bonus" : "normal", true);
        crl_Panel->Play(17, "in");
        aValve = true;
    }
    if (!freeGame.bonusTime && (Flags().跳過滾動紀錄 || CheckQuick())) {
        return;
    }
    if (scatter) {
        if (music.ScatterNumber < 5) {
            music.EffectMusic(static_cast<Tangy7_Sound>(ToInt(snd_scatter_appear_1) + music.ScatterNumber), false);
        }
        ++music.ScatterNumber;
    }
    if (red7) {
        music.EffectMusic(snd_high_appear, false);
    }
}

// --- Score ---

// In a free game, and on a grid that wins one, the win goes up to the free games' total in one step.
bool Tangy7_QvGM::CountWinUp(bool end, double slowTime) {
    const double win = GetWinCredit_OnlySlot();
    const double unit = Room().GetBetUnitValue() * slowTime;
    if (freeGame.bonusTime || count_Scatter >= kFewestScatters) {
        return CountUpStep(end, Round().FreeGameTotalWin, win + unit, CreditBeforeShows());
    }
    return CountUpStep(end, win, win / 100 + unit, CreditBeforeShows());
}

void Tangy7_QvGM::關閉中獎動畫() {
    if (keepsArt_) {
        Slot_QvGM_Base::關閉中獎動畫();
        return;
    }
    SlotGame::關閉中獎動畫();
    bingoArtController->IIingo();
}

// The free game's opening and end leave the last round's art on the reels; the next spin clears it.
void Tangy7_QvGM::FreeRunStart() {
    const bool kept = std::exchange(keepsArt_, true);
    RingGame::FreeRunStart();
    keepsArt_ = kept;
}

void Tangy7_QvGM::FreeRunEnd() {
    const bool kept = std::exchange(keepsArt_, true);
    RingGame::FreeRunEnd();
    keepsArt_ = kept;
}

Routine Tangy7_QvGM::ShowScore() {
    if (Respin) {
        co_await PlayRespins();
    } else if (Change) {
        co_await PlayChange();
    }
    Tangy7_BingoArtControl& art = *bingoArtController;
    ShowRound();
    art.AwardAnimationStart();
    if (Respin) {
        art.RespinAwards(true);
    }
    Flags().跳過滾動紀錄 = false;
    if (Respin || art.Multiple || Change || freeGame.bonusTime || count_Scatter >= kFewestScatters) {
        co_await EachTick([&] { return CountWinUp(false, 1) && !art.bingoAnimPlay; });
    } else {
        co_await EachTick([&] { return CountWinUp(false, 1) || !art.bingoAnimPlay; });
    }
    art.RespinAwards(false);
    CheckWinCredit();
    CountWinUp(true, 1);
    if (GameAudio().IsSoundPlaying(snd_payout_1)) {
        GameAudio().StopSound(snd_payout_1);
        music.EffectMusic(snd_payout_1_end, false);
    }
    LogInfo("算分結束{}", SeverTotalWin);
    // The celebration doesn't wait for the awards' show, which may go on beneath it.
    if (AwardWinningInfo.empty() && count_Scatter <= 2) {
        art.Still();
    }
    co_await CelebrateRound(true, ring::CelebrationOf(art));
    co_await EachTick([&] { return AnimRunTime > 0.1 || Flags().跳過滾動紀錄; });
}

// Each respin drops the page just shown and rolls onto the next, and the last onto the final symbols.
Routine Tangy7_QvGM::PlayRespins() {
    while (!pages.empty()) {
        pages.erase(pages.begin(), pages.begin() + kCells);
        Flags().跳過滾動紀錄 = false;
        co_await RollTo(ResultBoard());
        co_await StateSeconds(times.settle + kRespinSettle);
    }
    aValve = false;
    for (int cell = 0; cell < kCells; ++cell) {
        reels->Cell(cell).Dim(false);
    }
    music.EffectMusic(snd_respin_ending);
    GameAudio().PlaySong(freeGame.bonusTime ? Tangy7_Song::bgm_bonus : Tangy7_Song::bgm_normal_reel);
}

// The red 7s on fruit marks change that fruit; a change never opens free games.
Routine Tangy7_QvGM::PlayChange() {
    Tangy7_BingoArtControl& art = *bingoArtController;
    art.ChangeToRed7();
    AnimRunTime = 0;
    co_await EachTick([&] { return AnimRunTime > kChangeTime && !art.bingoAnimPlay; });
    reels->mResult = FirstScreen();
    pages.clear();
    count_Scatter = 0;
}

}  // namespace gh::tangy7
