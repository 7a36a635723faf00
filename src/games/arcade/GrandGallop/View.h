// What the race looks like: the track seen from above, the horses, the gates, the weather and the fallen horses' icons,
// with the camera's point of the track in the middle of the screen. And the latest rounds on the bet panel.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Build.h"
#include "games/arcade/GrandGallop/Race.h"
#include "games/arcade/panel/BetPlaneController.h"

namespace gh::grand_gallop {

class GrandGallopGM;

class RaceView : public Component {
public:
    static RaceView& AddTo(NodeArg parent, GrandGallopGM& game);

    void Reset();
    // 1 clear, 2 rain and lightning, 3 rain, 4 lightning; anything else is clear.
    void Weather(int kind);

    void OnFrame() override;

private:
    struct HorseLook {
        Ref<Node> node;
        Ref<Node> body;
        float lastX = 0;
        float stride = 0;
    };

    void BuildTrack();

    GrandGallopGM* game_ = nullptr;
    Ref<Node> world_;
    std::vector<HorseLook> horses_;
    std::vector<Ref<Node>> gates_;
    Ref<Node> starter_;
    std::vector<Ref<Node>> fallIcons_;
    std::vector<Ref<Image>> fallNumbers_;
    Ref<Node> clouds_, rain_, lightning_;
    int weather_ = 1;
};

// The strip along the foot of the race: the fifteen pairs by their odds step, the lowest first, with a mark where the
// player has a stake. While the horses run it frames the pair of the two leaders, and at the finish the winners.
class UnderBar : public Component {
public:
    static UnderBar& AddTo(NodeArg parent, Vec2 at, GrandGallopGM& game);

    // The pair shown in each slot.
    const std::array<int, kPairs>& Sequence() const { return horseSequence_; }
    // The pairs framed now.
    std::vector<int> FramedPairs() const;

    void ReStart();
    // Slot p shows the pair with odds step p. Steps outside the ladder are skipped.
    void HorseSequence(const std::map<int, int>& steps);
    void SetPhase(LeaderFrame phase) { phase_ = phase; }
    void EndingList(const std::vector<int>& first, const std::vector<int>& second);
    void LocalSeat(int room, int seat);

    void OnFrame() override;

private:
    struct Slot {
        Ref<Image> picture;
        Ref<Node> stake, frame;
    };

    void Frame(const std::vector<int>& pairs);

    GrandGallopGM* game_ = nullptr;
    std::vector<Slot> slots_;
    std::array<int, kPairs> horseSequence_{};
    LeaderFrame phase_ = LeaderFrame::Right;
    std::vector<int> first_, second_;
    Ref<Text> room_, seat_;
    Ref<Node> jackpot_, deadHeat_;
};

// The result plane's seats: those that take part in the round, as they stood when betting closed. The player's own
// is red; another is green when its stakes reach the room's smallest start, and yellow while they don't.
class ResultSeats : public Component {
public:
    static ResultSeats& AddTo(NodeArg parent, Vec2 at);

    // The player's own seat.
    void OtherPlayerState(int own);
    // The sprite on show for each seat, empty where the seat is hidden.
    std::string ShownSprite(int seat) const;

private:
    std::vector<Ref<Image>> markers_;
    std::vector<std::string> shown_;
};

// The result plane's strip of the four bet levels, the eraser and the room's first three units: the one in hand on
// the bet panel is lit green, the others white.
class ResultLevels : public Component {
public:
    static ResultLevels& AddTo(NodeArg parent, Vec2 at, const BetPlaneController& panel);

    // 1 the eraser, 2 to 4 the units.
    int Chosen() const;

    void OnFrame() override;

private:
    const BetPlaneController* panel_ = nullptr;
    std::vector<Ref<Node>> levels_;
    std::vector<Ref<Text>> values_;
};

// The result plane's seventeen seat views, the whole table's and each seat's: the one tapped is marked. As betting
// closes the whole table's loses its mark.
class ResultViews : public Component {
public:
    static ResultViews& AddTo(NodeArg parent, Vec2 at);

    // 0 the whole table, 1 to 16 a seat; anything else is ignored.
    void Choose(int view);
    void BettingClosed();
    // The views marked now.
    std::vector<int> Marked() const;

private:
    std::vector<Ref<Node>> marks_;
};

// A seat's stakes against the room's smallest start; nothing for a seat nobody holds.
std::optional<bool> ReachesStart(int seat);

// Five cells: a winning pair of an earlier round, its odds and its jackpot multiple. Newest first. Below them the
// round's three predictions.
class LatestRounds : public Component {
public:
    struct Round {
        std::vector<int> mainLamp;  // the winning pairs; 15 for none
        std::vector<int> subLamp;   // their odds
        int jackpot = 0;
    };

    // Off, the predictions keep what they show: they are the server's, and a room of the developer's own has none.
    bool showsPredictions = true;

    static LatestRounds& AddTo(NodeArg parent, Vec2 at);
    // A row of them: the result plane's, this round's winners first, and the predictions beside them.
    static LatestRounds& AddRowTo(NodeArg parent, Vec2 at);

    // With no rounds the cells keep what they show. The entries of the first `blinking` rounds, this round's, blink.
    void Show(const std::vector<Round>& rounds, int blinking = 0);
    // As Show, but the cells keep what they show for `seconds` first, and this round's entries come in out of sight,
    // at the first beat of their blink. The predictions are written at once.
    void ShowAfter(const std::vector<Round>& rounds, int blinking, float seconds);
    // Nothing blinks any more, and the cells stand shown with what they hold.
    void Still();

    // The round's three predictions, below the cells; those beside the row are written with it.
    void OnFrame() override;

private:
    struct Cell {
        Ref<Node> card;
        Ref<Text> pair, odds, jackpot;
        bool blinks = false;
    };

    struct Pending {
        std::vector<Round> rounds;
        int blinking = 0;
        float at = 0;
    };

    void AddCell(Vec2 at);
    void Write(const std::vector<Round>& rounds, int blinking);
    void AddPredictions(Vec2 at, const std::array<std::string, 3>& names);
    void WritePredictions();

    std::vector<Cell> cells_;
    std::vector<Ref<Text>> predictions_;
    bool predictionsOnShow_ = false;
    float clock_ = 0;
    std::optional<Pending> pending_;
};

}  // namespace gh::grand_gallop
