/*
 * Builds a small panel with one number on it and moves it through named animation clips. The clips
 * are made once, a set for each number from 1 to kRespins, and SpinGameBoardController then picks
 * one by state. Panel and numbers share one animator, so a new clip takes the place of the one
 * playing. The panel is built hidden, and state 2 has to show it first.
 */
#include "games/slots/LinguineRosso/RespinCounter.h"

#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "games/slots/LinguineRosso/Rules.h"
#include "games/slots/LinguineRosso/Sounds.h"

namespace gh::linguine_rosso {
namespace {

using enum LinguineRosso_Sound;

constexpr Vec2 kBoard{150, 190};
constexpr float kAppear = 0.5f;
constexpr float kOut = 0.4f;
constexpr float kNumberIn = 0.35f;
// As long as kLoopAfter, so the next number stands just as the old one has gone.
constexpr float kNumberOut = 0.3f;
constexpr float kNumberLoop = 1.2f;

std::string ClipName(int number, std::string_view kind) {
    return fmt::format("{}_{}", number, kind);
}

}  // namespace

RespinCounter& RespinCounter::AddTo(Node& parent, Vec2 at) {
    Node& root = Hidden(AddNode(parent, "RespinCounter", at, kBoard));
    RespinCounter& counter = root.Add<RespinCounter>();
    AddBox(root, "Board", kBlack.WithAlpha(0.6f), {}, kBoard, 20);
    look::AddLabel(root, "Caption", Tr("lgr.respins"), {0, 62}, {kBoard.x - 10, 40}, look::kLabel);
    counter.number_ = AddText(root, "Number", "", {0, -18}, {kBoard.x, 120}, look::kGoldValue.Sized(96));
    Animator& animator = root.Add<Animator>();
    animator.Add(Clip("appear", kAppear).Pop().FadeIn()).Add(Clip("out", kOut).Shrink().FadeOut());
    for (int number = 1; number <= kRespins; ++number) {
        // The constant fade holds the number opaque: after "3_out" has faded it, "2_loop" follows
        // with no "appear" between.
        animator.Add(Clip(ClipName(number, "loop"), kNumberLoop).Looping().On("Number").Fade(1, 1).Pulse(0.06f))
            .Add(Clip(ClipName(number, "appear"), kNumberIn).On("Number").Zoom(1.8f, 1, Ease::OutBack).FadeIn())
            .Add(Clip(ClipName(number, "out"), kNumberOut).On("Number").Zoom(1, 0.3f).FadeOut());
    }
    counter.animator_ = animator;
    return counter;
}

void RespinCounter::SpinGameBoardController(int state, int spins) {
    switch (state) {
        case 0: PlayNumber(spins, "loop"); break;
        case 1:
            PlayNumber(spins, "out");
            GameAudio().PlaySound(LGR_Bar_countdown);
            if (spins - 1 >= 1) Loop(spins - 1);
            break;
        case 2:
            GetNode().SetActive(true);
            // Clears the last feature's number, so the panel comes in blank until state 0 or 4
            // writes one.
            number_->SetText("");
            animator_->Rebind();
            animator_->Play("appear");
            GameAudio().PlaySound(LGR_Bar_in);
            break;
        case 3:
            animator_->Rebind();
            animator_->Play("out");
            GameAudio().PlaySound(LGR_Bar_out);
            break;
        case 4:
            PlayNumber(spins, "appear");
            Loop(spins);
            break;
        default: break;
    }
}

void RespinCounter::PlayNumber(int number, std::string_view clip) {
    const std::string name = ClipName(number, clip);
    // A number outside 1 to kRespins has no clips, so text and animation stay as they are.
    if (!animator_->HasState(name)) return;
    number_->SetText(fmt::format("{}", number));
    animator_->Play(name);
}

// Each wait runs to its end: a number that comes in just before the next respin still stands, for a moment.
void RespinCounter::Loop(int number) {
    // With 3 coming in at 0 s and sent out at 0.1 s, "3_loop" plays at 0.3 s and "2_loop" at 0.4
    // s.
    After(kLoopAfter, [this, number] { PlayNumber(number, "loop"); });
}

std::string_view RespinCounter::Playing() const {
    return animator_->StateName();
}

std::string_view RespinCounter::Number() const {
    return number_->GetText();
}

}  // namespace gh::linguine_rosso
