// What sets a tile game apart, as far as data can say it.
#pragma once

#include <functional>

#include "core/audio/SysAudioHelper.h"
#include "core/text/Phrase.h"
#include "games/slots/TileCascade/Rules.h"
#include "slot/kit/ReelSet.h"

namespace gh {
struct HistoryDescriptor;
}

namespace gh::tile_cascade {

struct Sounds {
    AudioTag silence, normalSong, freeSong;
    AudioTag reelSpin, reelStop;
    AudioTag readyHand, prepareScatter;  // the tease begins; each further reel that it holds
    AudioTag scatterTrigger, coinRise, toWild;
    AudioTag freeGameStart, freeGameAgain, freeGameEnd, gong;
    AudioTag freeSpinsVoice, moreSpinsVoice;  // as their panels open
    AudioTag dragon;                          // the sweep, or the gold reel
    AudioTag superScatter;                    // its award opens
    AudioTag buy, clickPanel;
};

// How fast the reels move, as a share of their own pace, in a game that sets it.
struct ReelPaces {
    // By the speed level, as a spin starts; empty: the reels keep their own pace throughout.
    std::vector<float> byLevel;
    float quickStop = 1;  // from the player's quick stop on
    // As the landing tiles reach their rows, a reel settles at this pace at the slowest speed level, and under its
    // spotlight; at the quick stop's after one, and at its own otherwise.
    float slowSettle = 1;
};

// Seconds of a winning step: its tiles lit before the coins come, the coins before the ladder climbs, the ladder before
// the step's win closes, and that before the next tiles drop.
struct StepTimes {
    float lit = 0.7f;
    float coins = 0.3f;
    float ladder = 0.5f;
    float scoreClose = 0.2f;
};

// Seconds of the free game's panels.
struct PanelTimes {
    // After the free spins' panel has begun to close, before the round goes on.
    float afterFreeSpins = 0.4f;
    // From the free spins' panel's close to the free game's song and a bought game's ring, which then come that long
    // before the round goes on; none: both come as it goes on.
    std::optional<float> dressedAfterClose;
    // In a game where nothing sweeps: from the free spins' panel's opening to the change of dressing, the ladder's
    // and the spins' count; none: they change as it opens.
    std::optional<float> dressedAfterOpen;
    // From the settlement's opening to its gong.
    float settlement = 3;
    // The figure of the free game's panel fades in over this as the panel opens, and out as it starts to close, which
    // the panel does when half of it has passed; 0: it comes and goes with the panel.
    float figureFade = 0;
    // The whole of the panel's card, its words and amounts with it, fades in over this as it opens; 0: it comes at
    // once.
    float cardFadeIn = 0;
    // From a retrigger's panel opening to its spins joining the count; none: as it closes. A retrigger's own short
    // panel then holds its time from the count on.
    std::optional<float> retriggerCounted;
};

struct Edition {
    TileSet tiles;
    PayTable pays;
    // The server's table replaces the game's when it has this many entries; its values are in tenths then. 0: never.
    std::size_t serverPaysFrom = 0;
    // Per thousand tiles that run past or fill the first board: scatters (a tenth of them super, where there are
    // such), and gold tiles on the middle reels.
    int scatterOdds = 0;
    int goldOdds = 0;
    // One draw per thousand decides both: below the scatter odds a scatter, where one may come, and below the gold
    // odds a gold tile; so the scatters' share is taken from the gold tiles', and where no scatter may come the gold
    // tiles have their whole share. Otherwise the two are drawn apart, and a tile that may not be a scatter is drawn
    // again.
    bool oneDrawForScatterAndGold = false;
    // Every trigger wins this many; 0: the game counts them by the scatters.
    int fixedFreeSpins = 0;
    StepTimes stepTimes;
    PanelTimes panelTimes;
    // The ladder shows its lit rung alone; otherwise the four in a row.
    bool ladderLitAlone = false;
    // The lit rung flares as each winning step lights; otherwise the ladder moves only as it climbs.
    bool ladderFlaresAtStep = true;
    // The free game's ladder shows no rungs from its opening until its first spin has begun.
    bool freeRungsAtFirstSpin = false;
    // As the scatters of a trigger swell the device pulses once; otherwise once for each scatter beyond the second.
    bool pulsesOnceAtTrigger = false;
    // ...and not at all when that would be more often than this; 0: however many.
    int mostTriggerPulses = 0;
    // The tease's shade lies over the reels while the scatters of a trigger swell over it.
    bool shadesTrigger = false;
    // Those scatters go on showing their win until the next spin; otherwise they calm down as the shade would lift.
    bool triggerWinsUntilSpin = false;
    // The reels after the second scatter's are held, one by one.
    bool teases = false;
    // ...and the scatters that have landed as the tease begins, and those of each held reel once it has landed, stir
    // until the next spin; otherwise they stand still.
    bool teasedScattersStir = false;
    ReelPaces paces;
    // A reel sounds its stop, and its scatters land, as its tiles reach their rows; a reel under the tease's spotlight
    // once it rests. Otherwise every reel once it rests.
    bool soundsAsTilesLand = false;
    // Of the scatters that a reel lands with, only the first plays its landing; otherwise every one.
    bool landsFirstScatterOnly = false;
    // The free game's middle reel turns gold at its first spin.
    bool goldReel = false;
    // What each winning tile throws up as its step pays: coins, or else sparkles.
    bool coinBursts = false;
    // The shade over the board lifts as the coins come, while the winning tiles stay lit; otherwise it stays until
    // the step's tiles go out.
    bool undimsWithCoins = false;
    // As a step's coins come, the sound of its gold tiles turning wild goes before the coins' and the multiplier's;
    // otherwise after them.
    bool toWildBeforeCoins = false;
    // The tease's frame lights up round the reels while a winning step is lit, until its coins come.
    bool framesWinningStep = false;
    // As a free game closes, the base game's song comes in as soon as the sweep has passed; otherwise once the pause
    // before the celebration is over.
    bool songAfterSweep = false;
    // The round goes on as the free game's closing celebration starts: the next spin may go out under it, and its
    // start takes the celebration away. Otherwise the round waits until the celebration has closed.
    bool roundGoesOnUnderCelebration = false;
    // The free game's total is noted with the number of spins played.
    bool notesSpinsPlayed = true;
    // The free game's total is written again as the display turns between money and score.
    bool totalFollowsDisplay = false;
    // A picture beside the free game's total while the display shows money; none: the total stands alone.
    std::string totalSymbol;
    // The total is drawn smaller as it grows wider, over the size it has up to a width of 550 (TotalScale).
    bool totalScalesByWidth = false;
    // ...or smaller as it grows longer (LengthScale).
    bool totalScalesByLength = false;
    // The free game's total counts the win of the spin that won it; otherwise the free spins' alone.
    bool settlesWithTriggerWin = false;
    // ...but only in a bought game, whose total counts the spin that opened it; a free game that was won closes on
    // the free spins' alone.
    bool triggerWinOnlyWhenBought = false;
    // A free game taken up again no longer knows the win of the spin that won it: the shown win and the total go on
    // from the server's total of the free spins alone.
    bool resumeForgetsTriggerWin = false;
    // The scene opens on a board drawn afresh, a free game's that is taken up again too; otherwise such a free game
    // opens on the last board of its last spin.
    bool opensOnDrawnBoard = false;
    // As a free game is won, the base game's song plays on through the scatters' hit and stops with the intro's
    // sound; otherwise it stops as the hit begins. A retrigger's stops as its hit begins either way.
    bool songThroughScatterHit = false;
    // Something crosses the screen as the dressing changes between the base and the free game; otherwise it changes
    // as the free spins' panel opens, and as the settlement closes.
    bool sweeps = true;
    // A retrigger shows the free spins' panel again, with the spins it adds, its sound and its time; otherwise a
    // short panel of its own.
    bool retriggerAsIntro = false;
    // ...and when it doesn't, its own panel is still the free spins' panel, with the count it adds, and only its
    // sounds and time are its own.
    bool retriggerOnIntroPanel = false;
    // A bought game's ring comes once its free spins' panel has closed; otherwise from the purchase on.
    bool ringsOnceOpen = false;
    // ...or as the bought game's first spin starts, and at once in a bought game taken up again.
    bool ringsFromItsSpin = false;
    // Seconds between the drops of successive reels that drop.
    float dropReelGap = 0;
    // A last board that still wins drops its tiles too, the waiting tiles falling in, and the show ends with the drop;
    // otherwise it drops nothing.
    bool dropsAfterLastWin = false;
    // The tiles waiting above a reel hold every tile still to fall into it, in order; otherwise only the next
    // board's, and fillers.
    bool queuesTiles = false;
    // The board drawn as the scene opens is drawn from this many of the tiles that wait above each reel down, the
    // reel's one scatter among them all; otherwise every waiting tile is a filler drawn after it, with no scatter.
    int startTilesAbove = 0;
    Sounds sounds;
    // The spin's scatters are those of the last board that the round deals, though the cascade may end before it;
    // otherwise those of the last board that the cascade reaches.
    bool scattersOfLastDealtBoard = false;
    // The buy panel stays open under the purchase's show, and clicks as it is confirmed and again as it closes when
    // the show is over; otherwise it closes, silently, as it is confirmed.
    bool buyPanelStaysThroughShow = false;
    // The purchase's show is a silent whirl over the screen; otherwise fireworks, each with its bang.
    bool buyShowWhirls = false;
    // The buy button, its words and its price turn this grey while it can't be pressed; none: the button is drawn
    // darker as a whole.
    std::optional<float> buyLockedGrey;
    // The buy price with the display's decimals and separators; otherwise written plain.
    bool formatBuyPrice = true;
    // Opening the buy panel leaves an open bet plane, and auto play, as they stand; otherwise it closes them.
    bool buyLeavesBetPlane = false;
    // The tiles that the records' wins name the scatter and the super scatter by, where they are not the tiles' own.
    int recordScatter = 0;
    int recordSuperScatter = 0;
    // The records' detail shows each step's multiplier beside its title and after each of its ways, by the step and
    // by whether a free game's spin was played: none on the first step of any other round. Otherwise the ways carry
    // the multiplier that the record gives, and the title none.
    bool stepBadges = false;
    // The total of a record's first step gives the round's bet where it was paid; otherwise every total's bet is "-".
    bool totalsTheBet = true;
    // A record of mode 2 is marked with the wild's picture, an ingot, in place of the word for a bought game.
    bool ingotForMode2 = false;
    // The records window waits for its replies without a loading tip, and says nothing of one that does not come.
    bool recordsWaitSilently = false;
    // A query that is out as the records window closes keeps it busy, to say at last that the server is busy.
    bool recordsBusyThroughClosing = false;
    // The records' detail draws a way's tile at 90 %, a super scatter's at its full size.
    bool recordTilesShrink = false;
    // The records' detail draws a way's tile from small pictures of its own, named by this and the tile's number, as
    // tall as a line's picture: each stands at its own size, as recordTilesShrink scales it. None: the reels' tiles,
    // fitted in the line's picture.
    std::string recordLineTiles{};
    // The list's thumbnail of a free game's spin is drawn at 1 / 1.1 the size of an ordinary spin's.
    bool freeThumbnailsSmaller = false;
    // Of the detail's title, beside the 30 points of every other.
    float recordTitleScale = 1;
    // The boxes of the detail's multipliers, beside the title and after each way; from the fourth step of a free
    // game's spin that has been played, the wider ones. None: the usual boxes.
    struct RecordBadgeSizes {
        Vec2 title, way;
        Vec2 lateFreeTitle, lateFreeWay;
    };
    std::optional<RecordBadgeSizes> recordBadgeSizes;
    // Otherwise, on: the detail's multipliers stand at their pictures' own size, beside the title and after the ways
    // alike; off: in the usual boxes.
    bool recordBadgesNative = false;
    // Changes the records window's ways from those that both games share.
    std::function<void(HistoryDescriptor& records)> tuneRecords;
    // For help and the information panel.
    Phrase wild, scatter, superScatter;
};

}  // namespace gh::tile_cascade
