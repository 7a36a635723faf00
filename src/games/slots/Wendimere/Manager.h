// Wendimere: a tea party in a garden of playing cards, twenty-five lines over three rows. Wilds that lead a line make
// it a line of wilds, multiplied wilds add their value to the line they stand on, and cats that land two by two hold
// the reels after them back while a glow runs on to the right.
#pragma once

#include "games/slots/Wendimere/Bonus.h"
#include "games/slots/Wendimere/Rules.h"
#include "games/slots/line_four/LineFourGame.h"
#include "slot/kit/HoldBoard.h"

namespace gh::wendimere {

class Wendimere_QvGM : public LineFourGame {
public:
    Wendimere_QvGM();

    void BuildScene(Node& scene);

private:
    void ShowFirstBoard() override;
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void OnReelLanded(int reel) override;

    Routine ShowScore() override;
    void ShowWins() override;
    void PlayWinSound() const;
    void PlayHitSounds(int reel);

    // Hearts: three respins of the cells without a heart, then the count kind by kind.
    void BuildHeartGame(Node& stage);
    Routine HeartGame();
    Routine CountHearts();

    Ref<Image> catCharacter_;

    std::optional<Board> heartFinal_;  // the board after the respins, in a round that opens the heart game
    Ref<Node> heartGame_;
    Ref<HoldBoard> heartBoard_;
    Ref<Node> countPanel_;
    std::array<Ref<Text>, 3> countTexts_;
};

void BuildScene(Node& scene);

}  // namespace gh::wendimere
