#include "games/slots/LusterTokens/Manager.h"
#include "games/slots/LusterTokens/Sounds.h"
#include "lobby/MainPlaneManager.h"

namespace gh::luster_tokens {
namespace {

using enum LusterTokens_Sound;

constexpr float kSuitcase = 0.5f;
constexpr float kGetChips = 0.4f;
constexpr float kFreeSpinNothing = 0.3f;
constexpr float kEnd = 0.1f;
constexpr float kGreenPop = 0.5f;
constexpr float kGreenHold = 1.5f;
constexpr float kBlueFall = 1;
constexpr float kFreeIntro = 3;
constexpr float kSettlement = 4;
constexpr float kFrameFade = 1.5f;
// The glow round each chip of a full board, in its colour.
constexpr Color kBlueHalo = Rgb(0x5AB4FF);
constexpr Color kGreenHalo = Rgb(0x6BEA8A);

bool Skipped() {
    return Flags().跳過滾動紀錄;
}

}  // namespace

// The suitcases open; the awards show; in the chip game the green chips drop their blue ones; then the win settles and
// a base-game win is celebrated.
Routine LusterTokens_QvGM::ShowScore() {
    const Board& first = reels->mResult;
    if (freeGame.bonusTime && std::ranges::count(first, static_cast<int>(Suitcase)) > 0) {
        GameAudio().PlaySound(LTU_symbol_suitcase);
        for (int cell = 0; cell < std::ssize(first); ++cell) {
            if (first[cell] == Suitcase) {
                reels->Cell(cell).FlipTo(final_.at(cell));
            }
        }
        co_await StateSeconds(kSuitcase);
    }
    Flags().跳過滾動紀錄 = false;
    // In the chip game the green chips drop their blue ones while the new chips still jump; the spin doesn't wait
    // for the jump.
    StartRoutine(ShowAwards());
    if (chipSpin_ && !chipAward.BlueBonusChips.empty()) {
        co_await ShowBonusChips();
    }
    SettleWin();
    EndStep();
    float awardTime = 0;
    // A free spin without a win, a chip spin of a free game's chip game among them, waits a moment.
    if (freeGame.bonusTime) {
        awardTime = SeverTotalWin == 0 ? kFreeSpinNothing : 0;
    } else if (!chipSpin_ && !chipAward.isWin) {
        const int type = GetAwardShowType();
        awardTime = GetAwardShowTime(type);
        CelebratAnim_Start(type, awardTime, GetWinCredit_OnlySlot());
    }
    if (chipSpin_) {
        TotalScore += MainUser().WinCredit();
    }
    if (awardTime > 0) {
        co_await EachTick([this, awardTime] {
            if (AnimRunTime > 0.01f) {
                Flags().準備完成 = true;
                if (Skipped()) {
                    關閉中獎動畫();
                    return true;
                }
            } else {
                Flags().跳過滾動紀錄 = false;
            }
            return AnimRunTime > awardTime && (!winShow->AwardEnd || Flags().按鈕點擊紀錄);
        });
        EndStep();
    }
    co_await Until([this] { return AnimRunTime > kEnd || Skipped(); });
}

// Every winning line and the scatters at once; in the chip game the chips that landed jump onto the board.
Routine LusterTokens_QvGM::ShowAwards() {
    winShow->bingoAnimPlay = true;
    if (chipSpin_) {
        freeGame.BonusWinAdd(chipAward.rate_singleRoundChips);
        winShow->ShowAmount(MainUser().GameWinCredit());
        if (!chipAward.pos_newChips.empty()) {
            for (const int cell : chipAward.pos_newChips) {
                reels->Pin(cell, chipAward.ChipName.at(cell)).Land();
            }
            PlayOnce(LTU_chip_getchip);
            co_await Seconds(kGetChips);
        }
        winShow->bingoAnimPlay = false;
        co_return;
    }
    if (!outcome.wins.empty()) {
        GameAudio().PlaySound(LTU_normal_win);
    }
    // No line is drawn: the winning cells play their symbols' animation.
    for (const Win& win : outcome.wins) {
        winShow->ShowCells(win.cells);
        freeGame.BonusWinAdd(win.amount);
    }
    if (std::ssize(evaluation_.scatters) >= kScattersToStart) {
        PlayOnce(LTU_Free_intro);
        winShow->ShowCells(evaluation_.scatters);
    }
    freeGame.BonusWinAdd(chipAward.rate_singleRoundChips);
    if (MainUser().GameWinCredit() > 0) {
        winShow->ShowAmount(MainUser().GameWinCredit());
    }
    LocalUpdate();
    winShow->bingoAnimPlay = false;
}

// Each green chip pops up, then its blue chips fall onto their cells one by one.
Routine LusterTokens_QvGM::ShowBonusChips() {
    for (std::size_t index = 0; index < chipAward.GreenBonusChip.size(); ++index) {
        const int green = chipAward.GreenBonusChip[index];
        if (green >= 0 && green < std::ssize(final_)) {
            reels->Pin(green, chipAward.ChipName.at(green)).Pulse(true);
        }
        GameAudio().PlaySound(LTU_chip_greenchip_upgrade);
        co_await Seconds(kGreenPop);
        GameAudio().PlaySound(LTU_chip_greenchip_upgrade);
        co_await Seconds(kGreenHold);
        if (green >= 0 && green < std::ssize(final_)) {
            reels->Front(green).Pulse(false);
        }
        // Every chip a green one drops falls with the face of the first of them.
        const Cells blues = chipAward.BlueBonusChips[index];
        for (const int blue : blues) {
            reels->Pin(blue, chipAward.ChipName.at(blues.front())).Land();
            GameAudio().PlaySound(LTU_chip_bluechip_upgrade);
            co_await Seconds(kBlueFall);
            reels->mResult.at(blue) = final_.at(blue);
            reels->Repaint(blue);
        }
    }
}

void LusterTokens_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    if (type >= kFirstCelebratedType) {
        mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), win);
        GameAudio().StopSong(cues.normalSong, false);
        GameAudio().StopSong(cues.freeSong, false);
        GameAudio().PlaySound_Loop(cues.celebration);
    }
    winShow->CelebrateFor(seconds);
}

// --- The free game ---

Routine LusterTokens_QvGM::OpenFreeGame() {
    GameAudio().StopSong(cues.normalSong, false);
    GameAudio().PlaySound(LTU_Free_intro_man);
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    chk_FGSettlement = YouWinState = false;
    co_await banner->Show(FreeSpinsWonText(Round().FreeGameRoundTotal, Round().FreeGameMultiplier), kFreeIntro);
    freeGame.bonusTime = true;
    LocalUpdate();
    GameAudio().PlaySong(cues.freeSong);
    SetLogoTitle(false);
}

// The three wins, the frame fading out, then the celebration of what the free spins won.
Routine LusterTokens_QvGM::ShowFreeSettlement() {
    const double featureWin = freeGame.FeatureWin;
    const double gameWin = freeGame.bonusWin - featureWin;
    const double totalWin = gameWin + featureWin;
    freeSettling_ = true;
    banner->Open(SettlementText(gameWin, featureWin));
    chk_FGSettlement = true;
    GameAudio().PlaySound(LTU_special_win);
    co_await Seconds(kSettlement);
    banner->Close();
    co_await Seconds(kFrameFade);
    freeGame.bonusTime = false;
    LocalUpdate();
    co_await Seconds(kFrameFade);
    GameAudio().PlaySong(cues.normalSong);
    SetLogoTitle(true);
    // Its kind is what the free spins won, without the win that started them; it shows the two together.
    co_await CelebrateFeature(gameWin, totalWin, chk_FGSettlement);
    freeSettling_ = false;
    LocalUpdate();
}

// A closing celebration: big enough ones may be closed with the spin button, which doesn't cut the wait short.
Routine LusterTokens_QvGM::CelebrateFeature(double rated, double shown, bool& flag) {
    const int type = GetAwardShowType(rated);
    const float seconds = GetAwardShowTime(type);
    LogInfo("中獎倍率: {}", CalculateAwardRate(rated));
    CelebratAnim_Start(type, seconds, shown);
    Flags().準備完成 = true;
    YouWinState = type > 1;
    const double until = Time::Now() + seconds;
    co_await Until([this, until] { return Time::Now() >= until || skipCelebration_; });
    skipCelebration_ = false;
    flag = flag && YouWinState;
}

// --- The chip game ---

Routine LusterTokens_QvGM::MiniGameFlow_Start() {
    TotalScore = 0;
    MiniGameTime = true;
    chipSpins = ChipCount(0) - ChipCount(1);
    ShowHeldChips(true);
    for (const int cell : chipAward.pos_Chips) {
        reels->Front(cell).Pulse(true);
    }
    GameAudio().StopSong(cues.normalSong, false);
    GameAudio().PlaySound(LTU_chip_spin_intro);
    co_await Seconds(2);
    for (const int cell : chipAward.pos_Chips) {
        reels->Front(cell).Pulse(false);
    }
    GameAudio().StopSong(cues.normalSong, false);
    GameAudio().PlaySound(LTU_chip_intro_man);
    GameAudio().PlaySound(LTU_chip_intro);
    DimBoard(true);
    co_await banner->Show(
        {.title = Tr("ltu.chip_game"), .headline = std::to_string(chipSpins), .note = Tr("ltu.chip_game.note")}, 3);
    GameAudio().PlaySong(LusterTokens_Song::LTU_chipBGM);
    MiniGameAnimEnd = true;
    TotalScore += MainUser().WinCredit();
    if (chipAward.count_Chips == static_cast<int>(std::ssize(final_))) {
        co_await CountUpChips();
        LocalUpdate();
        co_await MiniGameFlow_Again();
        co_return;
    }
    for (const int cell : chipAward.pos_Chips) {
        reels->Front(cell).Land();
    }
    PlayOnce(LTU_chip_getchip);
    co_await Seconds(kGetChips + 0.3f);
    co_await CountUpChips();
    LocalUpdate();
}

// The chips that started the game are paid now: the win counts up to them, a step every frame.
Routine LusterTokens_QvGM::CountUpChips() {
    miniGameFirstHit = false;
    co_await Until([] {
        const double win = MainUser().GameWinCredit();
        PLGameData& player = MainUser();
        if (win <= player.ArtWinCredit()) {
            player.SetArtWinCredit(win);
            player.SetArtCredit(player.CurCredit() - player.JPWinCredit - Round().SubGameBonus);
            return true;
        }
        const double step = win / 100 + Room().GetBetUnitValue();
        player.SetArtWinCredit(player.ArtWinCredit() + step);
        player.AddArtCredit(step);
        return false;
    });
    winShow->ShowAmount(MainUser().GameWinCredit());
}

// The held chips spin round and come to rest grey.
Routine LusterTokens_QvGM::TurnChipsGrey(float seconds) {
    for (const int cell : chipAward.pos_Chips) {
        reels->Front(cell).Pulse(true);
    }
    GameAudio().PlaySound(LTU_chip_spin_end);
    co_await Seconds(seconds);
    for (const int cell : chipAward.pos_Chips) {
        reels->Front(cell).Pulse(false);
        reels->Front(cell).Dim(true);
    }
}

// A full board turns grey, glows and starts over, with the spins given back.
Routine LusterTokens_QvGM::MiniGameFlow_Again() {
    chipSpins = ChipCount(0) - ChipCount(1);
    MiniGameAnimEnd = true;
    co_await TurnChipsGrey(0.9f);
    for (const int cell : chipAward.pos_Chips) {
        const bool blue = chipAward.ChipType.at(cell) == LTU_ChipType::Blue;
        reels->Front(cell).Frame(true, blue ? kBlueHalo : kGreenHalo);
    }
    GameAudio().PlaySound(LTU_chip_retrigger_halo);
    co_await Seconds(4);
    GameAudio().PlaySound(LTU_chip_retrigger_intro);
    co_await banner->Show({.title = Tr("ltu.full_board"), .headline = std::to_string(chipSpins)}, 2);
    for (const int cell : chipAward.pos_Chips) {
        reels->Front(cell).Frame(false);
    }
    reels->UnpinAll();
    chipAward = {.isWin = true};
    LocalUpdate();
}

// The total, then its celebration outside a free game; the board is cleared.
Routine LusterTokens_QvGM::MiniGameFlow_End() {
    const double total = TotalScore;
    co_await TurnChipsGrey(1);
    banner->Open(TotalWinText(total));
    co_await Seconds(0.5);
    GameAudio().PlaySound(LTU_special_win);
    co_await Seconds(3.5);
    banner->Close();
    co_await Seconds(3);
    if (Round().FreeGameRoundTotal <= 0 && !freeGame.bonusTime) {
        chk_ChipAwardEnd = true;
        GameAudio().StopSong(LusterTokens_Song::LTU_chipBGM, false);
        co_await CelebrateFeature(total, total, chk_ChipAwardEnd);
    }
    EndChipGame();
}

void LusterTokens_QvGM::EndChipGame() {
    GameAudio().PlaySong(freeGame.bonusTime ? cues.freeSong : cues.normalSong);
    reels->UnpinAll();
    MiniGameTime = false;
    chipAward.isWin = false;
    DimBoard(false);
    LocalUpdate();
}

}  // namespace gh::luster_tokens
