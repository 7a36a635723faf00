/*
 * Crowds a fish game with fish, coins and bullets and takes the median time of its logic frames.
 * MeasureFish runs MeasureSea on Tidelord8 with a plain and a fourfold crowd, then once on the
 * other built fish games for their draw calls. Each run has a Driver of its own, so nothing
 * carries over between them.
 */
#include "devtools/bench/Figures.h"

#ifdef WITH_TIDELORD8

#include "core/traits/Families.h"
#include "devtools/drive/Driver.h"
#include "engine/Presenter.h"
#include "engine/Time.h"
#include "games/fish/FishGame.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/dealer/FishDealer.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/weapons/BulletManager.h"
#include "server/PracticeServer.h"

namespace gh::bench {
namespace {

constexpr std::size_t kFish = 100, kBullets = 200;
constexpr int kBursts = 91;  // of five and a half coins on average
constexpr int kFrames = 120, kDrawEvery = 10;

Vec2 Anywhere() {
    return fish::kField.At({Random::Between(0, 1), Random::Between(0, 1)});
}

struct Sea {
    double frameMs = 0;
    int drawCalls = 0;
};

// In the fish game of that name, a crowded sea: `crowd` times 100 fish, 200 bullets and 500 coins, and a king.
Sea MeasureSea(const std::string& gameName, int crowd) {
    Driver driver;
    driver.SignIn();
    driver.Enter(gameName);
    fish::FishGame& game = fish::Game();
    // The cast is unchecked, so `gameName` must name a game whose dealer is a FishDealer.
    auto& dealer = static_cast<server::fishing::FishDealer&>(*driver.Server().account().dealer);
    dealer.Spawn(dealer.stage().king, 0.3);
    for (std::size_t count = game.fishManager->All().size(); count < kFish * crowd; ++count) {
        const auto type = static_cast<fish::EFishType>(Random::Range(1, ToInt(fish::EFishType::Shark) + 1));
        dealer.Spawn(type, Random::Between(0.1f, 0.5f));
    }
    dealer.SendScript();
    for (int burst = 0; burst < kBursts * crowd; ++burst) {
        game.CoinEFX->PoolUse(1, 1, Anywhere(), false, fish::AwardText::Stay);
    }
    driver.Wait(3);

    std::vector<double> times;
    Sea sea;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Bullets that are gone are replaced before the stopwatch starts, so the crowd stays level
        // and making them costs the figure nothing.
        while (game.bulletManager->All().size() < kBullets * crowd) {
            game.bulletManager->CreateBullet(
                {.position = Anywhere(), .direction = Vec2::FromAngle(Random::Between(0, 360))});
        }
        times.push_back(Milliseconds([&] { driver.Frame(); }));
        // Frames 0, 10 and so on to 110 are drawn, outside the timed part: 12 of the 120.
        if (frame % kDrawEvery != 0) continue;
        Presenter::Get().Present();
        sea.drawCalls = std::max(sea.drawCalls, Presenter::Get().DrawCalls());
    }
    sea.frameMs = Median(times);
    return sea;
}

}  // namespace

void MeasureFish(Figures& figures) {
    constexpr int kCrowded = 4;
    const Sea sea = MeasureSea("Tidelord8", 1);
    const Sea crowded = MeasureSea("Tidelord8", kCrowded);
    figures.emplace_back("fish_logic_ms", sea.frameMs);
    // Near 4, the cost grows in step with the crowd; near 16, with its square.
    figures.emplace_back("fish_scaling", crowded.frameMs / sea.frameMs);
    // The draw calls of the worst fish game.
    int drawCalls = sea.drawCalls;
    for (const auto& dealer : server::BuiltDealers()) {
        const GameKind kind = dealer.kinds.front();
        // Tidelord8 was counted above. A dealer of several kinds is measured once, by its first.
        if (!kFishGames.Contains(kind) || kind == GameKind::Tidelord8) continue;
        drawCalls = std::max(drawCalls, MeasureSea(std::string(EnumName(kind)), 1).drawCalls);
    }
    figures.emplace_back("fish_draw_calls", drawCalls);
}

}  // namespace gh::bench

#else

// Keeps the table of groups in main.cpp linking when the game is not built.
void gh::bench::MeasureFish(Figures&) {}

#endif
