#include "games/slots/LusterTokens/Manager.h"

#include "engine/draw/Screen.h"
#include "games/slots/LusterTokens/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::luster_tokens {
namespace {

using enum LusterTokens_Sound;

constexpr int kCells = 15;
constexpr float kStopGap = 0.25f;
constexpr float kFeatureStopGap = 0.5f;
constexpr float kTurboWait = 0.5f;
constexpr float kSuspenseLead = 0.5f;
constexpr float kSuspense = 2;
constexpr float kChipJump = 0.7f;  // the chips that land on a reel jump this long
constexpr int kTestRoomLines = 50;
constexpr int kTestFreeSpins = 6;
constexpr int kTestFirstReel = 3;  // cells of reel 1, where a test board shows no wild

bool IsBoard(const CellMap& cells) {
    return std::ssize(cells) >= kCells;
}

}  // namespace

LusterTokens_QvGM::LusterTokens_QvGM() {
    cues = {.normalSong = LusterTokens_Song::LTU_normalBGM,
            .freeSong = LusterTokens_Song::LTU_FreeBGM,
            .reelStart = LTU_reelstart,
            .reelStop = LTU_reelstop,
            .celebration = LTU_megawin};
    tick = Tick::FixedStep;
}

int LusterTokens_QvGM::ChipCount(int entry) {
    const std::vector<int>& counts = Round().LeftWild_X;
    return entry < std::ssize(counts) ? counts[entry] : 0;
}

void LusterTokens_QvGM::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
    }
}

Board LusterTokens_QvGM::SetResult() const {
    Board board(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = Random::Range(Ace, BlueChipBig + 1);
        board[cell] = cell < kTestFirstReel && symbol == Wild ? Boss : symbol;
    }
    return board;
}

void LusterTokens_QvGM::OnStart() {
    // The chip game spins no suitcase; only free games spin green chips and suitcases.
    reels->spinSymbol = [this](int) {
        if (MiniGameTime) {
            const int symbol = Random::Range(Ace, GreenChipBig);
            return symbol >= Suitcase ? symbol + 1 : symbol;
        }
        if (freeGame.bonusTime) {
            return Random::Range(Ace, GreenChipBig + 1);
        }
        const int symbol = Random::Range(Ace, BlueChipBig);
        return symbol >= Suitcase ? symbol + 1 : symbol;
    };
    // In the chip game what runs past is masked as the landed cells are, but for the chips.
    reels->dressPasser = [this, dress = reels->dressPasser](int reel, int passer, int symbol) {
        if (dress) {
            dress(reel, passer, symbol);
        }
        reels->ReelAt(reel).PasserAt(passer).GetNode().color =
            MiniGameTime && !IsChip(symbol) ? CellDimming{}.picture : kWhite;
    };
    // A winning cell plays its symbol's animation, with no frame, over reels left as they are.
    winShow->frames = false;
    // The win under the reels stays through the closing of the win show, until the reels roll again.
    winShow->clearsAmount = false;
    // The free game's box shows its spins and its win; the multiplier is told as it opens.
    freeGamePanel->multiplierText = [](int) { return std::string(); };
    // The box stays through the settlement and its celebration, while the frame fades under them.
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime || freeSettling_; };
    // Half a second into the wait the scatters stir, and the reel that brings the third sounds it, but in turbo.
    reels->onHold.Subscribe(*this, [this] {
        for (const int cell : evaluation_.scatters) {
            reels->Cell(cell).Land();
        }
        if (evaluation_.axis_Scatter.at(heldReel_) == kScattersToStart && !CheckQuick()) {
            GameAudio().PlaySound(LTU_symbol_scatter_delay);
        }
    });
    SlotGame::OnStart();
}

void LusterTokens_QvGM::OnFrame() {
    SlotGame::OnFrame();
    tiers = ChipTiers::At(MainUser().TotalBet, Round().JPGameInfo);
    chipPanel->SetActive(chipPanelShown_);
    // The chip game's spins stand on the side away from the bet panel.
    if (MiniGameTime && !Screen::IsPortrait()) {
        const bool panelOnLeft = UserInterfaceInfo().BetUIOientation == BetUIKind::Left;
        chipPanel->position.x = panelOnLeft ? kSideColumnX : -kSideColumnX;
    }
}

// Without a stored board, still symbols from the base game's pool, chips, wilds and scatters among them.
void LusterTokens_QvGM::ShowFirstBoard() {
    if (IsBoard(Round().SlotInfo)) {
        SlotGame::ShowFirstBoard();
        return;
    }
    Board board(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        board[cell] = reels->spinSymbol(kGrid.ReelOf(cell));
    }
    reels->Show(board);
}

// --- Taking up a feature that was left ---

void LusterTokens_QvGM::Resume() {
    SlotGame::Resume();
    // A free game whose spins have all been played is taken up too, so that its settlement splits the stored wins.
    if (CheckFreeGame() && !freeGame.bonusTime) {
        MainPlaneManager::Instance()->LockExit(true);
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        LocalUpdate();
    }
    if (Round().SlotSmallGameAction) {
        ResumeChipGame();
    }
    SetLogoTitle(!freeGame.bonusTime);
}

// The held chips of the stored board, the spins left and the total so far, without the opening.
void LusterTokens_QvGM::ResumeChipGame() {
    MainPlaneManager::Instance()->LockExit(true);
    if (Round().FreeGameRoundTotal > 0) {
        freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
        freeGame.bonusTime = true;
    }
    chipAward = {.isWin = true};
    const Board board = SymbolsOf(Round().SlotInfo);
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (IsChip(board[cell])) {
            ++chipAward.count_Chips;
            chipAward.pos_Chips.push_back(cell);
            chipAward.ChipName.at(cell) = board[cell];
            chipAward.ChipType.at(cell) = IsBlueChip(board[cell]) ? LTU_ChipType::Blue : LTU_ChipType::Green;
        }
    }
    TotalScore = Round().Bonus;
    MiniGameTime = true;
    IsMiniGameInFreeGameEnd = false;
    chipSpins = ChipCount(0) - ChipCount(1);
    ShowHeldChips(true);
    DimBoard(true);
    MiniGameAnimEnd = true;
    LocalUpdate();
    CheckBGM();
}

// --- Between spins ---

// The chip game first: its end, its start, a full board; then the free game's end, or its start.
Routine LusterTokens_QvGM::BeforeSpin() {
    if (miniGameFirstHit && !MiniGameTime) {
        MainUser().AddArtCredit(-chipAward.rate_Chips);
    }
    if (MiniGameTime) {
        MainPlaneManager::Instance()->LockExit(true);
    }
    if (Round().SlotSmallGameAction && MiniGameTime && ChipCount(0) == ChipCount(1)) {
        LogInfo("進入籌碼遊戲");
        關閉中獎動畫();
        Round().SlotSmallGameAction = false;
        Flags().準備完成 = false;
        MainPlaneManager::Instance()->LockExit(false);
        MiniGameAnimEnd = false;  // the panel stays until the closing refreshes it
        co_await MiniGameFlow_End();
        IsMiniGameInFreeGameEnd = true;
    } else if (chipAward.isWin) {
        miniGameFirstHit = false;
        if (!MiniGameTime) {
            MiniGameAnimEnd = chk_ChipAwardEnd = YouWinState = false;
            FreeRunStart();
            co_await MiniGameFlow_Start();
        } else if (chipAward.count_Chips == kCells) {
            FreeRunStart();
            co_await MiniGameFlow_Again();
        } else if (!chipAward.pos_newChips.empty()) {
            chipSpins = ChipCount(0) - ChipCount(1);
            LocalUpdate();
        }
        MainPlaneManager::Instance()->LockExit(true);
    }

    if (std::exchange(IsMiniGameInFreeGameEnd, false) && freeGame.bonusTime) {
        Round().FreeGameAction = true;  // the free game goes on after its chip game
    }
    if (FreeGameEnd()) {
        LogInfo("進入免費遊戲");
        FreeRunEnd();
        LocalUpdate();
        co_await ShowFreeSettlement();
    } else if (std::ssize(evaluation_.scatters) < kScattersToStart) {
        chk_FGSettlement = false;
        LocalUpdate();
    } else if (!freeGame.bonusTime) {
        // Three scatters open the free game, after a chip game's opening when the same spin started one.
        FreeRunStart();
        co_await OpenFreeGame();
    }
    // The flows above hold the state; it goes on to the next spin now.
    _S->NextStep();
}

// A closing celebration that the button may close is closed, and no spin starts; a flag without it lets the spin go.
void LusterTokens_QvGM::點擊命令() {
    if (_S->Is<Slot_State_Reset>() && YouWinState && (chk_ChipAwardEnd || chk_FGSettlement)) {
        關閉中獎動畫();
        skipCelebration_ = chk_ChipAwardEnd;
        chk_ChipAwardEnd = chk_FGSettlement = YouWinState = false;
        return;
    }
    SlotGame::點擊命令();
}

void LusterTokens_QvGM::StartRound() {
    chipSpin_ = MiniGameTime;
    testBoard_ = TsetStaticVar ? SetResult() : Board{};
    SlotGame::StartRound();
    if (freeGame.bonusTime) {
        freeGame.Recount();  // the spins left by the server's count, which free spins won in free spins raise
    }
    if (MiniGameTime) {
        MainPlaneManager::Instance()->LockExit(true);
        --chipSpins;
        LogInfo("MiniGameRound : {}", chipSpins);
    }
    LocalUpdate();
}

// The reels stop on the board as it landed; suitcases open and dropped chips land in the show.
Board LusterTokens_QvGM::ResultBoard() const {
    if (!testBoard_.empty()) {
        return testBoard_;
    }
    return IsBoard(Round().SlotInfo_Frist) ? SymbolsOf(Round().SlotInfo_Frist) : SymbolsOf(Round().SlotInfo);
}

Outcome LusterTokens_QvGM::Evaluate(const Board& first) {
    final_ = testBoard_.empty() ? SymbolsOf(Round().SlotInfo) : testBoard_;
    // Test mode pays free spins without the multiplier.
    stake.multiplier = Round().FreeGameAction && !TsetStaticVar ? std::max(Round().FreeGameMultiplier, 1) : 1;
    const ChipRound round{
        .reported = Round().SlotSmallGameAction, .running = MiniGameTime, .counts = Round().LeftWild_X};
    evaluation_ = AwardCal(final_, first, stake, ServerPaysOr(kPays, Room().MagnificationForm, kServerEntries), round,
                           chipAward, tiers);
    chipAward = evaluation_.chips;
    miniGameFirstHit = miniGameFirstHit || evaluation_.startsChipGame;
    chk_ScatterAward = std::ssize(evaluation_.scatters) >= kScattersToStart && !freeGame.bonusTime;
    if (TsetStaticVar && std::exchange(chk_ScatterAward, false)) {
        offline::GrantFreeSpins(kTestFreeSpins);
        LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", Round().FreeGameRoundTotal, Round().FreeGameMultiplier);
    }
    return evaluation_.outcome;
}

// --- Reels ---

void LusterTokens_QvGM::ReelRoll() {
    winShow->HideAmount();
    SlotGame::ReelRoll();
}

// 0.25 s a reel, 0.5 s while a free game or the chip game runs. Turbo doesn't hurry them once the server has reported
// either, the spin that wins one included; that spin still stops at the base game's pace.
Routine LusterTokens_QvGM::ReelStop() {
    const bool reported = Round().FreeGameAction || Round().SlotSmallGameAction;
    const bool running = freeGame.bonusTime || MiniGameTime;
    rhythm = {.gap = running ? kFeatureStopGap : kStopGap,
              .turboWait = reported ? -1 : kTurboWait,
              .holdLead = kSuspenseLead,
              .hold = kSuspense};
    return SlotGame::ReelStop();
}

// A reel that brings the scatters to three or more keeps the player waiting.
bool LusterTokens_QvGM::Anticipates(int reel) const {
    const auto& axis = evaluation_.axis_Scatter;
    if (reel < 1 || axis.at(reel) < kScattersToStart || axis.at(reel) == axis.at(reel - 1)) {
        return false;
    }
    heldReel_ = reel;
    return true;
}

void LusterTokens_QvGM::PaintCell(CellView& view, int cell) {
    const int symbol = reels->mResult.at(cell);
    view.Show(symbol);
    view.Dim(MiniGameTime && !IsChip(symbol));
}

void LusterTokens_QvGM::OnReelLanded(int reel) {
    const auto& axis = evaluation_.axis_Scatter;
    if (!MiniGameTime) {
        const bool hurried = CheckQuick() || Flags().跳過滾動紀錄;
        const int count = hurried ? axis.at(4)
                          : (reel == 0 || ((reel == 2 || reel == 4) && axis.at(reel) != axis.at(reel - 1)))
                              ? axis.at(reel)
                              : 0;
        static const std::array kScatterSounds{LTU_symbol_scatter_01, LTU_symbol_scatter_02, LTU_symbol_scatter_03};
        if (count >= 1 && count <= 3) {
            PlayOnce(kScatterSounds.at(count - 1));
        }
    }
    PlayOnce(LTU_reelstop);
    // The chips that landed on this reel jump, and sound the reel's rank among the reels with new chips; in turbo
    // every new chip jumps as each reel lands, to the first chip sound.
    static const std::array kChipSounds{LTU_symbol_chipstop_01, LTU_symbol_chipstop_02, LTU_symbol_chipstop_03,
                                        LTU_symbol_chipstop_04, LTU_symbol_chipstop_05};
    const bool turbo = CheckQuick();
    const bool hurried = Flags().跳過滾動紀錄;
    bool jumped = false;
    for (const int cell : chipAward.pos_newChips) {
        if ((turbo || kGrid.ReelOf(cell) == reel) && reels->mResult.at(cell) != Suitcase) {
            reels->Cell(cell).Land(kChipJump);
            jumped = true;
        }
    }
    if (jumped) {
        const int rank = turbo ? 1 : hurried ? 5 : std::clamp(chipAward.axis_Chip.at(reel), 1, 5);
        PlayOnce(kChipSounds.at(rank - 1));
    }
}

// The free game's box, and the chip game's spins once its opening is over. The count is written here alone: a count
// given back by a full board stays as it was through the show, until the show's refresh.
void LusterTokens_QvGM::LocalUpdate() {
    SlotGame::LocalUpdate();
    chipPanelShown_ = MiniGameTime && MiniGameAnimEnd;
    if (chipSpinsText) {
        chipSpinsText->SetText(std::to_string(chipSpins));
    }
}

// The chips that start the chip game are held back from the shown win and credit until it pays them.
bool LusterTokens_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    const double held = miniGameFirstHit ? chipAward.rate_Chips : 0;
    const double win = GetWinCredit_OnlySlot() - held;
    PLGameData& player = MainUser();
    if (End || win <= player.ArtWinCredit()) {
        player.SetArtWinCredit(win);
        player.SetArtCredit(player.CurCredit() - player.JPWinCredit - Round().SubGameBonus - held);
        return true;
    }
    const double step = win / 100 + Room().GetBetUnitValue() * SlowTime;
    player.SetArtWinCredit(player.ArtWinCredit() + step);
    player.AddArtCredit(step);
    return false;
}

void LusterTokens_QvGM::SetLogoTitle(bool shown) {
    if (logoTitle) {
        logoTitle->SetActive(shown);
    }
}

void LusterTokens_QvGM::ShowHeldChips(bool shown) {
    reels->UnpinAll();
    if (!shown) {
        return;
    }
    for (const int cell : chipAward.pos_Chips) {
        reels->Pin(cell, chipAward.ChipName.at(cell));
    }
}

void LusterTokens_QvGM::DimBoard(bool dimmed) {
    for (int cell = 0; cell < kCells; ++cell) {
        reels->Cell(cell).Dim(dimmed && !IsChip(reels->mResult.at(cell)));
    }
}

void LusterTokens_QvGM::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
}

bool LusterTokens_QvGM::CheckBGM() {
    const AudioTag song = MiniGameTime         ? AudioTag(LusterTokens_Song::LTU_chipBGM)
                          : freeGame.bonusTime ? AudioTag(LusterTokens_Song::LTU_FreeBGM)
                                               : AudioTag(LusterTokens_Song::LTU_normalBGM);
    if (GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

}  // namespace gh::luster_tokens
