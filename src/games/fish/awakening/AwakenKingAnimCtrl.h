// The base of the awakenings. Each is made for one catch, on a node at the middle of the screen, and builds its stage
// as its routine goes; the manager runs the ending afterwards.
#pragma once

#include "games/fish/Field.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/kings/FishKing.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh::fish {

class AwardCoinManager;
class ColliderAreaCheck;

class AwakenKingAnimCtrl : public Component {
public:
    void Init(const Awakening& caught);
    virtual Routine StartAnimE() = 0;
    // Its node is to stay after the ending, until the next awakening or scene.
    virtual bool LeavesWeather() const { return false; }
    // The seat's awakening titles are to stay open after the show has played out.
    virtual bool LeavesTitleOpen() const { return false; }
    // Those of its own titles that show.
    void AddTitleAreas(std::vector<Rect>& areas) const;
    // Takes the server's answer of the win so far, one a frame, where the edition follows it.
    void OnFrame() override;

protected:
    // Seconds for which most kings leave their win on the title.
    static constexpr double kWinTime = 3.8;
    // How long a burst that stands for `seconds` of its step stays lit, in the editions where it does.
    static double BurstTime(double seconds);

    // ---- The opening
    void StartMusic() const { MusicMessage::PlayBossOutBGM(awakening.kingType, false); }
    void OpenTitle() const;
    void ShowPowerUpFrame(bool shown) const;
    // The three together.
    void StartAction() const;
    void DimTheSea(float alpha = 0.35f, double seconds = 1.2);
    // The labels of coin bursts keep clear of `title` while it shows, as if it were at least this large, and those
    // that show on it already slide off. Called again, it takes the new scale.
    void KeepLabelsOff(Node& title, float fullScale = 1);

    // ---- The counter: an orb where the king was caught
    void AddCounter(const std::string& text);
    // Each takes a second.
    Routine ZoomInTimesObj();
    Routine MoveTimesObj();
    void UpdateTimesText() const { timesText->SetText(std::to_string(curTimes)); }

    // ---- Attacks
    static void ShakeHard(float seconds = 1) { CameraControl::ShakeCamera(seconds, 0.5f, 20); }
    // Shakes the sea, and swells the counter.
    void Impact(float peak = 1.5f);
    // The winner's client reports the small fish in the area as hit, and asks for the win so far.
    void KingAttackArea(Vec2 size = kWholeSea, Vec2 centre = {});
    void SendCurrentWinCmd() const;
    // They are for show, and pay nothing. `at` is a point of the show, which lands where it is seen.
    AwardCoinManager& DisplayCoins(double win, Vec2 at) const;
    // A point of the table, in world units, as a point of the show.
    Vec2 TableSpot(Vec2 table) const;
    // The show is turned with the sea, for a seat across the table.
    bool Turned() const { return turned_; }
    void PlayCoinSound() { After(1.6, MusicMessage::Boss_Coin_Repeat); }

    // ---- The end
    double PowerUpScore() const;
    // The server's win so far when it has answered with one, else the seat's power-up score.
    double GetCurrentWin() const;
    void EndMusic() const { MusicMessage::PlayBossOutBGM(awakening.kingType, true); }
    // Takes the counter away, shows the win on the seat's title for that long, and closes the title.
    Routine ShowWin(double win, double seconds = kWinTime);
    // The two first steps of that: the whole counter goes, and the stage fades out in a second.
    virtual void TakeCounterAway();
    virtual void ClearStage();
    Routine CloseTitle(double seconds = 1);

    PlayerController& Seat() const { return *awakening.awardPlayer; }
    AwardTitleManager& Titles() const { return TitlesOf(Seat()); }
    const AwakeningPlan& Plan() const { return *awakening.plan; }

    static constexpr Vec2 kWholeSea{1500, 800};

    Awakening awakening;
    Theme theme = kGoldTheme;
    int curTimes = 0;
    int totalTimes = 0;
    // The last win so far that the server has answered with.
    double curScore = 0;
    // Behind the counter, and in front of it.
    Ref<Node> stage, front;
    Ref<Node> timesObj, orb;
    Ref<Text> timesText;
    Ref<Node> BMask;

private:
    struct Title {
        Ref<Node> node;
        float fullScale;
    };

    Ref<ColliderAreaCheck> area_;
    std::vector<Title> titles_;
    bool turned_ = false;
};

// Those that strike with every attack.
AwakenKingAnimCtrl& AddAnglerFishShow(Node& node);
AwakenKingAnimCtrl& AddCrocodileShow(Node& node);
AwakenKingAnimCtrl& AddDragonTurtleShow(Node& node);
AwakenKingAnimCtrl& AddFireDragonShow(Node& node);
AwakenKingAnimCtrl& AddMermaidShow(Node& node);
AwakenKingAnimCtrl& AddPoseidonShow(Node& node);
AwakenKingAnimCtrl& AddRedDragonShow(Node& node);
// Those that build a multiplier, and strike once.
AwakenKingAnimCtrl& AddOctopusShow(Node& node);
AwakenKingAnimCtrl& AddSpiderCrabShow(Node& node);
AwakenKingAnimCtrl& AddThunderDragonShow(Node& node);
// Those that count up hits which the server has made already.
AwakenKingAnimCtrl& AddGhostShipShow(Node& node);
AwakenKingAnimCtrl& AddIcePhoenixShow(Node& node);
AwakenKingAnimCtrl& AddPhoenixShow(Node& node);
AwakenKingAnimCtrl& AddRockSkullShow(Node& node);
// Those that multiply the win of the catch.
AwakenKingAnimCtrl& AddGoldenSpiderCrabShow(Node& node);
AwakenKingAnimCtrl& AddVampireShow(Node& node);

// A dragon that crosses the screen in a straight line, `offset` to the left of the middle, and is then removed.
void SendSerpent(Node& stage, EFishType dragon, float degrees, float offset, double seconds);

}  // namespace gh::fish
