/*
 * Builds a hidden overlay with a one-cell reel and runs the reel past the multipliers' pictures to
 * the one it is given. AddTo has the reel draw each rolling symbol from NextPicture, so the
 * opening picture and the roll share lastIndex_. Roll ends only when the reel is at rest.
 */
#include "games/slots/Nova97/MultiplierBoard.h"

#include "core/audio/SysAudioHelper.h"
#include "games/slots/Nova97/Rules.h"
#include "games/slots/Nova97/Sounds.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotScene.h"

namespace gh::nova97 {
namespace {

constexpr float kOpeningTime = 0.6f;
constexpr int kRolls = 12;
constexpr float kRollTime = 0.25f;

Routine StopAfter(Ref<ReelSet> reel, float seconds) {
    co_await Seconds(seconds);
    reel->StopAll();
}

}  // namespace

MultiplierBoard& MultiplierBoard::AddTo(Node& scene) {
    auto& board = AddCanvas(scene, "Multipliers", SortingLayer::Default, kFeatureOrder).Add<MultiplierBoard>();
    board.root_ = Hidden(AddNode(board, "MultiplierBoard").Stretch());
    AddShade(board.root_, "Shade", kBlack.WithAlpha(0.8f));
    Node& card = AddNode(board.root_, "Card", {0, 30});
    card.Add<Animator>(Clip("Open", kOpeningTime).Pop());
    AddTurningRays(card, {}, 1000).color = look::kGold.WithAlpha(0.4f);
    look::AddLabel(card, "BoardTitle", Tr("slot.free_spins"), {0, 205}, {700, 90}, look::kTitle.Sized(72));
    board.reel_ = AddFramedReels(card, "MultiplierReel", {}, {.grid = {1, 1}, .size = {340, 270}});
    // Holds the board by reference, so the reel must not outlive it; the reel hangs under the
    // board's own node.
    board.reel_->spinSymbol = [&board](int) { return board.NextPicture(); };
    board.note_ = AddText(card, "MultiplierNote", "", {0, -200}, {900, 56}, look::kGoldValue.Sized(38));
    return board;
}

Routine MultiplierBoard::Roll(int multiplier, int spins) {
    const auto known = std::ranges::find(kMultipliers, multiplier);
    root_->SetActive(true);
    note_->SetText("");
    reel_->Show({NextPicture()});
    GameAudio().PlaySound_Loop(Nova97_Sound::NV_FreeGame_title);
    // Lets the card finish its pop, which lasts equally long, before the reel moves.
    co_await Seconds(kOpeningTime);

    // A multiplier that has no picture leaves the board on the last one rolled past.
    reel_->mResult = {known == kMultipliers.end() ? kMultiplierPictureBase + kMultipliers[lastIndex_]
                                                  : kMultiplierPictureBase + multiplier};
    // StopAfter sets the length of the roll: 12 × 0.25 = 3 s, or 6 × 0.25 = 1.5 s when quick.
    reel_->ReelRoll(StopAfter(reel_, kRollTime * (CheckQuick() ? kRolls / 2 : kRolls)));
    co_await Until([this] { return reel_->AtRest(); });

    GameAudio().StopSound(Nova97_Sound::NV_FreeGame_title);
    SetPhrase(*note_, Tr("nova97.won", spins, multiplier));
    // An unlisted multiplier still stands in the note, but gets neither sound nor pulse.
    if (known != kMultipliers.end()) {
        GameAudio().PlaySound(fmt::format("NV_MultiplyX{}", multiplier));
        reel_->Cell(0).Pulse(true);
    }
}

// Never the same twice running.
int MultiplierBoard::NextPicture() {
    constexpr int kCount = kMultipliers.size();
    // From index 3 a step of 4 gives 7 % 5 = 2, picture 104. A step of 5 would return to the same
    // index.
    lastIndex_ = (lastIndex_ + Random::Range(1, kCount)) % kCount;
    return kMultiplierPictureBase + kMultipliers[lastIndex_];
}

}  // namespace gh::nova97
