/*
 * Moves a cascade board from one step to the next and counts up what each step wins. Both routines
 * give a cell its new symbol before they move its picture from an offset to rest, so the reels'
 * data runs ahead of what is seen. The score keeps the amount on show in a single value, and as it
 * rises, ScoreRunning pays the difference into the shown win and credit unless that is switched
 * off.
 */
#include "slot/kit/Cascade.h"

#include "core/ui/Look.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/rules/Ways.h"

namespace gh {

Routine DropCascade(Ref<ReelSet> reels, Cells removed, Board next, DropTiming timing) {
    co_await Seconds(timing.wait);
    // Indexed by cell: how many rows the symbol that ends up there has to fall, 0 where it stays
    // put.
    const std::vector<int> fallen = FallDistances(reels->grid(), removed);
    reels->Show(std::move(next));
    float delay = 0;
    float lastStart = 0;
    for (int index = 0; index < reels->ReelCount(); ++index) {
        Reel& reel = reels->ReelAt(index);
        const Cells cells = reels->CellsOf(index);
        const Vec2 step = reel.RowPosition(1) - reel.RowPosition(0);
        // A vector along the reel's own direction, so sideways reels work too: with rows 100 apart
        // and an overshoot of 20 it is a fifth of a step. Rows 0 and 1 must not coincide, or this
        // divides by zero.
        const Vec2 overshoot = step * (timing.overshoot / step.Length());
        bool drops = false;
        for (int row = 0; row < std::ssize(cells); ++row) {
            if (const int rows = fallen[cells[row]]; rows > 0) {
                Node& node = reel.Cell(row).GetNode();
                const Vec2 rest = reel.RowPosition(row);
                reel.Clip(true);
                // The cell already holds its new symbol and starts where that came from: row 2
                // falling 3 rows starts at row -1, before the reel's first.
                node.position = reel.RowPosition(row - rows);
                Tweens::Sequence(node)
                    .AppendInterval(delay)
                    .Append(Tweens::Move(node, rest + overshoot, timing.fall).SetEase(Ease::Linear))
                    .Append(Tweens::Move(node, rest, timing.settle).SetEase(Ease::Linear));
                drops = true;
            }
        }
        if (drops) {
            // A reel where nothing falls takes no turn. With a gap of 0.1 and three dropping reels
            // the starts are 0, 0.1 and 0.2 while delay ends at 0.3, so the wait below needs the
            // last start kept apart.
            lastStart = delay;
            delay += timing.reelGap;
        }
    }
    co_await Seconds(lastStart + timing.fall + timing.settle);
    for (int index = 0; index < reels->ReelCount(); ++index) {
        reels->ReelAt(index).Clip(reels->ReelAt(index).IsSpinning());
    }
}

Routine RefillInPlace(Ref<ReelSet> reels, Cells order, Board next, std::function<float(int cell)> onCell,
                      RefillTiming timing) {
    const Vec2 cell = reels->CellSize();
    for (int index : order) {
        reels->mResult.at(index) = next.at(index);
        reels->Repaint(index);
        Node& face = *reels->Cell(index).face;
        Reel& reel = reels->ReelAt(reels->grid().ReelOf(index));
        // A tween left from an earlier refill of this cell would fight the position and alpha set
        // below.
        Tweens::Kill(face, true);
        reel.Clip(true);
        face.position = {0, cell.y * timing.from};
        face.alpha = 0;
        Tweens::Move(face, {}, timing.slide).SetEase(Ease::OutQuad);
        Tweens::Fade(face, 1, timing.slide).OnComplete([&reel] { reel.Clip(reel.IsSpinning()); });
        // The wait spaces the starts, not the ends: when it is shorter than the slide the cells
        // overlap, and the routine can end while the last one is still moving.
        const float wait = onCell ? onCell(index) : 0;
        co_await Seconds(wait);
    }
}

StepScore& StepScore::AddTo(NodeArg parent, Vec2 at) {
    StepScore& score = AddNode(parent, "StepScore", at).Add<StepScore>();
    SetSorting(score, kFeatureOrder);
    score.plate_ = Hidden(AddNode(score, "StepScorePlate"));
    AddImage(score.plate_, "Shadow", "Glow", {}, {620, 190}).GetNode().color = kBlack;
    AddImage(score.plate_, "Plate", look::PillSprite(look::Tone::Dark), {}, {340, 76});
    score.text_ = AddText(score.plate_, "StepScoreText", "", {}, {290, 70}, look::kGoldValue.Sized(56));
    return score;
}

void StepScore::Count(double amount) {
    Open();
    CountOn(amount);
}

void StepScore::CountOn(double amount) {
    // A running count ends on its amount first, so value_ is the true start: going on from 10 to
    // 30 pays only the 20 between.
    count_.Complete();
    Tweens::PunchScale(*plate_, {0.18f, 0.18f, 0}, Target_Time / 2, 4);
    if (singlePrecision) {
        const auto from = static_cast<float>(value_);
        const auto to = static_cast<float>(amount);
        count_ = Tweens::Value(*this, 0, 1, Target_Time, [this, from, to, amount](double share) {
            // The final call passes the amount itself, because a float may not hold it exactly and
            // the credit would end slightly off.
            ScoreRunning(share >= 1 ? amount : from + (to - from) * static_cast<float>(share));
        });
    } else {
        count_ = Tweens::Value(*this, value_, amount, Target_Time, [this](double value) { ScoreRunning(value); });
    }
    count_.SetEase(Ease::Linear);
}

void StepScore::ShowAtOnce(double amount) {
    Open();
    ScoreRunning(amount);
}

void StepScore::ScoreEnd() {
    constexpr double kFadeTime = 0.5;
    // Completing the count pays the rest of it before the fade. A count left running is tied to
    // the component, not the plate, so it goes on paying while the plate fades.
    if (!countsOnThroughEnd) {
        count_.Complete();
    }
    Tweens::Fade(*plate_, 0, kFadeTime).SetEase(Ease::InQuad).OnComplete([this] { plate_->SetActive(false); });
}

// The order matters: the old count must pay out before value_ returns to 0, the plate is shown
// after its fade is killed because a finished fade hides it, and OnFrame writes the text only on
// an active plate.
void StepScore::Open() {
    count_.Complete();
    Tweens::Kill(*plate_, true);
    plate_->alpha = 1;
    plate_->SetActive(true);
    value_ = 0;
    OnFrame();
}

// Takes the running total, not a gain: calls with 4, 7 and 10 pay 4, 3 and 3. value_ moves on even
// when nothing is paid, since the text is drawn from it.
void StepScore::ScoreRunning(double value) {
    const double gain = value - std::exchange(value_, value);
    if (!credits) {
        return;
    }
    MainUser().AddArtWinCredit(gain);
    MainUser().AddArtCredit(gain);
}

// Every frame, because the player may switch between money and scores.
void StepScore::OnFrame() {
    if (plate_->ActiveSelf()) {
        text_->SetText(ScoreText(value_));
    }
}

}  // namespace gh
