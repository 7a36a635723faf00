/*
 * Keeps a free game's counts at the pace the player sees them, and shows them in a box. The
 * tracker takes its counts from the round store in Begin, Resume and Recount, or adds them up
 * itself through Grant and TakeSpin. The panel is handed the tracker at each LocalUpdate, which
 * settles backdrop, box and title first, then the figures' text and places. What it last showed is
 * kept in flags, so that fades and slides start on a change and not at every call.
 */
#include "slot/kit/FreeGame.h"

#include "base/Strings.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "slot/RoundChecks.h"

namespace gh {
namespace {

// From a figure's centre in the free game's box.
constexpr Vec2 kCaptionAbove{0, 24};
constexpr float kLastSpinScale = 1.5f;  // of the caption that stands for the count
constexpr Vec2 kFigureBelow{0, -16};

}  // namespace

// Once the free game runs, this is the total less what has been told: 15 granted and 10 told give
// 5. Before that the whole total is new, whatever `total` still holds.
int FreeGameTracker::NewSpins() const {
    return CheckFreeGame() ? Round().FreeGameRoundTotal - (bonusTime ? total : 0) : 0;
}

void FreeGameTracker::Begin(double featureWin, double winSoFar) {
    bonusTime = CheckFreeGame();
    FeatureWin = featureWin;
    bonusWin = winSoFar;
    Recount();
}

bool FreeGameTracker::Resume() {
    if (!CheckFreeGame() || FreeGameEnd()) {
        return false;
    }
    Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    return true;
}

void FreeGameTracker::Recount() {
    total = Round().FreeGameRoundTotal;
    // With 10 granted and FreeGameRound at 3, 7 are left.
    spins = total - Round().FreeGameRound;
    mutiplier = Round().FreeGameMultiplier;
}

void FreeGameTracker::Grant(int won, double featureWin) {
    if (!bonusTime) {
        bonusTime = true;
        // The first grant clears old counts and sets both wins alike, so GameWin() starts at 0.
        // Later grants add up and ignore `featureWin`: 5 won with 3 of 10 left make 8 of 15.
        total = spins = 0;
        FeatureWin = bonusWin = featureWin;
    }
    total += won;
    spins += won;
}

FreeGamePanel& FreeGamePanel::AddTo(NodeArg parent, Vec2 at, Axis axis) {
    const bool upright = axis == Axis::Vertical;
    const Vec2 step = upright ? Vec2(0, -52) : Vec2(130, 0);
    const float width = upright ? 144 : 220;
    FreeGamePanel& panel = AddNode(parent, "FreeGamePanel", at).Add<FreeGamePanel>();
    Node& box = look::AddPanel(panel, "FreeGameBox", {}, upright ? Vec2(164, 236) : Vec2(540, 108)).GetNode();
    box.Add<Animator>(Clip("Show", 0.35).Pop());
    panel.box_ = Hidden(box);

    const auto addFigure = [&](const char* name, const char* caption, Vec2 centre, float size) -> Text& {
        // The name decides which field takes the caption: anything but "FreeSpinsLeft" fills
        // winCaption_, so a renamed spins figure would leave spinsCaption_ unset.
        Text& label = look::AddLabel(box, std::string(name) + "Caption", Tr(caption), centre + kCaptionAbove,
                                     {width, 26}, look::kLabel);
        (std::string_view(name) == "FreeSpinsLeft" ? panel.spinsCaption_ : panel.winCaption_) = label;
        return AddText(box, name, "", centre + kFigureBelow, {width, 54}, look::kGoldValue.Sized(size));
    };
    panel.spinsAt_ = -step;
    panel.winAt_ = step;
    panel.spins_ = addFigure("FreeSpinsLeft", "slot.free_spins", panel.spinsAt_, 52);
    panel.spinsName_ = Tr("slot.free_spins");
    panel.win_ = addFigure("FreeGameWin", "slot.total_win", panel.winAt_, 32);
    panel.multiplier_ = AddText(box, "FreeGameMultiplier", "", upright ? Vec2(0, -150) : Vec2(320, 0), {100, 56},
                                look::kTitle.Sized(48));
    return panel;
}

// The three figures stand a row apart, the win in the middle; the box grows by a row along them.
void FreeGamePanel::NameMultiplier(const Phrase& caption) {
    // A second call just rewrites the caption; going on would grow the box again and add another
    // one.
    if (multiplierCaption_) {
        SetPhrase(*multiplierCaption_, caption);
        return;
    }
    // Two steps, the distance between the figures. Upright it is (0, -104): the spins go to 104,
    // the win to 0, the multiplier to -104, and the box grows from 236 to 340. The spins' nodes
    // are moved by the next LocalUpdate.
    const Vec2 row = winAt_ - spinsAt_;
    const bool upright = row.x == 0;
    spinsAt_ = -row;
    winAt_ = {};
    win_->GetNode().position = Vec3(winAt_ + kFigureBelow);
    winCaption_->GetNode().position = Vec3(winAt_ + kCaptionAbove);
    Node& box = *box_;
    box.size += upright ? Vec2(0, std::abs(row.y)) : Vec2(std::abs(row.x), 0);
    const Vec2 multiplierAt = row;
    multiplierCaption_ = look::AddLabel(box, "FreeGameMultiplierCaption", caption, multiplierAt + kCaptionAbove,
                                        winCaption_->GetNode().size, look::kLabel);
    Node& figure = multiplier_->GetNode();
    figure.position = Vec3(multiplierAt + kFigureBelow);
    figure.size = win_->GetNode().size;
}

void FreeGamePanel::NameSpins(const Phrase& caption) {
    spinsName_ = caption;
    // While the last-spin text is up the new name is just stored; LocalUpdate writes it when spins
    // are left again.
    if (!showsLast_) {
        SetPhrase(*spinsCaption_, caption);
    }
}

void FreeGamePanel::NameWin(const Phrase& caption) {
    SetPhrase(*winCaption_, caption);
}

void FreeGamePanel::ShowSpins(bool up) {
    Node& count = spins_->GetNode();
    Node& caption = spinsCaption_->GetNode();
    if (spinsFade <= 0) {
        count.SetActive(up && !showsLast_);
        caption.SetActive(up);
        return;
    }
    const bool turns = std::exchange(spinsShown_, up) != up;
    for (Node* node : {&count, &caption}) {
        if (turns) {
            Tweens::Kill(*node);
            // A hidden node fades in from nothing, while one caught in mid-fade turns round from
            // the alpha it has.
            if (!node->ActiveSelf()) node->alpha = 0;
            node->SetActive(true);
            Tweens::Fade(*node, up ? 1 : 0, spinsFade).OnComplete([faded = Ref<Node>(*node)] {
                faded->SetActive(faded->alpha > 0);
            });
        } else if (!up && !Tweens::IsTweening(*node)) {
            // Reached when no fade has started, as on a first call with `up` false, or after
            // LocalUpdate has switched the count back on.
            node->SetActive(false);
        }
    }
    if (showsLast_) count.SetActive(false);
}

void FreeGamePanel::WriteWin(const FreeGameTracker& game) {
    const std::optional<double> win = winShown ? winShown(game) : game.bonusWin;
    win_->GetNode().SetActive(showsWin && win.has_value());
    if (win) {
        win_->SetText(winText ? winText(*win) : ScoreText(*win));
    }
    if (winFit) {
        Node& node = win_->GetNode();
        // Taken once, before the first scaling, so that repeated writes do not pile factor upon
        // factor.
        if (!winShape_) winShape_.emplace(node.scale, node.size);
        const auto& [scale, size] = *winShape_;
        const Vec2 factor = winFit(DecodeUtf8(win_->GetText()).size());
        node.scale = {scale.x * factor.x, scale.y * factor.y, scale.z};
        // The size is divided by what multiplies the scale: at 0.5 a width of 200 becomes 400 and
        // still covers 200. Neither factor may be 0.
        node.size = {size.x / factor.x, size.y / factor.y};
    }
}

void FreeGamePanel::SlideBox(bool up) {
    if (std::exchange(boxIn_, up) == up) {
        return;
    }
    Node& box = *box_;
    if (Animator* pop = box.Find<Animator>()) {
        pop->SetController(nullptr);
    }
    // Stops a slide out that is still running, as its end would hide the box just brought up
    // again.
    Tweens::Kill(box);
    if (up) {
        // Coming up starts from the far point even if a slide out was caught half way; going out
        // starts from where the box stands.
        box.position = Vec3(*slidesFrom);
        box.SetActive(true);
        Tweens::Move(box, Vec3(), slideTime);
    } else if (box.ActiveSelf()) {
        Tweens::Move(box, Vec3(*slidesFrom), slideTime).OnComplete([node = box_] { node->SetActive(false); });
    }
}

void FreeGamePanel::RewriteWin(const FreeGameTracker& game) {
    if (box_->ActiveSelf()) {
        WriteWin(game);
    }
}

void FreeGamePanel::LocalUpdate(const FreeGameTracker& game) {
    const bool backdrop = sceneryUp ? sceneryUp(game) : game.bonusTime;
    // The exchange comes first, so the state is recorded even with no scenery set.
    if (std::exchange(backdropShown_, backdrop) != backdrop && scenery) {
        Tweens::Kill(*scenery);
        scenery->SetActive(true);
        if (sceneryFade <= 0) {
            scenery->alpha = 1;
            scenery->SetActive(backdrop);
        } else {
            Tweens::Fade(*scenery, backdrop ? 1 : 0, sceneryFade).OnComplete([node = scenery] {
                node->SetActive(node->alpha > 0);
            });
        }
    }
    const bool up = boxUp ? boxUp(game) : game.bonusTime;
    if (slidesFrom) {
        SlideBox(up);
    } else {
        box_->SetActive(up);
    }
    if (title) {
        title->SetActive(true);
        for (int piece = 0; piece < title->ChildCount(); ++piece) title->Child(piece).SetActive(piece != 0 || !up);
    }
    spins_->SetText(countsPlayed ? fmt::format("{}/{}", game.total - game.spins, game.total)
                                 : std::to_string(game.spins));
    const bool last = !lastSpin.IsEmpty() && game.spins == 0;
    if (std::exchange(showsLast_, last) != last) {
        SetPhrase(*spinsCaption_, last ? lastSpin : spinsName_);
        // This switches the count on or off without asking spinsUp, so ShowSpins has to run after
        // it.
        spins_->GetNode().SetActive(!last);
        spinsCaption_->GetNode().SetScale(last ? kLastSpinScale : 1);
    }
    if (spinsUp) {
        ShowSpins(spinsUp(game));
    }
    WriteWin(game);
    winCaption_->SetActive(showsWin);
    // Without the win the spins stand half way between: centres at -130 and 130 give 0.
    const Vec2 spinsAt = showsWin ? spinsAt_ : (spinsAt_ + winAt_) / 2.f;
    // The last-spin caption has no count under it, so it sits on the centre itself. Only x and y
    // are written, which leaves z alone.
    for (const auto& [node, offset] : {std::pair(&spins_->GetNode(), kFigureBelow),
                                       std::pair(&spinsCaption_->GetNode(), last ? Vec2() : kCaptionAbove)}) {
        node->position.x = spinsAt.x + offset.x;
        node->position.y = spinsAt.y + offset.y;
    }
    if (multiplierText) {
        multiplier_->SetText(multiplierText(game.mutiplier));
    } else {
        multiplier_->SetText(game.mutiplier > 1 ? multiplierMark + std::to_string(game.mutiplier) : "");
    }
}

}  // namespace gh
