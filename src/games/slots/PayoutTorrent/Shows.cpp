// What follows the reels' stop: the lines, a burst, and the opening and the end of a free game. Waits are on the
// state's clock unless they say otherwise.
#include "base/Numbers.h"
#include "core/audio/GameMusic.h"
#include "engine/Scenes.h"
#include "games/slots/PayoutTorrent/Manager.h"
#include "games/slots/PayoutTorrent/Sounds.h"
#include "lobby/MainPlaneManager.h"

namespace gh::payout_torrent {
namespace {

using enum PayoutTorrent_Sound;

constexpr float kRespinScoreTime = 6;
constexpr float kMessageTime = 4.5f;
constexpr float kScoreSkipGuard = 2;
constexpr float kFeatureSkipGuard = 1;

// The message box takes a backdrop of its own for each message.
constexpr const char* kPotBackdrop = "MessageBackdrop1";
constexpr const char* kTorrentBackdrop = "MessageBackdrop2";
constexpr const char* kRespinBackdrop = "MessageBackdrop3";

// The settlement's game win and feature win are drawn at 0.7, and narrowed by 0.05 more for each character over
// eight; the total keeps its size.
void NarrowSettlementParts(Node& node) {
    constexpr float kPartScale = 0.7f;
    constexpr float kPerCharacter = 0.05f;
    constexpr std::ptrdiff_t kRoomy = 8;
    for (Node* child : node.Children()) {
        if (child->name == "BannerValue") {
            const auto length = std::ssize(DecodeUtf8(child->Get<Text>().GetText()));
            const float width =
                kPartScale - kPerCharacter * static_cast<float>(std::max<std::ptrdiff_t>(length - kRoomy, 0));
            child->scale = {width, kPartScale, 1};
            child->position.x += child->size.x * (1 - width) / 2;  // still flush with the row's right edge
        } else {
            NarrowSettlementParts(*child);
        }
    }
}

// The free spins' words stay up through the roulette, without the shade and the panel under them.
void HideBannerBackdrop(Node& banner) {
    for (const char* part : {"BannerRoot/BannerShade", "BannerRoot/BannerCard/Rays", "BannerRoot/BannerCard/Panel",
                             "BannerRoot/BannerCard/Emblem"}) {
        if (Node* node = banner.FindChild(part)) {
            node->SetActive(false);
        }
    }
}

// Only the burst's messages come with a blast over them; the free spins' stands on its backdrop alone. The card is
// found from its headline, since the card it replaced may linger until the frame's end.
void TakeBlastOff(const Banner& banner) {
    if (const Text* headline = banner.Headline()) {
        if (Node* blast = headline->GetNode().Parent()->FindChild("Emblem")) {
            blast->SetActive(false);
        }
    }
}

}  // namespace

std::string BigWinPotNumber(int bombs) {
    return bombs > kBurstCount && bombs <= kLargestBurst ? std::to_string(bombs) : std::string();
}

// A burst never keeps a free game from opening or ending; if it earns a respin, that is played first.
Routine PayoutTorrent_QvGM::ShowScore() {
    const bool respun = respin;
    const bool paidRespin = respun && !freeGame.bonusTime;
    const bool opensFreeGame = !freeGame.bonusTime && CheckFreeGame() && !FreeGameEnd();
    phase_ = Phase::Round;
    CurrentStep = "Score";
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    co_await EachTick([this, least = paidRespin ? kRespinScoreTime : 0] {
        return CheckArtWinCredit(false, 1) && AnimRunTime > least && !winShow->bingoAnimPlay;
    });
    SettleWin();
    LogInfo("算分結束{}", SeverTotalWin);
    bool celebrated = false;
    if (paidRespin) {
        celebrated = GetAwardShowTime(GetAwardShowType(Round().Bonus)) > 0;
        co_await CelebrateAfresh(Round().Bonus, kScoreSkipGuard, std::nullopt, Guard::BigWinOnly);
    } else if (!freeGame.bonusTime && !award_.Bursts() && !opensFreeGame) {
        co_await CelebrateAfresh(LocalTotalWin, kScoreSkipGuard, GetWinCredit_OnlySlot(), Guard::BigWinOnly);
    }

    respin = false;
    // A respin that has celebrated its win, five bombs' pay included, shows no burst of five after it. One that
    // earns another respin is still shown, so that the respin it arms is not lost.
    if (award_.Bursts() && (award_.EarnsRespin() || !celebrated)) {
        co_await ShowBurst(respun);
    }
    if (respin) {
        co_return;
    }
    if (opensFreeGame) {
        co_await OpenFreeGame();
    } else if (freeGame.bonusTime) {
        co_await EndFreeSpin(award_.Bursts());
    } else {
        CurrentStep = "End";
        co_await HoldEnd();
    }
}

void PayoutTorrent_QvGM::ShowWins() {
    constexpr float kLinesTime = 0.6f;
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    winShow->ShowAmount(award_.TotalNormalWin + award_.TotalBurstWin);
    // The lines and the burst each fire, at the same moment.
    if (!outcome.wins.empty()) {
        GameAudio().PlaySound(PTA_Fire);
        if (LocalTotalWin > 0) {
            GameAudio().PlaySound(PTA_Bingo);
        }
    }
    // A wild that plays on a line is heard.
    if (std::ranges::any_of(outcome.wins, [](const Win& win) { return win.wilds > 0; })) {
        GameAudio().PlaySound(TFI_symbol_wild);
    }
    if (award_.Bursts()) {
        GameAudio().PlaySound(PTA_Fire);
    }
    winShow->HighlightFor((outcome.wins.empty() ? 0 : kLinesTime) + (freeGame.bonusTime ? 1.5f : 1));
}

// It counts to the whole win of the free game, or of the burst and its respin, less what the x3 buff adds later.
bool PayoutTorrent_QvGM::CheckArtWinCredit(bool End, double SlowTime) {
    const double heldBack = ActiveBuffs().x3 ? LocalTotalWin * (kTripled - 1) / kTripled : 0;
    const double whole = freeGame.bonusTime ? Round().FreeGameTotalWin
                         : respin           ? Round().Bonus
                                            : GetWinCredit_OnlySlot();
    return CountUpStep(End, whole - heldBack, CountUpStride(SlowTime) - heldBack / 100, CreditBeforeShows() - heldBack);
}

// The server's win, where given, decides how grand the celebration is; it shows `win`. The round's own celebration
// guards against a tap only while a big win is shown: a small one gives way to the first tap.
Routine PayoutTorrent_QvGM::CelebrateAfresh(double win, float skipGuard, std::optional<double> rated, Guard guard) {
    AnimRunTime = 0;
    const int type = GetAwardShowType(rated.value_or(win));
    constexpr float kUnguarded = -1;  // a tap made before it began counts too
    times.skipGuard = guard == Guard::Always || type >= kFirstCelebratedType ? skipGuard : kUnguarded;
    const float seconds = GetAwardShowTime(type);
    // Any celebration that takes time puts the win box out, small ones too, and is a step of its own.
    if (seconds > 0) {
        winShow->HideAmount();
        CurrentStep = "Award";
    }
    CelebratAnim_Start(type, seconds, win);
    smallCelebration_ = type < kFirstCelebratedType;
    co_await HoldCelebration(seconds);
}

// --- Bursts ---

// The blast's lights throb with the bombs, though not in a respin.
Routine PayoutTorrent_QvGM::ShowBurst(bool respun) {
    phase_ = Phase::Burst;
    CurrentStep = award_.EarnsRespin() ? "PTA6Up" : "PTA5";
    co_await StateSeconds(1);
    關閉中獎動畫();
    GameAudio().PlaySound(PTA_special_intro_01);
    GameAudio().PlaySound(PTA_special_intro_02);
    // The bombs play on their own, and the win box stays put out until the round's next show.
    winShow->ShowCells(award_.pos_PTA, false);
    if (freeGame.bonusTime && ActiveBuffs().blast && !respun) {
        crl_SmallGgame->BurstLights();
    }
    CurrentStep = "X3";
    co_await StateSeconds(2.5f);

    const bool tripling = BuffMultiply();
    CurrentStep = award_.EarnsRespin() ? "BigWinPot" : "BigWin";
    co_await StateSeconds((tripling ? 3 : 0) + (award_.EarnsRespin() ? 1 : 2));
    if (award_.EarnsRespin()) {
        co_await AnnounceRespin();
    } else if (!freeGame.bonusTime) {
        co_await CelebrateAfresh(LocalTotalWin, kFeatureSkipGuard);
    }
    CurrentStep = "End";
}

Routine PayoutTorrent_QvGM::AnnounceRespin() {
    // Each message names the step that follows it while it stands.
    const auto say = [this](const BannerText& text, std::string_view next) {
        banner->Open(text);
        GameAudio().PlaySound(PTA_special_intro_02);
        CurrentStep = next;
        return StateSeconds(kMessageTime);
    };
    const BannerText pot{
        .title = Tr("pta.big_win_pot"), .headline = BigWinPotNumber(award_.count_PTA()), .panel = kPotBackdrop};
    const BannerText torrent{.title = Tr("pta.torrent"), .note = Tr("pta.bombs_go_wild"), .panel = kTorrentBackdrop};
    const BannerText again{.title = Tr("pta.torrent"), .headline = Tr("slot.respin"), .panel = kRespinBackdrop};

    ShowHistoryButton(false);
    MainPlaneManager::Instance()->CloseHis();
    SetGameMusicVolume(0);  // the song plays on unheard, and is heard again where it has got to
    GameAudio().PlaySound(PTA_payout_jackpotRe);
    co_await say(pot, "PayoutTorrent");
    co_await say(torrent, "Respin");

    關閉中獎動畫();
    TurnBombsWild(award_.pos_PTA);
    co_await say(again, "CloseMessage");
    SetGameMusicVolume(1);
    banner->Close();
    ShowHistoryButton(true);
    respin = true;
    CurrentStep = "End";
    co_await StateSeconds(1);
}

// The burst's and the free spins' messages and the settlement take the history out of the tool plane's menu while
// they stand.
void PayoutTorrent_QvGM::ShowHistoryButton(bool shown) {
    if (Node* button = Scenes::FindNode("HistoryButton", true)) {
        button->SetActive(shown);
    }
}

// Starts the x3 count, if the buff calls for one.
bool PayoutTorrent_QvGM::BuffMultiply() {
    if (!ActiveBuffs().x3) {
        return false;
    }
    StartRoutine(Upx3WinText());
    return true;
}

// Adds the two thirds that the count-up held back. It ends on the server's figures, however late it runs.
Routine PayoutTorrent_QvGM::Upx3WinText() {
    constexpr int kParts = 10;
    const double single = award_.TotalNormalWin + award_.TotalBurstWin;
    const double part = (LocalTotalWin - single) / kParts;
    GameAudio().PlaySound(PTA_wild_pumpbomb);
    crl_SmallGgame->allWillx3->SetActive(true);
    co_await Seconds(1);
    const bool onTheBox = winShow->ShowsAmount();  // a burst's count runs on the credit alone
    if (onTheBox) {
        winBox_->Get<Animator>().Play("BurstWin");
    }
    co_await Seconds(0.5);
    GameAudio().PlaySound(PTA_Fire);
    for (int i = 1; i <= kParts; ++i) {
        if (onTheBox) {
            winShow->ShowAmount(single + part * i);
        }
        CountUpStep(i == kParts, Round().FreeGameTotalWin, part, CreditBeforeShows());
        co_await Seconds(2 * Time::Delta());
    }
    co_await Seconds(0.5);
    crl_SmallGgame->allWillx3->SetActive(false);
}

// --- The free game ---

Routine PayoutTorrent_QvGM::OpenFreeGame() {
    const Buffs buffs = Buffs::Of(Round().FreeType);
    phase_ = Phase::FreeGame;
    CurrentStep = "Enter";
    Round().SCWild_X = 1;
    co_await StateSeconds(1);
    關閉中獎動畫();
    GameAudio().StopSong(cues.normalSong);
    winShow->ShowCells(outcome.scatters.cells, false);
    GameAudio().PlaySound(TFI_symbol_Scatter);  // the scatters' own animation
    GameAudio().PlaySound(PTA_SCtoRe);
    CurrentStep = "Freetimes";
    co_await StateSeconds(5);

    Flags().準備完成 = false;
    ShowHistoryButton(false);
    MainPlaneManager::Instance()->CloseHis();
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    BannerText freeSpins = FreeSpinsWonText(freeGame.spins);
    freeSpins.panel = kTorrentBackdrop;
    banner->Open(freeSpins);
    TakeBlastOff(*banner);
    GameAudio().PlaySound(TFI_FreeGame_title);
    GameAudio().PlaySound(PTA_reel_spin_ScatterTo);
    CurrentStep = "SmallGgameIn";
    co_await StateSeconds(5);

    HideBannerBackdrop(banner->GetNode());
    LocalUpdate();
    GameAudio().PlaySound(PTA_SmallGameIn);
    crl_SmallGgame->OpenRoulette(Round().FreeType);
    CurrentStep = "SmallGgameOut";
    co_await StateSeconds(10);

    GameAudio().PlaySound(PTA_SmallGameOut);
    關閉中獎動畫();
    banner->Close();
    ShowHistoryButton(true);
    crl_SmallGgame->CloseRoulette();
    crl_SmallGgame->OpenBuff(buffs);
    CurrentStep = buffs.blast ? "ToPTALight" : "End";
    co_await StateSeconds(2);
    if (buffs.blast) {
        GameAudio().PlaySound(PTA_ToPTAbgLight);
        crl_SmallGgame->lights->SetActive(true);
        crl_SmallGgame->lights->Get<Animator>().Play("Bingo_ToPTALight");
        CurrentStep = "End";
    }
    co_await StateSeconds(1);
}

// A win is looked at a second after the spin's score. While the win box writes it otherwise than the server's win in
// plain figures, it is shown for three seconds from the score, six with the x3 count, which starts then; a win that
// the box already writes as the server does goes on at once. The last spin's settlement comes two seconds after the
// score at the earliest.
Routine PayoutTorrent_QvGM::EndFreeSpin(bool tripledAlready) {
    constexpr float kBeforeCount = 1;
    constexpr float kWinTime = 3;
    constexpr float kCountTime = 3;
    constexpr float kBeforeSettlement = 2;
    phase_ = Phase::FreeGame;
    CurrentStep = "Playing";
    const bool last = IsLastFreeSpin();
    float sinceScore = 0;  // of the wait before the settlement, already gone
    if (LocalTotalWin > 0 && !tripledAlready) {
        co_await StateSeconds(kBeforeCount);
        sinceScore = kBeforeCount;
        if (winBox_->Get<Text>().GetText() != FormatNumber(SeverTotalWin)) {
            const bool tripling = BuffMultiply();
            CurrentStep = last ? "Exit" : "End";
            co_await StateSeconds((tripling ? kCountTime : 0) + kWinTime - kBeforeCount);
            sinceScore = 0;
        }
    }
    CurrentStep = last ? "Exit" : "End";
    freeGame.bonusWin = Round().FreeGameTotalWin;
    freeGame.Recount();
    LocalUpdate();
    if (last) {
        co_await StateSeconds(kBeforeSettlement - sinceScore);
        co_await ShowSettlement();
    }
}

// The panel stands five seconds of the wall clock and takes one more to leave; the celebration and the base song
// come twelve seconds of the state's clock after it opened.
Routine PayoutTorrent_QvGM::ShowSettlement() {
    constexpr float kSettlementTime = 12;
    FreeRunEnd();
    GameAudio().StopSong(cues.freeSong);
    GameAudio().PlaySound(PTA_bonus_resultx3);
    ShowHistoryButton(false);
    MainPlaneManager::Instance()->CloseHis();
    freeGame.bonusTime = false;
    freeBackImage.reset();
    crl_SmallGgame->lights->SetActive(false);
    banner->Open(SettlementText(Round().FreeGameTotalWin - Round().FeatureWin, Round().FeatureWin));
    NarrowSettlementParts(banner->GetNode());
    StartRoutine(CloseSettlement());
    CurrentStep = "BigWin";
    co_await StateSeconds(kSettlementTime);

    if (bought_ && UserInterfaceInfo().IsBuyIndepGame) {
        ArmPurchase(indepGameManager->Price());
    } else if (bought_ && mBetController->NowMode == BetButtonMode::AutoStop) {
        mBetController->PanelButten();
    }
    // The base song comes back with the free game's farewell.
    if (CheckBGM()) {
        GameAudio().PlaySound(PTA_FreeOut);
    }
    celebratesFreeGame_ = true;
    co_await CelebrateAfresh(Round().FreeGameTotalWin, kFeatureSkipGuard);
    celebratesFreeGame_ = false;
    CurrentStep = "End";
}

Routine PayoutTorrent_QvGM::CloseSettlement() {
    constexpr double kPanelTime = 5;
    constexpr double kLeaving = 1;
    co_await Seconds(kPanelTime);
    banner->Close();
    ShowHistoryButton(true);
    co_await Seconds(kLeaving);
    crl_SmallGgame->CloseBuff();
    LocalUpdate();
}

}  // namespace gh::payout_torrent
