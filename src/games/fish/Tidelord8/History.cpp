#include "games/fish/Tidelord8/History.h"

namespace gh::tidelord8 {

// Plain shots are counted bare under their gun's mark, a crab's odds are 0, a jackpot shows the picture of its kind,
// and only the bonus of the fire kings, the skull, the vampire, the ghost ship, the ice phoenix and the dragon boat
// carries a picture.
fish::FishHistoryStyle HistoryStyle() {
    using W = fish::WeaponType;
    return {.countsBulletsBare = true,
            .showsZeroOdds = true,
            .picturesJackpots = true,
            .bonusPictures = {W::RedDragon, W::Phoenix, W::RockSkull, W::Vampire, W::GhostShip, W::IcePhoenix,
                              W::DragonBoat}};
}

}  // namespace gh::tidelord8
