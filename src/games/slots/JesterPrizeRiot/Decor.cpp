/*
 * Builds the decoration around the reels and plays it: value badges, bursts, lights, clowns, coins
 * and the jester. Build makes the nodes once and returns a Decor that refers to them; the other
 * methods mostly find an animator and play a clip by name, so a name played must be one that was
 * added here. A badge gets its value and visibility from Show, climbs through Bounce, and is put
 * through a win by OnWin and then OffWin, which share the mark offForWin_.
 */
#include "games/slots/JesterPrizeRiot/Decor.h"

#include "base/Numbers.h"
#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "games/slots/JesterPrizeRiot/Rules.h"
#include "slot/celebration/Effects.h"

namespace gh::jester_prize_riot {
namespace {

constexpr Vec2 kBadgePlace{42, -46};
constexpr Vec2 kBadgeSize{92, 48};
// A rise takes four leaps of 0.1 seconds, each with a pause of 0.12, so 0.88 seconds for a cell.
constexpr int kLeaps = 4;
constexpr float kLeapTime = 0.1f;
constexpr float kLeapPause = 0.12f;
constexpr std::string_view kRisingForm = "N1";
constexpr std::string_view kUpgradeHit = "Hit";
// Longer than the 0.22 seconds from leap to leap, so the next hit is played while the burst still
// shows.
constexpr float kUpgradeTime = 0.3f;

Node& AddTopLight(Node& stage, float y) {
    Image& light = AddImage(stage, "TopLight", "Glow", {0, y}, {900, 190});
    light.additive = true;
    light.GetNode().color = Rgb(0xFF6FC8);
    Animator& animator = light.GetNode().Add<Animator>();
    animator.Add(Clip(std::string(kTopLightRests), 1.6).Looping().Blink(1, 0.6f));
    // The scatter count is both the end of the clip's name and its number of blinks.
    for (int scatters = 1; scatters <= kMostScatters; ++scatters) {
        animator.Add(Clip(fmt::format("{}{}", kTopLightHit, scatters), 0.8).Looping().Blink(scatters, 0.2f));
    }
    // In a free spin, by the scatters collected before it and those it has brought so far and one: the more collected,
    // the quicker.
    for (int collected = kScattersToStart; collected <= kMostScatters; ++collected) {
        // There is no clip for a `lit` of 1, so LightTopInFreeSpin rests the light then.
        for (int lit = 2; lit <= kMostScatters + 1; ++lit) {
            // 0.8 seconds with three collected, 0.7 with four, 0.6 with five.
            const double period = 0.8 - 0.1 * (collected - kScattersToStart);
            animator.Add(Clip(TopLightInFreeSpin(collected, lit), period).Looping().Blink(lit, 0.2f));
        }
    }
    return light.GetNode();
}

LampRow& AddClowns(Node& stage, float y) {
    AddImage(stage, "ClownShelf", "Shelf", {0, y}, {620, 64});
    LampRow& clowns =
        LampRow::AddTo(stage, "Clowns", {-18, y},
                       {.count = kMostScatters, .off = "ClownOff", .on = "ClownOn", .size = {60, 60}, .pitch = 112});
    for (int scatters = kScattersToStart; scatters <= kMostScatters; ++scatters) {
        // Sockets count from 0, so the multiplier for three scatters stands by the third clown, in
        // socket 2. The clowns before it carry none.
        AddText(clowns.Socket(scatters - 1), "Multiplier", fmt::format("×{}", MultiplierFor(scatters)), {56, -2},
                {52, 40}, look::kGoldValue.Sized(28));
    }
    // The clown of the free game's multiplier jumps up as the jester multiplies a free spin's win, and dances on
    // until the win show closes.
    for (int clown = 0; clown < clowns.Count(); ++clown) {
        // Then names the clip that follows: the jump runs on into the dance, which loops until
        // another clip is played, while a greeting goes back to rest by itself.
        clowns.Socket(clown)
            .Add<Animator>()
            .Add(Clip(std::string(kClownRests), 0.1))
            .Add(Clip(std::string(kClownAllWinIn), 0.5).Pop())
            .Add(Clip(std::string(kClownAllWinLoop), 0.6).Looping().Pulse(0.15f))
            .Add(Clip(std::string(kClownGreets), 0.4).Pulse(0.15f))
            .Then(std::string(kClownAllWinIn), std::string(kClownAllWinLoop))
            .Then(std::string(kClownGreets), std::string(kClownRests));
    }
    return clowns;
}

Animator& AddUpgrade(Node& face) {
    Node& holder = AddNode(face, "Upgrade");
    Image& burst = Hidden(AddImage(holder, "UpgradeBurst", "Burst", {}, {190, 190}));
    burst.additive = true;
    burst.GetNode().color = look::kGold;
    // The animator sits on the holder, because the clip switches the burst itself on and off.
    // Hidden again at the end, the burst leaves nothing over the symbol between hits.
    return holder.Add<Animator>(Clip(std::string(kUpgradeHit), kUpgradeTime)
                                    .On("UpgradeBurst")
                                    .SetActiveAt(0, true)
                                    .Zoom(0.4f, 1.2f)
                                    .Fade(1, 0)
                                    .SetActiveAt(kUpgradeTime, false));
}

Node& AddReelLight(Node& lights, const Node& reel) {
    // Takes the reel's place and size once, at building, and doesn't follow a reel that is moved
    // or resized later.
    Image& light = Hidden(AddImage(lights, "ReelLight", "ReelLight", reel.position.XY(), reel.size));
    light.additive = true;
    light.GetNode().Add<Animator>(Clip("Glow", 0.8).Looping().Blink(1, 0.5f));
    return light.GetNode();
}

Node& AddPurchaseLights(Node& stage, Vec2 window) {
    // The frame is 64 larger than the window, so it stands out by 32 on each side.
    Node& frame = Hidden(AddImage(stage, "PurchaseLights", "WinFrame", {}, window + Vec2(64, 64))).GetNode();
    frame.Add<Animator>(Clip("Flash", 0.6).Looping().Blink(1, 0.3f));
    return frame;
}

Node& AddPayoutCoins(Node& stage, const char* name, Vec2 window) {
    Node& effect = Hidden(AddNode(stage, name));
    // Places count from the middle, so the coins rise from the window's lower edge: -200 for a
    // height of 400.
    AddCoinFountain(effect, {0, -window.y / 2});
    return effect;
}

}  // namespace

Badge& Badge::AddTo(Node& parent, Image& symbol) {
    // Hidden until Show gets a value above 0. The Badge itself is added to the parent, so hiding
    // the plate doesn't turn it off as well.
    Image& plate = Hidden(AddImage(parent, "Badge", "Badge1", kBadgePlace, kBadgeSize));
    Badge& badge = parent.Add<Badge>();
    badge.symbol_ = symbol;
    badge.plate_ = plate;
    badge.text_ = AddText(plate, "BadgeValue", "", {0, -1}, kBadgeSize - Vec2(18, 8), kOverSymbol.Sized(30));
    plate.GetNode()
        .Add<Animator>(Clip(std::string(kBadgeRests), 1))
        .Add(Clip(std::string(kBadgePumpIn), 0.35).Pulse(0.3f))
        .Add(Clip(std::string(kBadgePayLoop), 0.7).Looping().Pulse(0.12f))
        .Add(Clip(std::string(kBadgePumps), 0.35).Looping().Pulse(0.3f))
        .Then(std::string(kBadgePumpIn), std::string(kBadgePayLoop));
    return badge;
}

void Badge::OnWin(bool shown, bool inFreeGame) {
    // A badge without a value sits out the win. As it isn't marked either, OffWin won't bring it
    // up.
    if (!plate_->GetNode().ActiveSelf()) return;
    if (!shown) {
        plate_->SetActive(false);
        offForWin_ = true;
        return;
    }
    // In a free game the badge pumps once and goes on into the pay loop; otherwise it repeats the
    // pump until OffWin.
    plate_->GetNode().Get<Animator>().Play(inFreeGame ? kBadgePumpIn : kBadgePumps);
}

void Badge::OffWin() {
    // Reading the mark also clears it, so a second call doesn't show the badge again.
    if (std::exchange(offForWin_, false)) plate_->SetActive(true);
    plate_->GetNode().Get<Animator>().Play(kBadgeRests);
    // The pulse may be cut off halfway, which would leave the plate swollen.
    plate_->GetNode().scale = {1, 1, 1};
}

void Badge::Show(double value, std::string_view form) {
    // The new value alone decides whether the badge is seen; with the old mark left, OffWin could
    // bring up one that is now 0.
    offForWin_ = false;
    plate_->SetActive(value > 0);
    if (value > 0) {
        plate_->SetSprite(fmt::format("Badge{}", static_cast<int>(ExBonusOf(value))));
        text_->SetText("X" + FormatNumber(value, form));
    }
}

void Badge::Write(double value, std::string_view form) {
    // Changes the number but not the plate, which keeps its picture during a rise until Show picks
    // the one for the final value.
    text_->SetText("X" + FormatNumber(value, form));
}

void Badge::Hit() {
    // Ends the tween still running on the plate, so that two punches don't pull at its scale
    // together.
    Tweens::Kill(plate_->GetNode(), true);
    Tweens::PunchScale(plate_->GetNode(), {0.5f, 0.5f, 0}, 0.35, 4);
}

Routine Badge::Leap(double from, double to) {
    // Puts the starting number up before the tween's first step. The numbers in between are
    // written in kRisingForm.
    Write(from);
    co_await Tweens::Value(*this, from, to, kLeapTime, [this](double value) { Write(value, kRisingForm); });
}

Routine Decor::Bounce(int cell, double from, double to) const {
    // A cell that starts from 0 gets the bursts alone, and its badge is left as it is. The bursts
    // are looked up anew at each leap, so the Decor must outlive the routine.
    const Ref<Badge> badge = from > 0 ? badges[cell] : Ref<Badge>();
    if (badge) badge->Hit();
    // From 10 to 30 a leap is 5, and the badge climbs through 15, 20 and 25.
    const double leap = (to - from) / kLeaps;
    for (int done = 0; done < kLeaps; ++done) {
        upgrades[cell]->Play(kUpgradeHit);
        if (badge) {
            co_await badge->Leap(from + leap * done, from + leap * (done + 1));
        } else {
            // As long as a badge's leap, so cells with and without a badge keep in step.
            co_await Seconds(kLeapTime);
        }
        co_await Seconds(kLeapPause);
    }
    if (badge) badge->Show(to);
}

void Badge::OnLateFrame() {
    // Badge and number take on the symbol's colour, so they dim and fade with it; a colour given
    // to them elsewhere is overwritten here.
    plate_->GetNode().color = text_->GetNode().color = symbol_->GetNode().color;
}

// Outside 3 to 5 scatters, the clown before the first multiplier.
void Decor::DanceClown(int scatters) const {
    // Counted from 1, unlike the sockets: four scatters move socket 3, while two or seven fall
    // back to the second clown, socket 1.
    const int clown = scatters >= kScattersToStart && scatters <= kMostScatters ? scatters : kScattersToStart - 1;
    clowns->Socket(clown - 1).Get<Animator>().Play(kClownAllWinIn);
}

void Decor::LightTop(int scatters) const {
    const bool hit = scatters >= 1 && scatters <= kMostScatters;
    topBgLight->Get<Animator>().Play(hit ? fmt::format("{}{}", kTopLightHit, scatters) : std::string(kTopLightRests));
}

void Decor::LightTopInFreeSpin(int collected, int lit) const {
    Animator& animator = topBgLight->Get<Animator>();
    const std::string name = TopLightInFreeSpin(collected, lit);
    // Asks the animator instead of checking both ranges, so a pair without a clip rests the light.
    animator.Play(animator.HasState(name) ? name : std::string(kTopLightRests));
}

void Decor::GreetClowns() const {
    for (int clown = 0; clown < clowns->Count(); ++clown) {
        clowns->Socket(clown).Get<Animator>().Play(kClownGreets);
    }
}

void Decor::StillClowns() const {
    for (int clown = 0; clown < clowns->Count(); ++clown) {
        // Also ends the dance, which would otherwise loop on.
        clowns->Socket(clown).Get<Animator>().Play(kClownRests);
    }
}

Decor Decor::Build(Node& stage, ReelSet& reels) {
    const Vec2 window = reels.GetNode().size;
    Decor decor;
    // One place for each cell, so badges can be looked up by cell; those before the strongroom
    // stay empty.
    decor.badges.resize(kGrid.CellCount());
    for (int cell = kFirstStrongroomCell; cell < kGrid.CellCount(); ++cell) {
        decor.badges[cell] = Badge::AddTo(*reels.Cell(cell).face, *reels.Cell(cell).icon);
    }
    // Over the badges.
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        decor.upgrades.emplace_back(AddUpgrade(*reels.Cell(cell).face));
    }
    for (int reel = kGrid.ReelOf(kFirstStrongroomCell); reel < kGrid.Reels(); ++reel) {
        const Reel& strip = reels.ReelAt(reel);
        for (int passer = 0; passer < strip.PasserCount(); ++passer) {
            // A strip may have more pictures than rows; those past the end count as the last row.
            // With three rows, passer 3 shares row 2's cell.
            const int cell = kGrid.Cell(reel, std::min(passer, kGrid.Rows(reel) - 1));
            Image& picture = strip.PasserAt(passer);
            decor.decoys.push_back({cell, passer, Badge::AddTo(picture.GetNode(), picture)});
        }
    }
    Node& lights = AddNode(reels, "ReelLights");
    // Puts the lights behind the reels' other children, so that they don't cover the symbols.
    lights.SetAsFirstSibling();
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        decor.ScatterAwardWinning_BG.emplace_back(AddReelLight(lights, reels.ReelAt(reel).GetNode()));
    }
    decor.topBgLight = AddTopLight(stage, window.y / 2 + 52);
    decor.clowns = AddClowns(stage, window.y / 2 + 52);
    decor.indepReelFX = AddPurchaseLights(stage, window);

    decor.otherHighFX = AddPayoutCoins(stage, "PayoutCoins", window);
    decor.magicianHighFX = AddPayoutCoins(stage, "MagicianCoins", window);
    // With the one in the middle, the magician's effect has three fountains.
    AddCoinFountain(*decor.magicianHighFX, {-window.x / 3, -window.y / 2});
    AddCoinFountain(*decor.magicianHighFX, {window.x / 3, -window.y / 2});

    // Over the first two reels, which carry no badges.
    Node& jester = Hidden(AddNode(stage, "AllWinClown", {-window.x * 0.3f, 30}));
    // The dark that his multiplier strikes on, once he has come in, and the light that he comes in with.
    decor.allWinBlackBG = Hidden(AddImage(jester, "AllWinBlackBG", "Glow", {}, {560, 560})).GetNode();
    decor.allWinBlackBG->color = kBlack;
    decor.allWinLight = Hidden(AddNode(jester, "AllWinLight"));
    AddTurningRays(*decor.allWinLight, {}, 520).color = look::kGold.WithAlpha(0.7f);
    AddImage(jester, "Jester", "AllWinJester", {0, 40}).GetNode().Add<Animator>(Clip("Sway", 1).Looping().Sway(7));
    decor.allWinMultiplier =
        Hidden(AddText(jester, "AllWinMultiplier", "", {0, -96}, {300, 130}, look::kTitle.Sized(116)));
    decor.allWinMultiplier->GetNode().Add<Animator>(Clip("Hit", 0.4).Pop());
    jester.Add<Animator>().Add(Clip("In", 0.5).Pop()).Add(Clip("Out", 0.4).Shrink());
    // The dark, the light and the multiplier are hidden in their own right, so showing the jester
    // brings up just his picture, and each of them has to be turned on separately.
    decor.allWinClown = jester;
    return decor;
}

}  // namespace gh::jester_prize_riot
