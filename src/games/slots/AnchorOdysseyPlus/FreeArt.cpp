/*
 * Builds and drives the scenery of the watch game: title, backing and wheel for the kind of game,
 * row sweeps, an opening and a result board. AddTo creates nearly all of it hidden, and the other
 * methods mostly flip flags or activate nodes while the clips do the moving. AddRowSweeps has to
 * run once before rows can be lit. The result total is the exception: OnFrame animates it by hand
 * from the clock that ShowResult starts. Clips and getters find their nodes by name, so a name
 * changed in AddTo must change there too.
 */
#include "games/slots/AnchorOdysseyPlus/FreeArt.h"

#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/draw/Canvas.h"
#include "engine/motion/Tween.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh::anchor_odyssey_plus {
namespace {

// Each flag belongs to the state of the same kind in AddKinds, and Switch, Reset and the getters
// use the same pair.
constexpr const char* kYes = "BuyFree_Yes";
constexpr const char* kNo = "BuyFree_No";
constexpr float kTitleIn = 0.5f;
constexpr float kBackingIn = 0.8f;

// The opening, in seconds from its start: it is taken away 6.9 s in.
constexpr float kOpeningLength = 6.9f;
// The pendulum's own origin is its pivot, at the top of the chain. The chain hangs from 0 to -170,
// and the watch is centred at -170 - 125 + 30 = -265, so its top edge at -140 overlaps the chain
// by 30 and no gap shows as it swings.
constexpr float kDrop = 0.7f;
constexpr float kChain = 170;
constexpr Vec2 kWatch{250, 250};

// Three states, "Off" first, and one of the two kinds shown while its flag is set. Each shows its part, and may move
// others: `also` is given the clip of each kind.
void AddKinds(Animator& animator, float in, const std::function<void(Clip&)>& also = {}) {
    // Hides both parts, so clearing a flag is enough to take its picture away.
    Clip off("Off", 0.1f);
    off.On("Yes").SetActiveAt(0, false).On("No").SetActiveAt(0, false);
    animator.Add(off);
    for (const bool yes : {true, false}) {
        const char* part = yes ? "Yes" : "No";
        Clip clip(part, in);
        clip.On(yes ? "No" : "Yes").SetActiveAt(0, false).On(part).SetActiveAt(0, true).FadeIn();
        // Called while the clip still has this kind's part selected, so `also` can animate that
        // part first and then turn to other nodes.
        if (also) also(clip);
        animator.Add(clip);
        const char* flag = yes ? kYes : kNo;
        // No transition leads straight from one kind to the other: the way goes through "Off" and
        // needs the old flag cleared.
        animator.When("Off", part, IsTrue(flag)).When(part, "Off", IsFalse(flag));
    }
}

std::shared_ptr<const SkeletonData> OpeningData() {
    auto data = std::make_shared<SkeletonData>();
    Clip in("in", kOpeningLength);
    // Paths start at OpeningRoot because the skeleton sits on the layer above it. The root's fade
    // at the end takes all the parts out together, from 6.5 s to 6.9 s.
    in.On("OpeningRoot/OpeningShade").During(0, 0.3).FadeIn();
    in.On("OpeningRoot/OpeningRays").During(0, kOpeningLength).Spin(0.3f).During(0.2, 0.8).FadeIn();
    // The watch drops on its chain, and swings ever less.
    in.On("OpeningRoot/OpeningPendulum")
        .During(0, kDrop)
        .Slide({0, 520}, {0, 0}, Ease::OutBounce)
        .During(kDrop, kOpeningLength - 0.4)
        .Sway(12, 4);
    in.On("OpeningRoot/OpeningTitle").During(0.5, 0.9).Pop();
    in.On("OpeningRoot/OpeningNote").During(0.9, 1.3).FadeIn();
    in.On("OpeningRoot").During(kOpeningLength - 0.4, kOpeningLength).FadeOut();
    data->Add(in);
    return data;
}

// A row's sweep: the streak crosses the row in 0.9 s, and the row's glow breathes once, every 1.6 s.
constexpr float kSweepBeat = 1.6f;
constexpr float kSweepRun = 0.9f;

std::shared_ptr<const SkeletonData> SweepData(float width) {
    auto data = std::make_shared<SkeletonData>();
    Clip on("on", kSweepBeat);
    on.Looping();
    // The streak starts and ends at zero alpha, so its jump back to the left edge isn't seen.
    // After its 0.9 s run the row has just its glow for the remaining 0.7 s.
    on.On("RowStreak")
        .During(0, kSweepRun)
        .Slide({-width / 2, 0}, {width / 2, 0}, Ease::InOutSine)
        .Fade(Curve{{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0}});
    on.On("RowShine").During(0, kSweepBeat).Fade(Curve{{0, 0.15f}, {0.5f, 0.5f}, {1, 0.15f}});
    data->Add(on);
    // SweepRow names no clip: it just activates the node and relies on this default to play.
    data->defaultClip = "on";
    return data;
}

}  // namespace

FreeArt& FreeArt::AddTo(Node& scene, Node& stage, Node& grid, Vec2 window) {
    Node& parent = *grid.Parent();
    FreeArt& art = AddNode(scene, "FreeArt").Add<FreeArt>();
    art.stage_ = stage;

    // The backing and the wheel, at the bottom of the grid's parent so that the grid is drawn over them.
    Node& backing = AddNode(parent, "FreeReelsBack", grid.position.XY(), window);
    // Backing first, wheel second: the wheel is drawn over the backing and both under the grid,
    // which has to be a child of the same parent.
    backing.SetAsFirstSibling();
    // The pictures stretch with their node, so Resize has to change just the node's size.
    Hidden(AddImage(backing, "Yes", "FreeReelsBackBought")).GetNode().Stretch();
    Hidden(AddImage(backing, "No", "FreeReelsBackWon")).GetNode().Stretch();
    art.backing_ = backing.Add<Animator>();
    AddKinds(*art.backing_, kBackingIn);
    art.wheel_ = Hidden(AddNode(parent, "FreeReelsNo", grid.position.XY(), window));
    art.wheel_->SetSiblingIndex(1);
    Image& wheel = AddImage(*art.wheel_, "FreeReelsWheel", "FreeReelsWheel");
    // Keeps the wheel round when the window is no longer square.
    wheel.preserveAspect = true;
    wheel.GetNode().Stretch();

    // The title stands where the logo is, which gives way to it.
    Node* logo = scene.FindChild("Logo");
    Node& title = AddNode(scene, "FreeTitle", {-kSideColumnX, 224});
    Hidden(AddImage(title, "Yes", "FreeTitleBought", {}, {176, 124}));
    Hidden(AddImage(title, "No", "FreeTitleWon", {}, {176, 124}));
    art.title_ = title.Add<Animator>();
    AddKinds(*art.title_, kTitleIn, [logo](Clip& clip) {
        clip.Pop();
        // The logo is gone 0.3 s into the title's 0.5 s entrance. A scene without a logo shows the
        // title alone.
        if (logo != nullptr) clip.On(*logo).During(0, kTitleIn * 0.6).FadeOut();
    });

    // The opening, over the reels and under the win show.
    Node& layer = AddCanvas(scene, "FreeOpening", SortingLayer::Default, kBannerOrder);
    Node& root = AddNode(layer, "OpeningRoot");
    // The shade covers the reels but lets taps through to what lies below.
    AddShade(root, "OpeningShade", Rgb(0x02081A, 0.7f)).blocksPointer = false;
    Image& rays = AddImage(root, "OpeningRays", "Rays", {0, 40}, {760, 760});
    rays.additive = true;
    rays.GetNode().color = Rgb(0xFFC65A);
    Node& pendulum = AddNode(root, "OpeningPendulum", {0, 300});
    AddBox(pendulum, "OpeningChain", Rgb(0xD9A441), {0, -kChain / 2}, {8, kChain}, 4);
    AddImage(pendulum, "OpeningWatch", "OpeningWatch", {0, -kChain - kWatch.y / 2 + 30}, kWatch);
    AddImage(root, "OpeningTitle", "OpeningTitle", {0, -165}, {560, 120});
    art.note_ = AddText(root, "OpeningNote", "", {0, -245}, {640, 50}, look::kTitle.Sized(34));
    art.opening_ = layer.Add<Skeleton>(OpeningData());
    layer.SetActive(false);

    // The result board, over the reels: a backdrop, and a board of each kind with its heading and the total.
    Node& result = AddCanvas(scene, "FreeResult", SortingLayer::Default, kBannerOrder);
    art.resultBack_ = Hidden(AddShade(result, "ResultPanelBG", Rgb(0x02081A, 0.6f))).GetNode();
    art.resultBack_->Get<Image>().blocksPointer = false;
    art.resultPanel_ = AddNode(result, "ResultPanel");
    for (const bool bought : {true, false}) {
        Node& board = Hidden(AddImage(*art.resultPanel_, bought ? "ResultPanel_Yes" : "ResultPanel_No",
                                      bought ? "ResultBoardBought" : "ResultBoardWon", {}, {620, 340}))
                          .GetNode();
        // Hidden on its own as well as with its board, so ShowResult has to activate both.
        Node& inside = Hidden(AddNode(board, "ResultInside"));
        AddImage(inside, "ResultHeading", bought ? "ResultHeadingBought" : "ResultHeadingWon", {0, 150}, {520, 110});
        AddText(inside, "ResultText", "0", {0, -20}, {540, 130}, look::kTitle.Sized(96));
        board.Add<Animator>(Clip("Open", 0.45f).Pop());
        (bought ? art.resultYes_ : art.resultNo_) = board;
    }
    return art;
}

// Raises the flag of one kind and leaves the other as it is. Reset must come between games of
// different kinds, or the old title and backing stay up while the wheel already follows the new
// kind.
void FreeArt::Switch(bool bought) {
    title_->SetBool(bought ? kYes : kNo, true);
    backing_->SetBool(bought ? kYes : kNo, true);
    wheel_->SetActive(!bought);
}

// Clears both flags, so it needn't know which kind was up and may be called when neither was.
void FreeArt::Reset() {
    for (Animator* animator : {title_.Get(), backing_.Get()}) {
        animator->SetBool(kYes, false);
        animator->SetBool(kNo, false);
    }
    wheel_->SetActive(false);
}

void FreeArt::Resize(Vec2 window, float seconds) {
    for (Node* node : {&backing_->GetNode(), wheel_.Get()}) {
        // A resize still running would go on writing the size, against the new tween or over the
        // size set at once. The wheel is resized even while hidden, so that it fits when it is
        // next shown.
        Tweens::Kill(*node);
        if (seconds > 0) {
            Tweens::Resize(*node, window, seconds).SetEase(Ease::InOutSine);
        } else {
            node->size = window;
        }
    }
}

void FreeArt::AddRowSweeps(ReelSet& reels) {
    const Grid& grid = reels.grid();
    const Vec2 cell = reels.CellSize();
    const Vec2 row{cell.x * grid.Reels(), cell.y};
    Node& holder = AddNode(reels, "RowSweeps");
    for (int fromBottom = 0; fromBottom < grid.MaxRows(); ++fromBottom) {
        // The grid counts rows from the top and sweeps_ from the bottom: with six rows, sweep 0
        // lies on grid row 5. A second call would append sweeps that SweepRow never reaches by
        // these row numbers.
        const int gridRow = grid.MaxRows() - 1 - fromBottom;
        Node& sweep =
            Hidden(AddNode(holder, "HorizontalEff_02", {0, reels.CellPosition(grid.Cell(0, gridRow)).y}, row));
        Image& shine = AddImage(sweep, "RowShine", "RowShine", {}, row);
        shine.additive = true;
        shine.GetNode().alpha = 0;
        Image& streak = AddImage(sweep, "RowStreak", "RowStreak", {}, {cell.x * 0.7f, cell.y * 1.1f});
        streak.additive = true;
        streak.GetNode().alpha = 0;
        sweeps_.push_back(sweep.Add<Skeleton>(SweepData(row.x)));
    }
}

void FreeArt::SweepRow(int row) {
    // Rows outside the grid are ignored, as is any row before AddRowSweeps has run. The getter
    // Sweeps throws for them instead.
    if (row >= 0 && row < std::ssize(sweeps_)) {
        sweeps_[row]->GetNode().SetActive(true);
    }
}

void FreeArt::DefaultHorizontalEff() {
    for (const Ref<Skeleton>& sweep : sweeps_) {
        // Setting the same data again rewinds the clip. Without it a row lit later could pick up
        // in the middle of its run.
        sweep->SetData(sweep->Data());
        sweep->GetNode().SetActive(false);
    }
}

void FreeArt::OpenOpening(Phrase note) {
    SetPhrase(*note_, std::move(note));
    Node& layer = opening_->GetNode();
    // Placed anew at each opening, since the stage may have moved after AddTo.
    layer.SetWorldPosition(stage_->WorldPosition());
    layer.SetActive(true);
    opening_->SetData(opening_->Data());
    opening_->SetAnimation(0, "in", false);
    // Applies the first frame at once, so the watch isn't drawn for a moment at its resting place
    // before it drops.
    opening_->Update(0);
}

void FreeArt::CloseOpening() {
    // The clip fades the picture out but leaves the layer active, so this call is still needed
    // after it has played through.
    opening_->GetNode().SetActive(false);
}

void FreeArt::ShowResult(bool bought, std::string_view total, float seconds) {
    // The parent is the result canvas, so backdrop and boards move together onto the stage.
    resultBack_->Parent()->SetWorldPosition(stage_->WorldPosition());
    resultBack_->SetActive(true);
    Node& board = bought ? *resultYes_ : *resultNo_;
    board.SetActive(true);
    board.Child("ResultInside").SetActive(true);
    Text& text = ResultText(bought);
    text.SetText(total);
    text.SetActive(true);
    // Starts invisible, and OnFrame grows it from the next frame on. `seconds` is a divisor there
    // and should be above zero. A board of the other kind that is still up isn't hidden here;
    // ResetResult does that.
    text.GetNode().SetScale(0);
    text.GetNode().alpha = 0;
    resultBought_ = bought;
    resultFor_ = seconds;
    resultShown_ = 0;
}

void FreeArt::ResetResult() {
    for (const bool bought : {true, false}) {
        (bought ? resultYes_ : resultNo_)->SetActive(false);
        ResultText(bought).SetText("0");
    }
    resultBack_->SetActive(false);
    // Stops OnFrame as well, so a total cut off halfway doesn't go on growing.
    resultShown_ = -1;
}

// Grows to its full size over the first eighth of the time and is opaque from the first quarter on.
void FreeArt::OnFrame() {
    if (resultShown_ < 0) {
        return;
    }
    resultShown_ += Time::Delta();
    // With 4 seconds to show, the total at 0.25 s has half its size and a quarter of its opacity;
    // it reaches full size at 0.5 s and is opaque at 1 s.
    const float t = resultShown_ / resultFor_;
    Text& text = ResultText(resultBought_);
    text.GetNode().SetScale(std::clamp(8 * t, 0.f, 1.f));
    text.GetNode().alpha = std::clamp(4 * t, 0.f, 1.f);
    // The board itself stays until it is reset.
    if (resultShown_ >= resultFor_) {
        text.SetActive(false);
        resultBack_->SetActive(false);
        resultShown_ = -1;
    }
}

Text& FreeArt::ResultText(bool bought) const {
    return (bought ? resultYes_ : resultNo_)->Child("ResultInside").Child("ResultText").Get<Text>();
}

bool FreeArt::ResultShows(bool bought) const {
    // Stays true after the total's time is over, until ResetResult puts the board away.
    return (bought ? resultYes_ : resultNo_)->ActiveInHierarchy();
}

FreeArt::ResultLook FreeArt::Result() const {
    // Describes the kind shown last, or the won kind before any result was shown.
    const Node& text = ResultText(resultBought_).GetNode();
    return {text.scale.x, text.alpha, text.ActiveInHierarchy(), resultBack_->ActiveInHierarchy()};
}

bool FreeArt::TitleShows(bool bought) const {
    // Both tests are needed: Switch raises the flag at once, while the part appears when the
    // animator has changed state.
    return title_->GetBool(bought ? kYes : kNo) && title_->GetNode().Child(bought ? "Yes" : "No").ActiveInHierarchy();
}

bool FreeArt::BackingShows(bool bought) const {
    return backing_->GetBool(bought ? kYes : kNo) &&
           backing_->GetNode().Child(bought ? "Yes" : "No").ActiveInHierarchy();
}

}  // namespace gh::anchor_odyssey_plus
