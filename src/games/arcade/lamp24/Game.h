// The manager of a game of the ring of 24. Between the table's betting and its result it runs the lamp show:
//
//     State_OpenAward -> (State_OASub: the shots, the all-prizes lamps or the max-odds show) -> State_ScoreBoard
#pragma once

#include "games/arcade/TableGame.h"
#include "games/arcade/lamp24/Boards.h"
#include "games/arcade/lamp24/LoadingCover.h"
#include "games/arcade/lamp24/ResultEditor.h"
#include "games/arcade/lamp24/Row.h"
#include "games/arcade/lamp24/fish/Fish.h"
#include "games/arcade/panel/HistoryManager.h"

namespace gh::lamp24 {

class Lamp24Game : public TableGame {
public:
    explicit Lamp24Game(const Lamp24Row& row);

    const Lamp24Row& row;
    Ref<Ring24> ring;
    Ref<PrizeBoard> prizeBoard;
    Ref<ScoreBoard24> scoreBoard;
    Ref<Node> awardObject;
    Ref<Node> maxOddsShow;
    Ref<RandomFishMovement> mRandomFishMovement;
    // The max-odds show of the row's kind: of two stages, or of path fish.
    Ref<FishAnimationController> mFishAnimationController;
    Ref<Motrix_FishAnimationController> mPathFishController;
    // Hides and shows the prize board in the middle of the ring.
    Ref<Animator> LampControlAnimator;
    Ref<HistoryManager> mHistoryManager;
    // The scripted rounds, played with the setting IsRealResult off.
    Ref<Lamp24ResultEditor> mResultEditor;
    // Over the screen as the scene opens, where the row has it.
    Ref<LoadingCover> loadingCover;
    // The row's win show, where it has one.
    Ref<Slot_ArtWinController> mArtWinController;

    // The round being shown; empty when it can't be.
    std::optional<RoundRecord> record;

    GameType AwardKind() const { return record ? record->AwardKind : GameType::None; }
    // The lamp the ring rests on, 0 for a value beyond the ring.
    static int RestingLamp();
    // Starts the run to the next main lamp.
    void FirstLampTime();
    // All prizes' chase round the ring, from the lamp after the one it rests on.
    void AllPrizesChase(bool on);
    void MainLightVocal(int result) const;
    void MaxOddsBGM(bool on);
    // The song of all prizes and of the last shot.
    void SpeccialBGM(bool on);
    void StopAllSpecialMusic();
    void OpenMaxOddsFish();

    void ResetArt() override;
    void ShowHistory(const std::vector<HistoryInfo>& recent) override;
    void OnWaitFrame() override;
    void OnBetTime() override;
    // The developer's seats show the player's own stakes.
    void OnBetFrame() override;
    void OnAllBetsIn() override;
    void LogSitOut() const override;
    void OpenAward() override;
    std::vector<int> WinningFields() const override;
    // The odds the result plane shows, where the row has it show the round's, keyed from 0.
    std::map<int, int> PlaneOdds() const;
    void OnResult() override;
    void OnCountUp() override;
    void OpenJackpot() override;
    double WorkOutWin() const override;
    // Not while the loading cover stands.
    bool IsAtRest() const override;

    void OnCreate() override;
    void OnFrame() override;
    // The developer's bet time begins at its own length.
    bool HoldsBetTime() override;

private:
    bool UsesTestRoom() const { return TsetStaticVar && !row.testBetUnits.empty(); }
    void SeedTestRoom() const;
    // Nine made-up rounds in the strip.
    void RandomHistory();
    void WriteSaveInfo();
    void OnMainRunStopped(int lamp);
    static void PlaySpecialSong(bool on, const std::vector<AudioTag>& songs, std::optional<AudioTag>& playing);

    std::size_t nextMainLamp_ = 0;
    // The lamp the next run leaves from: the one the ring rests on as the bets open, then each run's stop. The result
    // brings the server's lamp into the store before the show, and that need not be where this ring stands.
    int runStart_ = 0;
    std::optional<AudioTag> maxOddsSong_;
    std::optional<AudioTag> specialSong_;
    // The last scripted round, as it was made.
    std::optional<RoundRecord> lastScripted_;
    // What the strip shows now, as its rounds' figures.
    std::string stripShown_;
};

// The round's store: the lamps in the server's order, its bonus and the seats' wins.
void StoreResult(const GameData& round);

void BuildScene(Node& scene, const Lamp24Row& row);

}  // namespace gh::lamp24
