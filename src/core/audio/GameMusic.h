// The volume of the open game's songs as a whole, for a game that turns its music down while it announces something
// over it. It is apart from each song's own volume and fades, holds until it is set again, and is full once more when
// the game's sounds are unloaded; the player's mute switch is apart from it too.
#pragma once

namespace gh {

// From 0 to 1; 1 is full.
void SetGameMusicVolume(float volume);
float GameMusicVolume();

}  // namespace gh
