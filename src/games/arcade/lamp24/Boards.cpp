/*
 * Builds and drives two boards: one that shows a round's prize as it unfolds, and one that sums up
 * the wins by seat. Each AddTo builds its nodes once, many of them hidden, and keeps references
 * that the other methods switch on and off. On the prize board the Set methods write pictures and
 * odds without showing them, the Control methods show them, and ResetLampBoard clears the board
 * again. The score board needs Reset, then SetScoreBoard and SeatPictureScoreBoardSetting, before
 * OpenScoreBoard; from then on OnFrame copies scores_ into the rows.
 */
#include "games/arcade/lamp24/Boards.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "rooms/ArcadeRoom.h"
#include "slot/celebration/Effects.h"

namespace gh::lamp24 {
namespace {

constexpr int kShotEntries = 8;
constexpr GameType kBonusKinds[] = {GameType::LightningBonus, GameType::AllPrizes, GameType::FlameDoubled,
                                    GameType::SuperBonus};
// The door stands open from this far into its clip, and shows the prize's board then.
constexpr double kDoorClip = 3.6;
constexpr double kDoorShowsBoard = 1.2;
constexpr double kDoorCloses = 0.8;
constexpr int kRowsPerColumn = 8;

// The super bonus's blink: a wait, then quick blinks and slow ones, each off and on, the last on of each held for its
// own time.
constexpr double kSuperBonusFirst = 0.25;
constexpr int kSuperBonusQuick = 8;
constexpr double kSuperBonusQuickTime = 0.25, kSuperBonusQuickLast = 0.5;
constexpr int kSuperBonusSlow = 4;
constexpr double kSuperBonusSlowTime = 0.5, kSuperBonusSlowLast = 0.2;

// Out and in, `times` over, the last in held for `last`; by its alpha, so that its clips play on.
Routine BlinkBoard(Node& board, int times, double time, double last) {
    for (int step = 0; step < times; ++step) {
        board.alpha = 0;
        co_await Seconds(time);
        board.alpha = 1;
        co_await Seconds(step == times - 1 ? last : time);
    }
}

std::string OddsText(std::optional<int> odds, bool bare) {
    return odds ? fmt::format("{}{}", bare ? "" : "×", *odds) : "-";
}

}  // namespace

std::string IconOf(int result) {
    return IsLampResult24(result) ? fmt::format("Icon{}", FieldOf24(result)) : "";
}

std::string AwardOf(GameType kind) {
    return fmt::format("Award{}", ToInt(kind));
}

// --- The prize board ---

PrizeBoard& PrizeBoard::AddTo(NodeArg parent, Vec2 size, const PrizeKinds& kinds) {
    auto& board = AddNode(parent, "PrizeBoard").Add<PrizeBoard>();
    Node& main = Hidden(AddNode(board, "MainLampMagnificationan"));
    board.main_ = main;
    board.mainIcon_ = AddImage(main, "Icon", "", {0, 40}, {size.y * 0.5f, size.y * 0.5f});
    board.mainIcon_->GetNode().Add<Animator>(Clip("MainLampRotate", 1.2).Looping().Pulse(0.06f));
    board.mainOdds_ = AddText(main, "Odds", "", {0, -size.y * 0.33f}, {size.x * 0.6f, 70}, look::kGoldValue.Sized(56));

    Node& all = Hidden(AddNode(board, "AllPrizesMagnificationan"));
    board.allPrizes_ = all;
    AddImage(all, "Icon", AwardOf(GameType::AllPrizes), {0, 30}, {size.y * 0.5f, size.y * 0.5f})
        .GetNode()
        .Add<Animator>(Clip("AllPrizesLampRotate", 2).Looping().Spin(1));
    board.allPrizesOdds_ =
        AddText(all, "Odds", "", {0, -size.y * 0.33f}, {size.x * 0.6f, 70}, look::kGoldValue.Sized(56));

    Node& shoot = Hidden(AddNode(board, "ShootLightMagnificationan"));
    board.shootLight_ = shoot;
    // Eight cells 96 apart, centred on the board: entry 0 lies at -336 and entry 7 at 336. Entry 0
    // is later filled with the main result.
    for (int entry = 0; entry < kShotEntries; ++entry) {
        // Along the foot of the board, under the main result.
        const Vec2 at{(entry - (kShotEntries - 1) / 2.f) * 96, -size.y * 0.3f};
        Node& cell = Hidden(AddNode(shoot, fmt::format("Shot{}", entry), at));
        AddImage(cell, "Icon", "", {0, 10}, {70, 70});
        AddText(cell, "Odds", "", {0, -40}, {96, 30}, look::kGoldValue.Sized(24));
        board.shots_.emplace_back(cell);
    }

    // A kind missing from kinds gets no board, and the methods that look one up then do nothing.
    for (const GameType kind : kBonusKinds) {
        if (std::ranges::count(kinds, kind) == 0) continue;
        Node& bonus = Hidden(AddNode(board, fmt::format("Bonus{}", ToInt(kind))));
        AddTurningRays(bonus, {}, size.y).color = look::kGold.WithAlpha(0.6f);
        AddImage(bonus, "Emblem", AwardOf(kind), {0, 20}, {size.y * 0.6f, size.y * 0.6f})
            .GetNode()
            .Add<Animator>(Clip("Show", 0.8).Pop())
            .Add(Clip("Wave", 1.4).Looping().Pulse(0.08f))
            .Then("Show", "Wave");
        look::AddLabel(bonus, "Name", Tr(fmt::format("lamp24.prize.{}", ToInt(kind))), {0, -size.y * 0.36f},
                       {size.x * 0.8f, 60}, look::kTitle.Sized(40));
        if (kind == GameType::SuperBonus) {
            AddText(bonus, "Extra", "", {size.x * 0.3f, 20}, {size.x * 0.3f, 90}, look::kGoldValue.Sized(72));
        }
        board.bonusBoards_.push_back({kind, bonus});
    }

    // Two leaves that part and close again, and then go.
    Node& door = Hidden(AddNode(board, "CenterDoor"));
    board.door_ = door;
    // Each leaf is half the board wide, so a centre a quarter of the width from the middle makes
    // them meet there: at a width of 400, one spans -200 to 0 and the other 0 to 200.
    const Vec2 shut{size.x / 4, 0}, parted{size.x / 2, 0};
    AddImage(door, "Left", "DoorLeaf", -shut, {size.x / 2, size.y});
    AddImage(door, "Right", "DoorLeaf", shut, {size.x / 2, size.y});
    // The clips are built once for whatever prize comes, so the callback reads doorKind_ as it
    // stands when it runs. Hiding the door waits for the end of the closing clip.
    door.Add<Animator>(Clip("OpenCenterDoor", kDoorClip)
                           .On("Left")
                           .During(0, 1)
                           .Slide({}, -parted)
                           .On("Right")
                           .During(0, 1)
                           .Slide({}, parted)
                           .Call(kDoorShowsBoard, [&board] { board.BonusBoardControl(board.doorKind_, true); }))
        .Add(Clip("CloseCenterDoor", kDoorCloses)
                 .On("Left")
                 .Slide(-parted, {})
                 .On("Right")
                 .Slide(parted, {})
                 .Call(kDoorCloses, [&door] { door.SetActive(false); }));
    return board;
}

// Routines are stopped before the boards are hidden, since a running SuperBonusBlink would go on
// changing its own. One stopped midway may leave alpha at 0, and its board would stay invisible
// the next time it is switched on; hence the alpha of 1.
void PrizeBoard::ResetLampBoard() {
    StopAllRoutines();
    for (const auto& [kind, bonus] : bonusBoards_) bonus->alpha = 1;
    main_->SetActive(false);
    mainIcon_->GetNode().SetActive(!turnsPicture);
    allPrizes_->SetActive(false);
    shootLight_->SetActive(false);
    for (const auto& shot : shots_) shot->SetActive(false);
    for (const auto& [kind, bonus] : bonusBoards_) bonus->SetActive(false);
    door_->SetActive(false);
}

void PrizeBoard::SetMainMagnificationan(int result, std::optional<int> odds) {
    mainIcon_->SetSprite(IconOf(result));
    mainOdds_->SetText(OddsText(odds, bareFigures));
}

// Entry 0 is the main result with the odds given; the shots follow from entry 1 with odds from the
// room's table, whose keys are one below the fields, so field 5 is found under 4. A main result
// and seven shots fill the eight cells, and fill drops the rest. A shot that the table lacks shows
// a dash.
void PrizeBoard::SetShootLightMagnificationan(int result, const std::vector<int>& shots, std::optional<int> odds) {
    const auto fill = [this](int entry, int shot, std::optional<int> shotOdds) {
        if (entry >= std::ssize(shots_)) return;
        shots_[entry]->Child("Icon").Get<Image>().SetSprite(IconOf(shot));
        shots_[entry]->Child("Odds").Get<Text>().SetText(OddsText(shotOdds, bareFigures));
    };
    fill(0, result, odds);
    for (int entry = 1; entry <= std::ssize(shots); ++entry) {
        const int shot = shots[entry - 1];
        const auto found = Room().MagnificationForm.find(FieldOf24(shot) - 1);
        fill(entry, shot, found == Room().MagnificationForm.end() ? std::nullopt : std::optional(found->second));
    }
}

void PrizeBoard::SetAllPrizesMagnificationan(int multiplier) {
    allPrizesOdds_->SetText(OddsText(multiplier, bareFigures));
}

// Writes the same odds text as SetMainMagnificationan, so it must come after it. Odds of 8 with an
// extra of 3 show 11 in the main odds and 3 on the bonus board; unknown odds stay a dash, whatever
// the extra.
void PrizeBoard::SetSuperBonusMagnificationan(int extra, std::optional<int> odds) {
    for (const auto& [kind, bonus] : bonusBoards_) {
        if (kind == GameType::SuperBonus) bonus->Child("Extra").Get<Text>().SetText(std::to_string(extra));
    }
    mainOdds_->SetText(OddsText(odds ? std::optional(*odds + extra) : std::nullopt, bareFigures));
}

void PrizeBoard::SuperBonusBoardControl() {
    for (const auto& [kind, bonus] : bonusBoards_) {
        if (kind == GameType::SuperBonus) StartRoutine(SuperBonusBlink(*bonus), "SuperBonus");
    }
}

// Runs for about 8.2 seconds: 0.25 of waiting, 4.25 of quick blinks (eight times off and seven
// times on at 0.25, then 0.5) and 3.7 of slow ones (four off and three on at 0.5, then 0.2).
Routine PrizeBoard::SuperBonusBlink(Node& board) {
    board.alpha = 0;
    board.SetActive(true);
    board.Child("Emblem").Get<Animator>().Play("Wave");
    co_await Seconds(kSuperBonusFirst);
    co_await BlinkBoard(board, kSuperBonusQuick, kSuperBonusQuickTime, kSuperBonusQuickLast);
    co_await BlinkBoard(board, kSuperBonusSlow, kSuperBonusSlowTime, kSuperBonusSlowLast);
    // Hidden by its active flag and back at full alpha, ready for BonusBoardControl, which sets
    // the flag alone.
    board.SetActive(false);
    board.alpha = 1;
}

// With blinksWhole the odds stay on and the whole main board follows the switch. Without it the
// main board stays up and just its odds blink; the all-prizes board is then switched on here but
// not off again.
void PrizeBoard::LampBoardControl(GameType kind, bool on) {
    if (kind == GameType::AllPrizes) {
        allPrizes_->SetActive(on || (!blinksWhole && allPrizes_->ActiveSelf()));
        return;
    }
    main_->SetActive(on || !blinksWhole);
    mainOdds_->GetNode().SetActive(on || blinksWhole);
}

// The icon shows only while its parent is active, so main_ is switched on first. Switching off
// hides the icon and leaves main_ with its odds, while for AllPrizes the whole board goes.
void PrizeBoard::PlayLampAnim(GameType kind, bool on) {
    Node& turning = kind == GameType::AllPrizes ? *allPrizes_ : mainIcon_->GetNode();
    if (kind != GameType::AllPrizes && on) main_->SetActive(true);
    turning.SetActive(on);
    if (!on) return;
    if (kind == GameType::AllPrizes) {
        allPrizes_->Child("Icon").Get<Animator>().Play("AllPrizesLampRotate");
    } else {
        mainIcon_->GetNode().Get<Animator>().Play("MainLampRotate");
    }
}

// Turning it off does not bring the main board back. The cells keep their own flags, so shots
// shown one by one stay beside the earlier ones, and an entry out of range switches the row alone.
void PrizeBoard::ShootlightBoardControl(bool on, int entry) {
    // Its first entry is the main result.
    if (on) main_->SetActive(false);
    shootLight_->SetActive(on);
    if (entry >= 0 && entry < std::ssize(shots_)) shots_[entry]->SetActive(on);
}

void PrizeBoard::BonusBoardControl(GameType kind, bool on) {
    for (const auto& [shown, bonus] : bonusBoards_) {
        if (shown != kind) continue;
        bonus->SetActive(on);
        if (on) bonus->Child("Emblem").Get<Animator>().Play("Show");
    }
}

// A board blinked out by its alpha is still active, so both are asked; in the dark half of a blink
// the answer is no.
bool PrizeBoard::ShowsBonusBoard(GameType kind) const {
    return std::ranges::any_of(bonusBoards_, [kind](const auto& board) {
        return board.first == kind && board.second->ActiveSelf() && board.second->alpha > 0;
    });
}

void PrizeBoard::OpenCenterDoor(GameType kind) {
    // Set before the clip starts, because its callback opens the board of this kind.
    doorKind_ = kind;
    door_->SetActive(true);
    door_->Get<Animator>().Play("OpenCenterDoor");
}

// Closing touches the door alone: the bonus board keeps its state and has to be hidden separately.
void PrizeBoard::CloseCenterDoor() {
    if (door_->ActiveSelf()) door_->Get<Animator>().Play("CloseCenterDoor");
}

// --- The score board ---

ScoreBoard24& ScoreBoard24::AddTo(NodeArg parent, Vec2 size) {
    auto& board = Hidden(AddNode(parent, "ScoreBoard")).Add<ScoreBoard24>();
    AddBox(board, "Veil", Rgb(0x08140C, 0.94f), {}, size, 22);
    AddTurningRays(AddMask(board, "RayMask", {}, size, 22), {-size.x / 4, 0}, size.y * 2).color =
        look::kGold.WithAlpha(0.5f);

    Image& award = AddImage(board, "MainLamp", "Board", {-size.x / 4, 40}, {size.y * 0.7f, size.y * 0.7f});
    board.mainLamp_ = award;
    board.icon_ = AddImage(award, "Icon", "", {0, 40}, {size.y * 0.46f, size.y * 0.46f});
    board.number_ = AddText(award, "Number", "", {0, 40}, {size.y * 0.5f, 90}, look::kTitle.Sized(80));
    board.award_ = AddImage(award, "Award", "", {0, -size.y * 0.2f}, {size.y * 0.22f, size.y * 0.22f});
    board.odds_ = AddText(award, "Odds", "", {0, -size.y * 0.2f}, {size.y * 0.6f, 60}, look::kGoldValue.Sized(48));
    look::AddLabel(board, "WinLabel", Tr("table.win"), {-size.x / 4, -size.y * 0.43f + 30}, {200, 34}, look::kBody);
    board.win_ =
        AddText(board, "WinScoreText", "0", {-size.x / 4, -size.y * 0.43f}, {360, 50}, look::kGoldValue.Sized(40));

    const Vec2 rowSize{size.x * 0.22f, (size.y - 40) / kRowsPerColumn};
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        const int column = (seat - 1) / kRowsPerColumn, line = (seat - 1) % kRowsPerColumn;
        const Vec2 at{size.x * (0.13f + column * 0.24f), (kRowsPerColumn / 2.f - 0.5f - line) * rowSize.y};
        Node& row = AddNode(board, fmt::format("Player{}", seat), at, rowSize);
        AddBox(row, "Back", look::kGold.WithAlpha(0.3f), {}, rowSize - Vec2(6, 6), 10);
        // A dark plate over the row, which only the player's own seat goes without.
        Node& free = AddBox(row, "Free", Rgb(0x000000, 0.7f), {}, rowSize - Vec2(6, 6), 10).GetNode();
        Node& plate = Hidden(AddImage(row, "Plate", "Table_Seat", {}, rowSize - Vec2(6, 6))).GetNode();
        AddText(row, "Seat", fmt::format("{:02}", seat), {-rowSize.x * 0.4f, 0}, {40, 30}, look::kBody.Sized(20));
        Image& avatar = Hidden(AddImage(row, "Avatar", "Seat0", {-rowSize.x * 0.24f, 0}, {34, 34}));
        Text& score =
            Hidden(AddText(row, "Score", "0", {rowSize.x * 0.14f, 0}, {rowSize.x * 0.62f, 30}, look::kValue.Sized(22)));
        board.rows_.push_back({plate, free, avatar, score});
    }
    board.GetNode().Add<Animator>(Clip("OpenScoreBoard", 0.45).FadeIn().On("MainLamp").Pop());
    board.board_ = board.GetNode();
    return board;
}

// Gives scores_ the size that OnFrame asks for, and switches on the plate or the dark cover of
// every seat, which SeatPictureScoreBoardSetting then takes off the player's own.
void ScoreBoard24::Reset() {
    scores_.assign(kTableSeats, 0);
    for (const Row& row : rows_) {
        row.plate->SetActive(seatPlates);
        row.free->SetActive(!seatPlates);
        row.avatar->GetNode().SetActive(false);
        row.score->GetNode().SetActive(false);
    }
    icon_->GetNode().SetActive(false);
    number_->GetNode().SetActive(false);
    award_->GetNode().SetActive(false);
    odds_->GetNode().SetActive(false);
}

// Icon and number share one place, award and odds another, and no kind shows both of a pair. The
// number stands bare for ShootLight and AllPrizes and after an X for Normal, MaxOdds and
// SuperBonus; LightningBonus and FlameDoubled do not show it.
void ScoreBoard24::SetScoreBoard(GameType kind, int result, int number) {
    using enum GameType;
    const bool figure =
        kind == Normal || kind == MaxOdds || kind == LightningBonus || kind == FlameDoubled || kind == SuperBonus;
    icon_->GetNode().SetActive(figure && !pictureIsTheAward);
    if (figure) icon_->SetSprite(FigureOf(result));
    if (pictureIsTheAward) {
        const bool emblem = kind == ShootLight || kind == AllPrizes;
        if (emblem || figure) {
            mainLamp_->SetSprite(emblem ? AwardOf(kind) : IconOf(result));
        } else {
            mainLamp_->sprite = Sprite();
        }
    }
    if (!backings.empty() && !pictureIsTheAward) {
        // The backings have a fixed order: colours first, then one for ShootLight at kColours and
        // one for AllPrizes right after. backings.size() means none, and a list too short for its
        // index ends the same way, with an empty sprite.
        const std::size_t backing = kind == ShootLight                 ? kColours
                                    : kind == AllPrizes                ? kColours + 1
                                    : figure && IsLampResult24(result) ? ColourOf(FieldOf24(result))
                                                                       : backings.size();
        if (backing < backings.size()) {
            mainLamp_->SetSprite(backings[backing]);
        } else {
            mainLamp_->sprite = Sprite();
        }
    }
    number_->GetNode().SetActive(kind == ShootLight || kind == AllPrizes);
    number_->SetText(fmt::format("{}", number));
    odds_->GetNode().SetActive(kind == Normal || kind == MaxOdds || kind == SuperBonus);
    odds_->SetText(fmt::format("X  {}", number));
    award_->GetNode().SetActive(kind == ShootLight || kind == LightningBonus || kind == AllPrizes ||
                                kind == FlameDoubled);
    if (award_->GetNode().ActiveSelf()) award_->SetSprite(AwardOf(kind));
    ShowWin(0);
}

// A logo serves kColours fields in a row: fields 1 to kColours take logo 0, the next kColours logo
// 1. A result without a logo keeps its lamp icon.
std::string ScoreBoard24::FigureOf(int result) const {
    if (logos.empty() || !IsLampResult24(result)) return IconOf(result);
    const std::size_t logo = (FieldOf24(result) - 1) / kColours;
    return logo < logos.size() ? logos[logo] : IconOf(result);
}

void ScoreBoard24::SeatPictureScoreBoardSetting() {
    for (int seat = 1; seat <= kTableSeats; ++seat) {
        const Row& row = rows_[seat - 1];
        const NeighborData* neighbour = ArcadeRoom::Instance()->NeighborAt(seat);
        const auto record = Players().NeighborBetInfo.find(seat);
        const bool taken =
            record != Players().NeighborBetInfo.end() && record->second.mSeatStatus != SeatStatus::NoneSeat;
        row.avatar->GetNode().SetActive(taken);
        row.score->GetNode().SetActive(taken);
        // The plate, or the dark cover, marks every seat but the player's own.
        Node& marker = seatPlates ? *row.plate : *row.free;
        // Taken seats other than the player's own keep the marker as Reset left it.
        if (!taken) {
            marker.SetActive(true);
            continue;
        }
        row.avatar->SetSprite(neighbour != nullptr && neighbour->Sex >= 1 ? "Seat1" : "Seat0");
        if (neighbour != nullptr && neighbour->Seat == MainUser().SeatID) marker.SetActive(false);
    }
}

void ScoreBoard24::OpenScoreBoard() {
    SetActive(true);
    board_->Get<Animator>().Play("OpenScoreBoard");
}

void ScoreBoard24::CloseScoreBoard() {
    SetActive(false);
}

void ScoreBoard24::ShowWin(double shown) {
    win_->SetText(ScoreText(shown));
}

void ScoreBoard24::OnFrame() {
    // Until Reset has sized scores_ there is nothing to show, and the loop would read past its
    // end. After that, whoever changes scores_ need not touch the texts.
    if (std::ssize(scores_) != kTableSeats) return;
    for (int seat = 0; seat < kTableSeats; ++seat) rows_[seat].score->SetText(ScoreText(scores_[seat]));
}

}  // namespace gh::lamp24
