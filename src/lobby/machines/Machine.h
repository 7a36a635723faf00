// One cell of the machine list: a slot cabinet with its stool, or a table with up to sixteen seats. A cell is reused
// for whichever machine scrolls into view.
#pragma once

#include <vector>

#include "engine/widgets/Button.h"
#include "lobby/machines/SeatText.h"
#include "net/protocol/GameKind.h"

namespace gh {

// A seat of a machine, both counted from 1.
struct SeatKey {
    int room = 0;
    int seat = 0;
};

class Machine : public Component {
public:
    static Vec2 CellSize(GameKind kind);
    static Machine& Build(Node& cell, GameKind kind);

    Event<SeatKey> SeatTapped;
    Event<SeatKey> PlayerTapped;

    // Makes it that machine, with no seat showing.
    void SetNumber(int number);
    // A seat that the cell doesn't have is ignored.
    void SetPlayerSeat(int seat, const SeatState& state);
    // Centres the rows of a table that has this many seats.
    void ArrangeSeats(int count);

private:
    struct Seat {
        Ref<Node> place;
        Ref<Button> free;
        Ref<Button> player;
    };

    void AddSeat(Vec2 at, float size);

    // RoadRush's cells take two pictures of the game's, in the player's language, for the seat and its player.
    void UseGameImages();

    int number_ = 0;
    bool gameImages_ = false;
    Ref<Text> label_;
    std::vector<Seat> seats_;
};

}  // namespace gh
