// SkyFalcon: a carrier group at sea, 1024 ways over four rows, airplanes that strike along the rows of the scatters
// and turn the cells they pass into a second board, and a bought series of ten spins in which the first scatter of
// each reel is bombed into a wild.
#pragma once

#include "games/slots/SkyFalcon/Rules.h"
#include "games/slots/SkyFalcon/TestLog.h"
#include "games/slots/line_four/BoughtLineGame.h"

namespace gh::sky_falcon {

class SkyFalcon_QvGM : public BoughtLineGame {
public:
    SkyFalcon_QvGM();

    void BuildScene(Node& scene);
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void 關閉中獎動畫() override;

    // The credit is drawn larger the shorter it is: 1.3 up to 8 characters, 1.15 at 9, 1.0 beyond.
    static float CreditScale(size_t length);
    // The series' total win is drawn at its own size up to 11 characters, at 0.6 from 12, and then 4 to the right and
    // 3.6 lower.
    static float SettlementScale(size_t length);
    static Vec2 SettlementShift(size_t length);
    // The buy button's price, by its length in characters, as a share of its size.
    static float PriceScale(size_t length);

    // The win sound that the best symbol of the last evaluation chose.
    enum class SymbolSound { Normal, AircraftCarrier, Helicopter, Drone, Missile, Logo, Radar, Helmet, Scatter, Wild };

private:
    AudioTag BackgroundSong() const override;
    Routine OpenSeries() override;
    void ChangeBg(bool bought) override;
    void ShowButtonFace();
    void IdleEffects(bool on);
    void IdleEffect(int kind);
    void LocalUpdate() override;
    void ChangeCreditSize();

    void ShowFirstBoard() override;
    bool HasResult() const override { return std::ssize(Round().SlotInfo_Frist) >= kGrid.CellCount(); }
    Routine WaitServer() override;
    void StartRound() override;
    Board ResultBoard() const override { return landing_; }

    Outcome Evaluate(const Board& board) override;
    void ChooseSound(const std::vector<WayRecord>& records);
    void OnReelLanded(int reel) override;

    Routine ShowScore() override;
    Routine Strike();
    void ChangeCell(int reel, int row, bool bombs, const std::vector<int>& firsts);
    void ShowWins() override;
    Routine CloseSeries();
    void CheckBoomsImg(const Board& board);

    Ref<SkyFalcon_TestLog> testLog_;
    Ref<Node> planes_;
    std::vector<Ref<Node>> boomMarkers_;
    Board landing_;
    Board second_;  // the board of the strike, when the round has one
    SymbolSound symbolSound_ = SymbolSound::Normal;
    float priceScale_ = 1;
    bool backdrop_ = false;  // the series' backdrop is up
};

void BuildScene(Node& scene);

}  // namespace gh::sky_falcon
