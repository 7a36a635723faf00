// What a player could hear of the running client: the sounds asked for since the last report, and the songs playing.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"

namespace gh {

class Hearing : public Object {
public:
    // Listens from now on, to the hall's player and the game's alike.
    Hearing();

    // "sounds: " and the sounds played since the last report, in order, repeats and muted ones included; then
    // "songs: " and the songs playing now, and "fading: " and those fading out, when there are any.
    std::string Report();

private:
    std::vector<std::string> heard_;
};

}  // namespace gh
