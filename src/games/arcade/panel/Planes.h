// The small displays of a shared table: the readouts, the clock, the status banner, the seats and the result plane.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/UIManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/ui/Look.h"
#include "games/arcade/panel/BetBoard.h"

namespace gh {

// The table's own announcement of what its total bet can win: once as the bet reaches half a jackpot and once as it
// reaches the whole, but not again while the share holds or when the bet falls back from the whole to half. Falling
// below half starts it over. Before it has seen a bet below half, two bets at half both announce it.
class JackpotShareEffect {
public:
    // At each rebuild of the readouts; true when the effect is to be shown.
    bool Rebuild(double totalBet, double halfFrom, double allFrom);

private:
    int count_ = 0;
};

// Credit, total bet and win, in a bar along the foot of the screen.
class TableReadouts : public UIManager {
public:
    static constexpr float kHeight = 72;

    static TableReadouts& AddTo(NodeArg parent);
    // With the help button at its left end, which opens the game's help with the sound `click`, if it is named.
    static TableReadouts& AddWithHelp(NodeArg parent, look::Tone tone, AudioTag click);

    // On: the readouts carry four jackpot labels of their own after the credit, the bet and the win (Super, Mega,
    // Major, Minor), each worth nothing below the total bet that wins half a jackpot, half from there, and the whole
    // from the bet that wins it all. The seven texts are made whenever the money changes and shown, all at once, in
    // the next frame. The tool plane's jackpot bar goes on writing figures of its own.
    bool jackpotsByShare = false;
    // With `jackpotsByShare`: a change of share is announced with the system's jackpot sparkles. Off, the amounts
    // only change.
    bool shareSparkles = true;
    // With `jackpotsByShare`: the bet and the thresholds are compared as their 15-digit texts read back.
    bool sharesThroughTexts = false;
    // With `jackpotsByShare`: the seven texts are made again every frame too, after the last ones are shown, so that
    // they follow the jackpots as they run.
    bool refillsEveryFrame = false;
    // Called first whenever the money texts are written again.
    std::function<void()> onMoneyUnitChange;

    // In money.
    double ShownCredit() const;
    // With `jackpotsByShare`: the jackpot effect asked for by a change of share and not yet played out.
    bool IsEffect() const { return isEffect_; }

    void MoneyUnitChange() override;
    // Leaves the room, once a round has been seen.
    void ExitHome() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void AddJackpotLabels();
    void ComposeTexts();
    void PlayEffect();

    JackpotShareEffect shareEffect_;
    bool isEffect_ = false;
    bool effectShown_ = false;
};

// The seconds left to bet.
class BetClock : public Component {
public:
    static constexpr int kLastSeconds = 5;

    static BetClock& AddTo(NodeArg parent, Vec2 at, float diameter = 170);

    // On: at 0 the digits keep the last seconds' colour but stand still, without the tick.
    bool restsAtZero = false;
    // On: the clock writes the count as it is given, in white throughout, without the ring and without the colour and
    // the tick of the last seconds.
    bool writesTheCountAlone = false;

    // Shows two digits. The ring is full at the first time shown after `Restart`.
    void SetTime(int seconds);
    void Restart() { longest_ = 0; }

    void OnStart() override;

private:
    Ref<Text> digits_;
    Ref<Image> ring_;
    int longest_ = 0;
    int shown_ = -1;
};

// ConnectSystem: the seat is back at the table and waits for the next bet time. YouWin stands in place of Result
// over a result that is celebrated.
enum class TipStatus { WaittingPlayer, ConnectServer, SameStatus, Result, ConnectSystem, OpenAward, YouWin };

// While it is up, the app's message boxes are kept out of sight.
class TipPlaneManager : public Component {
public:
    static TipPlaneManager& AddTo(NodeArg parent, Vec2 waitingAt, Vec2 resultAt);

    // Set: the waiting tip's banner takes the first size and the result's the second, while the connecting and the
    // same-status tips leave the banner where and as large as it stood.
    std::optional<std::pair<Vec2, Vec2>> sizes;
    // Set: each tip named here gives the banner its own size, in place of `sizes`; a tip not named leaves the banner
    // as large as it stood.
    std::map<TipStatus, Vec2> sizeOfTip;
    // Set: plays "OpenGameAni" as a tip is set and "CloseGameAni" as the tips close.
    Ref<Animator> transition;
    // The words of each tip named here, by their text key, in place of the table's own.
    std::map<TipStatus, std::string> ownWords;

    void TipPlaneSet(TipStatus status);
    void TipPlaneClosse();
    bool IsShown() const { return banner_->ActiveSelf(); }
    // The tip last set, while it is up.
    std::optional<TipStatus> Shown() const { return IsShown() ? std::optional(shown_) : std::nullopt; }

    void OnDestroy() override;

private:
    Vec2 waitingAt_;
    Vec2 resultAt_;
    Ref<Node> banner_;
    Ref<Text> words_;
    TipStatus shown_ = TipStatus::WaittingPlayer;
};

// A row of the whole table ("SeatPage0") and its sixteen seats. The board shows the stakes of the one that is chosen.
class PlayerInfoController : public Component {
public:
    static PlayerInfoController& AddTo(NodeArg parent, Vec2 at, float width, BetBoard& board);

    // On: bet time opens the player's own seat, the seat chosen stays chosen, and the board's second line shows the
    // whole table's stakes. Off: bet time opens the whole table, and a seat that is given up falls back to it.
    bool keepsChosenSeat = false;
    // On: MarkStart colours the seats' names as well, green and yellow as the lamps, grey for a free seat, and red for
    // the seat chosen, whatever its stakes.
    bool namesShowStart = false;
    // Off: MarkStart lights no lamp, and the names alone tell the seats' stakes.
    bool startLamps = true;
    // Off: a tap on a seat chooses nothing, and the board keeps the whole table's stakes.
    bool seatsChoosable = true;
    // Off: a tap on the whole table's page does nothing; bet time, and a chosen seat that is given up, still bring the
    // page back.
    bool wholeTableChoosable = true;
    // On: a tap on a free seat puts it on view as a taken one is, and a seat on view that is given up stays on view.
    bool freeSeatsViewable = false;
    // Played as a tap chooses a taken seat; none by default.
    AudioTag seatSound{};
    // On: `seatSound` plays at a tap on any page, the whole table's and a free seat's too.
    bool everyPageSounds = false;
    // On: a taken seat's page shows one picture for everybody, and each page its seat's number in place of the name.
    bool anonymousSeats = false;
    // On: a seat's page shows its picture alone, without a name or a number, and the player's own seat its picture
    // without the seat's plate.
    bool picturesOnly = false;
    // On: a seat's page writes neither a name nor a number; its picture alone tells the seat's state.
    bool namelessSeats = false;
    // On: the player's own seat's page wears the plate of every other seat, and tells itself by nothing of its own.
    bool ownSeatLikeOthers = false;
    // The darkness of a page that isn't viewed, in place of half its dimmer's own.
    std::optional<float> dimmedShade;
    // Off: no page is shaded, whichever is in view; each shows its picture as it is.
    bool shadesUnviewedPages = true;
    // The game's pictures of a taken seat, for an occupant of sex below 1 and from 1 on, in place of the house's.
    // With them a locked seat counts as taken, and shows the picture of whoever the room has on it, the first
    // without.
    std::optional<std::array<std::string, 2>> occupantPictures;

    // The picture of a seat's page, by its status in the player store.
    std::string PictureOf(int seat) const;

    // From now on every seat's page has this one picture, free or taken and whoever sits there; its name's colour
    // alone tells the seat's state.
    void UseOnePicture(const std::string& sprite);
    // The whole table's page is put away, and the seats' pages close up round the panel's middle.
    void DropWholeTablePage();
    // The first page is marked as the player's own, and still shows the whole table's stakes.
    void MakeFirstPageOwn();
    // Every page has this picture, of this size, behind its seat's picture, which is drawn within it.
    void AddSeatBackgrounds(const std::string& sprite, Vec2 size);
    // Every page has this picture over it, shown while the page is the one in view.
    void AddChosenMarks(const std::string& sprite);

    int PointIndex() const { return pointIndex_; }
    // How many times a page has been put in view, the same one again too.
    int Openings() const { return openings_; }
    void OpenPlayerInfo(int page);
    void OpenFirstPage();
    void OnStart() override;
    // The stakes of the seat chosen: the player's own form for the player's seat.
    const BetForm& ChosenForm() const;
    // A seat's lamp: green when its stakes reach the room's smallest start, yellow while they don't, none for a free
    // seat.
    void MarkStart(int seat, std::optional<bool> reached);
    // Follows the room: who sits where, and what the chosen seat stakes. A seat that is given up is left.
    void Refresh();

private:
    struct Page {
        Ref<Image> plate;
        Ref<Image> picture;
        Ref<Text> name;
        Ref<Node> dimmer;
        Ref<Image> lamp;
        Ref<Node> chosenMark;  // with AddChosenMarks
        std::string sprite;
    };

    void AddPage(int seat, Vec2 at, float width);

    Ref<BetBoard> board_;
    std::vector<Page> pages_;
    int pointIndex_ = 0;
    int openings_ = 0;
    bool firstPageOwn_ = false;
    std::optional<std::string> onePicture_;
};

// Where the result plane's board stands in its deck: how far below the deck's middle, and how much larger than the
// bet panel's board.
struct ResultBoardPlace {
    float y = -36;
    float scale = 1.14f;
};

// The board once more, with the round's winners uncovered.
class ResultPlaneController : public Component {
public:
    // Hidden at first.
    static ResultPlaneController& AddTo(NodeArg parent, Vec2 at, Vec2 size, const BoardLook& look,
                                        ResultBoardPlace place = {});

    void SetBetInfo(const std::vector<int>& winningFields);
    // Where the board's frames are timed (`BoardLook::timedWinFrames`): the second run of their blink, as the win is
    // counted, and their end.
    void WinScoreLightBlink() { board_->BlinkWinners(kCountFrameBlinks, 0); }
    void ResetFrame() { board_->ResetFrames(); }
    // The winners' odds stop blinking, and stand shown.
    void StopOddsBlinks() { board_->StopOddsBlinks(); }
    // The stakes keep what they show until SetBetInfo is next called.
    void HoldStakes() { stakesHeld_ = true; }
    static constexpr int kCountFrameBlinks = 14;

    // The odds SetBetInfo shows, keyed from 0, where a game's round changes them; the pay table's when unset.
    std::function<std::map<int, int>()> roundOdds;
    // The stakes the board writes, where a game shows those of the seat on view; the player's own when unset.
    std::function<const BetForm&()> shownStakes;
    // The winners' frames stay dark until their first blink, where SetBetInfo is next called.
    bool framesAwaitBlink = false;

    void OnFrame() override;

private:
    const BetForm& ShownStakes() const;

    Ref<BetBoard> board_;
    bool stakesHeld_ = false;
};

// A golden frame with bulbs that chase each other round it.
void AddLitFrame(NodeArg parent, Vec2 size);
// The ground of a bet panel or a result plane: a lacquered deck in a lit frame.
Node& AddDeck(NodeArg parent, std::string_view name, Vec2 at, Vec2 size);

}  // namespace gh
