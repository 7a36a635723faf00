// The titles of one seat: those of awakened kings, special weapons and special fish, the award balls and the stars.
#pragma once

#include "games/fish/seats/PlayerController.h"
#include "games/fish/titles/TitleCard.h"

namespace gh::fish {

class AwardTitleManager : public SeatTitles {
public:
    static void AddTo(PlayerController& seat);

    // ---- Awakened kings. The skull, the vampire, the ghost ship and the ice phoenix have a frame with a running win.
    void AwakenKingTitleCtrl(bool state, EFishType type = EFishType::None, double bet = 0);
    void AwakenKingTitleSetWinText(double win);
    void AwakenKingTitleOpenWinText(double win);
    void AwakenKingFrameTitleRunWinText(double win, double time);
    void AwakenKingFrameTitleSetWinText(double win);
    void AwakenKingFrameTitleBigWin(bool state);
    void RedDragonSuperShow(bool state) { RedDragonSuper->SetActive(state); }
    // Those of the awakened king and of the frame that are open, at their full size.
    void AddAwakeningAreas(std::vector<Rect>& areas) const;

    // The award ball, which flies here from the king.
    void KingTitleCtrl(EFishType type, Vec2 position, double win) override;
    void AwardStarTitleCtrl(EFishType type, double win);

    void SpecialWeaponTitleReset() override { weaponTitle_->SetActive(false); }
    void SpecialWeaponTitleCtrl(bool state, EFishType type, double bet) override;
    void SpecialWeaponTitleOpenWinText(bool state, double win) override;

    // Empty for a fish that has no title.
    Ref<SpecialTitle> AwardSpecialTitleCtrl(EFishType type, const std::string& info, double win, double bet) override;

    // A ball, a star or a special title is up.
    bool IsShowing() const { return awards_->ChildCount() > 0; }

    Ref<TitleCard> buddhaPalmTitle;

private:
    Routine PlayAwardBall(EFishType type, Vec2 position, double win);
    Routine PlayAwardStar(EFishType type, double win);

    Ref<TitleCard> kingTitle_, frameTitle_, weaponTitle_;
    Ref<Node> RedDragonObj, RedDragonSuper, AwakenFrameBigWin, awards_;
    double CurWin = 0;
    int StarAnim_PosIndex = 0;
};

AwardTitleManager& TitlesOf(PlayerController& seat);

// A star award: coins at once, from the fish's first aim point in sight or from where its node stands, and a second
// later the star at the seat. Start it on the fish.
Routine AwardStar(Fish& fish, PlayerController& seat, double win, bool fromNode = false);

}  // namespace gh::fish
