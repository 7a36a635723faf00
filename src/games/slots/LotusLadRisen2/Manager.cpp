#include "games/slots/LotusLadRisen2/Manager.h"

#include "base/Strings.h"
#include "games/slots/LotusLadRisen2/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/AppResources.h"
#include "resources/LoadingPanel.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"

namespace gh::lotus_lad_risen2 {
namespace {

using enum LotusLadRisen2_Sound;

constexpr float kColumnGap = 0.25f;
constexpr float kTurboWait = 0.1f;
constexpr int kTestRoomLines = 10;
constexpr int kTingCodes = 4;  // an off-line board without a list of its own draws codes 1 to 4

Board ListedCodes(std::string_view setting) {
    Board codes;
    for (const std::string& entry : ListSetting(setting)) {
        const std::optional<int> code = ParseInt(entry);
        if (!code) {
            throw std::runtime_error(fmt::format("the setting {} holds {}, not a cell code", setting, entry));
        }
        codes.push_back(*code);
    }
    if (!codes.empty() && std::ssize(codes) != kGrid.CellCount()) {
        throw std::runtime_error(
            fmt::format("the setting {} holds {} codes, not {}", setting, codes.size(), kGrid.CellCount()));
    }
    return codes;
}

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
    Ting = BoolSetting("Ting");
    if (Ting) {
        cResult = ListedCodes("cResult");
    }
}

void LotusLadRisen2_QvGM::OnStart() {
    reels->spinSymbol = [](int) { return Random::Range(WaterBottle, Lotuslad + 1); };
    // The free games' box tells the free games left and nothing else: the win counts up below, and no multiplier is
    // told. Their scenery and frame come and go at once.
    freeGamePanel->showsWin = false;
    freeGamePanel->multiplierText = [](int) { return std::string(); };
    freeGamePanel->sceneryFade = 0;
    // The round's win stays on the reels through the close of the win show, a jackpot's included, until the next spin.
    winShow->clearsAmount = false;
    SlotGame::OnStart();
    // A cell's stop sounds as its own symbol comes onto its strip, not as it has settled.
    reels->onMayStop.Subscribe(*this, [] { PlayOnce(LLR2_Stop); });
    // The welcome, once the loading cover is gone.
    StartRoutine([]() -> Routine {
        co_await Until([] {
            const Ref<LoadingPanel> cover = LoadingPanel::Instance();
            return !cover || !cover->IsOpen();
        });
        GameAudio().PlaySound(LLR2_Motorcycle01);
    }());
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
        inFreeGameState_ = true;
        co_await (ends ? FreeGameEnd() : FreeGameStart());
        inFreeGameState_ = false;
        evaluation.scatters.clear();
        Round().FreeGameAction = false;
        _S->NextStep();
    }
}

// Off-line, a tap at rest opens the spin at once, with no credit test and no request. While a free game opens or
// closes a tap asks for a skip, which its celebration takes after its first second.
void LotusLadRisen2_QvGM::點擊命令() {
    if (changing) {
        return;
    }
    if (inFreeGameState_) {
        Flags().跳過滾動紀錄 = true;
        Flags().準備完成 = false;
        return;
    }
    if (Ting && _S->Is<Slot_State_Reset>()) {
        if (!Flags().IsOpenGame) {
            Flags().準備完成 = false;
            Flags().IsOpenGame = true;
        }
        return;
    }
    SlotGame::點擊命令();
}

// A round that wins free games, and each free spin, holds the exit until the free games are over.
Routine LotusLadRisen2_QvGM::WaitServer() {
    Round().SlotInfo_Frist.clear();
    co_await SlotGame::WaitServer();
    if (Round().FreeGameAction) {
        MainPlaneManager::Instance()->LockExit(true);
    }
}

// Off-line, every spin shows the test board, whatever the server sent.
void LotusLadRisen2_QvGM::StartRound() {
    tingCodes_ = Ting ? SetResult() : Board{};
    SlotGame::StartRound();
}

Board LotusLadRisen2_QvGM::SetResult() const {
    if (!cResult.empty()) {
        return cResult;
    }
    Board codes(kGrid.CellCount());
    std::ranges::generate(codes, [] { return Random::Range(1, kTingCodes + 1); });
    return codes;
}

// In free games the shown win stays and nothing is taken.
void LotusLadRisen2_QvGM::RollStart() {
    GameAudio().StopSound(LLR2_Motorcycle);
    winShow->HideAmount();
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
    if (!tingCodes_.empty()) {
        return Symbols(tingCodes_);
    }
    const Board landed = CodesOf(Round().SlotInfo_Frist);
    return Symbols(landed.empty() ? CodesOf(Round().SlotInfo) : landed);
}

Outcome LotusLadRisen2_QvGM::Evaluate(const Board& board) {
    const Board codes = tingCodes_.empty() ? CodesOf(Round().SlotInfo) : tingCodes_;
    final_ = Symbols(codes);
    landed_ = Round().SlotInfo_Frist.empty() || !tingCodes_.empty() ? Board{} : board;
    stake.multiplier = Round().FreeGameAction ? std::max(Round().FreeGameMultiplier, 1) : 1;
    evaluation = AwardCal(codes, stake);
    if (evaluation.change.slot != LotusLadRisen2_slotName::None) {
        allOfKind->SetActive(true);
    }
    if (!tingCodes_.empty()) {
        // Nothing was dealt, so the board's own win is the round's, and no credit moves.
        MainUser().SetWinCredit(evaluation.outcome.Total());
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

void LotusLadRisen2_QvGM::OnReelLanded(int) {}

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
