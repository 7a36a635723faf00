#include "games/slots/TileCascade/Manager.h"

#include "core/SysManager.h"
#include "engine/draw/Canvas.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/SlotStates.h"

namespace gh::tile_cascade {
namespace {

constexpr float kTeaseTime = 2;  // seconds that each held reel runs on
// A reel under the spotlight slows to this pace, evenly over this long; its light fades out evenly after it stops.
constexpr float kTeasePace = 0.3f;
constexpr float kSlowDown = 0.467f;
constexpr float kSpotlightFade = 0.5f;
// A scatter's landing, and the pass of its stir under the tease, in seconds; its sway, in degrees.
constexpr float kScatterLanding = 0.45f;
constexpr double kStirPass = 0.8;
constexpr float kStirSway = 5;
constexpr double kSuperLoopPass = 1.6;
constexpr float kSuperBreath = 0.06f;
constexpr double kSuperBingoPass = 0.6;
constexpr float kSuperThrob = 0.14f;
constexpr float kSuperBingoSway = 7;
constexpr int kPerMille = 1000;
constexpr int kSuperShare = 10;  // of the scatters

bool Draws(int perMille) {
    return Random::Range(0, kPerMille) < perMille;
}

}  // namespace

TileCascadeGame::TileCascadeGame(const Edition& game) : edition(game) {
    tick = Tick::FixedStep;
    times.settle = 步驟時間單位[2];
    cues.normalSong = game.sounds.normalSong;
    cues.freeSong = game.sounds.freeSong;
    cues.reelStart = game.sounds.reelSpin;
}

// --- Set-up ---

void TileCascadeGame::OnStart() {
    PurchaseGame::OnStart();
    reels->spinSymbol = [this](int reel) { return DrawSpinning(reel); };
    // A running column shows one scatter at most: beside one, a picture is drawn as a filler with no scatter. As the
    // reel starts landing while the column shows one, the tile that is to land below the reel is drawn again.
    const auto scatter = [this](int tile) { return edition.tiles.IsScatter(tile); };
    reels->spinPasser = [this, scatter](int reel, int passer) {
        if (std::ranges::any_of(reels->ReelAt(reel).ColumnBeside(passer), scatter)) {
            return DrawFiller(reel, false);
        }
        return reels->spinSymbol(reel);
    };
    // The tiles beyond a reel come in with the reel's own.
    reels->onMayStop.Subscribe(*this, [this, scatter](int reel) {
        const bool shown = std::ranges::any_of(reels->ReelAt(reel).ColumnBeside(-1), scatter);
        if (shown && scatter(columns->Plans().at(reel).below)) {
            columns->SetBelow(reel, DrawFiller(reel, false));
        }
        columns->Paint(reel, 0);
    });
    if (!edition.paces.byLevel.empty()) {
        for (int reel = 0; reel < reels->ReelCount(); ++reel) {
            Reel& column = reels->ReelAt(reel);
            column.onCellsIn.Subscribe(*this, [this, &column, reel] { column.pace = SettlePace(reel); });
        }
    }
    // A reel that sounds as its tiles reach their rows does so while it still settles.
    if (edition.soundsAsTilesLand) {
        for (int reel = 0; reel < reels->ReelCount(); ++reel) {
            reels->ReelAt(reel).onCellsIn.Subscribe(*this, [this, reel] {
                if (lit_ != reel) SoundLanding(reel);
            });
        }
    }
    // A reel under its spotlight puts its light out as its tiles reach their rows, while it still settles.
    if (edition.teases) {
        for (int reel = 0; reel < std::min<int>(reels->ReelCount(), std::ssize(spotlights)); ++reel) {
            reels->ReelAt(reel).onCellsIn.Subscribe(*this, [this, reel] {
                if (lit_ == reel) FadeSpotlight(reel);
            });
        }
    }
    if (opening) {
        opening->onPlayed.Subscribe(*this, [this] { CheckBGM(); });
    }
    CheckBGM();
    Vibrate();
}

PayTable TileCascadeGame::PaysOf(const Edition& edition) {
    constexpr double kTenths = 10;
    const ServerPays& server = Room().MagnificationForm;
    if (edition.serverPaysFrom == 0 || server.size() < edition.serverPaysFrom) {
        return edition.pays;
    }
    PayTable pays;
    for (const auto& [key, value] : server) {
        const int tile = key / PayKey(1, 0);
        if (edition.tiles.IsPlain(tile)) {
            pays.Set(tile, key % PayKey(1, 0), value / kTenths);
        }
    }
    return pays;
}

const ScatterCount& TileCascadeGame::LastScatters() const {
    static const ScatterCount kNone;
    return spinScatters_ ? *spinScatters_ : kNone;
}

int TileCascadeGame::DrawSpinning(int reel) const {
    if (edition.oneDrawForScatterAndGold) {
        return DrawInOne(reel, true);
    }
    const TileSet& tiles = edition.tiles;
    const int last = tiles.grid.Reels() - 1;
    if (Draws(edition.scatterOdds)) {
        return tiles.superScatter != 0 && reel > 0 && Draws(kPerMille / kSuperShare) ? tiles.superScatter
                                                                                     : tiles.scatter;
    }
    const int tile = Random::Range(1, tiles.plainTiles + 1);
    const bool middle = reel > 0 && reel < last;
    const bool gold = middle && ((goldReel && freeGame.bonusTime && reel == last / 2) || Draws(edition.goldOdds));
    return gold ? tile + TileSet::kGold : tile;
}

int TileCascadeGame::DrawInOne(int reel, bool scatterAllowed) const {
    const TileSet& tiles = edition.tiles;
    const int last = tiles.grid.Reels() - 1;
    const int draw = Random::Range(0, kPerMille);
    const int tile = Random::Range(1, tiles.plainTiles + 1);
    if (scatterAllowed && draw < edition.scatterOdds) {
        return tiles.superScatter != 0 && reel > 0 && Draws(kPerMille / kSuperShare) ? tiles.superScatter
                                                                                     : tiles.scatter;
    }
    const bool middle = reel > 0 && reel < last;
    const bool gold = middle && ((goldReel && freeGame.bonusTime && reel == last / 2) || draw < edition.goldOdds);
    return gold ? tile + TileSet::kGold : tile;
}

int TileCascadeGame::DrawFiller(int reel, bool scatterAllowed) const {
    if (edition.oneDrawForScatterAndGold) {
        return DrawInOne(reel, scatterAllowed);
    }
    int tile = DrawSpinning(reel);
    while (!scatterAllowed && edition.tiles.IsScatter(tile)) {
        tile = DrawSpinning(reel);
    }
    return tile;
}

void TileCascadeGame::PlanColumns(const std::vector<Board>& boards, bool spin) {
    const FillerDraw draw = [this](int reel, bool scatterAllowed) { return DrawFiller(reel, scatterAllowed); };
    const PlainDraw plain = [this] { return Random::Range(1, edition.tiles.plainTiles + 1); };
    // At the fastest speed the tile below a reel takes the face that the lowest waiting tile shows as it starts.
    std::vector<int> below;
    for (int reel = 0; spin && SpeedLevel() == kSpeedLevels - 1 && reel < reels->ReelCount(); ++reel) {
        below.push_back(columns->Waiting(reel, 0).Symbol());
    }
    columns->SetPlans(edition.queuesTiles ? PlanQueue(edition.tiles, boards, steps, draw)
                                          : PlanNextBoards(edition.tiles, boards, steps, draw, plain, below));
}

// A reel shows one scatter at most, and no wild.
Board TileCascadeGame::RandomBoard(int above, std::vector<std::vector<int>>& waiting) const {
    return DrawStartBoard(
        edition.tiles, above, [this](int reel, bool scatterAllowed) { return DrawFiller(reel, scatterAllowed); },
        waiting);
}

Board TileCascadeGame::RandomBoard() const {
    std::vector<std::vector<int>> none;
    return RandomBoard(0, none);
}

void TileCascadeGame::ShowFirstBoard() {
    allCells_ = SymbolsOf(Round().SlotInfo);
    const bool lastBoard = !edition.opensOnDrawnBoard && CheckFreeGame() && BoardCount() > 0;
    std::vector<std::vector<int>> above;
    reels->Show(lastBoard ? BoardOf(BoardCount() - 1) : RandomBoard(edition.startTilesAbove, above));
    steps.clear();
    spinScatters_.reset();
    PlanColumns({reels->mResult});
    // The tiles drawn with the board wait nearest it; the fillers stand above them.
    std::vector<ColumnPlan> plans = columns->Plans();
    for (int reel = 0; reel < std::ssize(above) && reel < std::ssize(plans); ++reel) {
        if (above[reel].empty() || plans[reel].waiting.empty()) continue;
        std::vector<int>& waiting = plans[reel].waiting.front();
        std::ranges::copy(above[reel] | std::views::take(std::ssize(waiting)), waiting.begin());
    }
    columns->SetPlans(std::move(plans));
    columns->ShowStep(0);
}

std::optional<PlayProbe::Tap> TileCascadeGame::NextFeatureTap() const {
    if (information && information->canvasObj->ActiveSelf()) {
        return Tap{.node = information->btn_enter->GetNode()};
    }
    return SlotGame::NextFeatureTap();
}

bool TileCascadeGame::HoldsSpins() const {
    return opening && !opening->IsOver();
}

// The shown credit leaves out what a show is yet to add.
void TileCascadeGame::OnIdle() {
    PurchaseGame::OnIdle();
    if (heldBack > 0) {
        MainUser().SetArtCredit(CreditBeforeShows() - heldBack);
    }
}

// --- The bet ---

void TileCascadeGame::StartIndepGame() {
    IndepGameLevel = buyPanel->level + 1;
    ringing_ = false;
    StartRoutine(Purchase(buyPanel->Price(), [this] { return PurchaseShow(); }));
}

Routine TileCascadeGame::PurchaseShow() {
    constexpr float kFireworksTime = 1.2f;
    const bool staysOpen = edition.buyPanelStaysThroughShow;
    if (staysOpen) {
        GameAudio().PlaySound(edition.sounds.clickPanel);
    }
    GameAudio().PlaySound(edition.sounds.buy);
    fireworks->SetActive(true);
    co_await Seconds(kFireworksTime);
    fireworks->SetActive(false);
    if (staysOpen && buyPanel->IsOpen()) {
        GameAudio().PlaySound(edition.sounds.clickPanel);
        buyPanel->EndPurchase();
    }
}

Routine TileCascadeGame::WaitServer() {
    if (!Sys().IsRealResult) {
        After(0, [board = RandomBoard()] {
            for (int key = 0; int tile : board) {
                Round().SlotInfo[key++] = tile;
            }
        });
    }
    return PurchaseGame::WaitServer();
}

// --- The roll ---

void TileCascadeGame::StartRound() {
    allCells_ = SymbolsOf(Round().SlotInfo);
    PurchaseGame::StartRound();
}

int TileCascadeGame::BoardCount() const {
    return static_cast<int>(allCells_.size()) / edition.tiles.CellsPerStep();
}

Board TileCascadeGame::BoardOf(int step) const {
    return BoardAt(allCells_, step, edition.tiles.CellsPerStep());
}

Board TileCascadeGame::ResultBoard() const {
    return BoardOf(0);
}

// The shown win adds up over a free game.
void TileCascadeGame::RollStart() {
    // A free game's closing celebration that the round went on under ends as the next spin starts.
    if (closingCelebration_.IsRunning()) {
        closingCelebration_.Stop();
        closeCelebration->SetActive(false);
    }
    const double soFar = freeGame.bonusTime ? freeGame.bonusWin : 0;
    PurchaseGame::RollStart();
    MainUser().SetArtWinCredit(soFar);
    // The server keeps a free game only for a seat that stays: from the spin that wins it, the player may not leave.
    if (CheckFreeGame()) {
        MainPlaneManager::Instance()->LockExit(true);
    }
    ladder->Set(0, freeGame.bonusTime);
    if (firstFreeSpin && edition.freeRungsAtFirstSpin) {
        ladder->HideRungs();
    }
    spinLevel_ = SpeedLevel();
    quickStopped_ = false;
    sounded_.assign(reels->ReelCount(), false);
    PaceReels(firstFreeSpin ? 1 : LevelPace());
    BingoTimes = 0;
    ringing_ = ringing_ || IndepGameLevel > 0;
    for (int cell : std::exchange(pulsing_, {})) {
        reels->Cell(cell).Calm();
    }
    columns->PutAllHome();
    LocalUpdate();
}

Outcome TileCascadeGame::Evaluate(const Board& board) {
    const TileSet& tiles = edition.tiles;
    const Board& cells = BoardCount() > 0 ? allCells_ : board;
    steps = EvaluateSpin(tiles, PaysInForce(), cells, freeGame.bonusTime, stake.totalBet);
    spinScatters_ = SpinScatters(tiles, cells, steps, edition.scattersOfLastDealtBoard);
    Outcome whole;
    whole.extra = TotalWin(steps);
    heldBack = 0;
    const ScatterCount& scatters = LastScatters();
    if (tiles.superScatter != 0 && scatters.reels >= 3) {
        heldBack = SuperScatterRate(static_cast<int>(scatters.super.size())) * stake.totalBet;
        whole.extra += heldBack;
    }
    if (edition.fixedFreeSpins > 0 && scatters.Count(tiles) >= 3 && !freeGame.bonusTime) {
        Round().FreeGameRoundTotal = edition.fixedFreeSpins;
    }
    scatterTaken_ = false;
    scatterReels_ = 0;
    std::vector<Board> boards;
    for (int step = 0; step < BoardCount(); ++step) {
        boards.push_back(BoardOf(step));
    }
    PlanColumns(boards.empty() ? std::vector<Board>{board} : boards, true);
    return whole;
}

bool TileCascadeGame::Anticipates(int reel) const {
    const int second = steps.empty() ? -1 : steps.front().scatters.secondReel;
    return edition.teases && second > 0 && reel > second;
}

// Reels after the second scatter's run on alone, one after the other.
Routine TileCascadeGame::ReelStop() {
    if (std::exchange(firstFreeSpin, false)) {
        introRunning_ = true;
        co_await OpenFirstFreeSpin();
        introRunning_ = false;
        PaceReels(LevelPace());
    }
    // At the speed level that the spin started at, whatever the player has chosen since.
    const std::vector<float> waits = StopWaits(spinLevel_);
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        if (!Anticipates(reel)) {
            co_await Seconds(waits.at(reel));
            reels->Stop(reel);
            if (reel + 1 < reels->ReelCount() && Anticipates(reel + 1)) {
                // A short first reel may land with the second.
                co_await Until([this, reel] {
                    for (int landed = 0; landed <= reel; ++landed) {
                        if (reels->ReelAt(landed).IsSpinning()) {
                            return false;
                        }
                    }
                    return true;
                });
                // The shade and its call come with the stops; a quick stop before them brings neither.
                ShadeForTease(true);
                GameAudio().PlaySound(edition.sounds.readyHand);
                for (int landed = 0; landed <= reel; ++landed) {
                    LiftScatters(landed, true);
                    StirScatters(landed, false);
                }
                for (int held = reel + 1; held < reels->ReelCount(); ++held) {
                    reels->ReelAt(held).pace = 1;
                }
            }
            continue;
        }
        co_await TeaseReel(reel);
    }
    EndTease();
}

void TileCascadeGame::ShadeForTease(bool on) {
    if (teaseShade) {
        teaseShade->SetActive(on);
        teaseFrame->SetActive(on);
    }
}

// The reel is drawn over the shade with its light while it runs on alone.
void TileCascadeGame::Spotlight(int reel, bool on) {
    reels->ReelAt(reel).GetNode().Get<Canvas>().SetEnabled(on);
    Node& light = *spotlights.at(reel);
    light.Get<Canvas>().SetEnabled(on);
    if (on) {
        Tweens::Kill(light);
        light.alpha = 1;
        light.SetActive(true);
    } else {
        FadeSpotlight(reel);
    }
}

// Evenly, once: a light already on its way out goes on as it was.
void TileCascadeGame::FadeSpotlight(int reel) {
    Node& light = *spotlights.at(reel);
    if (light.ActiveSelf() && !Tweens::IsTweening(light)) {
        Tweens::Fade(light, 0, kSpotlightFade).SetEase(Ease::Linear).OnComplete([&light] { light.SetActive(false); });
    }
}

void TileCascadeGame::LiftScatters(int reel, bool on) {
    for (const int cell : reels->CellsOf(reel)) {
        Node& view = reels->Front(cell).GetNode();
        if (on && edition.tiles.IsScatter(reels->mResult.at(cell))) {
            SetSorting(view, kSpotlightOrder).SetEnabled(true);
        } else if (Canvas* lifted = view.Find<Canvas>()) {
            lifted->SetEnabled(false);
        }
    }
}

Routine TileCascadeGame::TeaseReel(int reel) {
    // Its spotlight alone marks it; the reels' own anticipation frame stays away.
    GameAudio().PlaySound(edition.sounds.prepareScatter);
    Reel& column = reels->ReelAt(reel);
    const bool lit = reel < std::ssize(spotlights);
    if (lit) {
        Spotlight(reel, true);
        lit_ = slowing_ = reel;
        Tweens::Value(column, column.pace, kTeasePace, kSlowDown,
                      [&column](double value) { column.pace = static_cast<float>(value); })
            .SetEase(Ease::Linear)
            .OnComplete([this] { slowing_.reset(); });
    }
    co_await Seconds(kTeaseTime);
    reels->Stop(reel);
    co_await Until([&column] { return !column.IsSpinning(); });
    EndSlowDown();
    lit_.reset();
    if (lit) {
        Spotlight(reel, false);
    }
    // Its scatters stir once their landing is over.
    if (edition.teasedScattersStir) {
        After(kScatterLanding, [this, reel] {
            if (!reels->ReelAt(reel).IsSpinning()) StirScatters(reel, true);
        });
    }
}

// A scatter's own loop while the tease holds it: it rocks gently, a win aside; the next drop or spin calms it. A super
// scatter that stood landed as the tease began breathes slowly; one that lands under the tease throbs and rocks.
void TileCascadeGame::StirScatters(int reel, bool landed) {
    if (!edition.teasedScattersStir) {
        return;
    }
    static const Clip kStir = Clip("Stir", kStirPass).Looping().Sway(kStirSway);
    static const Clip kSuperLoop = Clip("SuperLoop", kSuperLoopPass).Looping().Breathe(kSuperBreath, Ease::InOutSine);
    static const Clip kSuperBingo =
        Clip("SuperBingo", kSuperBingoPass).Looping().Pulse(kSuperThrob).Sway(kSuperBingoSway, 2);
    for (const int cell : reels->CellsOf(reel)) {
        const int tile = reels->mResult.at(cell);
        if (edition.tiles.IsScatter(tile) && std::ranges::count(pulsing_, cell) == 0) {
            const bool super = tile != edition.tiles.scatter;
            reels->Cell(cell).PlayOwn(!super ? kStir : landed ? kSuperBingo : kSuperLoop);
            pulsing_.push_back(cell);
        }
    }
}

void TileCascadeGame::EndSlowDown() {
    if (slowing_) {
        Tweens::Kill(reels->ReelAt(*slowing_));
        slowing_.reset();
    }
}

// The shade goes, and every reel and scatter is back in its own place in the drawing order; a reel cut short under
// its spotlight by a quick stop slows down no further.
void TileCascadeGame::EndTease() {
    EndSlowDown();
    lit_.reset();
    ShadeForTease(false);
    for (int reel = 0; reel < std::ssize(spotlights); ++reel) {
        reels->ReelAt(reel).GetNode().Get<Canvas>().SetEnabled(false);
        Node& light = *spotlights[reel];
        light.Get<Canvas>().SetEnabled(false);
        Tweens::Kill(light);
        light.SetActive(false);
        LiftScatters(reel, false);
    }
}

// Every reel lands at the quick stop's pace.
void TileCascadeGame::QuickResult() {
    if (!introRunning_) {
        EndTease();
        quickStopped_ = true;
        if (!edition.paces.byLevel.empty()) {
            PaceReels(edition.paces.quickStop);
        }
        PurchaseGame::QuickResult();
    }
}

float TileCascadeGame::LevelPace() const {
    const std::vector<float>& byLevel = edition.paces.byLevel;
    return byLevel.empty() ? 1 : byLevel.at(std::min<std::size_t>(spinLevel_, byLevel.size() - 1));
}

float TileCascadeGame::SettlePace(int reel) const {
    const ReelPaces& paces = edition.paces;
    if (lit_ == reel || (spinLevel_ == 0 && !quickStopped_)) {
        return paces.slowSettle;
    }
    return quickStopped_ ? paces.quickStop : 1;
}

void TileCascadeGame::PaceReels(float pace) {
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        reels->ReelAt(reel).pace = pace;
    }
}

void TileCascadeGame::OnReelLanded(int reel) {
    columns->ShowStep(reel, 0);
    SoundLanding(reel);
    if (teaseShade && teaseShade->ActiveSelf()) {
        LiftScatters(reel, true);
    }
}

// Once a spin for each reel: its scatters land with their sound, or the reel sounds its stop.
void TileCascadeGame::SoundLanding(int reel) {
    if (sounded_.size() != static_cast<std::size_t>(reels->ReelCount())) {
        sounded_.assign(reels->ReelCount(), false);
    }
    if (sounded_.at(reel)) {
        return;
    }
    sounded_[reel] = true;
    bool scatter = false;
    for (int cell : reels->CellsOf(reel)) {
        if (edition.tiles.IsScatter(reels->mResult.at(cell))) {
            if (!scatter || !edition.landsFirstScatterOnly) {
                reels->Cell(cell).Land();
            }
            scatter = true;
        }
    }
    PlayLanding(reel, scatter ? ++scatterReels_ : 0);
}

void TileCascadeGame::PlayLanding(int, int scatters) {
    if (scatters > 0) {
        PlayScatterLanded(scatters);
    } else {
        PlayOnce(edition.sounds.reelStop);
    }
}

// --- Between rounds ---

void TileCascadeGame::LocalUpdate() {
    freeGame.mutiplier = 1;  // the ladder shows it
    PurchaseGame::LocalUpdate();
    DressBuyButton();
    ringing_ = ringing_ && IndepGameLevel > 0;
    const bool rings = edition.ringsFromItsSpin ? ringing_ : freeGameOpen_ || !edition.ringsOnceOpen;
    boughtMark->SetActive(IndepGameLevel > 0 && rings);
    if (!freeGame.bonusTime) {
        goldGlow->SetActive(false);
    }
}

void TileCascadeGame::DressBuyButton() {
    buyPanel->button->SetActive(!freeGame.bonusTime);
}

// The server's total of a free game leaves out the spin that won it, whose win it may not send at first.
double TileCascadeGame::FeatureWin() const {
    if (triggerWinForgotten_ && freeGame.bonusTime) {
        return 0;
    }
    return Round().FeatureWin == 0 && IsTriggerSpin() ? SeverTotalWin : Round().FeatureWin;
}

bool TileCascadeGame::CheckArtWinCredit(bool, double) {
    const bool freeRound = CheckFreeGame() || LastScatters().Count(edition.tiles) >= 3;
    MainUser().SetArtWinCredit(freeRound ? Round().FreeGameTotalWin + FeatureWin() - heldBack
                                         : GetWinCredit_OnlySlot());
    MainUser().SetArtCredit(CreditBeforeShows() - heldBack);
    return true;
}

}  // namespace gh::tile_cascade
