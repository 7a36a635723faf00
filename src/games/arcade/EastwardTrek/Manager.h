// EastwardTrek's manager. Between the table's betting and its result it runs the ring's lamp show with its duel, and
// the banker, player or tie picture in the roll:
//
//     State_OpenAward -> (State_OASub, for a special prize won in a duel) -> State_ScoreBoard
#pragma once

#include "games/arcade/EastwardTrek/RollController.h"
#include "games/arcade/EastwardTrek/Sounds.h"
#include "games/arcade/lampring/duel/DuelTable.h"

namespace gh::eastward_trek {

class QvGM : public DuelTableOf<QvGM, RtBaseGame, RollController, EastwardTrek_Sound> {
public:
    Ref<Node> FightNeverLoss;

    QvGM() { betLightsWithAllBetsIn = true; }

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnResult() override;
    void OnCountUp() override;
    double WorkOutWin() const override;

    void OnFrame() override;

private:
    RtBaseGame RealResult() override;
    bool MakesUpHistory() const override;
    void RandomHistory() override;
    void WriteSaveInfo() override;
    std::string Unshowable() const override;

    bool recordsOpen_ = false;
};

void BuildScene(Node& scene);

}  // namespace gh::eastward_trek
