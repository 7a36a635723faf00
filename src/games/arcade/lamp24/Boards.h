// The boards of the ring of 24: the prize board in the middle of the ring, with the main result, its odds and the
// shots of a shoot light; the door that opens on the special prizes; and the score board with every seat's win.
#pragma once

#include <vector>

#include "engine/Build.h"
#include "games/arcade/lamp24/rules/Round.h"

namespace gh::lamp24 {

// Pictures by name: "Icon{field}" for fields 1 to 12, "Award{kind}" for the prize kinds.
std::string IconOf(int result);
std::string AwardOf(GameType kind);

class PrizeBoard : public Component {
public:
    // With a board for each of these kinds that has one.
    static PrizeBoard& AddTo(NodeArg parent, Vec2 size, const PrizeKinds& kinds);

    // Everything hidden.
    void ResetLampBoard();
    void SetMainMagnificationan(int result, std::optional<int> odds);
    // The main result first, then each shot with the pay table's odds.
    void SetShootLightMagnificationan(int result, const std::vector<int>& shots, std::optional<int> odds);
    void SetAllPrizesMagnificationan(int multiplier);
    // The super bonus's board writes its extra, and the main board the odds with it.
    void SetSuperBonusMagnificationan(int extra, std::optional<int> odds);
    // The main odds, or the all-prizes multiplier, light with the stop's blink; with `blinksWhole` the whole main
    // board, or the all-prizes board.
    void LampBoardControl(GameType kind, bool on);
    // The main board's picture, or the all-prizes board, shown turning, or hidden.
    void PlayLampAnim(GameType kind, bool on);
    void ShootlightBoardControl(bool on, int entry);
    // The lightning, flame, all-prizes and super-bonus boards; other kinds have none.
    void BonusBoardControl(GameType kind, bool on);
    // The super bonus's board blinks, quickly and then slowly, and is hidden after 8.2 s.
    void SuperBonusBoardControl();
    // The door plays its clip, and shows the kind's board while it stands open.
    void OpenCenterDoor(GameType kind);
    void CloseCenterDoor();

    bool ShowsBonusBoard(GameType kind) const;
    bool ShowsMainPicture() const { return main_->ActiveInHierarchy() && mainIcon_->GetNode().ActiveSelf(); }
    bool ShowsMainOdds() const { return main_->ActiveInHierarchy() && mainOdds_->GetNode().ActiveSelf(); }
    bool ShowsAllPrizes() const { return allPrizes_->ActiveInHierarchy(); }

    // The main board's picture is hidden until it turns (PlayLampAnim).
    bool turnsPicture = false;
    bool blinksWhole = false;
    // The odds and multipliers are written as bare numbers, without the times sign.
    bool bareFigures = false;

private:
    Routine SuperBonusBlink(Node& board);

    Ref<Node> main_;
    Ref<Image> mainIcon_;
    Ref<Text> mainOdds_;
    Ref<Node> allPrizes_;
    Ref<Text> allPrizesOdds_;
    Ref<Node> shootLight_;
    std::vector<Ref<Node>> shots_;
    std::vector<std::pair<GameType, Ref<Node>>> bonusBoards_;
    Ref<Node> door_;
    GameType doorKind_ = GameType::None;
};

class ScoreBoard24 : public Component {
public:
    static ScoreBoard24& AddTo(NodeArg parent, Vec2 size);

    void Reset();
    void SetScoreBoard(GameType kind, int result, int number);
    void SetPlayerScore(std::vector<double> scores) { scores_ = std::move(scores); }
    // Seats taken or locked show their avatar and win; the player's own goes without the plate, or the cover, that
    // marks the others and the free ones.
    void SeatPictureScoreBoardSetting();
    void OpenScoreBoard();
    void CloseScoreBoard();
    // The player's win, counted up to `win` a step at a time; the last step shows it whole.
    void ShowWin(double shown);

    void OnFrame() override;

    // The main award's own picture is the round's: the emblem of the shoot light or of all prizes, the stopped lamp's
    // figure for the others, none for a kind without a board. Otherwise it is a plate, and the figure stands on it.
    bool pictureIsTheAward = false;
    // The main award stands on a backing by the round: red, green or yellow by the stopped lamp's colour, then the
    // shoot light's and all prizes' own; a kind without a board stands on none. Empty: on the plate "Board".
    std::vector<std::string> backings{};
    // The stopped lamp's figure is drawn by its logo alone, one picture for its three colours (fields 1 to 3, 4 to 6,
    // ...), as it stands on its colour's backing; empty, by the field's own picture.
    std::vector<std::string> logos{};
    // Each seat's row lies on the seat panel's plate; otherwise under a dark cover.
    bool seatPlates = false;

private:
    std::string FigureOf(int result) const;

    struct Row {
        Ref<Node> plate;
        Ref<Node> free;
        Ref<Image> avatar;
        Ref<Text> score;
    };

    Ref<Node> board_;
    Ref<Image> mainLamp_;
    Ref<Image> icon_;
    Ref<Text> number_;
    Ref<Image> award_;
    Ref<Text> odds_;
    Ref<Text> win_;
    std::vector<Row> rows_;
    std::vector<double> scores_;
};

}  // namespace gh::lamp24
