// What sets a game of the family apart, as far as data can say it.
#pragma once

#include <optional>

#include <array>

#include "core/audio/SysAudioHelper.h"
#include "core/text/Phrase.h"
#include "games/history/GameHistory.h"
#include "games/slots/TopReelCascade/Rules.h"
#include "slot/kit/rules/PayTable.h"

namespace gh {
class InformationPanelCtrl;
}

namespace gh::top_reel_cascade {

// The side of a symbol's figure, by the symbol's length; a booster's apart.
struct FigureSides {
    std::array<float, kLongest> byLength{86, 122, 130, 134};
    std::array<float, kLongest> boosterByLength = byLength;

    float Of(const Piece& piece) const {
        return (piece.symbol == kBooster ? boosterByLength : byLength).at(piece.length - 1);
    }
};
inline constexpr FigureSides kFigureSides{};

// How the reels stop at one speed level.
struct Pace {
    float WattingTime = 0;  // seconds before the first column stops, and between columns
    bool oneStopSound = false;
    bool spins = true;  // otherwise the result is just there
};

// The scatters swell and shake when they win free spins.
struct ScatterHit {
    float shrinkAt = 0;  // seconds
    float wait = 0;      // until the free game may go on
    int swings = 0;
};

// In seconds.
struct FreeGameTimes {
    float wipeIn = 0, wipeOut = 0;  // also how long the two panels stay
    float boxIn = 0;                // into the opening's wipe, when the free game's box and count come up
    float againCount = 0;           // from the retrigger's panel to the new count,
    float againHold = 0;            // and from there to its closing
    float afterAgain = 0;           // from the retrigger's closing to the next free spin
    float beforeCelebration = 0;
};

struct Sounds {
    AudioTag silence;
    AudioTag reelStop, prepareScatter, scatterAppear, scatterTrigger;
    AudioTag win, winEnd, winEndWithSwitch, cardSwitch;
    AudioTag booster, bolt;
    std::array<AudioTag, 4> praise;  // by winning step; the last for all later ones
    AudioTag freeGameStart, freeGameAgain, freeSpins, freeGameEnd;
    AudioTag buy;
};

// How the records write a step.
struct RecordsLook {
    // The step's multiplier stands apart: "X 4" at the board's corner, and smaller after each line's odds; two figures
    // the smaller still. Otherwise the odds read "0.2 X 4".
    bool multiplierApart = false;
    // A free game's round leads each page's title, "(10-3)R-1", and the pages are not numbered. Otherwise the round
    // stands among the marks, and the arrows read "2/3".
    bool roundLeadsTitle = false;
    // A count of a thousand ways or more, and a long total win, are written smaller.
    bool longFiguresSmaller = false;
    // Then a count of ten thousand or more smaller still, and a line's long win as small as a total's of its length.
    bool longestFiguresSmaller = false;
    // The step's multiplier, apart, after a line's odds and at the board's corner: of one figure, and of two.
    float lineTimesScale = 0.6f, lineTimesScaleOfTwo = 0.5f;
    float boardTimesScale = 0.65f, boardTimesScaleOfTwo = 0.5f;
    // A line's symbol picture, against those of the symbols 2 to 5.
    float otherSymbolsScale = 1;
    // The list's picture of a round that is not a free game's, against a free game's.
    float paidThumbnailScale = 1;
    // The detail's board lies on the game's backdrop, a free game's on the free game's; the list's pictures stay as
    // they are.
    bool boardOnBackdrop = false;
    // Every board of the records, in the list and the detail, stands in the reels' frame, a free game's round in the
    // free game's frame; otherwise on a bare plate.
    bool boardInReelFrame = false;
    // A step totals its wins only when they come to more than 0; otherwise any step with wins has a total line.
    bool totalsOnlyAWin = false;
    // A step's cells are read as Runs::InRecords: a run of five or more cells is drawn as so many single symbols;
    // otherwise as Runs::WithinStep, as one of four.
    bool runsGrowPastFour = false;
    // A step's empty pieces between its "!" are passed over, and a cell that is not a number, like each cell that a
    // short step lacks, is left empty; otherwise the pieces stand in their places, such a cell reads as 0, the plain
    // 10, and a short step is not read.
    bool stepsReadStrictly = false;
    // Where set, a bought round is marked with this picture, in the list and the detail, in place of the word.
    std::string boughtPicture{};
};

struct Edition {
    PayTable pays;
    Runs runs = Runs::WithinStep;  // how the cells of a tall symbol are read from the wire
    Carry carry = Carry::FreeGameValue;
    std::array<Pace, 4> paces;
    ScatterHit scatterHit;
    // The plates and frames of scatters that win free spins are half grey while they swell, and lit again as the
    // free game may go on.
    bool scattersGreyUnderHit = false;
    // The other symbols are lit again as the hit ends; otherwise they stay dark until the start panel has opened.
    bool hitEndsTheDark = false;
    // Under a winning step and the scatter hit every symbol that takes no part is darkened, wilds, scatters and
    // boosters too; a booster that throbs for its bolt stays dark unless it wins. Otherwise those stay lit.
    bool darkensAllButThePlayers = false;
    FreeGameTimes freeGameTimes;
    Sounds sounds;
    int shuffledSymbols = 0;  // a silver frame flips through symbols 1 to this
    // A frame flips through the symbols in the frame one better, a copper one in silver, and ends in gold. Otherwise
    // every frame flips in gold.
    bool shufflesOneFrameUp = false;
    // A frame keeps its own colour while the symbols flip through it, and turns gold as the flipping stops.
    bool flipsInOwnFrame = false;
    // Only a silver frame sounds its flipping, and a step's win ends with the sound of a switch only when a silver
    // frame wins in it; otherwise a copper frame does so too.
    bool onlySilverSwitchSounds = false;
    float afterDrop = 0;  // seconds
    // Under the tease a scatter that has landed shows its plate and frame half lit, until the reels rest; a tap that
    // hurries the reels lights them in full.
    bool scattersHalfLitUnderTease = false;
    // A tap that hurries the reels shows off the scatters when the spin's last board holds them on three reels or
    // more, though its first board holds fewer; otherwise only when the first board does.
    bool hurryCountsTheLastBoardsScatters = false;
    // A tap once the last teased column has landed, as its scatter is held, shows off every scatter again with its
    // sound, as a tap before any tease does; the round still waits for the show. Otherwise such a tap shows nothing.
    bool hurryAfterTheTeaseShowsEveryScatter = false;
    // The light over a teased column fades out in so many seconds as the column lands; otherwise it goes at once.
    float spotLightFadeOut = 0;
    // The glow behind a teased column stays as its light fades, until the next column is teased or the reels rest,
    // after the hold on a last column's scatter too. Otherwise it fades with the light.
    bool teaseGlowUntilNext = false;
    // While a column is teased, the symbols of the reels before it but the scatters are darkened.
    bool dimsUnderTease = true;
    // And the columns after it are darkened as they spin, each until its own turn comes.
    bool darkensTheColumnsToCome = false;
    // As the first column is teased, it and every column after it turn this much faster until they land.
    float spotLightSpeedUp = 1;
    // A teased column is told to stop and slows, over `spotLightSlowing` seconds, to this share of its pace, at which
    // it lands and bounces. Otherwise its speed falls at once to a third or so.
    float spotLightLandingPace = 0;
    float spotLightSlowing = 0;
    // A column that is not teased sounds its stop as it overshoots, before it settles; otherwise once it rests.
    bool stopSoundsAtOvershoot = false;
    // A column that drops has one more symbol fall above its new ones, which shows through the gap of the overshoot:
    // the lowest new symbol of its next drop, or a random one where no drop follows. The top reel's waits beside its
    // window and comes in as far as the overshoot.
    bool fakeAboveDrop = false;
    // With fakeAboveDrop: every reel's falls at each drop, one that loses nothing from a place above its window to
    // the last, and the top reel's from as far beyond its window as a column's, one place for each new symbol.
    bool fakeFallsOnEveryReel = false;
    // With fakeAboveDrop: a reel that loses nothing at a drop still has its symbol come in, a column's from a place
    // above its window to the last, the top reel's from beside its window; the drop lasts until the columns' are in.
    bool fakeFallsWhereNothingDrops = false;
    // Where no drop follows, that symbol is a single one at random, up to this one.
    int highestRandomFake = kBooster;
    // A turn of the device ends a wipe between the two sceneries: the art is at once that of where it was going.
    bool wipeEndsOnTurn = false;
    // The reels' frames are wiped over with the backdrop; otherwise they fade across in the same time.
    bool framesWipe = false;
    // The round goes on as the free game's closing celebration starts: the spin button is live under it, and the next
    // spin ends it. Otherwise the celebration holds the round until it is over or closed.
    bool spinsUnderClosingCelebration = false;
    // The board keeps the free game's multiplier until the closing panel has gone and a moment more; otherwise it is
    // cleared as the sceneries end their wipe back.
    bool multiplierOutlastsSettlement = false;
    // The closing panel's amounts follow a switch between money and scores where they stand, until the panel has
    // faded out. Otherwise the panel opens anew with them, and keeps what it shows once it begins to fade.
    bool settlementFollowsRateToTheEnd = false;
    // A free spin's show that is cut short by a tap still lets the boosters of its last board count one by one, with
    // their bolts, unless the tap came while the reels were turning. Otherwise the board just takes its last value.
    bool skippedFreeSpinShowsLastBoosters = false;
    // A free spin whose last board wins nothing but holds boosters that have already counted rests half a second on
    // it; otherwise its show ends at once.
    bool restsOnSpentBoosters = false;
    // The board keeps what it shows over the steps of a spin, and over a free game: each bolt adds to it, and nothing
    // else changes it until the next paid spin clears it. A step whose win the boosters' chain multiplies less, or not
    // at all, leaves it standing. Otherwise the board shows each step's own multiplier.
    bool boardKeepsItsValue = false;
    // What runs past a spinning reel is drawn as the board is: the middle columns run tall symbols, some of them in
    // silver or gold frames (not those from the third scatter's reel on, when the spin wins the free game); a column
    // runs one booster at a time and no scatter, the top reel one booster and one scatter at a time. Otherwise single
    // symbols run past, the boosters among them but no scatters.
    bool spinsLikeTheBoard = false;
    // With it, the middle columns run tall and framed symbols from the third scatter's reel on too.
    bool tallPassersThroughTheTease = false;
    // With it, a column draws as the top reel does: one in ten a scatter and two in ten a booster, each while none of
    // its kind runs past; a scatter is single and unframed, a booster on a middle column tall and framed as the rest.
    bool columnsDrawLikeTheTopReel = false;
    // Every wild wears a gold frame, as the server marks it; one that wins is removed all the same.
    bool wildsInGold = false;
    // A part at the foot of a column whose head lies beyond it, where the server carries a run on into the next reel,
    // draws the whole symbol from its own place, hanging below the column; otherwise it shows nothing.
    bool cutPartsDrawTheirSymbol = false;
    // The panels of a free game's start and of more spins show what the scatters award by the game's own rule;
    // otherwise what the server's count of spins has grown by.
    bool panelsShowTheScattersAward = false;
    // A retrigger opens the start panel again, with the spins it awards; otherwise a panel of more free spins, "+N".
    bool retriggerShowsTheStartPanel = false;
    // The glow of a bought game fades out evenly over its two seconds; otherwise it eases out.
    bool boughtGlowFadesEvenly = false;
    // A turn of the device puts out the glow of a bought game that is over at once, in the middle of its fade too.
    bool turnPutsOutSpentGlow = false;
    // With turnPutsOutSpentGlow, the bought game counts as over once its closing show begins: a turn from then on puts
    // its glow out, which comes back whole as its fade begins.
    bool boughtGameEndsWithItsClosing = false;
    // With boughtGameEndsWithItsClosing, a glow that a turn has put out stays out: its fade does not bring it back.
    bool spentGlowStaysOut = false;
    // The buy button stays through a free game and through a bought one, locked but lit, with the face
    // "FreeSpinsActice" and, in a free game, the spins left in place of its price; the free game's box stays away.
    // Otherwise a free game hides the button, and the box shows the spins and the win in its place.
    bool buyButtonShowsFreeSpins = false;
    // A winner is drawn whole for half a second and then fades to half in another; one that is removed goes at once.
    // Otherwise it pulses at full strength, and a removed one swells and fades out in sparks.
    bool winnersFadeToHalf = false;
    // A wild that wins plays "Play" where the multiplier raised its step's win and "Fire" where it did not, and a gold
    // frame turns wild with "Play"; otherwise a wild wins as every symbol does.
    bool wildsWinByTheMultiplier = false;
    // How large a symbol's figure is drawn on its plate, by length, on the reels, in the records and in help.
    FigureSides figureSides = kFigureSides;
    // Where the step's score stands on the screen, from its middle, lying down and upright, whatever the reels' own
    // place and scale; otherwise it keeps its place on the reels, a little below their middle.
    struct ScorePlaces {
        Vec2 lying, upright;
    };
    std::optional<ScorePlaces> scorePlaces{};
    // The cells of the board shown before the first spin; by default tall and framed symbols and boosters at random.
    Board (*firstBoard)() = nullptr;
    // That board is shown even when a free game is taken up again; otherwise the free game's last board is.
    bool firstBoardOnResume = false;
    RecordsLook records;
    // How the history window searches and shows its pages; the family gives it the records' reader.
    HistoryDescriptor historyWindow;
    // The mascot stands beside the reels only while the game is upright.
    bool mascotUprightOnly = false;
    // For help and the information panel.
    Phrase booster, wild, scatter, multiplierBoard;
    // Behind the information panel's pages, with its "_V" twin while upright.
    std::string informationBackdrop = "FreeBackdrop";
    // Where the information panel's title and enter button stand once the family has laid the panel out: lying down
    // the title hangs from the top edge and the button stands on the bottom one; upright both are placed from the
    // middle. The title's box is narrow enough for the upright scale to keep it on the screen.
    struct InformationLayout {
        Vec2 titleBox;
        float lyingScale;
        float uprightScale;
        // Every page, the adverts too, drawn at one scale lying down and another upright; the game's own pages hold
        // their content at a share of the page, so that upright they stay on the screen. Otherwise the pages keep
        // their own scale.
        struct PageScales {
            float lying, upright;
            float content = 1;
            // Lying down the game's own pages hold their content at this share instead.
            std::optional<float> lyingContent{};
            // The adverts' pictures take the share too; otherwise they fill their page.
            bool advertsShareContent = true;
        };
        std::optional<PageScales> pageScales{};
        // Upright the window the pages show through is this much wider and taller.
        Vec2 uprightWindowGrowth{};
    };
    std::optional<InformationLayout> informationLayout{};
};

}  // namespace gh::top_reel_cascade
