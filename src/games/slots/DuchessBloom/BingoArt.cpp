/*
 * Plays the award shows of the roses, scatters and lines over the reels, painting front views that
 * lie over the reels' own cells from the round's `screen`. The starters launch coroutines;
 * `bingoAnimPlay` is up while a show asks to be waited for, and `AwardEnd` while a timed
 * celebration runs. The Wait and Still methods set the resting looks at once, without a coroutine.
 * Allclose takes the looks down again, and outside a respin also the veil, the dimming and the
 * roses held over from a respin award.
 */
#include "games/slots/DuchessBloom/BingoArt.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "games/slots/DuchessBloom/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/celebration/Slot_ArtWinController.h"

namespace gh::duchess_bloom {
namespace {

using enum DuchessBloom_Sound;

// The captions of the three bands of multipliers: small, middle and large.
constexpr Color kBandColors[] = {Rgb(0xFFF1F6), Rgb(0xFFB0D0), Rgb(0xFFD04A)};
// Shares of the cell's height, indexed by the same band as the colours: in a cell 200 high the
// small caption is 52 and the large one 72.
constexpr float kBandSizes[] = {0.26f, 0.3f, 0.36f};
constexpr float kCaptionDrop = 0.23f;  // of the cell's height, below its middle
constexpr Color kGoldTint = Rgb(0xFFE07A);
// A rose of multiplier 1 shows no number in the rose award, only a point of light at its heart.
constexpr std::string_view kPointCaption = "•";
constexpr float kPointSize = 0.42f;

void Pump(Node& node, float to, float seconds, float back) {
    // A tween still running on the node would fight over its scale, so it goes first. The way back
    // ends at 1, whatever the scale was before, and the callback holds the node by reference.
    Tweens::Kill(node);
    Tweens::Scale(node, to, seconds).OnComplete([&node, back] { Tweens::Scale(node, 1, back); });
}

}  // namespace

DuchessBloom_BingoArtControl& DuchessBloom_BingoArtControl::AddTo(Node& parent, ReelSet& reels, WinShow& lines,
                                                                  DuchessBloom_PanelControl& panel,
                                                                  Slot_ArtWinController& celebration) {
    auto& art = AddNode(parent, "BingoArt").Add<DuchessBloom_BingoArtControl>();
    art.reels_ = reels;
    art.lines_ = lines;
    art.panel_ = panel;
    art.celebration_ = celebration;
    // A winning line's cells play their symbols' hit in front of the veil, with no frame; the next Allclose
    // repaints them.
    lines.highlight = [self = Ref<DuchessBloom_BingoArtControl>(art)](CellView&, int cell, bool on) {
        if (on) {
            self->PlayHit(cell);
        }
    };
    return art;
}

// The symbol is shown anew because PaintRose leaves symbol 0 on the front of a cell without a
// rose; the pulse alone would not bring the winning symbol up.
void DuchessBloom_BingoArtControl::PlayHit(int cell) {
    CellView& front = reels_->FrontCell(cell);
    front.Show(screen.symbols.at(cell));
    front.Pulse(true);
}

// Writes the number in its band's look. Without a band, a multiplier up to the largest clears the
// label, while one above it leaves the label untouched, so a caller that wants no number there has
// to clear it itself, as the rose and respin awards do.
void DuchessBloom_BingoArtControl::SetCaption(CellView& front, int multiplier, bool looping) {
    const std::optional<int> band = MultiplierBand(multiplier);
    if (!band) {
        if (multiplier <= kLargestMultiplier) {
            front.SetLabel("");
        }
        return;
    }
    const float height = front.GetNode().size.y;
    Text& label = *front.label;
    label.style = kOverSymbol.Sized(height * kBandSizes[*band]).Colored(kBandColors[*band], look::kGoldDeep);
    // In a cell 200 high the caption sits 46 below the middle. Appear reads this position back as
    // the caption's resting place.
    label.GetNode().position = {0, -height * kCaptionDrop};
    label.GetNode().SetScale(looping ? 1.3f : 1);
    front.SetLabel(fmt::format("x{}", multiplier));
}

// A multiplier above the largest has no caption of its own: the cell keeps the one it showed before, if any.
void DuchessBloom_BingoArtControl::PaintRose(CellView& front, int symbol, int multiplier) {
    if (!IsRose(symbol)) {
        front.Show(0);
        return;
    }
    // Read before Show, so that the old caption can be put back whatever Show does to the label.
    const std::string before = front.label->GetText();
    front.Show(symbol);
    if (symbol == Respin) {
        // The respin rose's own tag stands in the caption's place.
        front.SetLabel("");
        return;
    }
    if (multiplier > kLargestMultiplier) {
        front.SetLabel(before);
        return;
    }
    SetCaption(front, multiplier);
}

void DuchessBloom_BingoArtControl::PointCaption(CellView& front) {
    const float height = front.GetNode().size.y;
    Text& label = *front.label;
    // A pump still running would overwrite the scale set below, so it is killed first; a caller
    // that wants the point pumped starts that afterwards.
    Tweens::Kill(label.GetNode());
    label.style = kOverSymbol.Sized(height * kPointSize).Colored(kGoldTint, look::kGoldDeep);
    // Back to the middle, since SetCaption may have left the label low in the cell.
    label.GetNode().position = {};
    label.GetNode().SetScale(1);
    front.SetLabel(kPointCaption);
}

int DuchessBloom_BingoArtControl::Multiplier(int cell) const {
    // The list may be shorter than the screen: with 10 entries, cell 10 and those after it count
    // as 1.
    return cell < std::ssize(screen.multipliers) ? screen.multipliers[cell] : 1;
}

// The pairs are {cell, multiplier}, copied in the order of positionRate, without the cells that
// Counting turns down.
std::vector<std::array<int, 2>> DuchessBloom_BingoArtControl::CountedRoses() const {
    std::vector<std::array<int, 2>> counted;
    for (const auto& pair : screen.roses.positionRate) {
        if (Counting(pair[0])) {
            counted.push_back(pair);
        }
    }
    return counted;
}

void DuchessBloom_BingoArtControl::DimReels(bool dim) {
    for (int cell = 0; cell < kCellsPerScreen; ++cell) {
        // Cell is the reel's own picture, not the front view over it, so the roses on the fronts
        // are not dimmed by this.
        reels_->Cell(cell).Dim(dim);
    }
}

void DuchessBloom_BingoArtControl::ShowFilter(bool on) {
    // The veil's active state doubles as a flag: StillAnimation does nothing while it is up.
    panel_->Filter->SetActive(on);
}

// --- Starters ---

void DuchessBloom_BingoArtControl::AwardAnimationStart(double shownWin) {
    // Down at the start, unlike in the other award starters: the routine raises it only for a
    // scatter win, so a plain line win doesn't hold it up.
    bingoAnimPlay = false;
    StartRoutine(AwardAnimation(shownWin));
}

void DuchessBloom_BingoArtControl::FlowerAwardAnimationStart() {
    bingoAnimPlay = true;
    StartRoutine(FlowerAwardAnimation());
}

void DuchessBloom_BingoArtControl::GoldFlowerAwardAnimationStart() {
    bingoAnimPlay = true;
    StartRoutine(GoldFlowerAwardAnimation());
}

void DuchessBloom_BingoArtControl::RespinAwardAnimationStart() {
    bingoAnimPlay = true;
    StartRoutine(RespinAwardAnimation());
}

// An index outside 1 to 7 starts nothing, and leaves the flag set until something else clears it.
void DuchessBloom_BingoArtControl::PlayTransitions(int index) {
    bingoAnimPlay = true;
    if (index >= 1 && index <= 7) {
        StartRoutine(Transition(index));
    }
}

void DuchessBloom_BingoArtControl::CelebrateAnimation_Start(int rank, float second, double winScore) {
    LogDebug("celebration rank {}", rank);
    AwardEnd = true;
    if (rank >= kFirstCelebratedType && rank <= 6) {
        // Ranks count from 1 and WinKind from 0, so rank 4 plays kind 3.
        celebration_->PlayAward(static_cast<WinKind>(rank - 1), winScore, false);
    }
    // Runs for a rank without a celebration too, so that `AwardEnd` still falls after `second`.
    StartRoutine(KeepTime(second));
    LogDebug("{}  強制停秒: {}", EnumName(static_cast<WinKind>(std::clamp(rank - 1, 0, 5))), second);
}

void DuchessBloom_BingoArtControl::AnimationEnd() {
    AwardEnd = false;
    bingoAnimPlay = false;
    // This also stops the routine that called, so AwardAnimation and KeepTime make it their last
    // step; whichever gets here first cuts the other short.
    StopAllRoutines();
}

// --- Routines ---

// The lines stay lit until the next Allclose; a scatter win takes their place after a second.
Routine DuchessBloom_BingoArtControl::AwardAnimation(double shownWin) {
    if (!screen.wins.empty()) {
        panel_->win_Text->SetText(ScoreText(shownWin, 0));
        panel_->Win->SetActive(true);
        // Comes before the veil and the lines, because Allclose clears the lines and, outside a
        // respin, lowers the veil.
        Allclose();
        ShowFilter(true);
        for (const Win& win : screen.wins) {
            // Lines are numbered from 1. A win of count 3 lights the first three cells of its
            // path.
            const auto& line = kLines.at(win.line - 1);
            lines_->ShowLine(win.line);
            lines_->ShowCells(Cells(line.begin(), line.begin() + win.count));
        }
    }
    const int scatters = std::ssize(screen.scatters);
    // Three scatters are shown at any time, two only while `bonusTime` holds.
    if (scatters >= 3 || (scatters >= 2 && screen.bonusTime)) {
        bingoAnimPlay = true;
        co_await Seconds(1);
        // Takes the lines down; the veil may go with them, so it is raised again.
        Allclose();
        ShowFilter(true);
        for (int cell : screen.scatters) {
            CellView& front = reels_->FrontCell(cell);
            front.Show(Scatter);
            front.Land();
        }
        EffectMusic(snd_scatter_hit);
    }
    if (screen.bonusTime) {
        co_await Seconds(0.5);
    }
    AnimationEnd();
}

Routine DuchessBloom_BingoArtControl::FlowerAwardAnimation() {
    ShowFilter(true);
    DimReels(true);
    for (const auto& [cell, multiplier] : screen.roses.positionRate) {
        CellView& front = reels_->FrontCell(cell);
        if (Counting(cell)) {
            front.Land();  // the rose rises
            // Tested before the band, so a multiplier of 1 gets the point whatever band it may
            // have.
            if (multiplier == 1) {
                PointCaption(front);
            } else if (MultiplierBand(multiplier)) {
                SetCaption(front, multiplier);
                // Over in 0.25 + 0.5 = 0.75 seconds, within the wait below. SetCaption kills no
                // tween, so a longer pump would pull the looping caption's 1.3 back to 1.
                Pump(front.label->GetNode(), 1.4f, 0.25f, 0.5f);
            } else {
                front.SetLabel("");  // above the largest: the rose rises with no number
            }
        } else {
            front.Show(0);
        }
    }
    co_await Seconds(1.5);
    EffectMusic(snd_respin_hit_2);
    for (const auto& [cell, multiplier] : CountedRoses()) {
        CellView& front = reels_->FrontCell(cell);
        front.Frame(true, cell == screen.roses.goldPostion ? kGoldTint : kWhite);
        front.Pulse(true);
        if (multiplier == 1) {
            PointCaption(front);
            Pump(front.label->GetNode(), 1.4f, 0.25f, 0.5f);
        } else if (MultiplierBand(multiplier)) {
            SetCaption(front, multiplier, true);
        }
    }
    co_await Seconds(1.5);
    bingoAnimPlay = false;
}

// Doesn't wait for its own tweens: awaiting it returns while the one-second fade still runs, so
// the caller has to allow for that second.
Routine DuchessBloom_BingoArtControl::ChangeGold(int cell) {
    CellView& front = reels_->FrontCell(cell);
    Node& caption = front.label->GetNode();
    Tweens::Kill(caption);
    Tweens::Fade(caption, 0, 1).OnComplete([&front, &caption] {
        front.SetLabel("");
        // The label is emptied but used again later, and would stay invisible at alpha 0.
        caption.alpha = 1;
    });
    front.FlipTo(Hight_s);
    co_return;
}

// Every counted rose turns gold, and so does the reel's own picture under it.
Routine DuchessBloom_BingoArtControl::GoldFlowerAwardAnimation() {
    co_await ChangeGold(screen.roses.goldPostion);
    reels_->FrontCell(screen.roses.goldPostion).Land();
    panel_->Win->SetActive(false);
    // Lets the first rose's fade finish before the others turn.
    co_await Seconds(1);
    EffectMusic(snd_yellow_change);
    for (const auto& [cell, multiplier] : CountedRoses()) {
        // The gold rose has turned already, but its reel picture still needs the change below.
        if (cell != screen.roses.goldPostion) {
            StartRoutine(ChangeGold(cell));
        }
        reels_->Cell(cell).Show(Hight_s);
        reels_->Cell(cell).Dim(false);
    }
    co_await Seconds(1);
    bingoAnimPlay = false;
}

Routine DuchessBloom_BingoArtControl::RespinAwardAnimation() {
    ShowFilter(true);
    DimReels(true);
    for (const auto& [cell, multiplier] : screen.roses.positionRate) {
        // Every rose rises, with no frame; the one that respins shows its tag, the others their multipliers.
        CellView& front = reels_->FrontCell(cell);
        // HoldRespinRoses and Appear go by this mark, which stays until an Allclose outside a
        // respin.
        held_.at(cell) = true;
        front.Land();
        if (cell != screen.roses.respinPostion && screen.symbols.at(cell) != Respin) {
            SetCaption(front, multiplier);
            if (multiplier > kLargestMultiplier) {
                front.SetLabel("");  // above the largest: no number
            }
        }
    }
    co_await Seconds(3);
    for (const auto& [cell, multiplier] : screen.roses.positionRate) {
        reels_->FrontCell(cell).Pulse(true);
    }
    EffectMusic(snd_rose_hit_2);
    co_await Seconds(3);
    bingoAnimPlay = false;
}

Routine DuchessBloom_BingoArtControl::Transition(int index) {
    DuchessBloom_PanelControl& panel = *panel_;
    // The count names the clip: with 3 scatters, cases 4 and 7 ask their panel for "3".
    const std::string scatters = std::to_string(std::ssize(screen.scatters));
    switch (index) {
        case 1:  // the respin starts
            panel.Transitions(0, "hit", false);
            co_await Seconds(0.5);
            panel.Transitions(4, "hit", false);
            co_await Seconds(1.433);
            panel.Hide(4);
            // Returns past the last line, so `bingoAnimPlay` is still up when the respin's opening
            // is over.
            co_return;
        case 2:  // after the rose award
            panel.Transitions(19, "hit1", false);
            co_await Seconds(5);
            panel.Hide(19);
            break;
        case 3:  // the gold-rose award
            panel.Transitions(15, "loop", true);
            co_await Seconds(6.67);
            // Lowered before the way out, so whatever waits on the flag can go on during the last
            // 1.667 seconds.
            bingoAnimPlay = false;
            panel.Transitions(15, "out", false);
            co_await Seconds(1.667);
            panel.Hide(15);
            // Another show may have raised the flag by now, and the last line would lower it.
            co_return;
        case 4:  // free games won
            panel.Transitions(16, scatters, false);
            co_await Seconds(4.333);
            panel.Hide(16);
            break;
        case 5:  // the end of the free games
            panel.Transitions(18, "in", false);
            panel.Transitions(17, "hit", false);
            co_await Seconds(3.5);
            panel.Transitions(18, "out", false);
            co_await Seconds(1.5);
            panel.Hide(17);
            panel.Hide(18);
            break;
        case 6:  // the rose award is over without the gold finale
            panel.Transitions(20, "hit", false);
            co_await Seconds(3);
            panel.Hide(20);
            break;
        case 7:  // more free games
            panel.Transitions(3, scatters, false);
            co_await Seconds(4.333);
            panel.Hide(3);
            break;
        default: co_return;
    }
    bingoAnimPlay = false;
}

Routine DuchessBloom_BingoArtControl::KeepTime(float second) {
    co_await Seconds(second);
    AnimationEnd();
}

Routine DuchessBloom_BingoArtControl::DelayScatter(int cell) {
    // Lets the landing be seen before the pulse; an AnimationEnd within this time drops the pulse.
    co_await Seconds(0.67);
    reels_->FrontCell(cell).Pulse(true);
}

// --- At once ---

void DuchessBloom_BingoArtControl::HoldRespinRoses() {
    for (int cell = 0; cell < kCellsPerScreen; ++cell) {
        // Cells that already have a copy are passed over, so a second call adds none.
        if (!held_.at(cell) || heldViews_.at(cell)) {
            continue;
        }
        // The reel's own front moves with the reel; the copy stands beside it, where the cell rests.
        const Node& front = reels_->FrontCell(cell).GetNode();
        // The copy hangs two levels above the front, so the positions of both levels are added: a
        // front at (0, 100) in a parent at (-200, 0) gives (-200, 100).
        Node& reelFront = *front.Parent()->Parent();
        Node& node = AddNode(reelFront, fmt::format("Held{}", cell),
                             front.Parent()->position.XY() + front.position.XY(), front.size);
        CellView& view = node.Add<CellView>();
        // Comes before PaintRose, which goes straight to the view's label.
        view.Build();
        PaintRose(view, screen.symbols.at(cell), Multiplier(cell));
        view.Pulse(true);
        heldViews_.at(cell) = node;
    }
}

// A cell whose rose the respin's award still shows keeps it looping, and has no landing of its own.
void DuchessBloom_BingoArtControl::Appear(int cell) {
    if (held_.at(cell)) {
        // The slot is emptied as the copy is destroyed, so a later HoldRespinRoses can make a new
        // one.
        if (const Ref<Node> held = std::exchange(heldViews_.at(cell), {})) {
            held->Destroy();
        }
        if (IsRose(screen.symbols.at(cell))) {
            reels_->FrontCell(cell).Pulse(true);
        }
        return;
    }
    CellView& front = reels_->FrontCell(cell);
    const int symbol = screen.symbols.at(cell);
    if (symbol == Scatter) {
        // A scatter already showing doesn't land a second time.
        if (front.Symbol() == Scatter) {
            return;
        }
        front.Show(Scatter);
        front.Land();
        StartRoutine(DelayScatter(cell));
    } else if (IsRose(symbol)) {
        front.Land();
        if (symbol != Respin && MultiplierBand(Multiplier(cell))) {
            Node& caption = front.label->GetNode();
            const Vec2 rest = caption.position.XY();
            // The caption starts at the rose's middle and drops into place: at height 200 it goes
            // from 0 to -46. The resting place is read off the node, so SetCaption must have
            // placed it before.
            caption.position = rest + Vec2(0, front.GetNode().size.y * kCaptionDrop);
            Tweens::Move(caption, rest, 0.35).SetEase(Ease::InCirc);
        }
    }
}

void DuchessBloom_BingoArtControl::FlowerAwardAnimationWait() {
    for (const auto& [cell, multiplier] : CountedRoses()) {
        CellView& front = reels_->FrontCell(cell);
        front.Pulse(true);
        if (multiplier == 1) {
            PointCaption(front);
        } else if (MultiplierBand(multiplier)) {
            // Not looping, so the caption goes from the award's 1.3 back to its plain size.
            SetCaption(front, multiplier, false);
        }
    }
}

void DuchessBloom_BingoArtControl::GoldFlowerAwardAnimationWait() {
    for (const auto& [cell, multiplier] : CountedRoses()) {
        CellView& front = reels_->FrontCell(cell);
        front.Show(Hight_s);
        front.Frame(true, kGoldTint);
        front.Pulse(true);
    }
}

// Nothing while the veil is up: the award's own looks stay.
void DuchessBloom_BingoArtControl::StillAnimation() {
    if (panel_->Filter->ActiveSelf()) {
        return;
    }
    for (const auto& [cell, multiplier] : screen.roses.positionRate) {
        CellView& front = reels_->FrontCell(cell);
        front.Calm();
        // A rose whose multiplier has no band is only calmed and keeps its picture and label.
        if (MultiplierBand(multiplier)) {
            // The number takes the respin tag's place: the respin rose rests as a plain rose with its multiplier.
            if (front.Symbol() == Respin) {
                front.Show(Hight);
            }
            SetCaption(front, multiplier);
        }
    }
    StillScatter();
}

void DuchessBloom_BingoArtControl::StillScatter() {
    for (int cell : screen.scatters) {
        CellView& front = reels_->FrontCell(cell);
        front.Show(Scatter);
        front.Pulse(true);
    }
}

// On a respin screen only the winning cells are cleared; the veil and the dimmed reels stay.
void DuchessBloom_BingoArtControl::Allclose() {
    const auto repaint = [this](int cell) {
        CellView& front = reels_->FrontCell(cell);
        front.Calm();
        // Killed before the scale is reset, or a running pump would change it again.
        Tweens::Kill(front.label->GetNode());
        front.label->GetNode().SetScale(1);
        // A cell beyond the symbols received is calmed but not repainted.
        if (cell < std::ssize(screen.symbols)) {
            PaintRose(front, screen.symbols[cell], Multiplier(cell));
        }
    };
    if (screen.respin) {
        for (const Win& win : screen.wins) {
            for (int index = 0; index < win.count; ++index) {
                // A cell shared by two winning lines is painted twice, with the same result.
                repaint(kLines.at(win.line - 1).at(index));
            }
        }
    } else {
        for (int cell = 0; cell < kCellsPerScreen; ++cell) {
            repaint(cell);
        }
        ShowFilter(false);
        DimReels(false);
        held_ = {};
        for (Ref<Node>& held : heldViews_) {
            if (held) {
                std::exchange(held, {})->Destroy();
            }
        }
    }
    // The winning lines need not pass through the scatters, so on a respin screen these cells are
    // repainted here.
    for (int cell : screen.scatters) {
        repaint(cell);
    }
    lines_->Clear();
}

}  // namespace gh::duchess_bloom
