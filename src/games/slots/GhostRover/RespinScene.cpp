/*
 * Builds the hold-and-spin screen once, in AddTo, and paints it from info_, pots_ and
 * showsValues_. The board and the wheel are reel sets that call back into PaintCell and
 * PaintWheelValue to draw their cells, so a changed pot shows after a repaint. Running reels carry
 * made-up pictures and sums, which have no part in the result. The game's routines switch the
 * masks, frames, glows and counters through the methods here; of these, AddBonusShow alone changes
 * a pot.
 */
#include "core/notices/Marquees.h"
#include "engine/draw/Screen.h"
#include "games/slots/GhostRover/RespinGame.h"
#include "games/slots/GhostRover/TireFace.h"
#include "slot/kit/SlotScene.h"

namespace gh::ghost_rover {
namespace {

constexpr float kMarqueeY = 340;
constexpr float kRespinMarqueeY = 315;
constexpr int kBoostLamps = 5;
constexpr float kWheelHeight = 60;
constexpr float kWheelRise = 58;  // above the board
constexpr float kWheelSpeed = 9;
// A jackpot tire's name and figures, in units of its face, three to a point: the name in the middle, or raised over
// the money it has won besides; a multiplier at the left of the name, farther for a longer name, which then steps to
// the right.
constexpr float kFaceUnit = 1.f / 3;
constexpr float kNameRaised = 100 * kFaceUnit;
constexpr float kMoneyLowered = -100 * kFaceUnit;
constexpr float kNameAside = 95 * kFaceUnit;
constexpr std::array kTireMultX{-240 * kFaceUnit, -275 * kFaceUnit, -310 * kFaceUnit};  // Mini, Minor, Major
constexpr Vec2 kTireMultSize{50, 50};
constexpr Vec2 kTireNameSize{123, 47};  // as the tire's picture draws it
// Added to a kind that counts from 1: Mini, Minor and Major take 33, 34 and 35.
constexpr int kFirstBareTirePicture = 32;
constexpr float kFlierGrows = 2;  // as a wheel's value takes off
// Where it comes down to as it grows, above the middle of the screen: 0.9 of the camera's units, which are a tenth of
// the screen's reference height of 768.
constexpr float kFlierPausesAt = 0.9f * 768 / 10;
constexpr Vec2 kCollectPlate{420, kWheelHeight + 16};
constexpr float kGearSize = 64;
constexpr Vec2 kAwardedGlow{1.15f, 1.6f};
// The largest of the wheel's sums is written in a face of its own.
constexpr TextStyle kScore7Style = kOverSymbol.Sized(32).Colored(look::kGoldLight, look::kGoldDeep);
// Under the free game's box, which stays in sight beside the board: the respins' counter, and the boost's below it,
// clear of the spin button.
constexpr float kRespinCounterY = -85;
constexpr float kBoostCounterY = -169;
constexpr Vec2 kCounterPlate{180, 80};
constexpr Vec2 kAwardFrameGlow{14, 14};
constexpr Color kAwardFrameColor = Rgb(0xFFB23E);

// The values a tire running past may carry, all alike: the money ones first, in bets, then the three jackpots'.
constexpr std::array rndRespinScoreMult{0.5, 0.75, 1.0, 2.0, 3.0, 5.0, 10.0, 20.0};
constexpr int kMoneyValues = 5;

// One in ten is a tire.
int RandomRespinImage(int) {
    // The upper bound is excluded, so the draw reaches one number past EvilSpirit, and that number
    // stands for a tire. Of the tires, five in eight are then money and three in eight jackpots.
    const int symbol = Random::Range(J, EvilSpirit + 2);
    if (symbol <= EvilSpirit) {
        return symbol;
    }
    return TirePicture(BigAwardOf(rndRespinScoreMult.at(Random::Range(0, std::ssize(rndRespinScoreMult)))));
}

int RandomBonusMult(int) {
    return kWheelPictures + Random::Range(Score1, X5 + 1);
}

}  // namespace

GhostRover_RespinGameManager& GhostRover_RespinGameManager::AddTo(Node& scene, SlotGame& game, Vec2 at,
                                                                  const ReelLayout& layout) {
    auto& manager =
        AddCanvas(scene, "RespinGame", SortingLayer::Default, kFeatureOrder).Add<GhostRover_RespinGameManager>();
    manager.game_ = game;
    manager.screen_ = Hidden(AddNode(manager, "RespinScreen").Stretch());
    manager.screen_->Add<Animator>(Clip("Show", 0.4).FadeIn());
    AddBackdrop(manager.screen_, "RespinBackdrop", "RespinBackdrop");
    Node& stage = AddNode(manager.screen_, "RespinStage", at);

    HoldBoard& board = HoldBoard::AddTo(stage, "RespinReels", {}, layout);
    board.framesLastCellAtStop = true;
    // A tire covers its cell as the column is told to stop, and a column that it fills is framed then too.
    board.landsWhenToldToStop = true;
    // BuildWheel below reads cell positions from board_, and PaintCell reads its result, so it is
    // set before either can run.
    manager.board_ = board;
    board.reels->spinSymbol = RandomRespinImage;
    // The callbacks keep the manager by reference. That holds because the board lies under the
    // manager's own node.
    board.reels->paint = [&manager](CellView& view, int cell) { manager.PaintCell(view, cell); };
    // A money tire running past carries a made-up sum.
    std::vector<std::vector<Ref<Text>>> passing(kGrid.CellCount());
    // One text for each passer, made once and rewritten as the passer comes round. The table has
    // to be full before dressPasser is set, as the lambda takes a copy of it.
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const Reel& reel = board.reels->ReelAt(cell);
        for (int passer = 0; passer < reel.PasserCount(); ++passer) {
            passing[cell].emplace_back(AddText(reel.PasserAt(passer), "Value", "", {}, {150, 60}, kOverSymbol));
        }
    }
    board.reels->dressPasser = [&manager, passing](int cell, int passer, int picture) {
        const bool money = picture == TirePicture(BigAward::None);
        const double bets = money ? rndRespinScoreMult.at(Random::Range(0, kMoneyValues)) : 0;
        // A total bet of 100 and a draw of 0.75 make 75. Other pictures get an empty text, or the
        // sum of the tire that the passer showed before would stay on it.
        passing.at(cell).at(passer)->SetText(money ? ScoreText(manager.info_.totalBet * bets) : "");
    };
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        Node& face = *board.reels->Cell(cell).face;
        manager.tireNames_.emplace_back(Hidden(AddImage(face, "TireName", "TireName1", {}, kTireNameSize)));
        manager.tireMults_.emplace_back(AddText(face, "TireMult", "", {}, kTireMultSize, kOverSymbol));
    }
    board.onColumnStop.Subscribe(manager, [&manager] { manager.PlayStopSoon(); });
    board.onCaught.Subscribe(manager, [&manager] { manager.landing_.Play(bonus_appear); });
    board.onColumnFull.Subscribe(manager, [&manager] {
        if (!manager.quietColumns_) {
            music::Play(respin_reel_full);
        }
    });

    // The wheel is built before the plate and the total, which lie at the same spot and cover it
    // during the collection.
    manager.BuildWheel(stage, layout.size);
    // Over the wheel, on a plate of its own.
    const Vec2 total{0, layout.size.y / 2 + kWheelRise};
    manager.collectPlate_ = Hidden(AddImage(stage, "CollectScorePlate", "Plate", total, kCollectPlate)).GetNode();
    manager.collectScore_ =
        Hidden(AddText(stage, "CollectScoreText", "", total, {500, kWheelHeight}, look::kGoldValue.Sized(52)));
    manager.spins_ = AddCounter(stage, "RespinTimes", "rover.respins",
                                {.count = kRespins, .off = "LampOff", .on = "BlueLamp", .size = {36, 36}, .pitch = 44},
                                kRespinCounterY);
    manager.boostSpins_ = AddCounter(
        stage, "BoostTimes", "rover.boost",
        {.count = kBoostLamps, .off = "LampOff", .on = "OrangeLamp", .size = {28, 28}, .pitch = 30}, kBoostCounterY);
    for (const Ref<LampRow>& row : manager.boostSpins_.rows) {
        for (int lamp = 0; lamp < row->Count(); ++lamp) {
            // The lamp's own animator gets two more clips: the pop runs once and passes into Glow,
            // while the flicker loops until Show puts the lamp out.
            row->Socket(lamp)
                .Child("On")
                .Get<Animator>()
                .Add(Clip(std::string(kBoostSpinStart), 0.4).Pop())
                .Add(Clip(std::string(kBoostSpinRun), 0.3).Looping().Blink(1, 0.2f))
                .Then(std::string(kBoostSpinStart), "Glow");
        }
    }
    return manager;
}

auto GhostRover_RespinGameManager::AddCounter(Node& stage, const char* name, const char* caption,
                                              const LampLayout& lamps, float y) -> Counter {
    Counter counter{.root = AddNode(stage, name), .rows = {}};
    for (const float side : {-1.f, 1.f}) {
        Image& plate = AddImage(counter.root, "Plate", "Plate", {side * (kSideColumnX - 14), y}, kCounterPlate);
        look::AddLabel(plate, "Caption", Tr(caption), {0, 20}, {156, 38}, look::kGoldValue.Sized(30));
        counter.rows.emplace_back(LampRow::AddTo(plate, "Lamps", {0, -20}, lamps));
    }
    return counter;
}

void GhostRover_RespinGameManager::Counter::Show(int lit) const {
    for (const Ref<LampRow>& row : rows) {
        row->Show(lit);
    }
}

void GhostRover_RespinGameManager::Counter::Play(int lamp, std::string_view animation) const {
    for (const Ref<LampRow>& row : rows) {
        // A lamp beyond the row is passed over. With 6 wheels and 5 lamps, the first wheel asks
        // for lamp 5 and nothing flickers.
        if (lamp < row->Count()) {
            // BoostRespin has just had Show put this lamp out, so it is switched on again before
            // it can flicker.
            row->Socket(lamp).Child("On").SetActive(true);
            row->Socket(lamp).Child("On").Get<Animator>().Play(animation);
        }
    }
}

void GhostRover_RespinGameManager::Counter::Run(int lamp) const {
    Play(lamp, kBoostSpinRun);
}

void GhostRover_RespinGameManager::BuildWheel(Node& stage, Vec2 window) {
    const Vec2 at{0, window.y / 2 + kWheelRise};
    AddImage(stage, "WheelPlate", "Plate", at, {window.x + 30, kWheelHeight + 10});
    // Behind the elements that win their value.
    const Vec2 element{window.x / kGrid.Reels(), kWheelHeight};
    // The glows are added before the wheel so that they lie behind it, and the frames after it so
    // that they lie over it.
    for (int column = 0; column < kGrid.Reels(); ++column) {
        const Vec2 over{board_->reels->CellPosition(kGrid.Cell(column, 0)).x, at.y};
        Image& glow = Hidden(AddImage(stage, "AwardedBg", "Glow", over, element * kAwardedGlow));
        glow.additive = true;
        glow.GetNode().color = kAwardFrameColor;
        awardedBgs_.emplace_back(glow.GetNode());
    }
    // One reel lying on its side, with a cell for each column of the board; hence ReelAt(0) is the
    // whole wheel.
    wheel_ = ReelSet::AddTo(
        stage, "BoostWheel", at,
        {.grid = Grid(1, kGrid.Reels()), .size = {window.x, kWheelHeight}, .style = ReelStyle::Sideways});
    wheel_->ReelAt(0).speed = kWheelSpeed;
    wheel_->spinSymbol = RandomBonusMult;
    wheel_->paint = [this](CellView& view, int cell) { PaintWheelValue(view, wheel_->mResult.at(cell)); };
    // What runs past carries its sum too, made up like the rest.
    Reel& ring = wheel_->ReelAt(0);
    std::vector<Ref<Text>> passing;
    for (int passer = 0; passer < ring.PasserCount(); ++passer) {
        passing.emplace_back(AddText(ring.PasserAt(passer), "Value", "", {}, {130, 44}, kOverSymbol.Sized(32)));
    }
    wheel_->dressPasser = [this, passing](int, int passer, int picture) {
        const int value = picture - kWheelPictures;
        Text& text = *passing.at(passer);
        // A passer is used again for other values, so style and text are both set at each pass.
        // Factors, from X2 on, are part of the picture and get no sum.
        text.style = value == Score7 ? kScore7Style : kOverSymbol.Sized(32);
        text.SetText(value >= Score1 && value < X2 ? ScoreText(info_.totalBet * rndRespinBonusMult[value]) : "");
    };
    Node& gear =
        AddImage(stage, "Gear", "Gear", at - Vec2(window.x / 2 + kGearSize, 0), {kGearSize, kGearSize}).GetNode();
    // A turn takes 4 seconds at rest, 0.5 while the wheel spins and 2 as it stops; the last loops
    // too, and goes on until another clip is played.
    gear_ = gear.Add<Animator>()
                .Add(Clip(std::string(kGearIdle), 4).Looping().Spin(1))
                .Add(Clip(std::string(kGearSpins), 0.5).Looping().Spin(1))
                .Add(Clip(std::string(kGearStops), 2).Looping().Spin(1));
    for (int column = 0; column < kGrid.Reels(); ++column) {
        const Vec2 over{board_->reels->CellPosition(kGrid.Cell(column, 0)).x, at.y};
        Node& frame =
            Hidden(AddImage(stage, "AwardFrame", "Slot_HoldFrame", over, wheel_->CellSize() + kAwardFrameGlow))
                .GetNode();
        frame.color = kAwardFrameColor;
        awardFrames_.emplace_back(frame);
    }
}

void GhostRover_RespinGameManager::AwardMultAnim(const std::vector<int>& columns) const {
    for (int column = 0; column < kGrid.Reels(); ++column) {
        // Every column is set, so a call also clears what the last one lit.
        awardedBgs_[column]->SetActive(std::ranges::count(columns, column) > 0);
    }
}

void GhostRover_RespinGameManager::SetAwardFrame(const std::vector<int>& columns) const {
    for (int column = 0; column < kGrid.Reels(); ++column) {
        awardFrames_[column]->SetActive(std::ranges::count(columns, column) > 0);
    }
}

void GhostRover_RespinGameManager::BgSetting(bool shown) {
    screen_->SetActive(shown);
    PlaceMarquees(0, shown ? kRespinMarqueeY : kMarqueeY, GameKind::GhostRover);
}

void GhostRover_RespinGameManager::PaintCell(CellView& view, int cell) const {
    const int symbol = board_->reels->mResult.at(cell);
    Text& mult = *tireMults_.at(cell);
    Image& name = *tireNames_.at(cell);
    // While the values are held back, tires are drawn plain but bright, and the rest dimmed. A
    // cell may have shown a jackpot tire before, so the name and the multiplier are cleared.
    if (!IsTire(symbol) || !showsValues_) {
        view.Show(IsTire(symbol) ? Tire : symbol);
        view.Dim(!IsTire(symbol));
        name.GetNode().SetActive(false);
        mult.SetText("");
        return;
    }
    const Pot& pot = pots_.at(cell);
    const int kind = static_cast<int>(pot.jackpot);
    // The Grand, kind 4, has no place in the table of three, so like a money tire it is drawn with
    // its picture and one label.
    if (pot.jackpot == BigAward::None || kind > std::ssize(kTireMultX)) {
        view.Show(TirePicture(pot.jackpot));
        view.SetLabel(TireText(pot, [](double money) { return ScoreText(money); }));
        view.label->GetNode().position.y = 0;
        name.GetNode().SetActive(false);
        mult.SetText("");
        return;
    }
    // The multiplier is written as its bare figure; the money it has won besides, under the name.
    view.Show(kFirstBareTirePicture + kind);
    // A multiplier of 1 isn't written. A Minor with a multiplier of 3 and some money has its name
    // at (31.7, 33.3), the figure 3 at (-91.7, 33.3) and the money at a height of -33.3; with
    // neither, the name stands in the middle.
    const bool multiplied = pot.mult > 1;
    const float nameY = pot.score > 0 ? kNameRaised : 0;
    name.SetSprite(fmt::format("TireName{}", kind));
    name.GetNode().position = {multiplied ? kNameAside : 0, nameY};
    name.GetNode().SetActive(true);
    mult.SetText(multiplied ? std::to_string(pot.mult) : "");
    mult.GetNode().position = {kTireMultX.at(kind - 1), nameY};
    view.SetLabel(pot.score > 0 ? "+" + ScoreText(pot.score) : "");
    view.label->GetNode().position.y = kMoneyLowered;
}

void GhostRover_RespinGameManager::MaskTire(int cell, bool on) const {
    board_->reels->Cell(cell).Dim(on, kTireMask);
    tireMults_.at(cell)->GetNode().color = on ? kTireMask.label : kWhite;
    tireNames_.at(cell)->GetNode().color = on ? kTireMask.picture : kWhite;
}

// A factor is part of its picture.
void GhostRover_RespinGameManager::PaintWheelValue(CellView& view, int value) const {
    // A value outside the wheel's range is shown as picture 0 and may not reach the lookup below.
    if (value < Score1 || value > X5) {
        return view.Show(0);
    }
    view.Show(kWheelPictures + value);
    view.label->style = value == Score7 ? kScore7Style : kOverSymbol.Sized(32);
    view.label->GetNode().size = {130, 44};
    view.SetLabel(value < X2 ? ScoreText(info_.totalBet * rndRespinBonusMult[value]) : "");
}

// A sideways reel's first cell is the rightmost.
CellView& GhostRover_RespinGameManager::WheelCell(int column) const {
    // With five columns, column 0 is cell 4 and column 4 is cell 0.
    return wheel_->Cell(kGrid.Reels() - 1 - column);
}

void GhostRover_RespinGameManager::MaskWheel(const std::vector<int>& brightColumns) const {
    for (int column = 0; column < kGrid.Reels(); ++column) {
        WheelCell(column).Dim(std::ranges::count(brightColumns, column) == 0);
    }
}

// A copy of the wheel's value swells, drops onto a tire and sinks into it.
Routine GhostRover_RespinGameManager::AddBonusShow(int column, int value, int cell) {
    ReelSet& reels = *board_->reels;
    // Cell positions fit under the wheel's parent as they are, because the board was placed at the
    // origin of that same stage. The wheel's elements stand over the columns, so the flier starts
    // at the cell's x.
    const Vec2 to = reels.CellPosition(cell);
    const float top = wheel_->GetNode().position.y;
    Node& flier = AddNode(*wheel_->GetNode().Parent(), "BonusAwardText", {to.x, top}, wheel_->CellSize());
    CellView& view = flier.Add<CellView>();
    view.Build();
    PaintWheelValue(view, value);
    WheelCell(column).Dim(true);
    music::Play(respin_fly);

    // This move isn't awaited: it runs beside the swelling, which takes the same 0.8 seconds. The
    // height it pauses at, 0.9 * 76.8 = 69.12, is measured on the screen and has to be turned into
    // the stage's units.
    Tweens::MoveY(flier, Screen::ToLocal(*flier.Parent(), {0, kFlierPausesAt}).y, 0.8);
    co_await Tweens::Scale(flier, kFlierGrows, 0.8);
    co_await Tweens::MoveY(flier, to.y, 0.5);
    co_await Tweens::Scale(flier, 0.f, 0.5);
    flier.Destroy();

    if (value >= X2) {
        // The sounds are counted from 1: X2 is one past Score7 and takes the first.
        music::PlayNumber(respin_multi_added_x2, respin_multi_added_x5, value - Score7);
    } else {
        music::Play(respin_pots_added);
    }
    // The pot changes only now, when the value has sunk in, so the figures on the tire don't run
    // ahead of the picture. The repaint has to follow it, since PaintCell reads pots_.
    pots_[cell].AddRespinBonusScore(value, info_.totalBet);
    reels.Repaint(cell);
    reels.Cell(cell).Land();
}

void GhostRover_RespinGameManager::AddColloctScoreText(double score, bool jackpot) {
    // The text hangs on the total's parent and not on the total, so it plays on when the total is
    // hidden.
    const Vec2 at = collectScore_->GetNode().position.XY() - Vec2(0, 110);
    Node& text = AddText(*collectScore_->GetNode().Parent(), "ColloctScoreText", "+" + ScoreText(score), at, {420, 80},
                         jackpot ? look::kTitle.Sized(68) : kOverSymbol.Sized(56))
                     .GetNode();
    // The text grows from nothing for 0.5 seconds, rises by 80 until 1 and fades from 0.5 to 1.3,
    // when the node is removed.
    constexpr double kGrown = 0.5, kRisen = 1, kGone = 1.3;
    text.Add<Animator>(Clip("Float", kGone)
                           .During(0, kGrown)
                           .Zoom(0, 1, Ease::OutQuad)
                           .During(kGrown, kRisen)
                           .Slide({}, {0, 80})
                           .During(kGrown, kGone)
                           .FadeOut());
    text.DestroyAfter(kGone);
    music::Play(jackpot ? respin_jackpot_res : respin_pots_res);
}

}  // namespace gh::ghost_rover
