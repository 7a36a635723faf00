/*
 * Runs one window of reels through a round: it builds the reels, spins and stops them, teases for
 * scatters, drops new symbols in and answers a tap. Cells are numbered across the whole window;
 * kTopReel stands for the separate top set and reel n for column n - 1, and tiles are painted from
 * board_. ReelRoll stores the result, then starts the stopping routine, which lands the columns in
 * order and hands the teased ones to SpotLight. The landing handlers read teased_ to choose sound
 * and light. Hurry and JumpTo cut this short, and EndSpotLight has to follow a tease, since AtRest
 * stays false while IsSpotLight is set.
 */
#include "games/slots/TopReelCascade/Window.h"

#include "core/ui/Look.h"
#include "slot/kit/Cascade.h"
#include "slot/kit/SlotScene.h"

namespace gh::top_reel_cascade {
namespace {

constexpr Vec2 kCell{140, 88};
constexpr float kTopReelY = 284;
// Cells a second.
constexpr float kColumnSpeed = 24;
constexpr float kTopSpeed = 19;
// Factors on a reel's speed: a hurried column runs at 24 * 1.5 = 36 cells a second, and a slowed
// one at 24 * 0.35 = 8.4 before any speed-up of the tease.
constexpr float kHurried = 1.5f;
constexpr float kSlowedDown = 0.35f;
// Seconds.
constexpr float kSpotLightTime = 2;
constexpr float kAppearTime = 0.6f;
constexpr float kLastScatterHold = 1.5f;

// Turns an index within the columns' own grid, counted down one column after another, into a cell
// of the window. Index kRows, for example, is row 0 of reel 2, because reel 1 is the first column.
int CellOfColumns(int index) {
    return CellsOfReel(index / kRows + 1).at(index % kRows);
}

}  // namespace

Window& Window::AddTo(Node& stage, const Edition& edition) {
    const Cells& topCells = CellsOfReel(kTopReel);
    const int topCount = static_cast<int>(topCells.size());
    Window& window = stage.Add<Window>();
    window.edition_ = &edition;
    window.top = AddFramedReels(stage, "TopReel", {0, kTopReelY},
                                {Grid(1, topCount), kCell * Vec2(topCount, 1), ReelStyle::Sideways, kBooster});
    window.columns = AddFramedReels(
        stage, "Reels", {}, {Grid(kColumns, kRows), kCell * Vec2(kColumns, kRows), ReelStyle::Columns, kBooster});

    // TileAt dereferences these entries without a check, so the loop below has to reach every cell
    // number through some reel.
    window.tiles_.resize(kCellCount);
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        for (int row = 0; int cell : CellsOfReel(reel)) {
            Tile& tile = Tile::AddTo(window.ReelAt(reel).Cell(row).GetNode(), edition.scatterHit, edition.wildsInGold,
                                     edition.winnersFadeToHalf, edition.figureSides);
            tile.drawsCutSymbol = edition.cutPartsDrawTheirSymbol && reel != kTopReel && row == kRows - 1;
            window.tiles_[cell] = tile;
            ++row;
        }
    }
    // The reel set knows only its own index, here the place along the top reel, so it is
    // translated to a cell of the window before painting.
    window.top->paint = [&window, &topCells](CellView&, int index) { window.Paint(topCells.at(index)); };
    window.columns->onLanded.Subscribe(window, &Window::OnColumnLanded);
    // A column that lands slowed puts its light out as it overshoots, not after the slow bounce.
    for (int column = 0; column < kColumns; ++column) {
        window.columns->ReelAt(column).onCellsIn.Subscribe(window,
                                                           [&window, column] { window.OnColumnOvershoot(column + 1); });
    }
    if (edition.teaseGlowUntilNext) {
        for (int column = 0; column < kColumns; ++column) {
            const Node& reel = window.columns->ReelAt(column).GetNode();
            Node& hint = window.columns->GetNode().Child(reel.name + "Hint");
            hint.Child("Light").SetActive(false);  // the glow lives apart from the light
            Image& glow = AddBox(window.columns, reel.name + "TeaseGlow", look::kGold.WithAlpha(0.16f),
                                 reel.position.XY(), reel.size, 14);
            glow.additive = true;
            window.teaseGlows_.push_back(Hidden(glow.GetNode()));
        }
    }
    if (edition.darkensTheColumnsToCome) {
        constexpr float kDark = 0.62f;  // as dark as a dimmed symbol
        for (int column = 0; column < kColumns; ++column) {
            const Node& reel = window.columns->ReelAt(column).GetNode();
            Image& shade = AddBox(window.columns, reel.name + "TeaseShade", kBlack.WithAlpha(kDark), reel.position.XY(),
                                  reel.size);
            window.teaseShades_.push_back(Hidden(shade.GetNode()));
        }
    }
    // Both callbacks are needed: spinPasser picks the symbol and stores it in passing_, and
    // dressPasser reads that entry to draw what a plain sprite cannot show.
    if (edition.spinsLikeTheBoard) {
        window.columns->spinPasser = [&window](int column, int passer) { return window.Pass(column + 1, passer); };
        window.columns->dressPasser = [&window](int column, int passer, int) {
            window.DressPasser(column + 1, passer);
        };
        window.top->spinPasser = [&window](int, int passer) { return window.Pass(kTopReel, passer); };
        window.top->dressPasser = [&window](int, int passer, int) { window.DressPasser(kTopReel, passer); };
    }
    return window;
}

Reel& Window::ReelAt(int reel) const {
    return reel == kTopReel ? top->ReelAt(0) : columns->ReelAt(reel - 1);
}

// --- At rest ---

void Window::Show(Pieces board) {
    board_ = std::move(board);
    for (int cell = 0; cell < kCellCount; ++cell) {
        Paint(cell);
    }
}

void Window::PaintColumnCell(int index) {
    Paint(CellOfColumns(index));
}

void Window::Paint(int cell) {
    TileAt(cell).Show(board_.at(cell));
}

Cells Window::CellsShowing(int reel, int symbol) const {
    // A copy, so that erasing leaves the reel's own list alone. A tall symbol counts once, by its
    // head, however many cells it covers.
    Cells cells = CellsOfReel(reel);
    std::erase_if(cells, [&](int cell) { return board_[cell].symbol != symbol || !board_[cell].IsHead(); });
    return cells;
}

void Window::DimPlainSymbols() {
    for (const Ref<Tile>& tile : tiles_) {
        // The flag is set both ways, so a tile that does not qualify is lit by this call even if
        // it was dark before.
        tile->Dim(edition_->darkensAllButThePlayers || tile->piece().symbol <= kPlainSymbols);
    }
}

void Window::Undim() {
    for (const Ref<Tile>& tile : tiles_) {
        tile->Dim(false);
    }
}

void Window::Calm() {
    for (const Ref<Tile>& tile : tiles_) {
        tile->Calm();
    }
}

// Takes its arguments by value because a coroutine outlives the call that starts it. It finishes
// with the columns' drop, and the top reel's drop is started but not waited for.
Routine Window::Reel_Down(Cells removed, Pieces next, std::array<Piece, kColumns + 1> fakes) {
    Cells fromColumns, fromTop;
    for (int cell : removed) {
        const int reel = ReelOfCell(cell);
        // The cascades count cells within their own set, so a cell becomes its row for the top
        // reel and a grid index for the columns.
        const int row = static_cast<int>(std::ranges::find(CellsOfReel(reel), cell) - CellsOfReel(reel).begin());
        if (reel == kTopReel) {
            fromTop.push_back(row);
        } else {
            fromColumns.push_back(columns->grid().Cell(reel - 1, row));
        }
    }
    // Has to come before the cascades start, because the cells they refill are painted from
    // board_.
    board_ = std::move(next);
    top->StartRoutine(DropCascade(top, fromTop, Board()));
    const RoutineHandle drop = columns->StartRoutine(DropCascade(columns, fromColumns, Board()));
    std::vector<RoutineHandle> columnFakes;
    if (edition_->fakeAboveDrop) {
        const bool everyReel = edition_->fakeFallsOnEveryReel || edition_->fakeFallsWhereNothingDrops;
        for (int reel = kTopReel; reel <= kColumns; ++reel) {
            const auto falls = std::ranges::count(removed, reel, [](int cell) { return ReelOfCell(cell); });
            if (falls > 0 || everyReel) {
                const RoutineHandle fake =
                    StartRoutine(DropFake(reel, std::max(static_cast<int>(falls), 1), fakes.at(reel)));
                // Only these fakes prolong the step: where a column has nothing to drop, the
                // columns' own routine does not account for its fake.
                if (reel != kTopReel && edition_->fakeFallsWhereNothingDrops) columnFakes.push_back(fake);
            }
        }
    }
    co_await drop;
    for (const RoutineHandle& fake : columnFakes) {
        co_await fake;
    }
}

Routine Window::DropFake(int reel, int rows, Piece piece) {
    const DropTiming timing;
    Reel& column = ReelAt(reel);
    Node& result = *column.Cell(0).GetNode().Parent();
    // The picture is made on the reel's first fake and then reused, since it is only hidden
    // afterwards.
    Node* fake = result.FindChild("FakeIcon");
    if (fake == nullptr) {
        fake = &AddNode(result, "FakeIcon");
        AddPiecePicture(*fake);
    }
    // Row -1 is the place just above the window. With two rows to fall the fake starts at row -3
    // and comes to rest at row -1, directly above the new symbols.
    const Vec2 rest = column.RowPosition(-1);
    // The way from one row to the next, which runs sideways on the top reel. Dividing the
    // overshoot by its length keeps that distance the same whichever way the reel runs.
    const Vec2 step = column.RowPosition(1) - column.RowPosition(0);
    // Otherwise the top reel's waits where its new symbols come in from, and only follows them through the overshoot.
    const bool fromAbove = reel != kTopReel || edition_->fakeFallsOnEveryReel;
    fake->position = column.RowPosition(fromAbove ? static_cast<float>(-1 - rows) : -1.f);
    // It waits outside the window, so the reel's mask hides it until it falls in.
    column.Clip(true);
    fake->SetActive(true);
    PaintPiecePicture(fake->Child("Piece"), piece);
    Tweens::Sequence(*fake)
        .AppendInterval(timing.wait)
        .Append(
            Tweens::Move(*fake, rest + step * (timing.overshoot / step.Length()), timing.fall).SetEase(Ease::Linear))
        .Append(Tweens::Move(*fake, rest, timing.settle).SetEase(Ease::Linear));
    // The same total as the tweens above; a step added to the sequence must be added here too, or
    // the fake vanishes early.
    co_await Seconds(timing.wait + timing.fall + timing.settle);
    fake->SetActive(false);
    // A reel that has begun to spin meanwhile keeps its mask.
    column.Clip(column.IsSpinning());
}

// --- Spinning ---

void Window::ReelRoll(const GameResult& first, const Pace& pace, const GameResult* last) {
    if (!pace.spins) {
        JumpTo(first.board);
        return;
    }
    // A show left over from the last tap would otherwise run on into this spin and end its
    // spotlight.
    showOff_.Stop();
    Calm();
    board_ = first.board;
    scatters_ = first.Scatter_Info;
    // Kept apart from scatters_ because a spin may have several steps, and Hurry can be told to
    // judge by the last one.
    lastScatterReels_ = (last != nullptr ? *last : first).Scatter_Info.Scatter_Count;
    pace_ = pace;
    // Also undoes what a tease or a tap did to speed and pace in the spin before.
    SetSpeed(1);
    // Without this a tall symbol cut off by the last stop would be continued at the start of the
    // new spin.
    lastPassed_.fill({});
    for (std::vector<Piece>& passing : passing_) {
        passing.clear();
    }
    ReelAt(kTopReel).Spin();
    columns->ReelRoll(ReelStop());
}

// A picture above a tall symbol's lower cell continues it; the lowest in sight draws the symbol whole.
int Window::Pass(int reel, int passer) {
    // Called when a picture has left the window and is to come in again at the far end. A symbol
    // of length 3 enters as parts 3, 2 and 1 on three calls; only the head returns its symbol, the
    // others return 0.
    std::vector<Piece>& passing = passing_.at(reel);
    const int count = ReelAt(reel).PasserCount();
    passing.resize(count);
    const int next = (passer + 1) % count;  // the picture above the one that has just run out of sight
    // The picture that leaves takes the whole drawing with it, so the next cell of the same symbol
    // takes the drawing over. This must be asked before the leaving picture is dressed anew.
    if (const Piece& above = passing.at(next); Drawn(reel, passer) && above.length > 1 && !above.IsHead()) {
        DrawPasser(reel, next, true);
    }
    Piece piece = lastPassed_.at(reel);
    if (piece.part > 1) {
        --piece.part;
    } else {
        // Emptied first, so that the symbol that has just left does not count as still running
        // when RandomPasser looks for boosters and scatters.
        passing.at(passer) = {};
        piece = RandomPasser(reel);
    }
    passing.at(passer) = lastPassed_.at(reel) = piece;
    return piece.IsHead() ? piece.symbol : 0;
}

Piece Window::RandomPasser(int reel) const {
    const std::vector<Piece>& passing = passing_.at(reel);
    const auto runs = [&](int symbol) {
        return std::ranges::any_of(passing, [symbol](const Piece& piece) { return piece.symbol == symbol; });
    };
    const auto plain = [] { return Random::Range(1, kPlainSymbols + 1); };
    // One in ten a scatter, two in ten a booster, while none of that kind runs past.
    const auto likeTheTopReel = [&] {
        constexpr int kDraws = 10;
        // Draws run from 0 to 9: 0 and 1 give a booster, 9 a scatter. A draw whose kind is already
        // running falls back to a plain symbol, so the real share is lower.
        const int draw = Random::Range(0, kDraws);
        if (draw <= 1 && !runs(kBooster)) {
            return kBooster;
        }
        if (draw == kDraws - 1 && !runs(kScatter)) {
            return kScatter;
        }
        return plain();
    };
    if (reel == kTopReel) {
        return {.symbol = likeTheTopReel()};
    }
    constexpr int kDraws = 8;
    // Unless the edition draws like the top reel, one draw in eight is a booster and scatters do
    // not run past the columns.
    const int symbol = edition_->columnsDrawLikeTheTopReel                    ? likeTheTopReel()
                       : Random::Range(1, kDraws + 1) == 1 && !runs(kBooster) ? kBooster
                                                                              : plain();
    // With six columns, tall and framed symbols run on reels 2 to 5 only.
    const bool middle = reel > 1 && reel < kColumns;
    // Once the scatters have won the free game, the reels from the spotlight on show single cells.
    const bool beyondFreeGame =
        !edition_->tallPassersThroughTheTease && scatters_.FreeGame_WinSpin > 0 && reel >= scatters_.Spot_Light_ReelNum;
    if (!middle || beyondFreeGame || symbol == kScatter) {
        return {.symbol = symbol};
    }
    const int length = Random::Range(1, kLongest + 1);
    Box box = Box::None;
    if (symbol <= kPlainSymbols || edition_->columnsDrawLikeTheTopReel) {
        constexpr int kGoldIn100 = 10, kSilverIn100 = 10;
        // Of the draws 0 to 99, 0 to 9 give gold, 10 to 19 silver, and the other 80 no frame.
        const int draw = Random::Range(0, 100);
        box = draw < kGoldIn100 ? Box::Gold : draw < kGoldIn100 + kSilverIn100 ? Box::Silver : Box::None;
    }
    // Starts at its highest part; Pass counts down from there as the cells above follow.
    return {.symbol = symbol, .length = length, .part = length, .box = box};
}

// Tall and framed symbols are drawn as at rest, over the plain picture.
void Window::DressPasser(int reel, int passer) {
    const Piece& piece = passing_.at(reel).at(passer);
    DrawPasser(reel, passer, piece.IsHead() && (piece.length > 1 || piece.box != Box::None));
}

void Window::DrawPasser(int reel, int passer, bool whole) {
    Image& image = ReelAt(reel).PasserAt(passer);
    Node* drawn = image.GetNode().FindChild("Piece");
    // The child is only hidden, so a picture that is reused often does not build it again.
    if (!whole) {
        if (drawn != nullptr) {
            drawn->SetActive(false);
        }
        return;
    }
    if (drawn == nullptr) {
        drawn = &AddPiecePicture(image.GetNode());
    }
    drawn->SetActive(true);
    PaintPiecePicture(*drawn, passing_.at(reel).at(passer), edition_->figureSides);
    // The plain sprite is emptied so that it does not show beside the drawing.
    image.SetSprite(Sprite{});
}

bool Window::Drawn(int reel, int passer) const {
    const Node* drawn = ReelAt(reel).PasserAt(passer).GetNode().FindChild("Piece");
    return drawn != nullptr && drawn->ActiveSelf();
}

void Window::SetSpeed(float factor) {
    // A slowing still under way would go on writing the pace after it is reset below.
    slowing_.Kill();
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        ReelAt(reel).speed = factor * (reel == kTopReel ? kTopSpeed : kColumnSpeed);
        ReelAt(reel).pace = 1;
    }
}

// The spotlight counts as movement, so the round waits for the hold on the scatters even after the
// reels stand still.
bool Window::AtRest() const {
    return columns->AtRest() && top->AtRest() && !IsSpotLight;
}

// The top reel stops with the first column.
Routine Window::ReelStop() {
    for (int reel = 1; reel <= kColumns; ++reel) {
        if (scatters_.Teases(reel)) {
            // SpotLight stops its reel itself and returns once it has landed, so the next column
            // cannot overtake it.
            co_await SpotLight(reel);
            continue;
        }
        if (pace_.WattingTime > 0) {
            co_await Seconds(pace_.WattingTime);
        }
        top->StopAll();
        columns->Stop(reel - 1);
    }
    // Gives a scatter on the last column time to be seen; EndSpotLight would calm it at once.
    if (IsSpotLight && !CellsShowing(kColumns, kScatter).empty()) {
        co_await Seconds(kLastScatterHold);
    }
    EndSpotLight();
}

Routine Window::SpotLight(int reel) {
    // The tease opens only on landed reels. For reel 1 the reel before is the top reel.
    co_await While([this, reel] { return ReelAt(reel - 1).IsSpinning() || !top->AtRest(); });
    // True only for the first teased reel of a spin, so the scatters already landed are shown once
    // and the speed-up is not multiplied again.
    if (!std::exchange(IsSpotLight, true)) {
        GameAudio().PlaySound(edition_->sounds.scatterAppear);
        for (int before = kTopReel; before < reel; ++before) {
            ShowScattersOn(before, true);
        }
        for (int after = reel; after <= kColumns; ++after) {
            ReelAt(after).speed *= edition_->spotLightSpeedUp;
        }
    }
    // Repeated for each teased reel, which brings in the one that has landed since the last tease.
    for (int before = kTopReel; before < reel && edition_->dimsUnderTease; ++before) {
        for (int cell : CellsOfReel(before)) {
            if (board_[cell].symbol != kScatter) {
                TileAt(cell).Dim(true);
            }
        }
    }
    // Set before the reel can land, because both landing handlers compare against it.
    teased_ = reel;
    GameAudio().PlaySound(edition_->sounds.prepareScatter);
    GlowBehind(reel);
    ShadeAfter(reel);
    columns->ShowHint(reel - 1, true);
    co_await Seconds(kSpotLightTime);
    Reel& slowed = ReelAt(reel);
    // Two ways to slow down: the landing pace eases from 1 over a set time, or the speed drops at
    // once. With the first, OnColumnOvershoot puts the light out, so it is not done again below.
    if (edition_->spotLightLandingPace > 0) {
        slowing_ = Tweens::Value(slowed, 1, edition_->spotLightLandingPace, edition_->spotLightSlowing,
                                 [&slowed](double pace) { slowed.pace = static_cast<float>(pace); })
                       .SetEase(Ease::Linear);
    } else {
        slowed.speed *= kSlowedDown;
    }
    slowed.Stop();
    co_await While([this, reel] { return ReelAt(reel).IsSpinning(); });
    if (edition_->spotLightLandingPace <= 0) {
        EndLightOn(reel);
    }
}

void Window::EndLightOn(int reel) {
    if (edition_->spotLightFadeOut > 0) {
        columns->FadeHint(reel - 1, edition_->spotLightFadeOut);
    } else {
        columns->ShowHint(reel - 1, false);
    }
}

void Window::GlowBehind(int reel) {
    for (int column = 0; column < std::ssize(teaseGlows_); ++column) {
        teaseGlows_[column]->SetActive(column + 1 == reel);
    }
}

void Window::ShadeAfter(int reel) {
    for (int column = 0; column < std::ssize(teaseShades_); ++column) {
        // The top reel needs its own test, since every column comes after it. Reel 4 darkens reels
        // 5 and 6.
        teaseShades_[column]->SetActive(reel != kTopReel && column + 1 > reel);
    }
}

void Window::OnColumnOvershoot(int reel) {
    if (teased_ == reel) {
        if (edition_->spotLightLandingPace > 0) {
            EndLightOn(reel);
        }
    } else if (edition_->stopSoundsAtOvershoot && (reel == 1 || !pace_.oneStopSound)) {
        GameAudio().PlaySound(edition_->sounds.reelStop);
    }
}

// A teased reel makes its sound here in every edition, because OnColumnOvershoot plays none for
// it. Other reels sound here only if they did not at the overshoot.
void Window::OnColumnLanded(int column) {
    const int reel = column + 1;
    if (teased_ == reel && !CellsShowing(reel, kScatter).empty()) {
        GameAudio().PlaySound(edition_->sounds.scatterAppear);
        ShowScattersOn(reel, true);
    } else if (teased_ == reel) {
        GameAudio().PlaySound(edition_->sounds.reelStop);
    } else if (!edition_->stopSoundsAtOvershoot && (column == 0 || !pace_.oneStopSound)) {
        GameAudio().PlaySound(edition_->sounds.reelStop);
    }
}

void Window::ShowScattersOn(int reel, bool teasing) {
    constexpr float kHalfLit = 0.5f;
    for (int cell : CellsShowing(reel, kScatter)) {
        TileAt(cell).Play("Appear");
        if (teasing && edition_->scattersHalfLitUnderTease) {
            TileAt(cell).ShadeBackground(kHalfLit);
        }
    }
}

void Window::EndSpotLight() {
    teased_.reset();
    GlowBehind(kTopReel);
    ShadeAfter(kTopReel);
    if (std::exchange(IsSpotLight, false)) {
        Calm();
    }
}

void Window::Hurry() {
    // Both are read before the reels are hurried, as the calls below change which of them are
    // still spinning.
    const std::optional<int> teased = teased_;
    const bool teasedHasLanded = teased && !ReelAt(*teased).IsSpinning();
    // A tap ends the tease, and with it the dark over the reels that have landed.
    if (teased) {
        for (const Ref<Tile>& tile : tiles_) {
            tile->Dim(false);
        }
        ShadeAfter(kTopReel);
    }
    columns->QuickResult();
    top->StopAll();
    SetSpeed(kHurried);
    const int counted = edition_->hurryCountsTheLastBoardsScatters ? lastScatterReels_ : scatters_.Scatter_Count;
    if (counted >= kScattersToTease) {
        // Before any tease the round does not wait for them.
        IsSpotLight = teased.has_value();
        showOff_ = StartRoutine(
            ShowOffScatters(teasedHasLanded && edition_->hurryAfterTheTeaseShowsEveryScatter ? std::nullopt : teased));
    }
}

// What a tap has cut from the tease is shown once the reels rest.
Routine Window::ShowOffScatters(std::optional<int> teased) {
    constexpr float kHoldOnScatter = 0.5f;
    constexpr float kHoldWithoutTease = 0.8f;
    // Asks the two sets directly: Window::AtRest also waits for IsSpotLight, which this routine
    // itself clears at its end, so it would never go on.
    co_await Until([this] { return columns->AtRest() && top->AtRest(); });
    // After a tease cut at reel 4 this shows reels 5 and 6; reel 4 is shown by OnColumnLanded.
    // With no teased reel it starts from the top reel.
    const int first = teased ? *teased + 1 : kTopReel;
    if (std::ranges::any_of(scatters_.cells, [first](int cell) { return ReelOfCell(cell) >= first; })) {
        GameAudio().PlaySound(edition_->sounds.scatterAppear);
    }
    for (int reel = first; reel <= kColumns; ++reel) {
        ShowScattersOn(reel, false);
    }
    if (teased) {
        // Holds 1.5 seconds if the teased reel brought no scatter and 0.6 + 0.5 = 1.1 if it did;
        // without a tease the hold is 0.6 + 0.8 = 1.4.
        co_await Seconds(CellsShowing(*teased, kScatter).empty() ? kLastScatterHold : kAppearTime + kHoldOnScatter);
    } else {
        co_await Seconds(kAppearTime + kHoldWithoutTease);
    }
    EndSpotLight();
}

void Window::JumpTo(Pieces board) {
    columns->QuickResult();
    for (int reel = kTopReel; reel <= kColumns; ++reel) {
        // Halts the top reel as well, which the columns' QuickResult does not cover.
        ReelAt(reel).Halt();
    }
    EndSpotLight();
    Show(std::move(board));
    GameAudio().PlaySound(edition_->sounds.reelStop);
}

}  // namespace gh::top_reel_cascade
