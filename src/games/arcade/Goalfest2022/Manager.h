// Goalfest2022's manager. Between the table's betting and its result it runs the lamp show and the kicks:
//
//     State_OpenAward -> (State_OASub, for the shoot light and all prizes) -> State_ScoardBoard
#pragma once

#include "games/arcade/Goalfest2022/Rules.h"
#include "games/arcade/Goalfest2022/SoccerShow.h"
#include "games/arcade/Goalfest2022/States.h"
#include "games/arcade/WinTiers.h"
#include "games/arcade/lampring/LampTable.h"

namespace gh::goalfest2022 {

using ResultEditor = ResultEditorOf<RtBaseGame>;

// A developer's test round: the server's prize kind, the main lamp and the further lamps with their values (as many
// values as lamps, each lamp once), the open-prize flag and linked bonus, which these rounds carry unread, and the
// multiplier of all prizes.
struct LampEditor {
    GameType gameType = GameType::Normal;
    int mainKey = 1;
    int mainValue = 0;
    std::vector<int> subKey{};
    std::vector<int> subValue{};
    bool OpenPrizeType = false;
    double LotteryBonus = 0;
    int allPrizesOdds = 0;
};

RtBaseGame ToRecord(const LampEditor& row);

class QvGM : public LampTableOf<QvGM, RtBaseGame> {
public:
    QvGM();

    Ref<SoccerPlayerControl> mSoccerPlayerController;
    Ref<SoccerControl> mSoccerControl;
    Ref<SceneTransitions> mSceneTransitions;
    // The tiers of a win, over the result plane.
    Ref<Node> YouWinBoard;

    // The all-prize marks go round the ring, from the lamp after this one back to it.
    void AllPrizesChangeLamp(int lamp);
    // Lights the won lamps with the effect of the prize: a special lamp its own, the others that of the kind, and
    // all prizes leave their marks on.
    void ShowWinLamp();
    // The result plane's odds: all prizes write their multiplier in every field.
    std::map<int, int> PlaneOdds() const;

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnBetTime() override;
    void OnAllBetsIn() override;
    void OnResult() override;
    // The result's title gives way to a celebrated win's tier.
    std::optional<TipStatus> ResultTip() const override;
    void OnAfterCount(float waited) override;
    void OpenJackpot() override;
    double WorkOutWin() const override;

    void OnCreate() override;
    // Key H fills the strip with made-up rounds at any moment of the round.
    void OnFrame() override;

private:
    RtBaseGame RealResult() override;
    void RandomHistory() override;
    bool MakesUpHistory() const override { return false; }
    void WriteSaveInfo() override;
    Routine ChangeAllPrizesMagnification(int lamp);
    WinTier Celebrated() const;
    void WinLampFx(int lamp, bool special);

    RoutineHandle marks_;
    bool transitionShown_ = false;
};

void BuildScene(Node& scene);

}  // namespace gh::goalfest2022
