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

    // On: the main result's icon is hidden with the board and shown only by PlayLampAnim; off, it shows with the
    // board.
    bool iconWithTheAward = false;

    // Everything hidden.
    void ResetLampBoard();
    void SetMainMagnificationan(int result, std::optional<int> odds);
    // The main result first, then each shot with the pay table's odds.
    void SetShootLightMagnificationan(int result, const std::vector<int>& shots, std::optional<int> odds);
    void SetAllPrizesMagnificationan(int multiplier);
    // The main odds, or the all-prizes multiplier, light with the stop's blink.
    void LampBoardControl(GameType kind, bool on);
    void ShootlightBoardControl(bool on, int entry);
    // The award's animation: the main result's icon turning, or all prizes' board.
    void PlayLampAnim(GameType kind, bool on);
    bool ShowsMainIcon() const;
    // The lightning, flame, all-prizes and super-bonus boards; other kinds have none.
    void BonusBoardControl(GameType kind, bool on);
    // The door plays its clip, and shows the kind's board while it stands open.
    void OpenCenterDoor(GameType kind);
    void CloseCenterDoor();

    bool ShowsBonusBoard(GameType kind) const;

private:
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
    // Seats taken show their avatar and win; the player's own is marked.
    void SeatPictureScoreBoardSetting();
    void OpenScoreBoard();
    void CloseScoreBoard();
    // The player's win, counted up to `win` a step at a time; the last step shows it whole.
    void ShowWin(double shown);

    void OnFrame() override;

private:
    struct Row {
        Ref<Node> free;
        Ref<Image> avatar;
        Ref<Text> score;
    };

    Ref<Node> board_;
    Ref<Image> icon_;
    Ref<Text> number_;
    Ref<Image> award_;
    Ref<Text> odds_;
    Ref<Text> win_;
    std::vector<Row> rows_;
    std::vector<double> scores_;
};

}  // namespace gh::lamp24
