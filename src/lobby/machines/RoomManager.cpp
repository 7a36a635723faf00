/*
 * Keeps a scrolling row in which only the machines near the view have a cell. InstRoomObject sets
 * the row's length and empties it, and Recycle, run there and on each late frame, hands cells that
 * have left the range back to the pool and places others at the indices that have entered it.
 * ShowSeats writes only to the machines held at that moment, so one scrolled in later gets its
 * seats from a later call.
 */
#include "lobby/machines/RoomManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Build.h"

namespace gh {
namespace {

constexpr float kLeastMargin = 10;

}  // namespace

RoomManager& RoomManager::AddTo(Node& parent, GameKind kind, Vec2 at, float width) {
    const Vec2 cell = Machine::CellSize(kind);
    auto& list = AddScrollView<RoomManager>(parent, "MainPlane", at, {width, cell.y}, Axis::Horizontal);
    list.pitch_ = cell.x;
    list.wheelStep = cell.x;
    // Those that fill the view, and one more beyond each edge.
    const int cells = static_cast<int>(std::ceil(width / cell.x)) + 3;
    // Recycle's range never needs more cells than this. In a view 1000 wide with cells 300 wide,
    // up to 5 cells can be partly visible, and one more at each end makes 7, which is ceil(3.33) +
    // 3.
    list.pool_ = AddPool(parent, "MachinePool", cells, [&list, kind](Node& copy) {
        Machine& machine = Machine::Build(copy, kind);
        copy.anchors = Anchors::At({0, 0.5});
        machine.SeatTapped.Subscribe(list, [&list](SeatKey key) { list.SeatTapped.Raise(key); });
        machine.PlayerTapped.Subscribe(list, [&list](SeatKey key) { list.PlayerTapped.Raise(key); });
    });
    return list;
}

void RoomManager::InstRoomObject(int count) {
    count_ = count;
    const float length = pitch_ * static_cast<float>(count);
    // Two cells of 300 in a view of 1000 leave 200 on each side; a row longer than the view would
    // give a negative margin and gets 10 instead.
    margin_ = std::max(kLeastMargin, (GetNode().size.x - length) / 2);
    content->size.x = length + 2 * margin_;
    StopMovement();
    SetHorizontalPosition(0);
    pool_->RecoverChildrenOf(*content);
    inView_.clear();
    // Fills the row at once, so that a ShowSeats straight after this finds machines to write to.
    Recycle();
}

void RoomManager::OnLateFrame() {
    // The base class goes first, so that the range is taken from the scroll position it leaves for
    // this frame.
    ScrollView::OnLateFrame();
    Recycle();
}

void RoomManager::Recycle() {
    // How far the view's left edge is past the first machine's; negative while the margin is still
    // in view, hence the clamp to 0 below.
    const float scrolled = ViewBounds().min.x - ContentBounds().min.x - margin_;
    // With a pitch of 300, a width of 1000 and 650 scrolled, start is 2 - 1 = 1 and end is 6 + 1 =
    // 7, so indices 1 to 6 have cells.
    const int start = std::max(0, static_cast<int>(std::floor(scrolled / pitch_)) - 1);
    const int end = std::min(count_, static_cast<int>(std::ceil((scrolled + GetNode().size.x) / pitch_)) + 1);

    // Cells must go back before new ones are taken, because the pool has no spare ones beyond a
    // full range.
    std::erase_if(inView_, [&](const auto& entry) {
        const bool gone = entry.first < start || entry.first >= end;
        if (gone) pool_->PoolRecovery(entry.second->GetNode());
        return gone;
    });
    for (int index = start; index < end; ++index) {
        // Null covers both an index that already has its cell and a pool that yields none. In the
        // second case the index stays out of inView_ and is tried again on the next late frame.
        Node* cell = inView_.contains(index) ? nullptr : pool_->PoolUse(*content);
        if (cell == nullptr) continue;
        cell->position = {margin_ + pitch_ * (static_cast<float>(index) + 0.5f), 0};
        inView_[index] = cell->Get<Machine>();
        inView_[index]->SetNumber(index + 1);
        cell->SetActive(true);
    }
}

void RoomManager::ShowSeats(const std::vector<RoomInfo>& rooms) const {
    for (const auto& [index, machine] : inView_) {
        // The map runs in rising order of index, so once one lies past the list, the rest do too.
        if (index >= std::ssize(rooms)) return;
        const std::vector<std::string>& seats = rooms[index].SeatArray;
        machine->ArrangeSeats(static_cast<int>(seats.size()));
        for (int seat = 0; seat < std::ssize(seats); ++seat) {
            if (const auto state = ParseSeatText(seats[seat])) machine->SetPlayerSeat(seat + 1, *state);
        }
    }
}

}  // namespace gh
