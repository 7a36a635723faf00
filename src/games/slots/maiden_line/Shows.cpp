// The Maiden's card changes on the reels, and the full-board panel. The stages wait for one another: every effect of
// a spin stays lit until the last stage present has ended, and that one marks its end in NowEndSpecialGame.
#include "games/slots/maiden_line/MaidenGame.h"

#include "engine/Time.h"

namespace gh::maiden_line {
namespace {

// Seconds.
constexpr float kOpenLead = 0.25f;
constexpr float kOpenRowGap = 0.025f;
constexpr float kOpenHold = 1;
constexpr float kOpenAgainLead = 0.5f;
constexpr float kOpenAgainRowGap = 0.4f;
constexpr float kOverlayHold = 1;
constexpr float kGiveLead = 0.1f;
constexpr float kGiveBurst = 0.2f;
constexpr float kGiveHold = 1;
constexpr float kKissFlight = 1;
constexpr float kKissHit = 0.5f;
constexpr float kKissStep = 0.01f;
constexpr float kHeroineLoveLimit = 2;  // in case her clip never reaches its end
constexpr float kFadingSymbol = 0.3f;
constexpr float kScatterAfterFade = 0.16f;
constexpr float kFullBoardLead = 0.2f;
constexpr float kFullBoardStep = 0.1f;
constexpr float kStopSoundDelay = 0.1f;
constexpr float kQuickEnd = 0.5f;

}  // namespace

float FullBoardSeconds(int symbol) {
    constexpr std::array<float, 12> kSeconds{5, 15, 15, 10, 10, 5, 5, 5, 5, 5, 15, 15};
    return symbol >= 0 && symbol < std::ssize(kSeconds) ? kSeconds[symbol] : 5;
}

bool MaidenGame::ChangesEnded(Stage stage) const {
    return static_cast<int>(NowEndSpecialGame) >= static_cast<int>(stage);
}

// Until the last stage of the spin has ended.
Wait MaidenGame::UntilChangesEnd() {
    return Until([this] { return NowEndSpecialGame == changes.Last(); });
}

void MaidenGame::Speak(Stage stage) {
    if (changes.First() == stage) {
        GameAudio().PlaySound(maidenCues.voice);
    }
}

void MaidenGame::StopCell(int cell, bool withSound) {
    if (withSound && reels->ReelAt(cell).IsSpinning() && !reels->ReelAt(cell).IsToldToStop()) {
        changes_->StartRoutine(StopSound(kStopSoundDelay));
    }
    reels->Stop(cell);
    ++stopsGiven_;
}

Routine MaidenGame::StopSound(float after) {
    co_await Seconds(after);
    ReelStopSound();
}

// In turbo the stops come close together: a stop that still sounds is not started again.
void MaidenGame::ReelStopSound() {
    if (!CheckQuick() || !GameAudio().IsSoundPlaying(cues.reelStop)) {
        GameAudio().PlaySound(cues.reelStop);
    }
}

namespace {

// The landing sound of the count-th scatter or wild of the spin; none past the fifth.
void PlayLanding(const std::array<AudioTag, 5>& sounds, int count) {
    if (count >= 1 && count <= std::ssize(sounds)) GameAudio().PlaySound(sounds[count - 1]);
}

}  // namespace

// The landing sounds: the scatters by how many have landed, and a reel's wild when its last row is in.
void MaidenGame::LandSound(int cell) {
    const int reel = kGrid.ReelOf(cell);
    if (reels->mResult.at(cell) == Scatter) {
        PlayLanding(maidenCues.scatterLands, ++scattersLanded_);
    } else if (kGrid.RowOf(cell) == kGrid.Rows(reel) - 1 && wildReels_.at(reel)) {
        PlayLanding(maidenCues.wildLands, ++wildsLanded_);
    }
}

void MaidenGame::ShowOverlays(int reel, bool on) {
    for (int cell : kGrid.CellsOf(reel)) {
        overlays_.at(cell)->SetActive(on);
        if (on) overlays_.at(cell)->Get<Animator>().Play("Show");
    }
    overlaysShown_ = overlaysShown_ || on;
}

// The cell's own frame, not the reel's: a cell repaints as it lands, and that would take the frame away.
void MaidenGame::FrameCell(int cell, bool on, bool kissed) {
    const float phase = on ? FramePhase(kissed) : 0;
    Node& frame = *frames_.at(cell);
    frame.SetActive(on);
    if (on) frame.Get<Animator>().Play("BingoAnim", phase);
}

// The first opened-again reel's frame sets the pace, else the first opened reel's; a kiss after gifts follows the first
// gift's.
float MaidenGame::FramePhase(bool afterGifts) const {
    const auto phase = [](const Ref<Node>& frame) { return std::fmod(frame->Get<Animator>().NormalizedTime(), 1.f); };
    if (!changes.openAgain.empty()) return phase(goldFrames_.at(changes.openAgain.front()));
    if (!changes.open.empty()) return phase(goldFrames_.at(changes.open.front()));
    if (afterGifts && !changes.give.empty()) return phase(frames_.at(changes.give.front()));
    return 0;
}

// A whole reel stops at once under a falling light and a golden frame.
Routine MaidenGame::OpenReel(int reel) {
    heroine_->Play("Open");
    if (differences.openPlaysSound) GameAudio().PlaySound(maidenCues.open);
    co_await Seconds(kOpenLead);
    falls_.at(reel)->SetActive(true);
    fires_.at(reel)->SetActive(differences.fireOnOpen);
    PlayOnce(maidenCues.fireFrame);
    for (int cell : kGrid.CellsOf(reel)) {
        StopCell(cell, false);
        co_await Seconds(kOpenRowGap);
    }
    falls_.at(reel)->SetActive(false);
    goldFrames_.at(reel)->SetActive(true);
    co_await Seconds(kOpenHold);
    fires_.at(reel)->SetActive(false);
    if (changes.Last() > Stage::Open) {
        co_await UntilChangesEnd();
    } else {
        co_await Seconds(kOpenHold);
        NowEndSpecialGame = Stage::Open;
    }
    goldFrames_.at(reel)->SetActive(false);
}

// The reel stops row by row, its symbols turn, and each cell takes a x2.
Routine MaidenGame::OpenAgain(int reel, bool last) {
    if (differences.openAgainSoundsFirst) GameAudio().PlaySound(maidenCues.openAgain);
    heroine_->Play("Open");
    co_await Seconds(kOpenAgainLead);
    falls_.at(reel)->SetActive(true);
    fires_.at(reel)->SetActive(differences.fireOnOpen);
    PlayOnce(maidenCues.fireFrame);
    for (int cell : kGrid.CellsOf(reel)) {
        StopCell(cell, false);
        co_await Seconds(kOpenAgainRowGap);
    }
    co_await Seconds(differences.openAgainTail);
    falls_.at(reel)->SetActive(false);
    goldFrames_.at(reel)->SetActive(true);
    heroine_->Play("OpenAgain");
    co_await Seconds(kOpenAgainLead);
    for (int cell : kGrid.CellsOf(reel)) {
        reels->Cell(cell).Land();
    }
    if (!differences.openAgainSoundsFirst) GameAudio().PlaySound(maidenCues.openAgain);
    co_await Seconds(kOpenAgainLead);
    ShowOverlays(reel, true);
    GameAudio().PlaySound(differences.openAgainSoundsFirst ? maidenCues.openAgain : maidenCues.wildx2);
    co_await Seconds(kOverlayHold);
    fires_.at(reel)->SetActive(false);
    if (changes.Last() > Stage::OpenAgain) {
        co_await UntilChangesEnd();
    } else {
        co_await Seconds(kOverlayHold);
        if (last) NowEndSpecialGame = Stage::OpenAgain;
    }
    goldFrames_.at(reel)->SetActive(false);
}

// A single cell is given, in a burst, and framed in time with the golden frames.
Routine MaidenGame::Give(int cell) {
    bursts_.at(cell)->SetActive(true);
    bursts_.at(cell)->Get<Animator>().Play("Love");
    PlayOnce(maidenCues.give);
    heroine_->Play(changes.Has(Stage::OpenAgain) ? "OpenAgain" : "Open");
    co_await Seconds(kGiveLead);
    StopCell(cell, false);
    FrameCell(cell, true);
    co_await Seconds(kGiveBurst);
    bursts_.at(cell)->SetActive(false);
    co_await Seconds(kGiveHold);
    if (changes.Last() < Stage::Love) {
        co_await Seconds(kGiveHold);
        NowEndSpecialGame = Stage::Give;
    } else {
        co_await UntilChangesEnd();
    }
    FrameCell(cell, false);
}

// A kiss flies from the heroine to the cell, which turns into the scatter.
Routine MaidenGame::Love(int cell, int kiss, bool last) {
    const bool fades = differences.kissFadesIn;
    if (kiss == 0) {
        if (fades) heroine_->speed = 2;
        heroine_->Play("Love");
    }
    GameAudio().PlaySound(maidenCues.love02);
    if (fades) {
        const double from = Time::Now();
        co_await Until([this, from] { return QYLoveDone || Time::Now() - from > kHeroineLoveLimit; });
        heroine_->speed = 1;
    } else {
        co_await Seconds(differences.loveLead);
    }
    // The kiss sounds as it flies off, or, when it flies at its own pace, as it arrives.
    if (fades) GameAudio().PlaySound(maidenCues.love);
    co_await Fly("Kiss", *kissFrom_, reels->Cell(cell).GetNode(), fades ? kKissFlight / 2 : kKissFlight, 72);
    Node& hit = KissHit(cell);
    if (!fades) GameAudio().PlaySound(maidenCues.love);
    co_await FadeToScatter(cell);
    FrameCell(cell, true, true);
    co_await Seconds(kKissHit);
    Animator* landing = reels->Cell(cell).face->Find<Animator>();
    if (fades && landing != nullptr) landing->speed = 1.5f;
    reels->Cell(cell).Land();
    GameAudio().PlaySound(maidenCues.symbolScatter);
    co_await Seconds(kKissHit);
    if (landing != nullptr) landing->speed = 1;
    hit.SetActive(false);
    co_await Seconds(differences.kissTail);
    FrameCell(cell, false);
    if (last) {
        SpecialAnim = 4;
        NowEndSpecialGame = Stage::Love;
    }
}

// Where the kiss hits, it stays on the cell with its two hit effects, one on the cell and raised a little, one along
// the line, until it is taken away.
Node& MaidenGame::KissHit(int cell) {
    constexpr float kHitRaise = 47.5f;
    constexpr float kHitPop = 0.4f;
    const Vec2 at = reels->CellPosition(cell);
    Node& hit = AddNode(*frames_.at(cell)->Parent(), "KissHit", at);
    const auto effect = [&hit](std::string_view name, Vec2 place, Vec2 size) {
        AddImage(hit, name, name, place, size).GetNode().Add<Animator>(Clip("S", kHitPop).Pop()).Play("S");
    };
    effect("KissLine", {}, {24, reels->CellSize().y});
    effect("KissHit", {0, kHitRaise}, reels->CellSize());
    AddImage(hit, "Kiss", "Kiss", {}, {72, 72}).preserveAspect = true;
    kissHits_.push_back(hit);
    return hit;
}

void MaidenGame::ClearKissHits() {
    for (const Ref<Node>& hit : std::exchange(kissHits_, {})) {
        if (hit) hit->Destroy();
    }
}

void MaidenGame::TurnToScatter(int cell) {
    reels->mResult.at(cell) = Scatter;
    reels->Cell(cell).Show(Scatter);
}

// The kissed symbol fades away over the cell, with the scatter beneath it; where the kiss fades in, the scatter comes a
// moment later and fades in too.
Routine MaidenGame::FadeToScatter(int cell) {
    CellView& view = reels->Cell(cell);
    Image& fading = AddImage(view, "FadingSymbol", SymbolSprite(view.Symbol()), {}, view.icon->GetNode().size);
    fading.preserveAspect = view.icon->preserveAspect;
    fading.GetNode().Add<Animator>(Clip("Hide", kFadingSymbol).FadeOut()).Play("Hide");
    fading.GetNode().DestroyAfter(kFadingSymbol);
    if (!differences.kissFadesIn) {
        TurnToScatter(cell);
        co_return;
    }
    view.face->alpha = 0;
    co_await Seconds(kScatterAfterFade);
    reels->mResult.at(cell) = Scatter;
    view.Show(Scatter);
    Tweens::Fade(*view.face, 1, kFadingSymbol);
}

// The board of one symbol: its panel holds for that symbol's time. It shows the spin's win as worked out here.
Routine MaidenGame::FullBoardPanel(int symbol) {
    if (changes.Last() >= Stage::Open && changes.Last() <= Stage::Give) {
        co_await UntilChangesEnd();
    } else {
        co_await Seconds(kFullBoardLead);
    }
    fullBoard_->SetActive(true);
    fullBoardSymbol_->SetSprite(fmt::format("Symbol{}", symbol));
    fullBoardWin_->SetText(UserInterfaceInfo().ScoreConvertRatioForText(LocalTotalWin));
    fullBoard_->Get<Animator>().Play("Show");
    GameAudio().PlaySound(maidenCues.allSame);
    co_await Seconds(kFullBoardStep);
    GameAudio().PlaySong(maidenCues.allSameSong);
    co_await Seconds(FullBoardSeconds(symbol));
    fullBoard_->Get<Animator>().Play("Hide");
    co_await Seconds(kFullBoardStep);
    fullBoard_->SetActive(false);
    SpecialAnim = 4;
}

// Once the cells have stopped: the full board, or else the kisses. `lead` is the stops' own pause before them.
Routine MaidenGame::AfterStops(float lead) {
    co_await Seconds(lead);
    reels->getResult = true;
    if (evaluation.allSame) {
        SpecialAnim = 3;
        changes_->StartRoutine(FullBoardPanel(evaluation.allSameType));
        co_return;
    }
    if (!changes.Has(Stage::Love)) {
        SpecialAnim = 2;
        co_return;
    }
    Speak(Stage::Love);
    SpecialAnim = 3;
    for (int kiss = 0; kiss < std::ssize(changes.love); ++kiss) {
        changes_->StartRoutine(Love(changes.love[kiss], kiss, kiss + 1 == std::ssize(changes.love)));
        co_await Seconds(kKissStep);
    }
}

Routine MaidenGame::ReelStop() {
    constexpr float kCellGap = 0.05f;
    constexpr float kPlainLead = 0.17f;
    constexpr float kOpenWait = 1;
    maidenBusy = changes.Last() != Stage::None;
    const auto log = [this](std::string_view text) {
        if (differences.logsStops) LogInfo("{}", text);
    };
    log("ReelSTART");
    Speak(Stage::Open);
    Speak(Stage::OpenAgain);
    for (int reel : changes.open) changes_->StartRoutine(OpenReel(reel));
    for (int index = 0; index < std::ssize(changes.openAgain); ++index) {
        changes_->StartRoutine(OpenAgain(changes.openAgain[index], index + 1 == std::ssize(changes.openAgain)));
    }
    if (changes.Has(Stage::Open) || changes.Has(Stage::OpenAgain)) {
        log(changes.Has(Stage::OpenAgain) ? "wait:MaidenOpenAgain" : "wait:MaidenOpen");
        co_await Seconds(kOpenWait);
    }
    Speak(Stage::Give);
    for (int cell : changes.give) changes_->StartRoutine(Give(cell));
    if (changes.Has(Stage::Give)) {
        log("wait:MaidenGive");
        co_await Seconds(differences.giveWait);
    }
    if (changes.Last() >= Stage::Open && changes.Last() <= Stage::Give) {
        co_await UntilChangesEnd();
    } else {
        co_await Seconds(kPlainLead);
    }
    if (CheckQuick()) {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) StopCell(cell, false);
        ReelStopSound();
    } else {
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            co_await Seconds(kCellGap);
            StopCell(cell, kGrid.RowOf(cell) == kGrid.Rows(kGrid.ReelOf(cell)) - 1);
            LandSound(cell);
        }
    }
    changes_->StartRoutine(AfterStops(differences.afterStops));
    if (differences.heroineIdles) co_await HeroineIdle();
}

// Once the kisses have flown (or none was to fly), a spin without a line or scatter win asks the heroine's symbols to
// move a second later; scatters that open or grow the free game count as a win, though they pay nothing, and a full
// board does not, though it pays. The stops' routine carries this wait, so a tap that ends the routine skips it for
// that spin alone: the next spin's stops start it afresh.
Routine MaidenGame::HeroineIdle() {
    co_await Until([this] { return SpecialAnim == 2 || SpecialAnim == 4; });
    const bool linesWon = !evaluation.allSame && !outcome.wins.empty();
    if (!linesWon && !outcome.scatters.isWin) {
        Invoke("HeroineIdle", 1, [this] {
            for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
                if (reels->mResult.at(cell) == Hero1) reels->Cell(cell).Pulse(true);
            }
        });
    }
    QYLoveDone = false;
}

// A tap while the reels turn. While an open, an open again or a gift is pending, every change ends as it would;
// a love or a full board still plays in full.
void MaidenGame::QuickResult() {
    const bool special = changes.Has(Stage::Open) || changes.Has(Stage::OpenAgain) || changes.Has(Stage::Give);
    changes_->StopAllRoutines();
    ClearKissHits();
    SlotGame::QuickResult();
    reelsPartEnded_ = true;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        falls_.at(reel)->SetActive(false);
        fires_.at(reel)->SetActive(false);
        goldFrames_.at(reel)->SetActive(false);
    }
    for (int reel : changes.openAgain) {
        changes_->StartRoutine(TurnOnceLanded(reel));
        ShowOverlays(reel, true);
    }
    for (int cell : changes.give) {
        bursts_.at(cell)->SetActive(false);
        FrameCell(cell, false);
    }
    if (!special) {
        // One landing sound at most, a scatter's before a wild's, counting on from those that have landed. The love or
        // the full board follows at once, without the stops' own pause.
        if (std::ranges::count(reels->mResult, static_cast<int>(Scatter)) > 0) {
            PlayLanding(maidenCues.scatterLands, ++scattersLanded_);
        } else if (std::ranges::count(wildReels_, true) > 0) {
            PlayLanding(maidenCues.wildLands, ++wildsLanded_);
        }
        changes_->StartRoutine(AfterStops(0));
        return;
    }
    ReelStopSound();
    if (evaluation.allSame) {
        SpecialAnim = 4;
        changes_->StartRoutine(FullBoardPanel(evaluation.allSameType));
    } else if (changes.Has(Stage::Love)) {
        Speak(Stage::Love);
        for (int cell : changes.love) TurnToScatter(cell);
    }
    changes_->StartRoutine(QuickEnd());
}

// An open again cut short still turns its reel's symbols, as it does when it plays out, once its cells are down.
Routine MaidenGame::TurnOnceLanded(int reel) {
    const Cells cells = kGrid.CellsOf(reel);
    co_await Until(
        [&] { return std::ranges::none_of(cells, [&](int cell) { return reels->ReelAt(cell).IsSpinning(); }); });
    for (int cell : cells) reels->Cell(cell).Land();
}

Routine MaidenGame::QuickEnd() {
    reels->getResult = true;
    co_await Seconds(kQuickEnd);
    if (changes.Has(Stage::Love)) {
        NowEndSpecialGame = Stage::Love;
        SpecialAnim = 4;
    } else {
        NowEndSpecialGame = changes.Has(Stage::Give)        ? Stage::Give
                            : changes.Has(Stage::OpenAgain) ? Stage::OpenAgain
                            : changes.Has(Stage::Open)      ? Stage::Open
                                                            : NowEndSpecialGame;
        // A full board's panel, begun with the skip, then holds the score until it has shown.
        SpecialAnim = 2;
    }
}

}  // namespace gh::maiden_line
