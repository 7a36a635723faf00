#include "games/slots/MaltPavilion/MugRow.h"

#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "games/slots/MaltPavilion/Rules.h"

namespace gh::malt_pavilion {
namespace {

// How full the mug is drawn at each level.
constexpr float kBeerLevel[] = {0, 0.42f, 0.66f, 1.0f};
constexpr Vec2 kMugSize{84, 84};
constexpr float kAboveReels = 52;
constexpr float kCountSize = 36;
// The boards are drawn at under half size, so their mugs are larger and their counts larger still, to be read there.
constexpr float kBoardMug = 1.5f;
constexpr float kBoardCount = 2;
constexpr float kIdleEvery = 6;
// The Wild Prost cover comes up over its reel, and goes, in this long.
constexpr float kCoverStart = 0.4f;
constexpr float kCoverEnd = 0.4f;

enum Kind { None, First, Second, Third, WildProst_End, WildProst_First, WildProst_Second, WildProst_Third };

}  // namespace

MugRow& MugRow::AddTo(ReelSet& reels, std::string_view name, int first, bool freeGame) {
    Node& window = *reels.GetNode().Parent();
    MugRow& row = AddNode(window, name).Add<MugRow>();
    row.reels_ = reels;
    row.first_ = first;
    row.freeGame = freeGame;
    const float grow = freeGame ? kBoardMug : 1;
    const float countGrow = freeGame ? kBoardCount : 1;
    const Vec2 size = kMugSize * grow;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        // The mug stands at the same height above the window whatever its size.
        const Vec2 at{reels.CellPosition(reel * 3).x, window.size.y / 2 + kAboveReels + (size.y - kMugSize.y) / 2};
        Node& mug = AddNode(row, fmt::format("Mug{}", reel + 1), at, size);
        AddImage(mug, "Stein", "Mug", {}, size);
        Image& beer = AddImage(mug, "Beer", "MugBeer", {}, size);
        beer.fill = Fill::FromBottom;
        beer.fillAmount = 0;
        Text& count = Hidden(AddText(mug, "Count", "", Vec2{0, -6} * grow, Vec2{60, 44} * countGrow,
                                     look::kTitle.Sized(kCountSize * countGrow)));
        Animator& clips = mug.Add<Animator>()
                              .Add(Clip("Loop", 0.8).Sway(4, 2))
                              .Add(Clip("Light", 0.5).Pulse(0.2f))
                              .Add(Clip("Reciprocal", 0.6).Squash(0.1f, 2))
                              .Add(Clip("Start", 0.5).Pop());
        row.mugs_.push_back({beer, count, clips});
    }
    return row;
}

void MugRow::Fill(int reel, int level) {
    if (level >= 0 && level < std::ssize(kBeerLevel)) mugs_.at(reel).beer->fillAmount = kBeerLevel[level];
}

void MugRow::Count(int reel, std::optional<int> shown) {
    Text& count = *mugs_.at(reel).count;
    count.GetNode().SetActive(shown.has_value());
    if (shown) count.SetText(std::to_string(*shown));
}

bool MugRow::Covers(int reel) const {
    return reels_->Front(reel * 3).Symbol() == kProstCover;
}

bool MugRow::CoverEnding(int reel) const {
    return Covers(reel) && reels_->Front(reel * 3).GetNode().Get<Animator>().IsIn("End");
}

void MugRow::Cover(int reel, bool on) {
    if (on == Covers(reel) && !(on && CoverEnding(reel))) return;
    if (on) {
        AddCover(reel);
    } else {
        reels_->Unpin(reel * 3);
    }
}

// Its own clips: "Start" as it comes up, after which the mug stands at its second level, and "End", after which it is
// gone. The reel's symbols go as it starts and come back as it ends: only its picture fades, over its backing while
// it comes up, over the reel while it goes.
CellView& MugRow::AddCover(int reel) {
    const int cell = reel * 3;
    CellView& cover = reels_->Pin(cell, kProstCover, 3);
    cover.GetNode()
        .Add<Animator>()
        .Add(Clip("Idle", 1))
        .Add(
            Clip("Start", kCoverStart).On(*cover.face).FadeIn().Call(kCoverStart, [this, reel] { Fill(reel, Second); }))
        .Add(Clip("End", kCoverEnd).On(*cover.face).FadeOut().Call(kCoverEnd, [this, cell] { reels_->Unpin(cell); }));
    return cover;
}

void MugRow::EndCover(int reel) {
    if (!Covers(reel) || CoverEnding(reel)) return;
    Node& cover = reels_->Front(reel * 3).GetNode();
    cover.Child("Cover").SetActive(false);
    cover.Get<Animator>().Play("End");
}

void MugRow::Play(int reel, const char* clip) {
    mugs_.at(reel).clips->Play(clip);
}

void MugRow::Reciprocal(int reel) {
    GameAudio().PlaySound("WildProstLight");
    Play(reel, "Reciprocal");
}

void MugRow::StartProst(int reel) {
    Play(reel, "Start");
    GameAudio().PlaySound("WildProst");
    AddCover(reel).GetNode().Get<Animator>().Play("Start");
}

// A timer rather than a routine, so that the rocking goes on while the row is hidden: the boards' rows before the
// free game, the base row during it.
void MugRow::StartIdle(int count) {
    count = std::min<int>(count, std::ssize(mugs_));
    InvokeRepeating("Idle", 0, kIdleEvery, [this, count] {
        for (int reel = 0; reel < count; ++reel) {
            const Animator& clips = *mugs_.at(reel).clips;
            if (clips.StateName().empty() || clips.NormalizedTime() >= 1) Play(reel, "Loop");
        }
    });
}

// A mug outside the eight kinds, or filled beyond the table, is neither drawn nor animated.
void MugRow::Redraw(const MugList& mugs) {
    for (int reel = 0; reel < std::ssize(mugs_); ++reel) {
        const Mug mug = mugs.At(first_ + reel);
        if (!mug.IsKnown()) continue;
        Fill(reel, mug.level);
        if (freeGame && mug.Kind() == Third) {
            mugs_.at(reel).count->GetNode().SetActive(true);
        } else {
            Count(reel, mug.Kind() > WildProst_End ? std::optional(mug.level) : std::nullopt);
        }
        if (freeGame && Covers(reel) != mug.IsWildProst()) {
            LogDebug("第{}軸WildProst{}", first_ + reel, mug.IsWildProst() ? "開啟" : "關閉");
        }
        Cover(reel, mug.IsWildProst());
    }
}

bool MugRow::StartRound(const MugList& mugs, bool prostReset) {
    bool moved = false;
    for (int reel = 0; reel < std::ssize(mugs_); ++reel) {
        const int index = first_ + reel;
        const Mug mug = mugs.At(index);
        const Mug before = mugs.Before(index);
        if (!mug.IsKnown()) continue;
        bool starting = false;  // the reel turns Wild Prost now: its overlay comes up with the mug's start
        switch (mug.Kind()) {
            case None:
                if (freeGame) break;
                Fill(reel, 0);
                Count(reel, std::nullopt);
                EndCover(reel);
                break;
            case WildProst_End:
            case WildProst_First:
                Fill(reel, mug.level);
                Count(reel, mug.Kind() == WildProst_First ? std::optional(mug.level) : std::nullopt);
                Reciprocal(reel);
                moved = true;
                break;
            case WildProst_Second:
            case WildProst_Third:
                if (mug.Kind() == WildProst_Second) {
                    Fill(reel, mug.level);
                    Count(reel, mug.level);
                    if (freeGame && !Covers(reel)) LogDebug("第{}軸WildProst開啟", index);
                } else if (before.level >= 2) {
                    // The mug counts down from the full level it had; its count keeps whether it shows.
                    Fill(reel, before.level - 1);
                    mugs_.at(reel).count->SetText(std::to_string(before.level - 1));
                } else if (before.level == 1) {
                    Fill(reel, 0);
                    Count(reel, std::nullopt);
                }
                starting = !Covers(reel);
                starting ? StartProst(reel) : Reciprocal(reel);
                moved = true;
                break;
            default: break;
        }
        // Only against a whole list of the round before may a Wild Prost reel end.
        if (std::ssize(mugs.before) < std::ssize(mugs_) || index >= std::ssize(mugs.before)) continue;
        const bool ended = before.Kind() == WildProst_End && mug.Kind() <= Third;
        if (ended || prostReset) {
            if (freeGame && Covers(reel)) LogDebug("第{}軸WildProst關閉", index);
            Fill(reel, prostReset ? 0 : before.level);
            Count(reel, std::nullopt);
            // An overlay only now coming up stays: its start fills the mug again.
            if (!starting) EndCover(reel);
        }
    }
    return moved;
}

MugRow::Poured MugRow::AfterPour(const MugList& mugs, const std::vector<bool>& pouredReels) {
    Poured poured;
    for (int reel = 0; reel < std::min<int>(std::ssize(mugs_), std::ssize(pouredReels)); ++reel) {
        if (!pouredReels[reel]) continue;
        const Mug mug = mugs.At(first_ + reel);
        if (mug.Kind() == First || mug.Kind() == Second) {
            Count(reel, std::nullopt);
            Fill(reel, mug.level);
            Play(reel, "Light");
            GameAudio().PlaySound("WildProstLight");
            poured.moved = true;
        } else if (mug.Kind() == Third) {
            Fill(reel, kFullMug);
            Count(reel, kFullMug);
            Reciprocal(reel);
            poured.moved = poured.full = true;
        }
    }
    return poured;
}

void MugRow::CountAgain(const MugList& mugs) {
    for (int reel = 0; reel < std::ssize(mugs_); ++reel) {
        const Mug mug = mugs.At(first_ + reel);
        if (mug.Kind() != WildProst_Third) continue;
        Fill(reel, mug.level);
        Count(reel, mug.level);
        Reciprocal(reel);
    }
}

}  // namespace gh::malt_pavilion
