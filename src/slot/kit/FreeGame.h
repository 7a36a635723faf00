// The client's side of a free game: what it has counted so far, and the box that shows it.
#pragma once

#include "core/text/Phrase.h"
#include "engine/Build.h"

namespace gh {

// The server counts the spins; this follows at the pace of the show.
struct FreeGameTracker {
    bool bonusTime = false;  // free spins are being played on screen
    int spins = 0;           // left, as shown
    int total = 0;           // of the server's total, how many the player has been told of
    int mutiplier = 1;
    double FeatureWin = 0;  // of the spin that won the free game
    double bonusWin = 0;    // everything so far, that spin included

    // Of the free spins alone.
    double GameWin() const { return bonusWin - FeatureWin; }
    // Spins that the server has granted and the player has not been told of.
    int NewSpins() const;

    // Takes up the free game in the round store, with these wins so far.
    void Begin(double featureWin, double winSoFar);
    // Takes up one that was left unfinished. False when there is none.
    bool Resume();
    // Takes the counts and the multiplier from the round store.
    void Recount();
    void BonusWinAdd(double win) { bonusWin += bonusTime ? win : 0; }

    // --- For a game that counts the free spins itself, and reads no counts from the server ---

    // Spins won, on top of those left; the first begins the free game, with the win of the spin that won it.
    void Grant(int won, double featureWin);
    // One free spin starts.
    void TakeSpin() { spins = spins > 0 ? spins - 1 : 0; }
};

// Shows the spins left, the win so far and a multiplier above 1, while a free game runs.
class FreeGamePanel : public Component {
public:
    // Upright beside landscape reels, or flat above portrait ones.
    static FreeGamePanel& AddTo(NodeArg parent, Vec2 at, Axis axis);

    void LocalUpdate(const FreeGameTracker& game);
    // Writes the win figure again while the box is up, and nothing else: in the player's unit as it now stands.
    void RewriteWin(const FreeGameTracker& game);
    // What the count of spins is called: by default "FREE SPINS".
    void NameSpins(const Phrase& caption);
    // What the win figure is called: by default "TOTAL WIN".
    void NameWin(const Phrase& caption);
    // Gives the multiplier a caption and a row of its own after the win, inside the box, which grows by that row; by
    // default the multiplier stands bare beyond the box's end.
    void NameMultiplier(const Phrase& caption);

    // Fades in with the box: the free game's own backdrop.
    Ref<Node> scenery;
    // The game's title in pieces, where it is: its first gives way to the box while the box is up, the others stay.
    Ref<Node> title;
    // Where set, the box is up while this holds, and the backdrop while `sceneryUp` does, in place of the free game's
    // own time: for a closing that takes them down, one after the other, before the free game is over.
    std::function<bool(const FreeGameTracker& game)> boxUp, sceneryUp;
    // How long the backdrop takes to fade in or out, in seconds; 0 puts it up or takes it down at once.
    double sceneryFade = 0.8;
    // Shows "played/total" in place of the spins left.
    bool countsPlayed = false;
    // Written before the multiplier.
    std::string multiplierMark = "×";
    // What the multiplier reads; by default the mark and a multiplier above 1, and nothing for 1 or less.
    std::function<std::string(int multiplier)> multiplierText;
    // What the win reads; by default its score text.
    std::function<std::string(double win)> winText;
    // The scale of the win figure for the length of what it reads, in characters: a factor on each of the two axes,
    // over the figure's own scale, its box widened or heightened in step. Without it the figure keeps its scale.
    std::function<Vec2(std::size_t length)> winFit;
    // Without it the box has no place for a win, only the spins and the multiplier.
    bool showsWin = true;
    // Written in place of the spins' caption and count while none is left; empty: the count, 0.
    Phrase lastSpin;
    // Which win the figure shows, or none to leave it empty for now; by default the free game's win so far.
    std::function<std::optional<double>(const FreeGameTracker& game)> winShown;
    // Where set, the spins' caption and count show only while this holds, the box's win alone otherwise: for a free
    // game's total that comes up before its spins do.
    std::function<bool(const FreeGameTracker& game)> spinsUp;
    // With spinsUp: how long the spins' caption and count take to fade in as they come up, and out as they go, in
    // seconds; 0 shows and hides them at once.
    double spinsFade = 0;
    // Where set, the box slides in from this far off its place as it comes up, and back out there before it goes, in
    // `slideTime` seconds, in place of its pop.
    std::optional<Vec2> slidesFrom;
    double slideTime = 0.5;

private:
    Ref<Node> box_;
    Ref<Text> spins_;
    Ref<Text> spinsCaption_;
    Phrase spinsName_;
    bool showsLast_ = false;
    Ref<Text> win_;
    std::optional<std::pair<Vec3, Vec2>> winShape_;  // the win figure's own scale and size, for winFit
    Ref<Text> winCaption_;
    Vec2 spinsAt_, winAt_;  // the centres of the two figures; the spins take the middle of both when alone
    Ref<Text> multiplier_;
    Ref<Text> multiplierCaption_;
    bool backdropShown_ = false;
    bool spinsShown_ = false;  // with spinsFade: the spins are up, or coming up
    bool boxIn_ = false;       // with slidesFrom: the box is in, or sliding in

    void ShowSpins(bool up);
    void SlideBox(bool up);
    void WriteWin(const FreeGameTracker& game);
};

}  // namespace gh
