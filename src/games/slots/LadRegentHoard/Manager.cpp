#include "games/slots/LadRegentHoard/Manager.h"

#include "base/Strings.h"
#include "core/notices/Marquees.h"
#include "core/ui/Look.h"
#include "games/slots/LadRegentHoard/Sounds.h"
#include "slot/Offline.h"
#include "slot/kit/BarFigures.h"
#include "slot/panel/BetController.h"

namespace gh::lad_regent_hoard {
namespace {

constexpr float kStopGap = 0.15f;
constexpr float kFreeStopGap = 0.25f;
constexpr float kLongEndHold = 1;
constexpr int kFirstHeldReel = 2;
constexpr int kMostScattersHeld = 5;
constexpr float kMarqueeY = 265;
constexpr float kFreeMarqueeY = 231;
// The bar's figures are drawn larger, and less so from this many characters on.
constexpr std::size_t kLongFigure = 8;
constexpr float kFigureScale = 1.3f;
constexpr float kLongFigureScale = 1.2f;

// The second and fourth reel blur the cobra and no wild; the others a wild and no cobra.
int SpinSymbol(int reel) {
    const int symbol = Random::Range(A, Cobra + 1);
    return symbol == Cobra && reel % 2 == 0 ? Pharaohx : symbol;
}

}  // namespace

LadRegentHoard_QvGM::LadRegentHoard_QvGM() {
    using enum LadRegentHoard_Song;
    using enum LadRegentHoard_Sound;
    cues = {.normalSong = LRH_NormalGame_BGM,
            .freeSong = LRH_FreeGame_BGM,
            .reelStart = LRH_reelstart,
            .reelStop = LRH_reelstop,
            .anticipation = LRH_reelroll,
            .scatterLand = LRH_symbolstop_scatter,
            .win = LRH_symbol_normal,
            .wildWin = LRH_symbol_wild,
            .scatterWin = LRH_symbol_scatter,
            .celebration = LRH_megawin,
            .retrigger = LRH_FreeGame_getfree,
            .settlement = LRH_FreeGame_settlement};
    tick = Tick::Both;
    times.countUpSlow = 0.5;
    times.opening = 0;
    times.guardOnStateClock = true;
}

void LadRegentHoard_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    winShow->highlight = [this](CellView& view, int cell, bool on) { Highlight(view, cell, on); };
    winShow->drawsPaths = false;  // a win is shown on its cells and their frames alone
    freeGamePanel->multiplierText = [](int) { return std::string(); };  // the box has the spins and the win alone
    SlotGame::OnStart();
}

bool LadRegentHoard_QvGM::WonFreeSpins() const {
    return outcome.scatters.isWin && CheckFreeGame();
}

// A refresh lays the reels out for the way the game is turned. The free-spins box belongs to the lying layout: upright,
// a refresh leaves it as it stands, shown or hidden, with the spins and the win it reads.
void LadRegentHoard_QvGM::LocalUpdate() {
    struct Kept {
        Text* text;
        std::string reads;
        bool shown;
    };
    Node& box = freeGamePanel->GetNode().Child("FreeGameBox");
    const bool upright = UserInterfaceInfo().GameOientation == Orientation::Vertical;
    const bool boxWasUp = box.ActiveSelf();
    if (layReels) {
        layReels(upright);
    }
    std::vector<Kept> kept;
    if (upright) {
        for (Text* text : box.FindAllInChildren<Text>(true)) {
            kept.push_back({text, text->GetText(), text->GetNode().ActiveSelf()});
        }
    }
    SlotGame::LocalUpdate();
    if (upright) {
        box.SetActive(boxWasUp);
        for (const Kept& each : kept) {
            each.text->SetText(each.reads);
            each.text->GetNode().SetActive(each.shown);
        }
    }
    FitBarFigures();
    PlaceMarquees(0, CheckFreeGame() ? kFreeMarqueeY : kMarqueeY, GameKind::LadRegentHoard);
}

// The credit, the total bet and the win take their size from what they read whenever the panel is refreshed, and keep
// it until the next refresh.
void LadRegentHoard_QvGM::FitBarFigures() const {
    ForEachBarFigure(*this, [](Text& figure, std::string_view reads) {
        figure.GetNode().SetScale(DecodeUtf8(reads).size() >= kLongFigure ? kLongFigureScale : kFigureScale);
    });
}

Outcome LadRegentHoard_QvGM::Evaluate(const Board& board) {
    // The multiplier already applies to the spin that wins the free game.
    stake.multiplier = CheckFreeGame() ? Round().FreeGameMultiplier : 1;
    Award award = LadRegentHoard_WinCalculate(Room().MagnificationForm).對獎規則試算(board, stake);
    wildInLastRun_ = award.wild;
    if (TsetStaticVar && award.outcome.scatters.isWin) {
        offline::GrantFreeSpins(kFreeSpins);
    }
    return std::move(award.outcome);
}

Routine LadRegentHoard_QvGM::ReelStop() {
    rhythm.gap = freeGame.bonusTime ? kFreeStopGap : kStopGap;
    return SlotGame::ReelStop();
}

bool LadRegentHoard_QvGM::Anticipates(int reel) const {
    return reel >= kFirstHeldReel && FollowsScatters(reel) && outcome.scatters.UpTo(reel) <= kMostScattersHeld;
}

// The wilds all look alike until they win.
void LadRegentHoard_QvGM::PaintCell(CellView& view, int cell) {
    view.Show(std::min<int>(reels->mResult.at(cell), Pharaohx));
}

void LadRegentHoard_QvGM::Highlight(CellView& view, int cell, bool on) const {
    const int symbol = reels->mResult.at(cell);
    view.Show(on ? symbol : std::min<int>(symbol, Pharaohx));
    view.Frame(on, symbol == Cobra ? look::kBad : freeGame.bonusTime ? look::kGood : kWhite);
    view.Pulse(on && symbol >= Cobra);  // the cobra and the pharaohs move; the others are only framed
}

AudioTag LadRegentHoard_QvGM::WinSound() const {
    if (outcome.scatters.isWin) {
        return cues.scatterWin;
    }
    if (wildInLastRun_) {
        return cues.wildWin;
    }
    return outcome.wins.empty() ? AudioTag() : cues.win;
}

void LadRegentHoard_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    SlotGame::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().StopSong(cues.freeSong);
    }
}

// Auto play lingers on a cobra or a wild.
Routine LadRegentHoard_QvGM::HoldEnd() {
    if (!AutoPlayGoesOn()) {
        mBetController->ControlPanelButton(false);
    }
    const bool lingers = AutoPlayGoesOn() && (outcome.scatters.Count() > 0 || wildInLastRun_);
    co_await StateSeconds(lingers ? kLongEndHold : times.endHold);
}

}  // namespace gh::lad_regent_hoard
