/*
 * Builds and runs the show around the reels: numbered picture slots with captions, a side column
 * of spinning numbers, and the routines that time the wins, the orb feature and the free-game
 * transitions. The routines read the result from `grid`, which has to be filled before they start,
 * and drive cells, slots and sounds through timed waits. `bingoAnimPlay` and `AwardEnd` show from
 * outside whether a step still holds the game. The panel keeps the last animation name given to
 * each slot, and BackPlay decides from those names what a new spin puts away. The panel's AddTo
 * must precede AddOverFront, which sizes slots from the stored window.
 */
#include "games/slots/AbyssHexer/Shows.h"

#include "core/Stores.h"
#include "core/text/Phrase.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "games/slots/AbyssHexer/Sounds.h"
#include "games/slots/ring/RingViews.h"
#include "slot/RoundChecks.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/kit/SlotScene.h"

namespace gh::abyss_hexer {
namespace {

using enum AbyssHexer_Sound;

constexpr float kColumnX = kSideColumnX;
// Below the logo and above the floating button.
constexpr float kAddStep = 78;
// The four places lie at y 96, 18, -60 and -138, whose middle is -21: the height at which LookOf
// centres the extra reel's frame. A change here or to the step must move that frame too.
constexpr float kAddTop = 96;
constexpr double kSpinInterval = 0.07;
constexpr double kSettleInterval = 0.25;
constexpr Vec2 kBannerSize{560, 130};
constexpr float kBannerTime = 6;  // the free games' banner, as long as the opening
constexpr Color kLit = kWhite;
constexpr Color kSpent = Gray(0.6f);
constexpr auto& kClassColors = kMultiplierColors;
// Shares of the height given to StyleByClass, one per size class and in step with the five
// colours: at a height of 200, class 0 gives letters of 48 and class 4 letters of 68.
constexpr float kClassSizes[] = {0.24f, 0.26f, 0.28f, 0.31f, 0.34f};
constexpr float kBackingShare = 1.25f;  // of a cell's height: the glow shows round the symbol

struct SlotLook {
    const char* sprite;
    Vec2 at;
    Vec2 size;
    float letters = 0;
};

Vec2 AddPlace(int position) {
    return {-kColumnX, kAddTop - position * kAddStep};
}

SlotLook LookOf(int slot, Vec2 window) {
    switch (slot) {
        case 1: return {"ExtraFrame", {-kColumnX, -21}, {150, 330}};
        case 2: return {"ExtraFramePurple", {-kColumnX, -21}, {150, 330}};
        case 3:
        case 4:
        case 5: return {"Spark", AddPlace(slot - 3), {120, 120}};
        case 6: return {"Figure", {kColumnX + 8, -130}, {140, 190}};
        case 7: return {"FigurePurple", {kColumnX + 8, -130}, {140, 190}};
        case 8: return {"", {}, window};
        case 9: return {"Burst", {}, {520, 520}};
        case 10: return {"FreeBanner", {0, 60}, kBannerSize, 48};
        case 11: return {"FreeBanner", {}, kBannerSize, 52};
        case 12: return {"OrbPanel", {0, 20}, {460, 200}, 38};
        default: return {"", {}, {}};
    }
}

bool Loops(const std::string& animation) {
    return animation == "delay" || animation == "stay" || animation == "loop" || animation == "bubble_loop";
}

// All four names end in the animator's "hit" clip, as Play knows no finer one; the total changes
// just the name that Playing reports.
std::string TotalAnimation() {
    switch (Round().FreeGameRoundTotal) {
        case 7: return "hit_1";
        case 12: return "hit_2";
        case 20: return "hit_3";
        default: return "hit";
    }
}

void StyleByClass(Text& text, int size, float height) {
    text.style = kOverSymbol.Sized(height * kClassSizes[size]).Colored(kClassColors[size], Rgb(0x2A6BFF));
}

}  // namespace

// --- Panel ---

AbyssHexer_PanelControl& AbyssHexer_PanelControl::AddTo(Node& stage, Vec2 window) {
    auto& panel = AddNode(stage, "AbyssHexerPanel").Add<AbyssHexer_PanelControl>();
    panel.window_ = window;
    panel.Filter = Hidden(AddBox(stage, "Filter", Rgb(0x02061A).WithAlpha(0.6f), {}, window, 14)).GetNode();
    return panel;
}

void AbyssHexer_PanelControl::AddOverFront(Node& stage) {
    Node& slots = AddNode(stage, "Slots");
    for (int slot = 0; slot < kSlots; ++slot) {
        const SlotLook look = LookOf(slot, window_);
        Node& node = Hidden(AddNode(slots, fmt::format("Slot{}", slot), look.at, look.size));
        if (*look.sprite != 0) {
            Image& picture = AddImage(node, "Picture", look.sprite, {}, look.size);
            picture.preserveAspect = slot != 8;
            picture.additive = slot == 3 || slot == 4 || slot == 5 || slot == 8 || slot == 9;
        }
        const bool above = slot == 12;  // over the figures that the slot carries
        // A slot without a letter size of its own gets 40. The panel of slot 12 is 200 high, so
        // its caption sits 72 above the centre and leaves the middle to the two figures added
        // after the loop.
        captions_.emplace_back(AddText(node, "Caption", "", {0, look.size.y * (above ? 0.36f : 0.12f)},
                                       above ? Vec2(look.size.x - 60, 44) : look.size - Vec2(60, 40),
                                       look::kTitle.Sized(look.letters > 0 ? look.letters : 40)));
        if (slot == 8) {
            node.Add<Particles>(ParticleStyle{.sprite = "Bubble",
                                              .rate = 14,
                                              .loops = true,
                                              .life = {2, 3.5f},
                                              .speed = {50, 110},
                                              .direction = {80, 100},
                                              .area = {look.size.x, 20},
                                              .size = {14, 40},
                                              .color = Rgb(0xBFF4FF).WithAlpha(0.8f)});
            node.position = {0, -look.size.y / 2};
        }
        node.Add<Animator>()
            .Add(Clip("hit", 0.45).Pop())
            .Add(Clip("loop", 1.6).Looping().Pulse(0.05f))
            .Add(Clip("out", 0.4).Shrink().FadeOut());
        GOskeletons.emplace_back(node);
    }
    // These hang on the slots' nodes, so they show and hide with them, and can be added only once
    // the loop has made slots 10 and 12.
    freeWin = AddText(*GOskeletons[10], "FreeWin", "", {0, -40}, {420, 70}, look::kGoldValue.Sized(56));
    multipleOrb = AddText(*GOskeletons[12], "MultipleOrb", "", {0, 0}, {300, 70}, look::kTitle.Sized(60));
    multipleBox = AddText(*GOskeletons[12], "MultipleBox", "", {0, -62}, {360, 56}, look::kGoldValue.Sized(44));

    Win = ring::AddWinBox(stage, window_, win_Text);
    free = ring::AddFreeCounter(stage, {kColumnX, 130}, Tr("ah.free_game"), free_Text);
}

void AbyssHexer_PanelControl::Play(int slot, const std::string& animation, bool loop, bool shown) {
    Node& node = *GOskeletons.at(slot);
    playing_[slot] = animation;
    // A hide still pending from an earlier HideAfter would otherwise cut the new animation short.
    hides_.at(slot).Stop();
    switch (slot) {
        case 10: SetPhrase(*captions_[slot], Tr("ah.free_total")); break;
        case 11: SetPhrase(*captions_[slot], Tr("ah.free_games", Round().FreeGameRoundTotal)); break;
        case 12: SetPhrase(*captions_[slot], Tr("ah.orb_total")); break;
        default: break;
    }
    node.SetActive(shown);
    // A hidden slot gets no clip, just its recorded name. "appear" and "freespin" run as "hit",
    // "stay" or a true `loop` as "loop", and "out" wins over both.
    if (shown) {
        node.Get<Animator>().Play(animation == "out" ? "out" : loop || Loops(animation) ? "loop" : "hit", 0);
    }
}

void AbyssHexer_PanelControl::HideAfter(int slot, float seconds) {
    hides_.at(slot) = After(seconds, [node = GOskeletons.at(slot)] { node->SetActive(false); });
}

void AbyssHexer_PanelControl::SlowSlot(int slot, float speed) {
    // Play does not touch the speed, so whoever slows a slot must return it to 1, as Trans2 does.
    GOskeletons.at(slot)->Get<Animator>().speed = speed;
}

// The backdrop and the frame change at once, both ways.
void AbyssHexer_PanelControl::PurpleLook(bool on) {
    if (frame) {
        frame->SetSprite(on ? "PurpleReelFrame" : "ReelFrame");
    }
    if (purpleScenery) {
        Tweens::Kill(*purpleScenery);
        purpleScenery->alpha = on ? 1 : 0;
        purpleScenery->SetActive(on);
    }
}

// --- The extra reel ---

AbyssHexer_AddRoulette& AbyssHexer_AddRoulette::AddTo(Node& parent, Vec2 at) {
    auto& roulette = Hidden(AddNode(parent, "AddRoulette", at)).Add<AbyssHexer_AddRoulette>();
    for (int position = 0; position < 4; ++position) {
        const Vec2 place = AddPlace(position) - at;
        roulette.circles_.emplace_back(
            AddImage(roulette, fmt::format("AddCircle{}", position), "Circle0", place, {86, 86}));
        roulette.texts_.emplace_back(
            AddText(roulette, fmt::format("AddValue{}", position), "", place, {86, 50}, kOverSymbol.Sized(30)));
    }
    return roulette;
}

// Mostly small numbers, now and then a large one.
int AbyssHexer_AddRoulette::RandomValue() {
    // Cubing the even draw crowds the results at the low end of 1 to 100: a unit of 0.5 gives
    // 0.125 * 99 + 1, rounded to 13, and 0.9 gives 73.
    const double unit = Random::Range(0, 10001) / 10000.0;
    return static_cast<int>(std::nearbyint(unit * unit * unit * 99 + 1));
}

void AbyssHexer_AddRoulette::Change(int position, int value) {
    texts_.at(position)->SetText(fmt::format("x{}", value));
    circles_.at(position)->SetSprite(fmt::format("Circle{}", SizeClass(value)));
    texts_.at(position)->style = kOverSymbol.Sized(24 + 2 * SizeClass(value)).Colored(kClassColors[SizeClass(value)]);
}

// Readies the reel for a new run: undoes the grey of HitNum, lowers `stop` and starts the settling
// again from the first circle. With nextChange_ at 0 the next frame changes the numbers at once.
void AbyssHexer_AddRoulette::AddAni() {
    for (int position = 0; position < 4; ++position) {
        texts_[position]->GetNode().color = kLit;
        circles_[position]->GetNode().color = kLit;
        Change(position, RandomValue());
    }
    stop = false;
    reel_ = 0;
    nextChange_ = 0;
}

// While it spins every number changes; once told to stop, the first three settle one by one on the server's values,
// the last of them first.
void AbyssHexer_AddRoulette::OnFrame() {
    // At 3 the run is over. The fourth circle gets no server value and keeps the random number of
    // the last settling step.
    if (reel_ > 2 || Time::Now() < nextChange_) {
        return;
    }
    if (!stop) {
        nextChange_ = Time::Now() + kSpinInterval;
        for (int position = 0; position < 4; ++position) {
            Change(position, RandomValue());
        }
        return;
    }
    // The first number settles about 0.07 seconds after `stop` at the latest and the others 0.25
    // apart, so all three stand after about 0.6, well within the 1.8 that AddAnimation waits
    // before it uses them.
    nextChange_ = Time::Now() + kSettleInterval;
    const std::vector<int>& values = Round().RightWild_X;
    // The first circle takes the last value, the next one the value before it. A list too short to
    // hold the value shows x0.
    const int index = kAddValues - 1 - reel_;
    Change(reel_, index < std::ssize(values) ? values[index] : 0);
    ++reel_;
    for (int position = reel_; position < 4; ++position) {
        Change(position, RandomValue());
    }
}

void AbyssHexer_AddRoulette::HitNum() {
    for (int position = 0; position < 4; ++position) {
        texts_[position]->GetNode().color = kSpent;
        circles_[position]->GetNode().color = kSpent;
    }
}

// --- The presentation ---

AbyssHexer_BingoArtControl& AbyssHexer_BingoArtControl::AddTo(Node& parent, ReelSet& reels, WinShow& lines,
                                                              AbyssHexer_PanelControl& panel,
                                                              AbyssHexer_AddRoulette& addSlot,
                                                              Slot_ArtWinController& celebration) {
    auto& art = AddNode(parent, "BingoArt").Add<AbyssHexer_BingoArtControl>();
    art.reels_ = reels;
    art.lines_ = lines;
    art.panel_ = panel;
    art.addSlot_ = addSlot;
    art.celebration_ = celebration;
    for (int cell = 0; cell < kCells; ++cell) {
        CellView& front = reels.FrontCell(cell);
        const float side = front.GetNode().size.y * kBackingShare;
        // A child of the cell's front view, so it moves along when DrawInFront raises the cell;
        // sibling index 0 keeps it behind the symbol and its label.
        Image& backing = Hidden(AddImage(front, "Backing", "OrbBacking", {}, {side, side}));
        backing.additive = true;
        backing.GetNode().SetSiblingIndex(0);
        backing.GetNode().Add<Animator>(Clip("On", 0.3).Pop());
        art.backings_.emplace_back(backing);
    }
    return art;
}

void AbyssHexer_BingoArtControl::LightBacking(int cell, bool purple) {
    Image& backing = *backings_.at(cell);
    backing.SetSprite(purple ? "PurpleBacking" : "OrbBacking");
    backing.SetActive(true);
    backing.GetNode().Get<Animator>().Play("On", 0);
}

void AbyssHexer_BingoArtControl::WriteMultiplier(CellView& front, int multiplier) {
    // Zero stands for a cell without a multiplier and wipes any label left by an earlier symbol.
    if (multiplier < 1) {
        front.SetLabel("");
        return;
    }
    const float height = front.GetNode().size.y;
    // Only a hundred itself is drawn smaller and lower, to fit its three figures.
    const bool hundred = multiplier == kLargestMultiplier;
    // In a cell 200 high, a 50 is drawn at full scale 52 above the centre, a hundred at 0.7 and 36
    // above it.
    front.label->GetNode().SetScale(hundred ? 0.7f : 1);
    front.label->GetNode().position = {0, height * (hundred ? 0.18f : 0.26f)};
    RewriteMultiplier(front, multiplier);
}

void AbyssHexer_BingoArtControl::RewriteMultiplier(CellView& front, int multiplier) {
    StyleByClass(*front.label, SizeClass(multiplier), front.GetNode().size.y);
    front.SetLabel(fmt::format("x{}", multiplier));
}

void AbyssHexer_BingoArtControl::PaintSpecial(CellView& front, int symbol, int multiplier) {
    // Plain symbols get symbol 0 in the front view, so a win that wants them there must call Show
    // itself, as AwardAnimation does for its lines.
    if (symbol != Scatter && !IsOrb(symbol)) {
        front.Show(0);
        return;
    }
    front.Show(symbol);
    if (IsOrb(symbol)) {
        WriteMultiplier(front, multiplier);
    }
}

int AbyssHexer_BingoArtControl::Multiplier(int cell) const {
    // The list may be shorter than the grid; the 0 returned then reads as "no multiplier" in
    // WriteMultiplier.
    return cell < std::ssize(grid.multipliers) ? grid.multipliers[cell] : 0;
}

// Ends a show completely: both flags go down and every routine of this component stops, pending
// pulses and figure changes included. It is therefore the last step of the routines that call it.
void AbyssHexer_BingoArtControl::Finish() {
    AwardEnd = false;
    bingoAnimPlay = false;
    StopAllRoutines();
}

void AbyssHexer_BingoArtControl::Appear(int cell) {
    CellView& front = reels_->FrontCell(cell);
    const int symbol = grid.symbols.at(cell);
    if (symbol == Scatter) {
        LightBacking(cell, false);
        front.Land();
        StartRoutine([this, cell]() -> Routine {
            co_await Seconds(0.67);
            reels_->FrontCell(cell).Pulse(true);
        });
    } else if (symbol == BBall) {
        LightBacking(cell, false);
        front.Land();
    } else if (symbol == PBall) {
        panel_->Filter->SetActive(true);
        LightBacking(cell, true);
        front.Land();
        panel_->PurpleLook(true);
        // Has to come before the routine below is started, or it would stop that one too. It drops
        // what still waits, such as the delayed pulse of a scatter that landed just before.
        StopAllRoutines();
        panel_->Play(7, "appear");
        EffectMusic(snd_reel_spin_delay_2);
        StartRoutine([this]() -> Routine {
            co_await Seconds(1.8);
            panel_->Play(7, "loop", true);
        });
        panel_->Play(6, "", false, false);
    }
}

void AbyssHexer_BingoArtControl::AwardAnimationStart() {
    bingoAnimPlay = false;
    StartRoutine(AwardAnimation());
}

// Raises bingoAnimPlay just for its timed waits, so a result with no wins and too few scatters
// runs through without holding the game. Finish lowers the flag at the end.
Routine AbyssHexer_BingoArtControl::AwardAnimation() {
    if (grid.wins.empty()) {
        for (const Orbs::Orb& orb : grid.orbs.orbPositionRate) {
            reels_->FrontCell(orb.cell).Pulse(true);
        }
    } else {
        panel_->win_Text->SetText(ScoreText(MainUser().GameWinCredit(), 0));
        panel_->Win->SetActive(true);
        // Allclose also turns the veil off and clears the lines, so the veil and the new lines
        // must follow it. The scatter show further down keeps the same order.
        Allclose();
        panel_->Filter->SetActive(true);
        EffectMusic(snd_payout_1);
        for (const Win& win : grid.wins) {
            lines_->ShowLine(win.line);
            for (int index = 0; index < win.count; ++index) {
                // Lines are numbered from 1 and the table from 0; the first `count` cells of the
                // line are the winning ones.
                const int cell = kLines.at(win.line - 1).at(index);
                CellView& front = reels_->FrontCell(cell);
                front.Show(grid.symbols.at(cell));
                WriteMultiplier(front, IsOrb(grid.symbols[cell]) ? Multiplier(cell) : 0);
                front.Frame(true);
                front.Pulse(true);
            }
        }
        if (grid.bonusTime) {
            bingoAnimPlay = true;
            co_await Seconds(0.8);
        }
    }
    if (std::ssize(grid.scatters) >= kFewestScatters && !grid.bonusTime) {
        bingoAnimPlay = true;
        co_await Seconds(0.3);
        panel_->Win->SetActive(false);
        Allclose();
        panel_->Filter->SetActive(true);
        for (int cell : grid.scatters) {
            CellView& front = reels_->FrontCell(cell);
            front.Show(Scatter);
            front.Frame(true, look::kGold);
            front.Land();
        }
        // No wait follows, so Finish lowers the flag as soon as this figure and its sound have
        // begun.
        panel_->Play(6, "freespin");
        EffectMusic(snd_scatter_hit);
    } else {
        for (int cell : grid.scatters) {
            reels_->FrontCell(cell).Pulse(true);
        }
    }
    Finish();
}

void AbyssHexer_BingoArtControl::StillScatter() {
    for (int cell : grid.scatters) {
        CellView& front = reels_->FrontCell(cell);
        front.Show(Scatter);
        front.Pulse(true);
    }
    EffectMusic(snd_scatter_hit);
}

void AbyssHexer_BingoArtControl::PlayAddAnimation() {
    // Raised before the routine starts, so a caller that polls the flag sees the show as under way
    // at once; the routine's last step lowers it.
    bingoAnimPlay = true;
    StartRoutine(AddAnimation());
}

void AbyssHexer_BingoArtControl::PlayOrbEnd() {
    bingoAnimPlay = true;
    StartRoutine(OrbEnd());
}

// The extra reel spins and settles, its values go into every orb, the orbs are counted row by row, and pay.
Routine AbyssHexer_BingoArtControl::AddAnimation() {
    AbyssHexer_PanelControl& panel = *panel_;
    // A reference into `grid` that is read again after the waits, so the grid must not be replaced
    // until the routine ends.
    const std::vector<Orbs::Orb>& orbs = grid.orbs.orbPositionRate;
    GameAudio().PlaySong(AbyssHexer_Song::bgm_extra);
    // The name "in" is also the mark by which BackPlay knows that the next spin has something to
    // put away.
    panel.Play(Figure(), "in");
    panel.Play(Frame(), "in");
    EffectMusic(snd_extra_reel_spin);
    for (const Orbs::Orb& orb : orbs) {
        reels_->FrontCell(orb.cell).Frame(true, Rgb(0x7CD8FF));
    }
    co_await Seconds(1);
    panel.Play(Frame(), "delay", true);
    addSlot_->SetActive(true);
    addSlot_->AddAni();
    co_await Seconds(0.5);
    for (const Orbs::Orb& orb : orbs) {
        reels_->FrontCell(orb.cell).Pulse(true);
    }
    co_await Seconds(2.9);
    addSlot_->stop = true;
    co_await Seconds(0.2);
    EffectMusic(snd_extra_reel_stop);
    co_await Seconds(0.1);
    panel.Play(Frame(), "stay", true);
    for (int slot = 3; slot <= 5; ++slot) {
        panel.Play(slot, fmt::format("hit_{}", slot - 2));
    }
    co_await Seconds(1.5);
    panel.Play(Frame(), "add");
    EffectMusic(snd_multiple_move);
    co_await Seconds(0.04);
    for (int slot = 3; slot <= 5; ++slot) {
        panel.Play(slot, fmt::format("hit_{}", slot - 2), false, false);
    }
    addSlot_->HitNum();
    for (int entry = std::ssize(orbs) - 1; entry >= 0; --entry) {
        const Orbs::Orb& orb = orbs[entry];
        if (IsOrb(grid.symbols.at(orb.cell))) {
            CellView& front = reels_->FrontCell(orb.cell);
            front.Land();
            // An orb whose `after` is empty keeps the multiplier it landed with.
            RewriteMultiplier(front, orb.after.value_or(orb.multiplier));
        }
        // The list runs backwards with a pause at each index divisible by 3: seven orbs change as
        // 6, then 5 to 3, then 2 to 0.
        if (entry % 3 == 0) {
            co_await Seconds(0.05);
        }
    }
    co_await Seconds(0.7);
    panel.Play(Frame(), "stay", true);
    co_await Seconds(1);
    // Cells are numbered along each reel, three to a reel, so steps of 3 walk across a row. A full
    // grid of 15 orbs takes 3 seconds to count.
    for (const int cell : {0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14}) {
        if (IsOrb(grid.symbols.at(cell))) {
            reels_->FrontCell(cell).Land();
            EffectMusic(snd_orb_count_1, false);
            co_await Seconds(0.2);
        }
    }
    co_await Seconds(1);
    for (const Orbs::Orb& orb : orbs) {
        const int multiplier = orb.after.value_or(orb.multiplier);
        if (multiplier == grid.orbs.maxRate) {
            DrawInFront(orb.cell);
        }
        CellView& front = reels_->FrontCell(orb.cell);
        front.Frame(true, PayoutTint(multiplier));
        front.Pulse(true);
    }
    // The bubbles and the payout sound outlast this routine; OrbEnd ends both, so it has to
    // follow.
    panel.Play(8, "bubble_loop", true);
    EffectMusic(snd_payout_2);
    bingoAnimPlay = false;
}

Routine AbyssHexer_BingoArtControl::OrbEnd() {
    AbyssHexer_PanelControl& panel = *panel_;
    GameAudio().StopSound(snd_payout_2);
    EffectMusic(snd_payout_2_end);
    co_await Seconds(1);
    panel.multipleOrb->SetText(fmt::format("x{}", grid.orbs.countRate));
    StyleByClass(*panel.multipleOrb, TotalSizeClass(grid.orbs.countRate), 200);
    panel.multipleBox->SetText(ScoreText(MainUser().WinCredit(), 0));
    panel.Play(12, "hit");
    panel.Play(9, "hit");
    EffectMusic(snd_extra_ending_2);
    co_await Seconds(1);
    panel.Play(8, "bubble_loop", true, false);
    panel.PurpleLook(false);
    DrawInPlace();
    for (const Orbs::Orb& orb : grid.orbs.orbPositionRate) {
        CellView& front = reels_->FrontCell(orb.cell);
        front.Frame(false);
        front.Pulse(true);
    }
    co_await Seconds(4);
    EffectMusic(snd_random_appear);
    co_await Seconds(2.5);
    panel.Hide(9);
    panel.Hide(12);
    GameAudio().PlaySong(AbyssHexer_Song::bgm_normal_reel);
    bingoAnimPlay = false;
}

Color AbyssHexer_BingoArtControl::PayoutTint(int multiplier) {
    constexpr int kMiddleFrom = 6;
    constexpr int kLargeFrom = 9;
    // A multiplier of 5 gives blue, 6 to 8 gold, and 9 or more the colour of the top class.
    return multiplier >= kLargeFrom ? kClassColors[4] : multiplier >= kMiddleFrom ? look::kGold : Rgb(0x7CD8FF);
}

// The cell goes over every other cell of the window: it and each node above it, up to the one that holds all the
// cells, come last among their siblings. DrawInPlace puts them back where they stood.
void AbyssHexer_BingoArtControl::DrawInFront(int cell) {
    // The first and the last cell stand for the whole window: a node above both holds all the
    // cells, and the climb ends there or at the root.
    const Node* first = &reels_->FrontCell(0).GetNode();
    const Node* last = &reels_->FrontCell(kCells - 1).GetNode();
    const auto holds = [](const Node* above, const Node* node) {
        for (; node != nullptr; node = node->Parent()) {
            if (node == above) {
                return true;
            }
        }
        return false;
    };
    for (Node* node = &reels_->FrontCell(cell).GetNode(); node->Parent() != nullptr; node = node->Parent()) {
        if (holds(node, first) && holds(node, last)) {
            break;
        }
        inFront_.push_back({*node, node->SiblingIndex()});
        node->SetAsLastSibling();
    }
}

void AbyssHexer_BingoArtControl::DrawInPlace() {
    // Undone in reverse, since each place was noted after the earlier moves. Of reels 0 to 4,
    // raising 1 and then 3 notes places 1 and 2; returning 3 and then 1 restores the order, while
    // the other way round would end as 0, 1, 3, 2, 4.
    for (auto raised = inFront_.rbegin(); raised != inFront_.rend(); ++raised) {
        if (raised->first) {  // the one nearest the window's first, back to the cell
            raised->first->SetSiblingIndex(raised->second);
        }
    }
    inFront_.clear();
}

// The next spin puts the usual figure back and takes the extra reel's frame away.
void AbyssHexer_BingoArtControl::BackPlay() {
    AbyssHexer_PanelControl& panel = *panel_;
    // The figure's name is still "appear" when the one-second follow-up of an earlier call has not
    // run, because this call came too soon or StopAllRoutines dropped it. Its end state is then
    // set at once.
    if (panel.Playing(6) == "appear") {
        panel.Play(6, "stay", true);
        panel.Play(1, "out", false, false);
        panel.Play(2, "out", false, false);
    } else if (panel.Playing(6) == "in" || panel.Playing(7) == "in") {
        panel.Hide(7);
        panel.Play(6, "appear");
        StartRoutine([this]() -> Routine {
            co_await Seconds(1);
            panel_->Play(6, "stay", true);
        });
        const int frame = panel.Shown(1) ? 1 : panel.Shown(2) ? 2 : 0;
        if (frame > 0) {
            panel.Play(frame, "out");
            StartRoutine([this, frame]() -> Routine {
                co_await Seconds(1);
                panel_->Play(frame, "out", false, false);
            });
        }
    }
}

void AbyssHexer_BingoArtControl::CelebrateAnimation_Start(int rank, float second, double winScore) {
    // Despite its name the flag is up while the celebration holds, and Finish lowers it.
    AwardEnd = true;
    LogDebug("rank：{} second：{} double：{}", rank, second, winScore);
    // Ranks 2 to 6 map to win kinds 1 to 5, so rank 4 plays kind 3; any other rank plays no
    // celebration but still holds for `second`.
    if (rank >= 2 && rank <= 6) {
        celebration_->PlayAward(static_cast<WinKind>(rank - 1), winScore, false);
    }
    StartRoutine(KeepTime(second));
    LogDebug("{}  強制停秒: {}", EnumName(static_cast<WinKind>(std::clamp(rank - 1, 0, 5))), second);
}

Routine AbyssHexer_BingoArtControl::KeepTime(float second) {
    co_await Seconds(second);
    Finish();
}

void AbyssHexer_BingoArtControl::Allclose() {
    for (int cell = 0; cell < kCells; ++cell) {
        CellView& front = reels_->FrontCell(cell);
        front.Calm();
        backings_.at(cell)->SetActive(false);
        // While no board has been set the symbols are empty, and the cells are then just calmed
        // and their backings hidden.
        if (cell < std::ssize(grid.symbols)) {
            PaintSpecial(front, grid.symbols[cell], Multiplier(cell));
        }
    }
    panel_->Filter->SetActive(false);
    lines_->Clear();
}

// The free game's opening: its banner, its counter and its song.
Routine AbyssHexer_BingoArtControl::Trans1() {
    AbyssHexer_PanelControl& panel = *panel_;
    bingoAnimPlay = false;
    panel.Play(11, TotalAnimation());
    // The banner's clip is the panel's: a routine of the presentation that stops cuts the opening short, not it.
    panel.HideAfter(11, kBannerTime);
    EffectMusic(snd_scatter_hit);
    co_await Seconds(1);
    EffectMusic(snd_bonus_opening_1);
    co_await Seconds(3);
    GameAudio().PlaySong(AbyssHexer_Song::bgm_bonus);
    panel.free_Text->SetText(fmt::format("{}/{}", Round().FreeGameRound, Round().FreeGameRoundTotal));
    panel.free->SetActive(true);
    co_await Seconds(2);
    panel.Play(6, "stay", true);
    bingoAnimPlay = false;
}

// The free game's end: its total on a banner that lingers, and the usual song.
Routine AbyssHexer_BingoArtControl::Trans2() {
    AbyssHexer_PanelControl& panel = *panel_;
    bingoAnimPlay = false;
    panel.Play(10, TotalAnimation());
    EffectMusic(snd_bonus_ending_1);
    co_await Seconds(0.5);
    GameAudio().PlaySong(AbyssHexer_Song::bgm_normal_reel);
    panel.Play(8, "hit");
    co_await Seconds(0.2);
    // The banner stays for 6.2 seconds in all, 0.7 at full speed and 5.5 slowed.
    panel.SlowSlot(10, 0.3f);
    co_await Seconds(5.5);
    panel.SlowSlot(10, 1);
    panel.Hide(10);
    panel.Hide(8);
    panel.free->SetActive(false);
    panel.Win->SetActive(false);
    bingoAnimPlay = false;
}

}  // namespace gh::abyss_hexer
