// One of the four seats: its guns, the point where its awards go, and its titles.
#pragma once

#include <string>

#include "engine/Node.h"
#include "games/fish/rules/Types.h"

namespace gh::fish {

class AwardCoinManager;
class Fish;
class JpAwardTitle;
class WeaponController;

// A running title that its fish can give orders to: "IsEnd", or "GetFish;" and a score.
class SpecialTitle : public Component {
public:
    // Its fish gives no more orders: whatever the title still waits for, it goes on to its end.
    static constexpr std::string_view kFishGone = "FishGone";

    virtual void AwardSpecialTitleCtrl(const std::string& /*command*/) {}
};

// Held by the routine of a fish whose title waits for its orders. A routine that ends before it has given them all,
// as one cut short when its fish is taken away, lets the title go on to its end.
class TitleHold {
public:
    explicit TitleHold(Ref<SpecialTitle> title) : title_(std::move(title)) {}
    TitleHold(const TitleHold&) = delete;
    TitleHold& operator=(const TitleHold&) = delete;
    ~TitleHold() {
        if (title_) title_->AwardSpecialTitleCtrl(std::string(SpecialTitle::kFishGone));
    }
    // Every order has been given.
    void Release() { title_ = {}; }

private:
    Ref<SpecialTitle> title_;
};

// What weapons and fish ask of a seat's award titles. This base shows nothing.
class SeatTitles : public Component {
public:
    virtual void SpecialWeaponTitleReset() {}
    virtual void SpecialWeaponTitleCtrl(bool /*state*/, EFishType /*type*/, double /*bet*/) {}
    virtual void SpecialWeaponTitleOpenWinText(bool /*state*/, double /*win*/) {}
    virtual Ref<SpecialTitle> AwardSpecialTitleCtrl(EFishType /*type*/, const std::string& /*info*/, double /*win*/,
                                                    double /*bet*/) {
        return {};
    }
    virtual void KingTitleCtrl(EFishType /*type*/, Vec2 /*position*/, double /*win*/) {}
};

// How a coin burst shows its amount.
enum class AwardText { None, Pulse, CountUp, Stay };  // Stay: no text, and the coins hover until SetStay(false)

class PlayerController : public Component {
public:
    int PlayerSeat = 0;
    PlayerType currentPlayerType = PlayerType::None;
    bool havePlayer = false;

    Ref<WeaponController> weaponController;
    // In front of the gun, upright and always shown, above the sea: titles are built under it.
    Ref<Node> awardTrans;
    Ref<SeatTitles> awardTitleControler;
    Ref<JpAwardTitle> jpAwardTitle;
    Ref<Node> YourPosition;

    bool IsMain() const { return currentPlayerType == PlayerType::MainPlayer; }
    // On the screen.
    bool IsAtTop() const { return GunPosition().y > 0; }
    Vec2 GunPosition() const { return GetNode().position.XY(); }
    Vec2 AwardPosition() const { return awardTrans->WorldPosition().XY(); }

    WeaponType GetWeaponType() const;
    // Does nothing, and says so, when the seat holds that weapon already. `from` is the crab or jellyfish that gives
    // it.
    bool ChangeWeapon(WeaponType type, double bet = 0, Fish* from = nullptr, const std::string& extraInfo = {});
    // Keeps the player's taps from the gun.
    void LockWeapon(bool state);

    AwardCoinManager& CoinEFX(double win, Vec2 position, bool updateCredit, AwardText text);
};

}  // namespace gh::fish
