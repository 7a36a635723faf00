/*
 * Carries a super-wild slot through its rounds: it takes the result out of the round store,
 * evaluates it, spins the reels and moves the super wild over them. The state machine calls
 * StartRollRound and then StartReels; the first copies the store into the mailroom and sets the
 * stake that the second evaluates with. The reels and the win show call back to paint, stop and
 * light the cells. bonusTime decides between base and free behaviour throughout, while the
 * free-game box lives on a tracker of its own that ShowSpinsLeft fills. In test mode a board made
 * here replaces the stored one.
 */
#include "games/slots/super_wild/SuperWildGame.h"

#include "core/ui/Look.h"
#include "engine/Build.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/slots/super_wild/BingoArt.h"
#include "games/slots/super_wild/Figure.h"
#include "games/slots/super_wild/States.h"
#include "lobby/MachineNumberShow.h"
#include "lobby/MainPlaneManager.h"
#include "platform/AppResources.h"
#include "slot/Offline.h"
#include "slot/SlotStates.h"
#include "slot/kit/Reel.h"

namespace gh::super_wild {
namespace {

// The manager's own machine only waits here, for the jackpot show to be put in its place.
class SuperWild_State_Reset : public Slot_State_Reset {
public:
    SuperWild_State_Reset(StateManager& manager, SuperWildGame& game) : Slot_State_Reset(manager, game) {}
};

constexpr float kGlide = 1.5f;
constexpr int kTestRoomLines = 10;
constexpr int kTestFreeSpins = 3;
constexpr int kTestPlainPercent = 90;  // of the cells of the test board that may hold a super wild
const AudioTag kRolling = "TFI_reelroll";
// The developers' overlay: 5 and 80 from the top left of the screen, 250 by 300.
constexpr Vec2 kOverlaySize{250, 300};
// Positions count from the middle of the screen to the middle of the box, with y upwards, hence
// the half sizes. On a screen of 1280 by 720 this gives -640 + 5 + 125 = -510 and 360 - 80 - 150 =
// 130.
constexpr Vec2 kOverlayAt{-kLandscapeSize.x / 2 + 5 + kOverlaySize.x / 2,
                          kLandscapeSize.y / 2 - 80 - kOverlaySize.y / 2};
constexpr StopRhythm kBaseRhythm{.gap = 0.25f, .turboWait = 0.1f};
constexpr StopRhythm kFreeRhythm{.gap = 0.5f, .turboWait = -1};

// Turns the store's map into a list and accepts it only if its keys run from 0 without a gap.
// Three entries under 0, 1 and 3 fail at cell 2 and give an empty board, as an empty map does.
Board StoredBoard(const CellMap& cells) {
    Board board;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        const auto found = cells.find(cell);
        if (found == cells.end()) return {};
        board.push_back(found->second);
    }
    return board;
}

// Relies on the symbols lying in one unbroken run from N10 to Scatter; a new symbol outside it
// would make real boards be refused.
bool IsOurs(const Board& board) {
    return std::ssize(board) == kCells &&
           std::ranges::all_of(board, [](int symbol) { return symbol >= N10 && symbol <= Scatter; });
}

}  // namespace

SuperWildGame::SuperWildGame(Variant variant) : variant(std::move(variant)) {
    tick = Tick::FixedStep;
    rhythm = kBaseRhythm;
}

void SuperWildGame::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(kTestRoomLines);
        chk_ScatterAward = BoolSetting("chk_ScatterAward");
    }
}

void SuperWildGame::OnStart() {
    reels->paintsBottomFirst = true;
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        reels->ReelAt(reel).stopsAtPass = true;
    }
    winShow->highlight = [this](CellView& view, int cell, bool on) {
        (void)cell;
        LightCell(view, on);
    };
    // A win is shown on its cells alone: no path runs along the line.
    winShow->drawsPaths = false;
    // The free game's box counts the spins left; its win shows in the win panel and the shown win alone.
    freeGamePanel->showsWin = false;
    // Two conditions, because at the end of the free game the backdrop goes down a step before the
    // box closes.
    freeGamePanel->sceneryUp = [this](const FreeGameTracker& game) { return game.bonusTime && !backdropLowered_; };
    SlotGame::OnStart();
    // The round does not run on this machine. It idles in its reset state until ScoreAnimation_End
    // enters the jackpot show on it, and JP watches it for the end.
    _S = std::make_unique<StateManagerOf<SuperWild_State_Reset, SuperWildGame>>(*this);
    _S->ToResetState();
    // Set before Begin, since the first state already reaches the game through it for its name.
    stateMachine->mQvGM = *this;
    stateMachine->Begin();
    AddDebugOverlay();
}

// It exists only while the testers' machine-number display does, and the left Control key shows and hides it.
void SuperWildGame::AddDebugOverlay() {
    if (!MachineNumberShow::Instance()) {
        return;
    }
    Image& box = Hidden(AddBox(Scenes::Current(), "DebugOverlay", Gray(0, 0.85f), kOverlayAt, kOverlaySize));
    SetSorting(box, SortingLayer::Sys);
    const TextStyle style = look::kNote.Sized(16).Colored(kWhite).Aligned(Align::Left, VAlign::Top);
    StartRoutine(RunDebugOverlay(AddText(box, "DebugText", "", {}, {240, 290}, style)));
}

// The routine runs on whether the box is shown or not, so the key can bring a hidden box back. The
// text is rebuilt only while it can be seen.
Routine SuperWildGame::RunDebugOverlay(Ref<Text> text) {
    Node& box = *text->GetNode().Parent();
    for (;; co_await NextFrame()) {
        if (Input::KeyDown(Key::LeftControl)) {
            box.SetActive(!box.ActiveSelf());
        }
        if (box.ActiveSelf()) {
            text->SetText(DisPalyDebug());
        }
    }
}

// level, mini, plus and Scatter are read straight from the store fields that carry them
// (RightRollActor, Prize, BankerPlayer, IndepGameThisRound). The mailroom copies the first three
// only at certain moments, so the overlay may be ahead of what the round is using.
std::string SuperWildGame::DisPalyDebug() const {
    const GameInfoGlobal& round = Round();
    std::string text = fmt::format(
        "FreeType：{}\r\nFreeGameTotalWin：{}\r\nFeatureWin：{}\r\nLocalTotalWin：{}\r\nGameWinCredit：{}\r\n"
        "Bonus：{}\r\nBonusTime：{}\r\nFreeGameAction：{}\r\n=====\r\nlevel：{}\r\nmini：{}\r\nplus：{}\r\n"
        "Scatter：{}\r\nFreeGameRoundTotal：{}\r\nFreeGameRound：{}\r\n",
        round.FreeType, round.FreeGameTotalWin, round.FeatureWin, LocalTotalWin, MainUser().GameWinCredit(),
        round.Bonus, bonusTime, round.FreeGameAction, round.RightRollActor, round.Prize, round.BankerPlayer,
        round.IndepGameThisRound, round.FreeGameRoundTotal, round.FreeGameRound);
    if (_S && _S->state()) {
        // The manager's own reset state goes by the game's name.
        const State& state = *_S->state();
        std::string name = ReadableTypeName(typeid(state).name());
        // Cuts the namespaces off: a::b::Name becomes Name.
        if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
        if (_S->Is<SuperWild_State_Reset>()) name = Named("State_Reset");
        text += fmt::format("_S：{}\r\n", name);
    }
    return text;
}

// Makes a test board with fixed wilds and two scatters, and at most one super wild among the
// remaining cells. Each of those has a 10 in 100 chance until one is placed; after that the rest
// are filled from N10 to Hero.
void SuperWildGame::SetResult() {
    Board board(kCells);
    bool placed = false;
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell == 2 || cell == 7 || cell == 12) {
            board[cell] = Wild;
        } else if (cell == 15 || cell == 20) {
            board[cell] = Scatter;
        } else if (placed || Random::Range(0, 100) < kTestPlainPercent) {
            board[cell] = Random::Range(N10, Hero + 1);
        } else {
            board[cell] = SuperWild;
            placed = true;
        }
    }
    // Stays empty when no super wild came up; StartRollRound then uses the final board for both.
    mailroom.fResult.clear();
    if (placed) {
        mailroom.fResult = board;
        // The first board keeps the super wild in its cell and N10 everywhere else. It is copied
        // before the final board is moved away below, which leaves the local one unusable.
        std::ranges::replace_if(mailroom.fResult, [](int symbol) { return symbol != SuperWild; }, N10);
    }
    mailroom.mResult = std::move(board);
}

// Without the server the test board stands for the result.
bool SuperWildGame::HasResult() const {
    return (TsetStaticVar && !Sys().IsRealResult) || SlotGame::HasResult();
}

// --- The scene's start ---

void SuperWildGame::ShowFirstBoard() {
    // The stored boards come first; random symbols fill in only when no final board has been taken
    // up.
    SetRealResult();
    if (mailroom.mResult.empty()) {
        for (int cell = 0; cell < kCells; ++cell) {
            mailroom.mResult.push_back(Random::Range(N10, Hero + 1));
        }
    }
    reels->Show(mailroom.mResult);
}

// A board that is not this game's (the store may still hold another's) leaves the list as it was.
void SuperWildGame::SetRealResult() {
    if (Board first = StoredBoard(Round().SlotInfo_Frist); IsOurs(first)) {
        mailroom.fResult = std::move(first);
    }
    if (Board final = StoredBoard(Round().SlotInfo); IsOurs(final)) {
        mailroom.mResult = std::move(final);
    }
}

// Takes up a free game that was broken off, as the store tells it. With 10 spins in all and 10
// played there is nothing left to resume, and the game starts as a base game.
void SuperWildGame::Resume() {
    const GameInfoGlobal& store = Round();
    if (!store.FreeGameAction || store.FreeGameRoundTotal == store.FreeGameRound) {
        return;
    }
    // Free_Start, which otherwise locks the exit, is not passed on this way.
    MainPlaneManager::Instance()->LockExit(true);
    mailroom.coordinate = store.IndepGameRestRound;
    mailroom.fireWays = store.PlayerFightMove;
    mailroom.level = store.RightRollActor;
    mailroom.mini = store.Prize;
    mailroom.plus = store.BankerPlayer;
    mailroom.FeatureWin = store.FeatureWin;
    mailroom.FreeGameTotalWin = store.FreeGameTotalWin;
    mailroom.FreeGameRoundTotal = store.FreeGameRoundTotal;
    mailroom.FreeGameRound = store.FreeGameRound;
    // The shown win goes on from what the free game has already won; StartRollRound sets it to
    // zero only in the base game.
    MainUser().SetArtWinCredit(store.FreeGameTotalWin);
    // Raised before ShowSpinsLeft, which copies it to the box.
    bonusTime = true;
    ShowSpinsLeft(mailroom.FreeGameRoundTotal - mailroom.FreeGameRound);
    crl_Panel.mini->Show(mailroom.mini);
    // At least one arrow is lit, even if the level is 0.
    crl_Panel.Arrows->Show(std::max(mailroom.level, 1));
}

// Asked at the start of each round, so a song that is already playing is left alone rather than
// begun again. True means the song was changed.
bool SuperWildGame::CheckBGM() {
    const AudioTag song = Sound(bonusTime ? "bonusbgm" : "normalbgm");
    if (GameAudio().IsSpecialSongPlaying(song)) {
        return false;
    }
    GameAudio().PlaySong(song);
    return true;
}

// --- Taps ---

void SuperWildGame::點擊命令() {
    // The tap means what the current state makes of it. States without a branch here, such as the
    // arrow show and the free game's steps, ignore it, and so does a machine with no state yet.
    Tritonix::Tx_BaseState* state = stateMachine ? stateMachine->currentState() : nullptr;
    if (dynamic_cast<Reset_AutoCheck*>(state) != nullptr) {
        // Once the game is open a second tap must not ask for another spin, and the credit has to
        // cover the bet.
        if (!Flags().IsOpenGame && CheckBetCredit()) {
            Flags().準備完成 = false;
            發出開始訊號();
        }
    } else if (dynamic_cast<RollRun*>(state) != nullptr) {
        QuickResult();
        Flags().跳過滾動紀錄 = true;
        Flags().準備完成 = false;
    } else if (dynamic_cast<ScoreAnimation_Award*>(state) != nullptr) {
        skip = true;
    } else if (dynamic_cast<ScoreAnimation_Bigwin*>(state) != nullptr) {
        // In these games the tap also ends the animation itself. In all of them the flag below is
        // only a wish, which ScoreAnimation_Bigwin may still refuse by its gate.
        if (variant.tapEndsShow) {
            bingoArtController->AnimationEnd();
        }
        Flags().跳過滾動紀錄 = true;
        Flags().準備完成 = false;
    }
}

Routine SuperWildGame::WaitServer() {
    return SlotGame::WaitServer();
}

bool SuperWildGame::IsIdle() const {
    const auto* idle = stateMachine ? dynamic_cast<const Reset_AutoCheck*>(stateMachine->currentState()) : nullptr;
    // Reset_AutoCheck alone is not proof of idling: a free or automatic spin may already have been
    // asked for while the state still waits for its answer.
    return idle != nullptr && !idle->requested && Slot_QvGM_Base::IsIdle();
}

std::optional<PlayProbe::Tap> SuperWildGame::NextFeatureTap() const {
    return SlotGame::NextFeatureTap();
}

// --- The round ---

void SuperWildGame::StartRollRound() {
    Flags().準備完成 = false;
    crl_Panel.Win->SetActive(false);
    // In the free game the super wild of the last spin stays in sight, so that ReelRoll can let
    // the next glide start from there.
    if (!bonusTime) {
        superWild->SetActive(false);
    }
    TotalBet = MainUser().TotalBet;
    LineCount = MainUser().LineCount;
    UserInterfaceInfo().IsPlaying = true;
    // Free spins add to one shown win; a base spin starts from zero.
    if (!bonusTime) {
        MainUser().SetArtWinCredit(0);
    }
    LocalTotalWin = 0;
    SeverTotalWin = MainUser().GameWinCredit();
    mBetController->ControlPanelButton(true);
    關閉中獎動畫();
    能量條.更新能量條內容();
    局數計數();
    mBetController->SettingAutoStatus();
    if (bonusTime) {
        // Counts the spin now starting without waiting for the totals: 8 left becomes 7. The award
        // state sets the box by the totals afterwards.
        ShowSpinsLeft(spinsLeft_ - 1);
    }

    // From here the round works on copies. The store's field names don't tell what they carry:
    // IndepGameRestRound is the super wild's cell, and RightRollActor the level.
    const GameInfoGlobal& store = Round();
    mailroom.coordinate = store.IndepGameRestRound;
    mailroom.fireWays = store.PlayerFightMove;
    mailroom.level = store.RightRollActor;
    // Includes the base spin that wins the free game if the store already marks it, so Free_Start
    // finds its totals here. Without the mark these mailroom fields keep their old values.
    if (store.FreeGameAction) {
        mailroom.mini = store.Prize;
        mailroom.plus = store.BankerPlayer;
        mailroom.FeatureWin = store.FeatureWin;
        mailroom.FreeGameTotalWin = store.FreeGameTotalWin;
        mailroom.FreeGameRoundTotal = store.FreeGameRoundTotal;
        mailroom.FreeGameRound = store.FreeGameRound;
        chk_ScatterAward = false;
        LogInfo("免費遊戲已玩局數：{}", store.FreeGameRound);
    }
    if (TsetStaticVar) {
        SetResult();
    } else {
        mailroom.mResult = StoredBoard(store.SlotInfo);
        mailroom.fResult = StoredBoard(store.SlotInfo_Frist);
    }
    // With no matching first board nothing changes between the two, so the final one stands for
    // both.
    if (mailroom.fResult.size() != mailroom.mResult.size()) {
        mailroom.fResult = mailroom.mResult;
    }
    // Evaluate reads this, so it must be complete before StartReels runs. The free game's
    // multiplier counts only while the store marks a free game; otherwise it is 1.
    stake = {.totalBet = TotalBet,
             .lines = LineCount,
             .betUnit = Room().GetBetUnitValue(),
             .multiplier = store.FreeGameAction ? static_cast<double>(store.FreeGameMultiplier) : 1.0};
    rhythm = bonusTime ? kFreeRhythm : kBaseRhythm;
    // With a super wild the reels land on the first board and the arrow show follows. The win is
    // evaluated on the final board either way.
    reels->mResult = mailroom.coordinate >= 0 ? mailroom.fResult : mailroom.mResult;
}

void SuperWildGame::StartReels() {
    reels->rollEnd = 0;
    // A failure in the player button is logged and passed over, so it can't stop the reels from
    // starting.
    try {
        能量條.更新能量條內容();
    } catch (const std::exception& error) {
        LogWarning("the player button: {}", error.what());
    }
    outcome = Evaluate(mailroom.mResult);
    // StartRollRound has set this to zero, so it holds this spin's win alone.
    LocalTotalWin += outcome.Total();
    // Nothing is paid by a server in test mode: the win is paid locally and also stands for the
    // server's figure.
    if (TsetStaticVar) {
        offline::Pay(outcome.Total());
        SeverTotalWin = LocalTotalWin;
        // Reads and clears the mark in one go, so the test free spins are granted once and not on
        // each spin.
        if (std::exchange(chk_ScatterAward, false)) {
            offline::GrantFreeSpins(kTestFreeSpins);
            LogInfo("免費遊戲基礎數值設定 : 總局數{}，加成Rate{}", Round().FreeGameRoundTotal,
                    Round().FreeGameMultiplier);
        }
    }
    music.RollStart();
    music.Roll();
    ReelRoll();
}

Outcome SuperWildGame::Evaluate(const Board& board) {
    // The prefix is needed: inside this method the plain name would find the member itself, not
    // the free function. A first board of another size is replaced by the final one.
    Outcome result =
        super_wild::Evaluate(board, mailroom.fResult.size() == board.size() ? mailroom.fResult : board, stake);
    LogInfo("ScatterCal:{}", result.scatters.Count());
    return result;
}

// Only the plain symbols wear a frame when they win; the others have their own look, and a plate in the games that
// have plates.
void SuperWildGame::LightCell(CellView& view, bool on) {
    view.Pulse(on);
    view.Frame(on && view.Symbol() <= A);
    if (!variant.backPlates) {
        return;
    }
    static const std::map<int, int> kPlates{{Minor, 0}, {Middle, 1}, {Major, 2}, {Hero, 3}, {Wild, 4}, {Scatter, 5}};
    const auto plate = kPlates.find(view.Symbol());
    Node* back = view.face->FindChild("BSymbol");
    // The plate is made the first time its cell wins, then kept and reused. Putting out a cell
    // that never had one creates nothing.
    if (back == nullptr && on && plate != kPlates.end()) {
        back = &AddImage(*view.face, "BSymbol", "BackPlate0", {}, view.GetNode().size * 0.96f).GetNode();
        back->SetAsFirstSibling();
    }
    if (back == nullptr) {
        return;
    }
    // Also hides the plate when the cell now holds a symbol that has none, since the node outlasts
    // the symbol it was made for.
    back->SetActive(on && plate != kPlates.end());
    if (on && plate != kPlates.end()) {
        back->Get<Image>().SetSprite(fmt::format("BackPlate{}", plate->second));
    }
}

// Passes the free game's state to the box. It also puts the backdrop back up, so LowerFreeBackdrop
// lasts only until the next call. Counts below zero show as 0.
void SuperWildGame::ShowSpinsLeft(int left) {
    spinsLeft_ = std::max(left, 0);
    backdropLowered_ = false;
    freeGame.bonusTime = bonusTime;
    freeGame.spins = spinsLeft_;
    freeGame.total = mailroom.FreeGameRoundTotal;
    freeGame.bonusWin = mailroom.FreeGameTotalWin;
    LocalUpdate();
}

void SuperWildGame::LowerFreeBackdrop() {
    backdropLowered_ = true;
    LocalUpdate();
}

void SuperWildGame::CloseFreeBox() {
    // Only the box's own copy is cleared. The game's bonusTime stays up until Free_End is left, so
    // the states still see a free game.
    freeGame.bonusTime = false;
    LocalUpdate();
}

Vec3 SuperWildGame::CalculatePosition() const {
    // A coordinate of -1 gives cell 0, so callers need not ask first whether there is a super
    // wild.
    const Vec2 at = reels->CellPosition(std::clamp(mailroom.coordinate, 0, kCells - 1));
    return {at.x, at.y, 0};
}

// In the free game a super wild that the spin brings stands in the middle and glides to its cell while the reels
// stop; in the base game it waits hidden for the arrow show.
void SuperWildGame::ReelRoll() {
    if (bonusTime && mailroom.coordinate >= 0) {
        // One that is still standing from the last spin keeps its place and glides on from there;
        // only a hidden one is put in the middle.
        if (!superWild->ActiveSelf()) {
            superWild->SetLocalPosition({});
            superWild->SetActive(true);
        }
        figure->DisplayArrowTails();
        figure->Start();
    } else {
        superWild->SetActive(false);
        // Puts out all arrows above the first: three lit become one, and none stays none.
        crl_Panel.Arrows->Show(std::min(crl_Panel.Arrows->Lit(), 1));
    }
    SlotGame::ReelRoll();
}

Routine SuperWildGame::ReelStop() {
    // A hidden super wild is not moved. In the free game it glides even with the quick setting on.
    if (superWild->ActiveSelf() && !(CheckQuick() && !bonusTime)) {
        glide_ = Tweens::Move(*superWild, CalculatePosition(), kGlide).SetEase(Ease::InOutQuad);
    }
    return reels->StopInTurn(rhythm);
}

void SuperWildGame::QuickResult() {
    GameAudio().StopSound(kRolling);
    // The glide has to end before the super wild is set on its cell, or it would go on pulling it
    // along its path.
    glide_.Kill();
    superWild->SetLocalPosition(CalculatePosition());
    reels->QuickResult();
}

void SuperWildGame::PaintCell(CellView& view, int cell) {
    // The reels' own board is painted, which may be the first one and not the final one the win
    // was taken from.
    view.Show(reels->mResult.at(cell));
}

void SuperWildGame::OnReelLanded(int reel) {
    // Reels count from 0, so with five of them reel 4 is the last, and the rolling sound runs
    // until it lands.
    if (reel + 1 == kGrid.Reels()) {
        GameAudio().StopSound(kRolling);
    }
    music.ReelStop();
}

// Clears the base class's win show and then the art of this game; StartRollRound and several
// states call it so that no show runs into the next.
void SuperWildGame::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    bingoArtController->Allclose();
}

}  // namespace gh::super_wild
