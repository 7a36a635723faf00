#include "games/slots/LotusLadRisen2/Manager.h"

#include "games/slots/LotusLadRisen2/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/AppResources.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::lotus_lad_risen2 {
namespace {

using enum LotusLadRisen2_Sound;

constexpr float kColumnGap = 0.25f;
constexpr float kTurboWait = 0.1f;
constexpr int kTestRoomLines = 10;

Board CodesOf(const CellMap& cells) {
    return SymbolsOf(cells);
}

}  // namespace

LotusLadRisen2_QvGM::LotusLadRisen2_QvGM() {
    cues = {.normalSong = LotusLadRisen2_Song::LLR2_NormalGameBGM,
            .freeSong = LotusLadRisen2_Song::LLR2_FreeGameBGM,
            .reelStart = LLR2_Start,
            .reelStop = LLR2_Stop};
    // The states tick every frame and again every fixed step, so their clocks run at twice the wall clock's pace.
    tick = Tick::Both;
    times.settle = 0.5f;
}

// Test mode has a room of its own.
void LotusLadRisen2_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
        chk_ScatterAward = BoolSetting("chk_ScatterAward");
    }
}

void LotusLadRisen2_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(WaterBottle, Lotuslad + 1); };
    SlotGame::OnStart();
    // Once the loading cover is gone.
    After(1, [] { GameAudio().PlaySound(LLR2_Motorcycle01); });
}

// The stored board is in codes; free games that were left unfinished go on, with their win so far.
void LotusLadRisen2_QvGM::Resume() {
    const Board codes = CodesOf(Round().SlotInfo);
    if (std::ssize(codes) == kGrid.CellCount()) {
        reels->Show(Symbols(codes));
    }
    if (Round().FreeGameAction && Round().FreeGameRoundTotal != Round().FreeGameRound) {
        LogInfo("斷線回復");
        BonusTime = true;
        paytable->SetActive(false);
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        freeGame.bonusTime = true;
        MainUser().SetArtWinCredit(Round().FreeGameTotalWin);
        MainPlaneManager::Instance()->LockExit(true);
        LocalUpdate();
    }
    CheckBGM();
}

bool LotusLadRisen2_QvGM::CheckBGM() {
    const AudioTag& song = BonusTime ? cues.freeSong : cues.normalSong;
    if (GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

// Scatters win free games, or more; the last free game leads to the end panel.
Routine LotusLadRisen2_QvGM::BeforeSpin() {
    const bool ends = BonusTime && Round().FreeGameRoundTotal == Round().FreeGameRound;
    if (std::ssize(evaluation.scatters) > 2 || ends) {
        LogInfo("進入免費遊戲");
        Flags().準備完成 = false;
        co_await (ends ? FreeGameEnd() : FreeGameStart());
        evaluation.scatters.clear();
        Round().FreeGameAction = false;
        _S->NextStep();
    }
}

void LotusLadRisen2_QvGM::點擊命令() {
    if (changing) {
        return;
    }
    SlotGame::點擊命令();
}

// In free games the shown win stays and nothing is taken.
void LotusLadRisen2_QvGM::RollStart() {
    GameAudio().StopSound(LLR2_Motorcycle);
    allOfKind->SetActive(false);
    character->SetActive(false);
    paytable->SetActive(!BonusTime);
    if (!BonusTime) {
        SlotGame::RollStart();
        return;
    }
    const double shownWin = MainUser().ArtWinCredit();
    UserInterfaceInfo().IsPlaying = true;
    LocalTotalWin = 0;
    SeverTotalWin = GetWinCredit_OnlySlot();
    mBetController->ControlPanelButton(true);
    關閉中獎動畫();
    能量條.更新能量條內容();
    mBetController->SettingAutoStatus();
    MainUser().SetArtWinCredit(shownWin);
}

// The reels land on the board before its change, when there is one.
Board LotusLadRisen2_QvGM::ResultBoard() const {
    const Board landed = CodesOf(Round().SlotInfo_Frist);
    return Symbols(landed.empty() ? CodesOf(Round().SlotInfo) : landed);
}

Outcome LotusLadRisen2_QvGM::Evaluate(const Board& board) {
    const Board codes = CodesOf(Round().SlotInfo);
    final_ = Symbols(codes);
    landed_ = Round().SlotInfo_Frist.empty() ? Board{} : board;
    stake.multiplier = Round().FreeGameAction ? std::max(Round().FreeGameMultiplier, 1) : 1;
    evaluation = AwardCal(codes, stake);
    if (evaluation.change.slot != LotusLadRisen2_slotName::None) {
        allOfKind->SetActive(true);
    }
    if (TsetStaticVar && std::exchange(chk_ScatterAward, false)) {
        GameInfoGlobal& round = Round();
        round.FreeGameAction = true;
        round.FreeGameRoundAdd = round.FreeGameRound = 0;
        round.FreeGameMultiplier = 1;
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", round.FreeGameRoundTotal, round.FreeGameMultiplier);
    }
    return evaluation.outcome;
}

// A column at a time, 0.25 s apart, 0.5 s in free games; turbo stops every cell after 0.1 s outside them.
Routine LotusLadRisen2_QvGM::ReelStop() {
    if (CheckQuick() && !BonusTime) {
        co_await Seconds(kTurboWait);
        reels->StopAll();
        co_return;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        co_await Seconds(kColumnGap);
        if (BonusTime) {
            co_await Seconds(kColumnGap);
        }
        for (const int cell : kGrid.CellsOf(reel)) {
            reels->Stop(cell);
        }
    }
}

void LotusLadRisen2_QvGM::OnReelLanded(int) {
    PlayOnce(LLR2_Stop);
}

// The shown win counts up to the free games' total in them, or when scatters win them.
bool LotusLadRisen2_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    const bool free = BonusTime || std::ssize(evaluation.scatters) > 2;
    const double target = free ? Round().FreeGameTotalWin : GetWinCredit_OnlySlot();
    PLGameData& player = MainUser();
    if (End || player.ArtWinCredit() >= target) {
        player.SetArtWinCredit(target);
        player.SetArtCredit(player.CurCredit() - player.JPWinCredit - Round().SubGameBonus);
        return true;
    }
    const double step = GetWinCredit_OnlySlot() / 100 + Room().GetBetUnitValue() * SlowTime;
    player.SetArtWinCredit(player.ArtWinCredit() + step);
    player.AddArtCredit(step);
    return false;
}

}  // namespace gh::lotus_lad_risen2
