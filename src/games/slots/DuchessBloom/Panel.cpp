/*
 * Builds the pieces around the reels and plays the banners that come over them. AddTo makes the
 * veil, the pools and the free-game counter; AddViews makes the win box and the views, so
 * Transitions, Hide and ShowWin need it to have run. A view's number is its index in GOskeletons,
 * captions_ and playing_ and selects its rules in LookOf, AnimationOf and CaptionOf. Transitions
 * resolves the asked name, keeps the result in playing_ and takes the caption from it. OnFrame
 * separately refreshes the pool amounts from the shared round and bet.
 */
#include "games/slots/DuchessBloom/Panel.h"

#include "core/Stores.h"
#include "core/text/CreditDisplay.h"
#include "core/text/Phrase.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/slots/DuchessBloom/Rules.h"
#include "games/slots/ring/RingViews.h"
#include "slot/kit/SlotScene.h"

namespace gh::duchess_bloom {
namespace {

// Between the logo above and the floating button below, clear of the line marks.
constexpr Vec2 kPoolSize{158, 38};
// Four more than a pill's height of 38, which leaves that much space between neighbours.
constexpr float kPoolStep = 42;
constexpr float kPoolTop = 112;
// One line each, large enough to read at the screen's own size: a rose, the count, the amount.
constexpr float kPoolCountSize = 19;
constexpr float kPoolAmountSize = 19;
constexpr Vec2 kBannerSize{560, 130};

// What a view is: a picture and a caption over it, at a place on the stage.
struct ViewLook {
    // An empty string, not null, stands for no picture: AddViews reads its first character.
    const char* sprite;
    Vec2 at;
    Vec2 size;
    // 0 goes with a view whose CaptionOf is empty; AddViews then sizes its blank text at 40.
    float letters = 56;
};

// Entries count from 1 and the last stands highest, at 112; with a step of 42 the one before it is
// at 70.
Vec2 PoolPlace(int entry) {
    return {-kSideColumnX, kPoolTop - (kPoolCount - entry) * kPoolStep};
}

// A pool's rose and count beside its amount; the amount's text is returned.
Text& AddPool(Node& pools, int entry, const std::string& count) {
    Image& pill = AddImage(pools, fmt::format("Pool{}Box", entry), look::PillSprite(look::Tone::Purple),
                           PoolPlace(entry), kPoolSize);
    // Places inside the pill run from its centre, so its left edge is -79: the rose is centred at
    // -59, the count at -29 and the amount at 37, whose box of 80 ends at 77, two short of the
    // right edge.
    const float left = -kPoolSize.x / 2;
    AddImage(pill, "Rose", "Emblem", {left + 20, 0}, {24, 24}).preserveAspect = true;
    AddText(pill, "Caption", count, {left + 50, 0}, {36, kPoolSize.y - 8},
            {.size = kPoolCountSize, .color = look::kGoldLight, .outline = 1.5f, .wrap = false});
    return AddText(pill, fmt::format("Pool{}", entry), "", {left + 116, 0}, {80, kPoolSize.y - 8},
                   {.size = kPoolAmountSize, .outline = 2, .align = Align::Right, .wrap = false});
}

ViewLook LookOf(int view) {
    switch (view) {
        case 0: return {"RespinFlash", {}, {980, 520}, 0};
        case 1: return {"PoolBanner", {0, 150}, kBannerSize};
        case 2: return {"", {0, 40}, {560, 80}, 48};
        case 3:
        case 16: return {"FreeBanner", {}, kBannerSize};
        case 4: return {"RespinBanner", {}, kBannerSize};
        case 15: return {"GoldBanner", {0, 60}, kBannerSize};
        case 17: return {"TotalFrame", {0, -40}, {460, 110}, 0};
        case 18: return {"FreeBanner", {0, 90}, kBannerSize, 44};
        case 19: return {"RoseBanner", {0, 150}, {500, 110}, 48};
        case 20: return {"BloomBanner", {0, 150}, {420, 100}, 44};
        default:
            // The glow shares PoolPlace with its pill, so the two move together, and reaches 11
            // past the pill's sides and 8 past its top and bottom.
            if (view >= 7 && view <= 13) {
                return {"PoolGlow", PoolPlace(PoolEntry(view - 1)), kPoolSize + Vec2(22, 16), 0};
            }
            return {"", {}, {}, 0};
    }
}

// The animation that view i starts, from the name asked for and the one it played before.
std::string AnimationOf(int view, std::string_view asked, const std::string& before) {
    // A name outside the list keeps the view's previous animation, and with it the number in its
    // caption: view 3, asked for "2" and then "out", stays on "3".
    const auto mapped = [&](std::initializer_list<std::pair<std::string_view, std::string_view>> names) {
        for (const auto& [from, to] : names) {
            if (from == asked) return std::string(to);
        }
        return before;
    };
    switch (view) {
        // These views take the name as it is, which makes them the ones that can reach the "out"
        // clip.
        case 2:
        case 15:
        case 18: return std::string(asked);
        case 3: return mapped({{"2", "3"}, {"3", "7"}, {"4", "10"}, {"5", "15"}});
        case 14: return "loop";
        // The mapped name is the number that CaptionOf puts in the banner: "3" becomes "7" here.
        // View 3 also accepts "2", which becomes "3".
        case 16: return mapped({{"3", "7"}, {"4", "10"}, {"5", "15"}});
        case 19: return "hit3";
        default: return view > 20 ? before : "hit";
    }
}

Phrase CaptionOf(int view, const std::string& animation) {
    switch (view) {
        case 1: return Tr("db.pool_finale");
        case 2: return Tr("db.roses", animation);
        case 3: return Tr("db.more_free_games", animation);
        case 4: return Tr("db.respin");
        case 15: return Tr("db.gold_rose");
        case 16: return Tr("db.free_games", animation);
        case 18: return Tr("db.free_total");
        case 19: return Tr("db.rose_award");
        case 20: return Tr("db.in_bloom");
        default: return {};
    }
}

}  // namespace

DuchessBloom_PanelControl& DuchessBloom_PanelControl::AddTo(Node& stage, Vec2 window) {
    DuchessBloom_PanelControl& panel = AddNode(stage, "DuchessBloomPanel").Add<DuchessBloom_PanelControl>();
    // Build sizes the veil from the window, so it has to be set first; AddViews reads it again for
    // the win box.
    panel.window_ = window;
    panel.Build(stage);
    return panel;
}

void DuchessBloom_PanelControl::Build(Node& stage) {
    Filter = Hidden(AddBox(stage, "Filter", kBlack.WithAlpha(0.55f), {}, window_, 14)).GetNode();

    Node& pools = AddNode(stage, "Pools");
    look::AddLabel(pools, "PoolsCaption", Tr("db.pools"), PoolPlace(kPoolCount) + Vec2(0, kPoolStep * 0.9f), {170, 28},
                   look::kTitle.Sized(22));
    // Entry 1 goes to Pool[0], the shift that OnFrame relies on. The last pool's count gets a "+"
    // because it also stands for larger numbers of roses.
    for (int entry = 1; entry <= kPoolCount; ++entry) {
        const int roses = kFewestPoolRoses + entry - 1;
        const std::string count = entry == kPoolCount ? fmt::format("{}+", roses) : std::to_string(roses);
        Pool.emplace_back(AddPool(pools, entry, count));
    }

    free = ring::AddFreeCounter(stage, {kSideColumnX, 60}, Tr("db.free_game"), free_Text);
}

void DuchessBloom_PanelControl::AddViews(Node& stage) {
    Win = ring::AddWinBox(stage, window_, win_Text);
    Node& views = AddNode(stage, "Transitions");
    // Views without a picture or caption, such as 5 and 14, get a node and a text too; skipping
    // one would shift the indexes of those after it.
    for (int view = 0; view < kViews; ++view) {
        const ViewLook look = LookOf(view);
        Node& node = Hidden(AddNode(views, fmt::format("Transition{}", view), look.at, look.size));
        if (*look.sprite != 0) {
            AddImage(node, "Picture", look.sprite, {}, look.size).preserveAspect = view >= 7 && view <= 13;
        }
        captions_.emplace_back(AddText(node, "Caption", "", {0, 4}, look.size - Vec2(60, 30),
                                       look::kTitle.Sized(look.letters > 0 ? look.letters : 40)));
        // The respin's flash fades as it ends, but its view stays up until the next spin: a respin that follows
        // finds it shown and flashes no more.
        node.Add<Animator>()
            .Add(view == 0 ? Clip("hit", 0.6).Pop().FadeOut() : Clip("hit", 0.45).Pop())
            .Add(Clip("loop", 1.2).Looping().Pulse(0.06f))
            .Add(Clip("out", 0.4).Shrink().FadeOut());
        GOskeletons.emplace_back(node);
    }
    // The two scores are children of their views and so show and hide with them. View 17 has no
    // caption, which leaves its frame to the total; in view 15 the score sits 58 below the
    // caption.
    FreeScore = AddText(*GOskeletons[17], "FreeScore", "", {}, {420, 80}, look::kGoldValue.Sized(60));
    GoldFlowerScore = AddText(*GOskeletons[15], "GoldFlowerScore", "", {0, -58}, {420, 56}, look::kGoldValue.Sized(44));
}

// The returned name is the resolved one and need not be a clip: view 16 asked for "3" returns "7"
// while the animator plays "hit" or "loop". An index outside the views throws at the first line.
std::string DuchessBloom_PanelControl::Transitions(int i, std::string_view aniName, bool loop) {
    Node& view = *GOskeletons.at(i);
    if (i == 0 && view.ActiveSelf()) {
        return playing_[0];
    }
    const std::string animation = AnimationOf(i, aniName, playing_[i]);
    playing_[i] = animation;
    SetPhrase(*captions_[i], CaptionOf(i, animation));
    view.SetActive(true);
    Animator& animator = view.Get<Animator>();
    // "out" wins over the loop flag, and otherwise the flag alone picks the clip; view 14's name
    // "loop" does not make it loop.
    animator.Play(animation == "out" ? "out" : loop ? "loop" : "hit", 0);
    if (i == 2) {
        constexpr float kFadeIn = 2.5f, kFadeOut = 1.5f;
        // Fades left from an earlier start would go on changing alpha against the new one. After
        // fading in and out the view is transparent but still active until Hide.
        Tweens::Kill(view);
        view.alpha = 0;
        Tweens::Fade(view, 1, kFadeIn).OnComplete([&view] { Tweens::Fade(view, 0, kFadeOut); });
    }
    return animation;
}

// The name in playing_ stays, so Playing and the fallback in AnimationOf still see it. For view 0
// this is also what lets the flash play again.
void DuchessBloom_PanelControl::Hide(int i) {
    GOskeletons.at(i)->SetActive(false);
}

// The background and the reels' frame change pictures at once, as the counter comes or goes.
void DuchessBloom_PanelControl::FreeLook(bool on) {
    // The frame and the scenery are optional and set from outside the panel; the counter comes
    // from Build and needs no check.
    if (frame) {
        frame->SetSprite(on ? "FreeReelFrame" : "ReelFrame");
    }
    if (freeScenery) {
        // A fade still running on the scenery would overwrite the full alpha set next.
        Tweens::Kill(*freeScenery);
        freeScenery->alpha = 1;
        freeScenery->SetActive(on);
    }
    free->SetActive(on);
}

void DuchessBloom_PanelControl::ShowWin(double amount) {
    // The box is switched off first so that a box already on show is activated anew, with its new
    // text in place.
    Win->SetActive(false);
    win_Text->SetText(ScoreText(amount));
    Win->SetActive(true);
}

// The pools are multiples of the total bet that the server sends; entry 0 of its list is not shown.
void DuchessBloom_PanelControl::OnFrame() {
    const std::vector<int>& pools = Round().RightWild_X;
    // A list shorter than the pools shows "-" for the rest: with {0, 8, 12} and a total bet of
    // 0.25, the first two pools show 2 and 3 and the others a dash.
    for (int entry = 1; entry <= std::ssize(Pool); ++entry) {
        Pool[entry - 1]->SetText(entry < std::ssize(pools) ? ScoreText(MainUser().TotalBet * pools[entry]) : "-");
    }
}

}  // namespace gh::duchess_bloom
