// The dragon boat. "1" catches it, and "3" pays for a hit. "2;score,dumpling's score" bursts it into a rice dumpling
// that blows up the small fish in the middle of the sea.
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/fish/FishGame.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/special/SpecialFish.h"

namespace gh::fish {
namespace {

constexpr Theme kDumplingTheme{Rgb(0x9CF05A), "Show_Orb_jade", "Show_Dumpling"};
constexpr Vec2 kBlastArea{1200, 720};

class Fish_DragonBoat : public SpecialFish {
public:
    void Dead(PlayerController& seat, double caughtWin, double caughtBet, const std::string& info) override {
        const std::string catchKind = FieldOf(info, ';', 0);
        if (catchKind == "3") {
            Blast(Stage(), Place(), 320, kDumplingTheme);
            seat.CoinEFX(caughtWin, Place(), updateCredit, AwardText::Pulse);
            MusicMessage::Boss_Coin_Repeat();
        }
        if (catchKind == "1" && !isDead) {
            TakeCatch(seat, caughtWin, caughtBet);
            return StartShow(AwardShow());
        }
        if (catchKind != "2") return;

        // A power-up is taken even after the boat was caught, and replaces the show that is playing.
        const auto deadScore = ParseDouble(FieldOf(FieldOf(info, ';', 1), ',', 0));
        const auto zonZiScore = ParseDouble(FieldOf(FieldOf(info, ';', 1), ',', 1));
        if (!deadScore || !zonZiScore) {
            ReportEnd(seat);
            if (isDead) return LogWarning("The power-up of {} can't be read: {}", type, info);
            TakeCatch(seat, caughtWin, caughtBet);
            Readable(false, info);
            return;
        }
        // A power-up that comes while another plays goes on beside it, and the first one's end ends the boat.
        if (isDead && !poweredUp_) StopShow();
        TakeCatch(seat, caughtWin, caughtBet);
        poweredUp_ = true;
        StartShow(PowerUpAwardShow(*deadScore, *zonZiScore));
    }

    // Its end stops whatever show still plays.
    void FishEnd() override {
        poweredUp_ = false;
        SpecialFish::FishEnd();
    }

private:
    Routine Sink() {
        Tremble(*this, 0.5f, 1.5);
        co_await Seconds(1);
        for (const float x : {-110.f, 110.f}) Game().CoinEFX->GoldenCoinEFX(GetNode().ToWorld({x, 0}));
        MusicMessage::BossCoinJump();
    }

    Routine AwardShow() {
        co_await Sink();
        TitlesOf(*AwardPlayerCtrl).AwardSpecialTitleCtrl(type, "1", win, 0);
        // It goes as it stands, unfaded.
        co_await Seconds(0.5);
    }

    Routine PowerUpAwardShow(double deadScore, double zonZiScore) {
        const int seat = AwardPlayerCtrl->PlayerSeat;
        Game().mBetPlaneController->ResetExtraScore(seat);
        co_await Sink();
        // The boat bursts with a second ring of its coins.
        MusicMessage::BossCoinJump();
        GetNode().alpha = 0;
        Node& dumpling = AddNode(Stage(), "ZonZi", Place());
        AddAura(dumpling, {}, 460, kDumplingTheme.light);
        Loop(AddPicture(dumpling, kDumplingTheme.mote, {}, 200), Clip("Fly", 0.6).Sway(12).Squash());
        ScaleIn(dumpling, 0.5, Ease::OutBack);
        co_await Seconds(1.5);

        const Ref<SpecialTitle> title =
            TitlesOf(*AwardPlayerCtrl).AwardSpecialTitleCtrl(type, "2", deadScore, zonZiScore);
        TitleHold hold(title);
        co_await Seconds(0.2);
        co_await Tweens::Move(dumpling, Vec2(), 1.5);
        // At the middle the dumpling in flight gives way to its explosion, which swells until it bursts and glows on
        // until the title closes.
        Node& explosion = AddNode(Stage(), "ZonZiAnim");
        explosion.SetSiblingIndex(dumpling.SiblingIndex());
        dumpling.Destroy();
        AddAura(explosion, {}, 520, kDumplingTheme.light);
        Node& swell = AddPicture(explosion, kDumplingTheme.mote, {}, 200).GetNode();
        Tweens::ShakeRotation(swell, 14, 3.4, 18);
        co_await Tweens::Scale(swell, 2.4f, 3.4).SetEase(Ease::InQuad);
        swell.Destroy();
        Explode();
        co_await Seconds(1);

        title->AwardSpecialTitleCtrl("GetFish;" + FormatNumber(Game().mBetPlaneController->GetExtraScore(seat)));
        co_await Seconds(1.6);
        explosion.Destroy();
        title->AwardSpecialTitleCtrl("IsEnd");
        hold.Release();
        co_await Seconds(1);
        ReportEnd(*AwardPlayerCtrl);
    }

    void Explode() {
        Blast(Stage(), {}, 1400, kDumplingTheme);
        MusicMessage::Boss_Explos();
        MusicMessage::Boss_Coin_Repeat();
        if (!AwardPlayerCtrl->IsMain()) return;
        const auto& area = Stage().Add<ColliderAreaCheck>(kBlastArea);
        GameInfoManager::SendHitFishsAction(WeaponType::DragonBoat, area.CheckFishInArea(), bet);
    }

    void ReportEnd(const PlayerController& seat) const {
        if (seat.IsMain()) GameInfoManager::SendSFOk(WeaponType::DragonBoat, type);
    }

    bool poweredUp_ = false;
};

}  // namespace

void BuildDragonBoat(Node& node) {
    auto& boat = node.Add<Fish_DragonBoat>();
    boat.followsScriptTime = false;
    AddMotes(boat.AddUpright("Wake"), "Bubble", {0, -70}, {340, 30}, 14);
    boat.AddBody(FishIcon(EFishType::Activy_DragonBoat), Gait::Upright, {380, 190});
}

}  // namespace gh::fish
