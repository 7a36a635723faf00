// The king that is worn down: each star award cuts its HP bar, and it grows through three levels before it is caught.
//
// Its script text is "level,fill". A star award's third field is "level,fill,unused"; a catch is always of kind "1",
// with its special award in the fourth field.
#pragma once

#include "engine/widgets/Image.h"
#include "games/fish/kings/FishKing.h"

namespace gh::fish {

class GoldenSpiderCrab : public FishKing {
public:
    enum CrabLevel : int { LV1, LV2, LV3 };

    // A level that the server gave and this crab doesn't know is kept as it came: it looks and swims as at LV1, and
    // grows no further.
    CrabLevel crabtype = LV1;

    void Init() override;
    void FishEnd() override;

private:
    CatchText ReadCatch(const std::string& info) const override;
    void OnStarAward(PlayerController& seat, double starWin, const std::string& info) override;
    void OnCaught() override;
    void AwardTypeCheck() override;

    void AddHpBar();
    void HpCrabImage();
    void SetHpFillAmount(float fill);
    Routine ReduceHpAnim(float fill);
    void ChangeCrabState(float fill);
    std::string MoveAnimation() const;
    bool KnowsLevel() const { return crabtype >= LV1 && crabtype <= LV3; }

    Ref<Node> HpCanvas, SparkRect, PrizeX2;
    // The icon's light takes the picture of the crab's level, as the icon does.
    Ref<Image> HpImage, UICrabImage, UICrabLightImage;
    float hpFillAmount = 1;
};

}  // namespace gh::fish
