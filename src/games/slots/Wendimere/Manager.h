// Wendimere: a tea party in a garden of playing cards, twenty-five lines over three rows. Wilds that lead a line make
// it a line of wilds, multiplied wilds add their value to the line they stand on, and cats that land two by two hold
// the reels after them back while a glow runs on to the right.
#pragma once

#include "games/slots/Wendimere/Bonus.h"
#include "games/slots/Wendimere/Rules.h"
#include "games/slots/line_four/LineFourGame.h"

namespace gh::wendimere {

class Wendimere_QvGM : public LineFourGame {
public:
    Wendimere_QvGM();

    void BuildScene(Node& scene);

private:
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    bool WaitsLonger(int reel) const override;
    void OnReelLanded(int reel) override;

    Routine ShowScore() override;
    void ShowWins() override;
    void PlayWinSound() const;
    void PlayHitSounds(int reel);

    Ref<Image> catCharacter_;
    Cells cats_;
    int fallCount_ = 0;  // cats landed so far, for the glow that runs to the right
    bool isFall_ = false;
};

void BuildScene(Node& scene);

}  // namespace gh::wendimere
