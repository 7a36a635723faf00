#include "games/slots/Q12Prize/Manager.h"

namespace gh::q12prize {
namespace {

using enum Q12Prize_Sound;
using namespace classic;

constexpr float kStopGap = 0.5f;
constexpr float kClipGrace = 1;  // past a clip's length, should its event not come
constexpr float kBonusRoll = 3.3f;
constexpr float kDedicatedPanel = 10;  // on the state's clock
constexpr float kMagicTime = 1.2f;     // the spell's clip, and a little more
constexpr Color kGridLight = Rgb(0xFF4A4A);
constexpr Color kLineLight = Rgb(0x5CF07A);
constexpr std::array kTierSounds{Q12Prize_AllSameBonus_x2, Q12Prize_AllSameBonus_x3, Q12Prize_AllSameBonus_x5};

// The roll's loop, one of two.
AudioTag RollingSound() {
    return Random::Range(0, 2) == 0 ? Q12Prize_Reel_01 : Q12Prize_Reel_02;
}

void StopRollingSound() {
    GameAudio().StopSound(Q12Prize_Reel_01);
    GameAudio().StopSound(Q12Prize_Reel_02);
}

// The symbol of a whole-grid award's gold icon: one of the nine, AnyDiamond or AnyFruit.
int SymbolOfAward(int key) {
    return key == AnyFruit_All ? AnyFruit : key / 10;
}

}  // namespace

Q12Prize_QvGM_Test::Q12Prize_QvGM_Test() {
    cues = {.normalSong = Q12Prize_Song::Q12Prize_BG, .win = Q12Prize_BingoNormal};
    tick = Tick::FixedStep;
    rhythm = {.gap = kStopGap, .turboWait = kStopGap};
    // A tap is taken once the win show has run a tenth of a second, the count-up included: the tap that ends the
    // count-up ends the celebration too.
    times.skipGuard = 0.1f;
    times.guardOnStateClock = true;
    times.countUpSlow = 0.5;
}

void Q12Prize_QvGM_Test::OnStart() {
    ClassicSlot::OnStart();
    PlayBGM();
    winShow->drawsPaths = false;  // the lights round the winning cells show a line; none is drawn
    winShow->highlight = [this](CellView& view, int cell, bool on) { LightCell(view, cell, on); };
    // The column as the seat left it, top to bottom, else random.
    const Board stored = SymbolsOf(Round().SlotInfo);
    if (std::ssize(stored) >= kCellCount + kTiers) {
        bonusReels->Show({stored[9], stored[10], stored[11]});
    } else {
        bonusReels->ShowRandom();
    }
    CloseCovers();
    RefreshPays();
    // A cell rings as it takes its stop and starts to land, a bonus cell too.
    const auto stopRing = [](int) { PlayOnce(Q12Prize_SpinStop); };
    reels->onMayStop.Subscribe(*this, stopRing);
    bonusReels->onMayStop.Subscribe(*this, stopRing);
}

void Q12Prize_QvGM_Test::押注變更() {
    ClassicSlot::押注變更();
    RefreshPays();
}

void Q12Prize_QvGM_Test::RefreshPays() {
    if (!payBoard) {
        return;
    }
    const double unit = Room().GetBetUnitValue();
    for (int symbol = Cherry; symbol <= AnyDiamond; ++symbol) {
        payBoard->Value(LineKey(symbol)).SetText(ScoreText(AwardRate(LineKey(symbol)) * unit));
    }
    payBoard->Value(Cherry_x2).SetText(ScoreText(AwardRate(Cherry_x2) * unit));
    payBoard->Value(Cherry_x1).SetText(ScoreText(AwardRate(Cherry_x1) * unit));
}

// The idle check asks for a song of no name, which this game doesn't have: it starts none.
bool Q12Prize_QvGM_Test::CheckBGM() {
    return true;
}

void Q12Prize_QvGM_Test::PlayBGM() {
    if (!GameAudio().IsSpecialSongPlaying(Q12Prize_Song::Q12Prize_BG)) {
        GameAudio().PlaySong(Q12Prize_Song::Q12Prize_BG);
    }
}

// After a reveal, manual play waits for the player's press.
std::optional<PlayProbe::Tap> Q12Prize_QvGM_Test::NextFeatureTap() const {
    if (waitingForPress_) {
        return SpinButtonTap();
    }
    return ClassicSlot::NextFeatureTap();
}

// --- Roll ---

// The grid's nine cells end the wait. The bonus column's three follow them; one that did not come holds no symbol.
bool Q12Prize_QvGM_Test::HasResult() const {
    return std::ssize(Round().SlotInfo) >= kCellCount;
}

Board Q12Prize_QvGM_Test::ResultBoard() const {
    Board grid = SymbolsOf(Round().SlotInfo);
    grid.resize(kCellCount);
    return grid;
}

void Q12Prize_QvGM_Test::StartRound() {
    CloseCovers();
    bonus_ = BonusCells(SymbolsOf(Round().SlotInfo));
    ClassicSlot::StartRound();
    Board column(kTiers);
    for (int tier = 0; tier < kTiers; ++tier) {
        column[kTierCell[tier]] = bonus_[tier];
    }
    bonusReels->mResult = column;
}

Outcome Q12Prize_QvGM_Test::Evaluate(const Board& board) {
    scoring_ = CalAllBingoLines(board, bonus_, stake);
    bonusAutoCheck_ = bonusAutoCheck_ || scoring_.gridSymbol != Q12Prize_slotName::None ||
                      std::ranges::any_of(scoring_.outcome.wins, [](const Win& win) { return win.count == kSide; });
    // A reveal starts as the last cell has landed; the pause before the win show comes after it.
    times.settle = Reveals() ? 0 : 步驟時間單位[2];
    return scoring_.outcome;
}

// The cells stop one by one in an order drawn for each spin.
Routine Q12Prize_QvGM_Test::ReelStop() {
    std::vector<int> order(kCellCount);
    std::iota(order.begin(), order.end(), 0);
    for (int i = kCellCount - 1; i > 0; --i) {
        std::swap(order[i], order[Random::Range(0, i + 1)]);
    }
    StopRhythm inTurn = rhythm;
    inTurn.order = order;
    GameAudio().PlaySound_Loop(RollingSound());
    return reels->StopInTurn(inTurn);
}

void Q12Prize_QvGM_Test::OnReelLanded(int) {
    if (reels->AtRest()) {
        StopRollingSound();
    }
}

// --- Score ---

void Q12Prize_QvGM_Test::LightCell(CellView& view, int cell, bool on) {
    const bool grid = scoring_.gridSymbol != Q12Prize_slotName::None;
    bool framed = on;
    for (int tier = 0; tier < kTiers && !grid; ++tier) {
        const PayLine& row = EightLines()[kTierRows[tier] - 1];
        if (scoring_.lineBonus[tier] != Q12_LineBonusState::None && std::ranges::count(row, cell) > 0) {
            framed = false;
        }
    }
    view.Frame(framed, grid ? kGridLight : kLineLight);
    const int symbol = grid ? scoring_.gridSymbol : reels->mResult.at(cell);
    view.Pulse(on && (symbol == Cherry || symbol == BrassBell));
}

AudioTag Q12Prize_QvGM_Test::WinSound() const {
    if (scoring_.gridSymbol != Q12Prize_slotName::None) {
        return {};
    }
    const bool rowBonus =
        std::ranges::any_of(scoring_.lineBonus, [](auto state) { return state != Q12_LineBonusState::None; });
    const bool rings =
        std::ranges::any_of(outcome.wins, [rowBonus](const Win& win) { return win.count < kSide || !rowBonus; });
    // A ring still playing from the show before is not started again.
    return rings && !GameAudio().IsSoundPlaying(cues.win) ? cues.win : AudioTag();
}

bool Q12Prize_QvGM_Test::Reveals() const {
    return scoring_.gridSymbol != Q12Prize_slotName::None ||
           std::ranges::any_of(scoring_.lineBonus, [](auto state) { return state != Q12_LineBonusState::None; });
}

Routine Q12Prize_QvGM_Test::ShowScore() {
    if (Reveals()) {
        bonusNextStepCheck_ = false;
        if (scoring_.gridSymbol != Q12Prize_slotName::None) {
            co_await GridReveal();
        } else {
            co_await LineReveal();
        }
        co_await StateSeconds(步驟時間單位[2]);
    }
    AnimRunTime = 0;  // the win show's clock starts after the reveal
    ShowWins();
    PulseBonusCells(true);
    Flags().跳過滾動紀錄 = false;
    if (scoring_.gridSymbol != Q12Prize_slotName::None) {
        // The win counts up first; the dedicated panel comes once it is whole, or the count-up was cut short.
        co_await CountUp();
        Flags().準備完成 = false;
        // The dedicated panel, under its spotlight: the server's win whole, with no title, on the back plane of the
        // tiers the reveal lit, or under the grid's symbol in gold.
        const Win award = outcome.wins.front();
        const bool tiered = scoring_.tiers != Q12_BonusState::None;
        const int tierArt = static_cast<int>(scoring_.tiers) - 1;
        banner->Open({.headline = ScoreText(SeverTotalWin),
                      .emblem = tiered ? fmt::format("TierBadge{}", tierArt)
                                       : fmt::format("GoldIcon{}", SymbolOfAward(award.symbol)),
                      .panel = tiered ? fmt::format("TierPlane{}", tierArt) : std::string(),
                      .untitled = true});
        spotlight->SetActive(true);
        GameAudio().StopSong(Q12Prize_Song::Q12Prize_BG);
        PlayOnce(Q12Prize_SpotlightControler);
        for (const Ref<Node>& spell : magic) {
            spell->SetActive(false);
        }
        co_await StateSeconds(kDedicatedPanel);
        banner->Close();
        spotlight->SetActive(false);
        PlayBGM();  // the song comes back as the panel closes
        EndStep();
        // A press during the count-up ends the show as the panel closes; the panel itself takes none.
        if (Flags().跳過滾動紀錄) {
            bonusNextStepCheck_ = bonusNextStepCheck_ || !UserInterfaceInfo().CheckAuto();
            關閉中獎動畫();
            co_await HoldEnd();
            co_return;
        }
    } else {
        co_await CountUp();
        Flags().準備完成 = false;
    }
    co_await Celebrate();
    if (UserInterfaceInfo().CheckAuto()) {
        if (bonusAutoCheck_) {
            關閉中獎動畫();
        }
        PlayBGM();
    } else if (!bonusNextStepCheck_) {
        Flags().準備完成 = true;
        waitingForPress_ = true;
        co_await Until([] { return Flags().跳過滾動紀錄; });
        waitingForPress_ = false;
        bonusNextStepCheck_ = true;
        關閉中獎動畫();
    }
    co_await HoldEnd();
}

// A spell falls on the cover; its clip says when it has been cast.
void Q12Prize_QvGM_Test::CastMagic(int tier) {
    magicCast[tier].Begin({[] {}});
    magic[tier]->SetActive(false);
    magic[tier]->SetActive(true);
}

Routine Q12Prize_QvGM_Test::MagicCast(std::vector<int> tiers) {
    for (int tier : tiers) {
        co_await magicCast[tier].Finish(kMagicTime);
    }
}

// From the middle, a spell opens each cover and its cell rolls; a match lights its tier and casts on the next, and the
// first cell that does not match loses its spell.
Routine Q12Prize_QvGM_Test::GridReveal() {
    PlayOnce(Q12Prize_BingoAllSame);
    for (int cell = 0; cell < kCellCount; ++cell) {
        reels->Front(cell).Frame(true, kGridLight);
    }
    machineLights->SetActive(true);
    const int lit = static_cast<int>(scoring_.tiers);
    CastMagic(0);
    for (int tier = 0; tier < kTiers; ++tier) {
        co_await MagicCast({tier});
        bonusBacks[tier]->SetSprite(fmt::format("TierBack{}", tier));
        goldPanels[tier]->SetActive(true);
        co_await MoveCovers({tier}, true);
        co_await RollBonus({tier});
        if (tier >= lit) {
            magic[tier]->SetActive(false);
            break;
        }
        gridLeds[tier]->SetActive(true);
        if (tier == kTiers - 1) {
            PlayOnce(kTierSounds[tier]);  // as a row's match rings it
        } else {
            GameAudio().PlaySound(kTierSounds[tier]);
        }
        if (tier + 1 < kTiers) {
            CastMagic(tier + 1);
        }
    }
}

// The rows that won open their covers together; a match turns purple, a fake closes again.
Routine Q12Prize_QvGM_Test::LineReveal() {
    std::vector<int> rows;
    for (int tier = 0; tier < kTiers; ++tier) {
        if (scoring_.lineBonus[tier] != Q12_LineBonusState::None) {
            rows.push_back(tier);
            rowFrames[tier]->SetActive(true);
            CastMagic(tier);
            PlayOnce(Q12Prize_BingoLine);
        }
    }
    co_await MagicCast(rows);
    co_await MoveCovers(rows, true);
    co_await RollBonus(rows);
    for (int tier : rows) {
        if (scoring_.lineBonus[tier] == Q12_LineBonusState::Matched) {
            lineLeds[tier]->SetActive(true);
            PlayOnce(Q12Prize_AllSameBonus_x5);
        } else {
            magic[tier]->SetActive(false);
            covers[tier]->Play("Close");
            PlayOnce(Q12Prize_CoverClose);  // covers that close together ring once
        }
    }
}

Routine Q12Prize_QvGM_Test::RollBonus(std::vector<int> tiers) {
    std::vector<int> cells;
    for (int tier : tiers) {
        cells.push_back(kTierCell[tier]);
    }
    PlayOnce(Q12Prize_BonusReel);
    // Each cell starts the roll's loop as the grid does; the next tick of the roll, whose cells are all at rest, stops
    // it again.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        GameAudio().PlaySound_Loop(RollingSound());
    }
    StartRoutine([]() -> Routine {
        co_await NextFixedStep();
        StopRollingSound();
    }());
    bonusReels->ReelRoll(cells, [](ReelSet& set, std::vector<int> stopping) -> Routine {
        co_await Seconds(kBonusRoll);
        for (int cell : stopping) {
            set.Stop(cell);
        }
    }(*bonusReels, cells));
    co_await Until([this] { return bonusReels->AtRest(); });
    PlayOnce(Q12Prize_SpinStop);
    GameAudio().StopSound(Q12Prize_BonusReel);
}

Routine Q12Prize_QvGM_Test::MoveCovers(std::vector<int> tiers, bool open) {
    if (tiers.empty()) {
        co_return;
    }
    const char* clip = open ? "Open" : "Close";
    coverSteps.Begin({[] {}});
    for (int tier : tiers) {
        covers[tier]->Play(clip);
    }
    PlayOnce(open ? Q12Prize_CoverOpen : Q12Prize_CoverClose);
    co_await coverSteps.Finish(covers[tiers.front()]->ClipLength(clip) + kClipGrace);
}

// The covers that the last round left open close before the next spin is asked for.
Routine Q12Prize_QvGM_Test::BeforeSpin() {
    std::vector<int> open;
    for (int tier = 0; tier < kTiers; ++tier) {
        if (!covers[tier]->IsIn("Shut")) {
            open.push_back(tier);
        }
    }
    co_await MoveCovers(open, false);
    co_await ClassicSlot::BeforeSpin();
}

void Q12Prize_QvGM_Test::PulseBonusCells(bool on) {
    const auto animated = [](int symbol) { return symbol == Cherry || symbol == BrassBell; };
    const bool grid = scoring_.gridSymbol != Q12Prize_slotName::None;
    const bool lineOfThree = std::ranges::any_of(
        outcome.wins, [&animated](const Win& win) { return win.count == kSide && animated(win.symbol); });
    for (int tier = 0; tier < kTiers; ++tier) {
        const bool pulses = grid ? animated(scoring_.gridSymbol) && tier < static_cast<int>(scoring_.tiers)
                                 : lineOfThree && scoring_.lineBonus[tier] == Q12_LineBonusState::Matched;
        bonusReels->Front(kTierCell[tier]).Pulse(on && pulses);
    }
}

void Q12Prize_QvGM_Test::CloseCovers() {
    PulseBonusCells(false);
    for (int tier = 0; tier < kTiers; ++tier) {
        magic[tier]->SetActive(false);
        gridLeds[tier]->SetActive(false);
        lineLeds[tier]->SetActive(false);
        rowFrames[tier]->SetActive(false);
        goldPanels[tier]->SetActive(false);
    }
    machineLights->SetActive(false);
}

void Q12Prize_QvGM_Test::CelebratAnim_Start(int type, float seconds, double win) {
    ClassicSlot::CelebratAnim_Start(type, seconds, win);
    if (type >= kFirstCelebratedType) {
        GameAudio().PlaySound_Loop(Q12Prize_MegaWin);
    }
}

bool Q12Prize_QvGM_Test::SkipClosesShow() const {
    return UserInterfaceInfo().CheckAuto() ? bonusAutoCheck_ : !bonusNextStepCheck_;
}

bool Q12Prize_QvGM_Test::HoldsOnStateClockAlone() const {
    return bonusAutoCheck_ && UserInterfaceInfo().CheckAuto();
}

void Q12Prize_QvGM_Test::關閉中獎動畫() {
    ClassicSlot::關閉中獎動畫();
    for (int cell = 0; cell < kCellCount; ++cell) {
        reels->Front(cell).Frame(false);
    }
    if (machineLights) {
        CloseCovers();
    }
    if (!TsetStaticVar) {
        GameAudio().StopSound(Q12Prize_MegaWin);  // the developer's test mode leaves the loop playing
    }
    PlayBGM();  // every closing of the show ends the bonus show too, and brings the song
}

}  // namespace gh::q12prize
