#include "games/slots/Wendimere/Manager.h"

#include "core/ui/Look.h"
#include "games/history/GameHistory.h"
#include "games/slots/Wendimere/History.h"
#include "games/slots/Wendimere/RulesHearts.h"
#include "games/slots/Wendimere/Sounds.h"
#include "games/slots/line_four/Records.h"
#include "slot/kit/SlotScene.h"

namespace gh::wendimere {
namespace {

using Sound = Wendimere_Sound;
using Song = Wendimere_Song;

// The cat that watches the reels while they are held back, below the logo.
constexpr Vec2 kCatAt{-kSideColumnX, -170};
constexpr float kCatSize = 150;
constexpr float kCatHit = 1.2f;  // seconds

// The touch hint: a finger at the right of the reels, pointing at them, that reaches towards them once a beckon.
constexpr Vec2 kTouchHintAt{kSideColumnX, -125};
constexpr float kTouchHintSize = 80;
constexpr float kTouchHintReach = 14;
constexpr float kTouchHintBeckon = 1.2f;  // seconds

// The heart game's pace, in seconds.
constexpr float kHeartAward = 1.9f;  // the spin's hearts are lit before the respins begin
constexpr float kRespinsOpening = 1.5f;
constexpr float kHeartFix = 0.8f;     // the hearts of a respin are fixed: one pass of their fixing clip
constexpr float kRespinGap = 0.2f;    // between the columns of a respin
constexpr float kEmptyRespin = 0.5f;  // after a respin that revealed nothing
constexpr float kCountEach = 0.3f;    // per heart counted
constexpr float kCountKind = 0.5f;    // after each kind that had hearts
constexpr float kCountPanelOut = 0.4f;
constexpr Color kHeartGrey = Gray(0.4f);
// Beside the menu the count panel stands a little smaller, at the screen's edge.
constexpr float kCountPanelBesideMenu = 0.8f;
constexpr float kCountPanelBesideMenuX = 620;

// A heart swells and settles into its cell as it is fixed, once.
Clip HeartFixClip() {
    Clip clip(std::string(Wendimere_QvGM::kHeartFixClip), kHeartFix);
    clip.Zoom(Curve{{0, 1}, {0.3f, 1.22f}, {0.6f, 0.94f}, {1, 1}}).Sway(5, 1);
    return clip;
}

// The symbols that stir while the reels stand: Wendimere, the rabbit, the cat, the multiplied wilds and the hearts.
constexpr bool IsStandby(int symbol) {
    return symbol == Wendimere || symbol == Rabbit || symbol == Cat || (symbol >= Wildx2 && symbol <= DiamondHeart);
}

// A standby symbol sways and breathes over and over, until the next spin or feature puts the symbols out.
constexpr float kStandbyPass = 1.4f;  // seconds
Clip StandbyClip() {
    Clip clip(std::string(Wendimere_QvGM::kStandbyClip), kStandbyPass);
    clip.Looping().Pulse(0.06f).Sway(4);
    return clip;
}

// The frame around a winning wild, by its kind: the plain wild, then x2 to x5.
constexpr std::array kWildFrames{Rgb(0xFFE27A), Rgb(0x7FE3FF), Rgb(0x9CFF8A), Rgb(0xFF9CE0), Rgb(0xFF7A7A)};

constexpr std::array kHeartSounds{Wendimere_Sound::BlueCount, Wendimere_Sound::RedCount, Wendimere_Sound::DiamondCount};

}  // namespace

Wendimere_QvGM::Wendimere_QvGM() {
    cues = {.normalSong = Song::NormalGame,
            .freeSong = Song::FreeGame,
            .reelStart = Sound::RollStart,
            .reelStop = Sound::RollStop};
    winSong = Song::NormalGame_YouWin;
    // Each reel is released 0.4 s after the one before it.
    pace = {.seconds = 0.8f, .first = 0.5f, .each = 0.5f};
    winBadge = true;
    // Its round goes on to the end without waiting for the symbols.
    endWaitsForSymbols = false;
    // A celebration's hold starts the state's clock again as it ends, so the round's end hold follows it.
    times.clockRunsOnAfterHold = false;
}

// A welcome, the game's song, and the first board's standby symbols stir.
void Wendimere_QvGM::OnStart() {
    LineFourGame::OnStart();
    GameAudio().PlaySound(Sound::Welcome);
    StirStandby();
}

void Wendimere_QvGM::BuildScene(Node& scene) {
    // Every symbol turns on the strips, and fills a first board without a stored one.
    Node& stage =
        BuildSlotScene(scene, *this, {.reels = {.grid = kGrid, .plainSymbols = DiamondHeart}, .lines = kLines});
    int behind = scene.Child("Backdrop").SiblingIndex();
    for (int kind = 0; kind < 3; ++kind) {
        const char* const names[] = {"WheelBackdrop", "QuickBackdrop", "FreeSpinsBackdrop"};
        Node& backdrop = Hidden(AddBackdrop(scene, names[kind], names[kind])).GetNode();
        backdrop.SetSiblingIndex(++behind);
        featureBackdrops_[kind] = backdrop;
    }
    AddLineMarks(*reels, kLines);
    // The cats' glow stands over a reel until that reel has landed, through its stop too.
    reels->hintsUntilLanded = true;
    // A winning wild is framed in its own kind's colour, and a multiplied one swells with its multiplier before it
    // pulses; any other lit cell, a cat or a heart too, pulses without a frame.
    winShow->highlight = [](CellView& view, int, bool on) {
        const int symbol = view.Symbol();
        const bool wild = IsWild(symbol);
        view.Frame(on && wild, wild ? kWildFrames.at(symbol - Wild) : kWhite);
        if (on && symbol >= Wildx2 && symbol <= Wildx5) {
            view.AddThenPulse();
        } else {
            view.Pulse(on);
        }
    };
    // The free spins' box counts the spins left; their win so far is the bar's.
    freeGamePanel->showsWin = false;
    catCharacter_ = Hidden(AddImage(stage, "CatCharacter", "CatCharacter", kCatAt, {kCatSize, kCatSize}));
    // The cat comes to watch with its "hit3" each time it is shown.
    catCharacter_->GetNode().Add<Animator>(Clip("hit3", kCatHit).Pop().Pulse(0.08f, 2));
    BuildTouchHints(stage);
    BuildHeartGame(stage);
    BuildMenu(scene);
    BuildWheel(scene);
    BuildQuickPrize(scene);
    // A second board beside the first in the detail, swiped to and left where it is let go, the arrows following the
    // view and only showing the way; rows 125 apart with no marks over
    // and under the list; the round in play held back on every page, its row's room kept below the others; a busy reply
    // waited out to the end of its five seconds; a query out as the window closes waited out once it opens again; the
    // close button starting the list again; a reply drawn at the page size chosen as it comes; and a round's win
    // written as the other amounts are.
    HistoryDescriptor history = LineFourRecords(ReadRecord);
    history.snapping = true;
    history.snapArrowsFollowView = true;
    history.snapGlides = false;
    GameHistory::AddTo(scene, std::move(history));
}

// A finger beside the reels beckons to them.
void Wendimere_QvGM::BuildTouchHints(Node& stage) {
    Node& finger =
        AddImage(stage, "FingerTouch", "FingerTouch", kTouchHintAt, {kTouchHintSize, kTouchHintSize}).GetNode();
    finger.Add<Animator>(Clip("Beckon", kTouchHintBeckon).Looping().Bob({-kTouchHintReach, 0}));
    FingerTouchArea = {finger};
}

void Wendimere_QvGM::ShowTouchHints(bool shown) {
    for (const Ref<Node>& hint : FingerTouchArea) {
        hint->SetActive(shown);
    }
}

// A board of single cells over the reels, and beside it the panel that counts the hearts of each kind.
void Wendimere_QvGM::BuildHeartGame(Node& stage) {
    heartGame_ = AddNode(stage, "HeartGame");
    const Vec3 at = reels->GetNode().position;
    HoldBoard& board = HoldBoard::AddTo(*heartGame_, "HeartBoard", {at.x, at.y},
                                        {.grid = kGrid, .size = reels->GetNode().size, .plainSymbols = DiamondHeart});
    heartBoard_ = board;
    // In the respins every symbol but a heart is drawn grey, turning or landed.
    board.reels->dressPasser = [this](int reel, int passer, int symbol) {
        heartBoard_->reels->ReelAt(reel).PasserAt(passer).GetNode().color = IsHeart(symbol) ? kWhite : kHeartGrey;
    };
    board.reels->GetNode().Child("HoldFrames").SetActive(false);  // every cell that stays is lit by its own pulse
    // A landed cell takes its grey look as it lands, not once the whole respin has.
    board.reels->onLanded.Subscribe(*this, [this](int cell) { GreyHeartCell(cell); });
    // A heart that a respin reveals plays its hit once as its cell lands, with its own sound.
    board.onCaught.Subscribe(*this, [](int) { GameAudio().PlaySound(Sound::HeartHit); });
    Node& panel = AddImage(*heartGame_, "HeartCountPanel", "BannerPanel", {kSideColumnX - 4, 0}, {160, 330}).GetNode();
    for (int kind = 0; kind < 3; ++kind) {
        const float y = 100 - 100.0f * kind;
        Node& heart =
            AddImage(panel, "HeartAnim", fmt::format("Symbol{}", SapphireHeart + kind), {-34, y}, {80, 80}).GetNode();
        // Each heart stands "on" as the panel comes in and beats once for each heart counted, the kind's last goes
        // "out" with a swell, and it pulses as its prizes count up, the diamond's the hardest.
        const bool diamond = SapphireHeart + kind == DiamondHeart;
        // The sapphire's beat is its own; the ruby and the diamond share theirs.
        Clip counted(kCountHeartIn[kind], kCountEach);
        if (kind == 0) {
            counted.Pulse(0.25f);
        } else {
            counted.Squash(0.1f).Pulse(0.2f);
        }
        countHearts_[kind] = heart.Add<Animator>()
                                 .Add(Clip("on", kCountEach))
                                 .Add(counted)
                                 .Add(Clip("out", kCountKind).Pulse(0.4f))
                                 .Add(Clip(kCountHeartPay[kind], kCountEach).Looping().Pulse(diamond ? 0.25f : 0.15f));
        countTexts_[kind] = look::AddLabel(panel, "HeartCountText", "0", {42, y}, {64, 70}, look::kGoldValue.Sized(46));
    }
    // The panel comes in as the count begins and goes out as the menu's figures have counted up.
    panel.Add<Animator>().Add(Clip("In", kCountKind).FadeIn()).Add(Clip("Out", kCountPanelOut).FadeOut());
    countPanel_ = panel;
    BuildPrizeColumn(*heartGame_);
    heartGame_->SetActive(false);
}

// The seat's last board, that of the spin in a heart round, or random symbols when the store holds no board of ours.
void Wendimere_QvGM::ShowFirstBoard() {
    const Board board = ResultBoard();
    if (std::ssize(board) == kGrid.CellCount() &&
        std::ranges::all_of(board, [](int symbol) { return symbol >= Logo && symbol <= DiamondHeart; })) {
        reels->Show(board);
    } else {
        reels->ShowRandom();
    }
}

// --- Roll ---

// A round of the wheel or the quick prize turns no reel and takes nothing: it only brings the feature's data, and its
// song is checked as any round's is. Any other is a spin; a heart or cat round names its feature as it comes in.
void Wendimere_QvGM::StartRound() {
    if (IsFeatureRound()) {
        CheckBGM();
        HideWinBadge();
        Flags().準備完成 = false;
        LocalTotalWin = 0;
        return;
    }
    ArmGlow(CatCells(ResultBoard()));
    heartFinal_.reset();
    const Board cells = SymbolsOf(Round().SlotInfo);
    const auto announced = static_cast<Kind_t>(Round().FreeType);
    if (announced == Kind_t::Heart && std::ssize(cells) >= 2 * kGrid.CellCount()) {
        heartFinal_ = Board(cells.begin() + kGrid.CellCount(), cells.begin() + 2 * kGrid.CellCount());
        wendimereBonusGameKind = Kind_t::Heart;
        heartStages_ = HeartStages(Round().JPGameInfo);
        offer_ = heartStages_[2].offer;
    } else if (announced == Kind_t::Menu) {
        wendimereBonusGameKind = Kind_t::Menu;
        offer_ = MenuOffer(Round().JPGameInfo, {});
    }
    LineFourGame::StartRound();
    if (wendimereBonusGameKind == Kind_t::FreeSpins) {
        ReadFreeRecord();
        // The counter takes the spin's own counters, whatever the menu offered.
        if (freeGame.bonusTime && freeInfo_.TotalRound > 0) {
            freeGame.total = freeInfo_.TotalRound;
            freeGame.spins = std::max(freeInfo_.TotalRound - freeInfo_.Round, 0);
            LocalUpdate();
        }
    }
}

// A heart round carries the final board after the spin's; the reels stop on the spin's.
// A free spin starts from what the free spins and the win that led to them have brought so far.
void Wendimere_QvGM::RollStart() {
    LineFourGame::RollStart();
    if (wendimereBonusGameKind == Kind_t::FreeSpins) {
        const GameInfoGlobal& store = Round();
        MainUser().SetArtWinCredit(store.FeatureWin + store.FreeGameTotalWin - GetWinCredit_OnlySlot());
    }
}

Board Wendimere_QvGM::ResultBoard() const {
    Board board = SymbolsOf(Round().SlotInfo);
    if (std::ssize(board) > kGrid.CellCount()) {
        board.resize(kGrid.CellCount());
    }
    return board;
}

Outcome Wendimere_QvGM::Evaluate(const Board& board) {
    if (IsFeatureRound()) {
        return {};
    }
    return {.wins = WendimereLines(board, stake, Room().MagnificationForm.size())};
}

void Wendimere_QvGM::ReelRoll() {
    if (!IsFeatureRound()) {
        LineFourGame::ReelRoll();
    }
}

// Once the second cat has landed the cat comes to watch and a glow runs from reel to reel to the right, until the
// last reel has landed; a tap or turbo stops it from starting. Free spins hold the reels back alike, but without the
// cat or the glow.
void Wendimere_QvGM::OnReelLanded(int reel) {
    LineFourGame::OnReelLanded(reel);
    PlayHitSounds(reel);
    if (wendimereBonusGameKind != Kind_t::FreeSpins && RunGlow(reel, Sound::ReelSpinDelay)) {
        catCharacter_->GetNode().SetActive(reel + 1 < kGrid.Reels());
    }
}

// The cats of a reel mew one after another as it lands and go on beating; its hearts all beat once, to one sound for
// the reel once its cells have been seen. A spin hurried by turbo or a tap lets a beat that still sounds run on.
void Wendimere_QvGM::PlayHitSounds(int reel) {
    int cats = 0;
    bool heart = false;
    for (int row = 0; row < kGrid.Rows(reel); ++row) {
        const int cell = kGrid.Cell(reel, row);
        const int symbol = reels->mResult.at(cell);
        if (symbol == Cat) {
            reels->Cell(cell).Pulse(true);
            const auto sound = static_cast<Sound>(static_cast<int>(Sound::CatHit1) + std::min(cats++, 4));
            if (!GameAudio().IsSoundPlaying(sound)) {
                GameAudio().PlaySound(sound);
            }
        } else if (IsHeart(symbol)) {
            reels->Cell(cell).Land();  // a heart plays its hit once, and then stands
            heart = true;
        }
    }
    if (heart && !((CheckQuick() || Flags().按鈕點擊紀錄) && GameAudio().IsSoundPlaying(Sound::HeartHit))) {
        GameAudio().PlaySound(Sound::HeartHit);
    }
}

// --- Score ---

// A wheel or quick-prize round shows its feature alone. A spin shows its lines and counts its win; in free spins the
// shown win is the free game's whole. Hearts then play the heart game and open the menu, three cats open it at once.
Routine Wendimere_QvGM::ShowScore() {
    // A feature's round ends like any other: half a second of the state's clock once the feature has moved on. The
    // wheel's last round moves on as its settlement starts to leave, and the next round waits for it to have gone.
    if (wendimereBonusGameKind == Kind_t::PocketWatchWheel) {
        co_await WheelRound();
        if (wheelStemp_ == WheelStemp::AwardEnd) {
            EndStep();
        }
        co_await HoldEnd();
        co_return;
    }
    // A quick prize's round may come in after its panel has gone and the base game is back.
    if (wendimereBonusGameKind == Kind_t::QuickPrize || quickStep_ != QuickStep::None) {
        co_await QuickPrizeRound();
        co_await HoldEnd();
        co_return;
    }
    ShowWins();
    Flags().跳過滾動紀錄 = false;
    // A free spin doesn't count its own win up: the shown win goes at once to the free game's whole.
    if (wendimereBonusGameKind != Kind_t::FreeSpins) {
        co_await CountUpTo(GetWinCredit_OnlySlot());
    }
    CheckWinCredit();
    CheckArtWinCredit(true);
    if (SeverTotalWin > 0) {
        ShowWinBadge(MainUser().GameWinCredit());
    }
    if (wendimereBonusGameKind == Kind_t::FreeSpins) {
        co_await FreeSpinScore();
        co_await HoldEnd();
        co_return;
    }
    // The spin that brings the hearts or the menu is not celebrated by itself; it holds the round a moment.
    if (wendimereBonusGameKind == Kind_t::Heart || wendimereBonusGameKind == Kind_t::Menu) {
        co_await HoldCelebration(kFeatureSpinHold);
    } else {
        co_await CelebrateLevel(GetAwardShowType(SeverTotalWin), SeverTotalWin);
    }
    if (heartFinal_) {
        co_await HeartGame();
        co_await FeatureMenu(MenuPath::Hearts);
        co_await AfterPick(true);
    } else if (wendimereBonusGameKind == Kind_t::Menu) {
        co_await FeatureMenu(MenuPath::Scatter);
        co_await AfterPick(true);
    }
    co_await HoldEnd();
}

// The spin's hearts are lit and stay; three respins of the other cells reveal the final board's new hearts, spread
// over them by our own draws. A respin that reveals none moves on after a moment.
Routine Wendimere_QvGM::HeartGame() {
    關閉中獎動畫();
    const Board spin = reels->mResult;
    const Board final = *heartFinal_;
    const Cells hearts = HeartCells(spin);
    winShow->dims = true;  // every cell without a heart goes grey
    winShow->ShowCells(hearts);
    GameAudio().PlaySound(Sound::HeartAward);
    co_await Seconds(kHeartAward);

    GameAudio().PlaySong(Song::Heart);
    GameAudio().PlaySound(Sound::RespinOpening);
    // The prizes come up with the announcement; the lit hearts and the grey board stay under it until it has ended.
    heartGame_->SetActive(true);
    Node& boardWindow = *heartBoard_->reels->GetNode().Parent();
    boardWindow.SetActive(false);
    countPanelOut_.Stop();
    countPanel_->SetActive(false);
    catCharacter_->GetNode().SetActive(false);
    co_await RespinsTransition();
    winShow->Clear();
    boardWindow.SetActive(true);
    heartBoard_->Open(spin, hearts);
    GreyHeartBoard();
    co_await FixHearts(hearts);

    const HeartRespins respins = SetHeartResults(spin, final, Random::Source());
    for (int stage = 0; stage < 3; ++stage) {
        const Cells& revealed = respins.revealed[stage];
        Routine turn = heartBoard_->Spin(respins.boards[stage], revealed, kRespinGap);
        co_await turn;
        GreyHeartBoard();
        if (revealed.empty()) {
            co_await Seconds(kEmptyRespin);
            continue;
        }
        co_await FixHearts(revealed);
    }

    Routine count = CountHearts();
    co_await count;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        heartBoard_->reels->Cell(cell).Pulse(false);
    }
    PanelBesideMenu(true);
    heartGame_->SetActive(false);
    reels->Show(final);
    // The heart game's song plays on until the menu's takes over.
}

// The hearts are fixed with one pass of their fixing clip, and then stand still through the respins that follow.
Routine Wendimere_QvGM::FixHearts(const Cells& hearts) {
    for (const int cell : hearts) {
        heartBoard_->reels->Cell(cell).PlayOwn(HeartFixClip());
    }
    GameAudio().PlaySound(Sound::HeartFix);
    co_await Seconds(kHeartFix);
}

Routine Wendimere_QvGM::RespinsTransition() {
    HideWinBadge();
    ShowTouchHints(false);
    return banner->Show({.title = Tr("wm.respins"), .headline = "3"}, kRespinsOpening);
}

void Wendimere_QvGM::PanelBesideMenu(bool beside) {
    Node& panel = *countPanel_;
    if (beside) {
        panel.SetParent(*menu_, true);
        panel.position.x = kCountPanelBesideMenuX;
        panel.scale = {kCountPanelBesideMenu, kCountPanelBesideMenu, 1};
    } else {
        panel.SetParent(*heartGame_, true);
        panel.position.x = kSideColumnX - 4;
        panel.scale = {1, 1, 1};
        panel.SetActive(false);
        for (const Ref<Animator>& heart : countHearts_) {
            heart->Rebind();
        }
    }
}

void Wendimere_QvGM::CloseCountPanel() {
    countPanel_->Get<Animator>().Play("Out");
    countPanelOut_ = After(kCountPanelOut, [this] { PanelBesideMenu(false); });
}

void Wendimere_QvGM::GreyHeartBoard() {
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        GreyHeartCell(cell);
    }
}

void Wendimere_QvGM::GreyHeartCell(int cell) {
    CellView& view = heartBoard_->reels->Cell(cell);
    view.Dim(!IsHeart(view.Symbol()), {.picture = kHeartGrey, .label = kHeartGrey});
}

// Sapphire, ruby and diamond in turn, heart by heart; a kind the final board lacks is passed over. The menu follows
// as the last kind's heart has gone out.
Routine Wendimere_QvGM::CountHearts() {
    const Board& final = *heartFinal_;
    for (const Ref<Text>& text : countTexts_) {
        text->SetText("0");
    }
    countPanel_->SetActive(true);
    for (const Ref<Animator>& heart : countHearts_) {
        heart->Play("on");
    }
    countPanel_->Get<Animator>().Play("In");
    GameAudio().PlaySound(Sound::BarAppear);
    co_await Seconds(kCountKind);
    for (int kind = 0; kind < 3; ++kind) {
        const Cells cells = HeartCells(final, SapphireHeart + kind);
        for (int counted = 0; counted < std::ssize(cells); ++counted) {
            CellView& cell = heartBoard_->reels->Cell(cells[counted]);
            cell.Pulse(false);
            cell.Land();
            countTexts_[kind]->SetText(std::to_string(counted + 1));
            countHearts_[kind]->Play(kCountHeartIn[kind]);
            GameAudio().PlaySound(kHeartSounds[kind]);
            co_await Seconds(kCountEach);
        }
        if (!cells.empty()) {
            countHearts_[kind]->Play("out");
            co_await Seconds(kCountKind);
        }
    }
}

// Every winning line at once over the grey look of the others, its wilds framed; and three cats or more, won on a
// line or not. A spin that wins no line and holds at most two cats gives its standby symbols their idle stir.
void Wendimere_QvGM::ShowWins() {
    winShow->dims = !outcome.wins.empty();
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
    const bool cats = std::ssize(Triggers()) >= 3;
    if (cats) {
        winShow->ShowCells(Triggers());
        PlayOnce(Sound::ScatterHit);
    } else if (outcome.wins.empty()) {
        StirStandby();
    }
    PlayWinSound();
    winShow->HighlightFor(times.highlight);
}

void Wendimere_QvGM::BonusGameBg(Kind_t kind) {
    for (int each = 0; each < 3; ++each) {
        featureBackdrops_[each]->SetActive(static_cast<int>(kind) == each + 1);
    }
}

// By the symbols that the cells show.
void Wendimere_QvGM::StirStandby() {
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        CellView& view = reels->Cell(cell);
        if (IsStandby(view.Symbol())) {
            view.PlayOwn(StandbyClip());
        }
    }
}

void Wendimere_QvGM::關閉中獎動畫() {
    LineFourGame::關閉中獎動畫();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        CellView& view = reels->Cell(cell);
        if (view.face->Find<Animator>() != nullptr && view.face->Get<Animator>().IsIn(kStandbyClip)) {
            view.Pulse(false);
        }
    }
}

// By the best line: first the best of the logo, Wendimere and the rabbit by their wins, then any line whose odds
// in the own table beat that. The three sing their own; any other best line the usual coins.
void Wendimere_QvGM::PlayWinSound() const {
    if (outcome.wins.empty()) {
        return;
    }
    int best = 0;
    double most = 0;
    for (const Win& win : outcome.wins) {
        if (win.symbol >= Logo && win.symbol <= Rabbit && win.amount > most) {
            most = win.amount;
            best = win.symbol;
        }
    }
    for (const Win& win : outcome.wins) {
        const double odds = kPays.Pay(win.symbol, win.count);
        if (odds > most) {
            most = odds;
            best = win.symbol;
        }
    }
    PlayOnce(best == Logo        ? Sound::Logo
             : best == Wendimere ? Sound::Wendimere
             : best == Rabbit    ? Sound::Rabbit
                                 : Sound::OtherBingo);
}

void BuildScene(Node& scene) {
    AddGameManager<Wendimere_QvGM>(scene).BuildScene(scene);
}

}  // namespace gh::wendimere
