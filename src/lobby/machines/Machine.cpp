/*
 * Builds and refills one cell of the machine list. Build creates the pictures and seat buttons
 * once, according to the kind; after that the cell is only relabelled. For each machine it shows,
 * SetNumber comes first, because it hides every seat, and SetPlayerSeat then brings back the seats
 * it is told about. ArrangeSeats sets positions only and matters to tables alone.
 */
#include "lobby/machines/Machine.h"

#include <algorithm>

#include "core/traits/ToolPlane.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr Vec2 kCabinetCell = {300, 520};
constexpr Vec2 kTableCell = {720, 520};
constexpr int kTableSeats = 16;
constexpr int kSeatsPerSide = 8;
constexpr float kSideLength = 660;
// Up to five seats a side stand 130 apart, since 660 / 5 = 132 is capped. Eight stand 82.5 apart,
// which just clears the table's seat size of 78.
constexpr float kWidestSeatPitch = 130;
constexpr float kSideY = 182;
constexpr TextStyle kNumber = look::kGoldValue.Sized(36);
constexpr const char* kEnterGameImage = "GameImage3011";
constexpr const char* kPlayerInfoImage = "GameImage3012";

// The hall's button of the game, with its name on the band along the foot.
void AddGamePicture(Image& body, GameKind kind, Vec2 at, float size) {
    constexpr Vec2 kTile{236, 228};
    constexpr Vec2 kTitleAt{0, -84};
    constexpr Vec2 kTitle{212, 46};
    const auto tile = TryFindSprite("Tile_" + EnumName(kind));
    if (!tile) return;
    Image& picture = AddImage(body, "Game", tile, at, {size, size});
    if (const auto title = TryFindSprite("Title_" + EnumName(kind))) {
        // The title's place and size are measured on a tile of 236 by 228 and shrink with it. At
        // size 176 the title is about 158 by 36, some 65 below the middle.
        const Vec2 scale = Vec2(size, size) * Vec2(1 / kTile.x, 1 / kTile.y);
        AddImage(picture, "Title", title, kTitleAt * scale, kTitle * scale).preserveAspect = true;
    }
}

}  // namespace

Vec2 Machine::CellSize(GameKind kind) {
    return kMultiSeatGames.Contains(kind) ? kTableCell : kCabinetCell;
}

Machine& Machine::Build(Node& cell, GameKind kind) {
    cell.size = CellSize(kind);
    Machine& machine = cell.Add<Machine>();
    if (kMultiSeatGames.Contains(kind)) {
        Image& table = AddImage(cell, "Table", "Lobby_Table");
        AddGamePicture(table, kind, {-90, 0}, 160);
        machine.label_ = AddText(table, "Number", "", {97, 0}, {110, 48}, kNumber);
        // All sixteen are made at the middle; ArrangeSeats spreads them once the count is known.
        for (int seat = 0; seat < kTableSeats; ++seat) machine.AddSeat({}, 78);
    } else {
        Image& cabinet = AddImage(cell, "Cabinet", "Lobby_Cabinet", {0, 60});
        AddGamePicture(cabinet, kind, {0, 26}, 176);
        machine.label_ = AddText(cabinet, "Number", "", {0, 157}, {110, 48}, kNumber);
        if (kAllGames.Contains(kind)) machine.AddSeat({0, -165}, 140);
        // Must follow AddSeat, as it changes the pictures of seats that already exist.
        if (kind == GameKind::RoadRush) machine.UseGameImages();
    }
    return machine;
}

void Machine::UseGameImages() {
    const auto enter = TryFindSprite(kEnterGameImage);
    // Both pictures or neither: if one is missing, the stock stool and figures stay, so the two
    // styles never mix.
    if (!enter || !TryFindSprite(kPlayerInfoImage)) return;
    gameImages_ = true;
    for (const Seat& seat : seats_) seat.free->image->SetSprite(enter);
}

void Machine::AddSeat(Vec2 at, float size) {
    Node& place = AddNode(GetNode(), "Place", at);
    Button& free = AddButton(place, "Seat", "Lobby_Stool", {}, {size, size});
    Button& player = AddButton(place, "Player", "Lobby_Man", {}, {size, size});
    seats_.push_back({place, free, player});

    const int seat = static_cast<int>(seats_.size());
    // The seat number is fixed here, but number_ is read at the tap, so a reused cell reports the
    // machine it shows now.
    free.onClick.Subscribe(*this, [this, seat] { SeatTapped.Raise({number_, seat}); });
    player.onClick.Subscribe(*this, [this, seat] { PlayerTapped.Raise({number_, seat}); });
}

void Machine::SetNumber(int number) {
    number_ = number;
    GetNode().name = fmt::format("Machine{}", number);
    label_->SetText(fmt::format("{:03}", number));
    int seatNumber = 0;
    for (const Seat& seat : seats_) {
        ++seatNumber;
        seat.place->SetActive(false);
        seat.free->GetNode().name = fmt::format("Seat_{}_{}", number, seatNumber);
        seat.player->GetNode().name = fmt::format("Player_{}_{}", number, seatNumber);
    }
}

void Machine::ArrangeSeats(int count) {
    if (seats_.size() < kTableSeats) return;
    count = std::min(count, kTableSeats);
    for (int index = 0; index < count; ++index) {
        const bool farSide = index >= kSeatsPerSide;
        // Each side is spaced and centred by its own count. With 12 seats the near side has 8,
        // starting at x = -3.5 * 82.5 = -288.75, and the far side 4, from -195 to 195. The far
        // side is reached only when count is above 8, so onSide is at least 1 in the division.
        const int onSide = farSide ? count - kSeatsPerSide : std::min(count, kSeatsPerSide);
        const float pitch = std::min(kWidestSeatPitch, kSideLength / static_cast<float>(onSide));
        const float fromMiddle = static_cast<float>(index % kSeatsPerSide) - static_cast<float>(onSide - 1) / 2;
        seats_[index].place->position = {fromMiddle * pitch, farSide ? kSideY : -kSideY};
    }
}

void Machine::SetPlayerSeat(int seat, const SeatState& state) {
    if (seat < 1 || seat > std::ssize(seats_)) return;
    const Seat& shown = seats_[seat - 1];
    shown.place->SetActive(true);
    shown.free->SetActive(state.IsFree());
    shown.player->SetActive(!state.IsFree());
    // The player's picture may stay out of date while hidden, as it is set again whenever the seat
    // is taken.
    if (state.IsFree()) return;
    if (gameImages_) {
        shown.player->image->SetSprite(kPlayerInfoImage);
    } else {
        shown.player->image->SetSprite(state.sex == 0 ? "Lobby_Woman" : "Lobby_Man");
    }
}

}  // namespace gh
