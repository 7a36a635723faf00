/*
 * Keeps the crab's level and HP bar in step with the server's text. Init sets both from the script
 * text; a star award then lowers the bar and may grow the crab, and a catch goes through the same
 * growth step. The level picks the shell, the swimming clip and the bar's colour, so it has to
 * change before these are refreshed.
 */
#include "games/fish/kings/GoldenSpiderCrab.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh::fish {
namespace {

constexpr Vec2 kBarAt{20, 150};
constexpr Vec2 kBarSize{420, 26};
constexpr std::array kHpColors{Rgb(0x62E86E), Rgb(0xFF5A3C)};

struct HpState {
    int level;
    float fill;
};

// Both fields must parse; later ones are ignored. The fill is clamped, so "1,1.7" gives level 1
// and a full bar, but the level is passed on unchecked.
std::optional<HpState> ReadHpState(const std::string& text) {
    const auto level = ParseInt(FieldOf(text, ',', 0));
    const auto fill = ParseDouble(FieldOf(text, ',', 1));
    if (!level || !fill) return std::nullopt;
    return HpState{*level, static_cast<float>(std::clamp(*fill, 0.0, 1.0))};
}

}  // namespace

// The base runs first because it starts the plain "SWIM" on track 0, which the level's own clip
// replaces at the end. The bar must exist before HpCrabImage puts sprites on it. Unreadable text
// gives LV1 with a full bar.
void GoldenSpiderCrab::Init() {
    FishKing::Init();
    const HpState state = ReadHpState(fishInfo.extraInfo).value_or(HpState{LV1, 1});
    crabtype = static_cast<CrabLevel>(state.level);
    AddHpBar();
    HpCrabImage();
    SetHpFillAmount(hpFillAmount = state.fill);
    figure->SetAnimation(0, MoveAnimation(), true);
}

void GoldenSpiderCrab::FishEnd() {
    // The bar hangs on the game's overlay rather than on the king, so it is destroyed separately.
    if (HpCanvas) HpCanvas->Destroy();
    FishKing::FishEnd();
}

void GoldenSpiderCrab::AddHpBar() {
    HpCanvas = AddNode(Game().overlay, "CrabHp", kBarAt);
    AddImage(HpCanvas, "Track", "Show_Plate", {}, kBarSize + Vec2(22, 16));
    HpImage = AddImage(HpCanvas, "CrabHpFill", "Capsule", {}, kBarSize);
    // LV3 and unknown levels keep this colour, as HpCrabImage sets one only for LV1 and LV2.
    HpImage->GetNode().color = kHpColors.back();
    AddPicture(HpCanvas, "Show_Disc", {-kBarSize.x / 2 - 36, 0}, 88);
    UICrabImage = AddImage(HpCanvas, "Icon", "", {-kBarSize.x / 2 - 36, 0}, {78, 78});
    UICrabLightImage = Hidden(AddImage(HpCanvas, "IconLight", "", {-kBarSize.x / 2 - 36, 0}, {90, 90}));
    UICrabLightImage->additive = true;
    SparkRect = Hidden(AddLight(HpCanvas, "Spark", {}, {150, 150}, kWhite)).GetNode();
    PrizeX2 =
        Hidden(Loop(AddPicture(HpCanvas, "Show_Double", {kBarSize.x / 2 + 100, 0}, 190), Clip("Throb", 1).Pulse()));
}

void GoldenSpiderCrab::HpCrabImage() {
    if (!KnowsLevel()) LogWarning("無此{}Level", static_cast<int>(crabtype));
    const Sprite shell =
        FindSprite(fmt::format("Show_CrabLevel{}", KnowsLevel() ? static_cast<int>(crabtype) : static_cast<int>(LV1)));
    UICrabImage->SetSprite(shell);
    UICrabLightImage->SetSprite(shell);
    figure->Anchor("Shell").Get<FishBody>().sprite = shell;
    if (crabtype == LV1 || crabtype == LV2) HpImage->GetNode().color = kHpColors.at(crabtype);
}

// Moves only the picture; callers keep hpFillAmount themselves.
void GoldenSpiderCrab::SetHpFillAmount(float fill) {
    Tweens::Fill(*HpImage, fill, 0.5);
}

std::string GoldenSpiderCrab::MoveAnimation() const {
    return fmt::format("SWIM_LV{}", crabtype == LV2 || crabtype == LV3 ? crabtype + 1 : 1);
}

// Marking each catch as an awakening makes PlayCatch hand over after this class's own award.
FishKing::CatchText GoldenSpiderCrab::ReadCatch(const std::string& info) const {
    return {"", FieldOf(info, ';', 3), true};
}

void GoldenSpiderCrab::OnStarAward(PlayerController& seat, double starWin, const std::string& info) {
    if (isDead) return;
    if (const auto state = ReadHpState(FieldOf(info, ';', 2))) {
        // Placed before hpFillAmount changes, so the spark marks the old edge: a fill of 0.75 puts
        // it 105 right of the centre.
        SparkRect->position.x = (hpFillAmount - 0.5f) * kBarSize.x;
        hpFillAmount = state->fill;
        MusicMessage::Boss_GetGoldenSpiderCrab_DeductHP();
        StartRoutine(ReduceHpAnim(state->fill));
        // At the last level there is nothing to grow into, and only a catch may end it.
        if (state->level != crabtype && crabtype != LV3) ChangeCrabState(state->fill);
    } else {
        LogWarning("The golden crab's HP can't be read: {}", info);
    }
    // The star is paid even when the HP text can't be read.
    FishKing::OnStarAward(seat, starWin, info);
}

Routine GoldenSpiderCrab::ReduceHpAnim(float fill) {
    SparkRect->SetActive(true);
    UICrabLightImage->GetNode().SetActive(true);
    co_await Seconds(0.2);
    SparkRect->SetActive(false);
    UICrabLightImage->GetNode().SetActive(false);
    // When the crab grows as well, the tween in SetHpFillAmount heads for this same fill.
    HpImage->fillAmount = fill;
}

void GoldenSpiderCrab::ChangeCrabState(float fill) {
    if (!KnowsLevel()) {
        constexpr double kUnknownStep = 1;
        LogWarning("無此{}Level", static_cast<int>(crabtype));
        figure->SetAnimation(0, "LV1to2", false);
        figure->AddAnimation(0, MoveAnimation(), true, kUnknownStep);
        return;
    }
    // Reached only by a catch, since OnStarAward stops short of the last level.
    if (crabtype == LV3) {
        MusicMessage::Dead(type);
        figure->SetAnimation(0, "LV3_catch", false);
        figure->AddAnimation(0, "CATCH_LOOP", true);
        return;
    }
    MusicMessage::Boss_GoldenSpiderCrab_ChangeType();
    figure->SetAnimation(0, crabtype == LV1 ? "LV1to2" : "LV2to3", false);
    // Changed between the two clips: the growth is chosen by the old level, the swimming queued
    // after it by the new one.
    crabtype = static_cast<CrabLevel>(crabtype + 1);
    figure->AddAnimation(0, MoveAnimation(), true);
    Blast(figure, {}, 620, kGoldTheme);
    HpCrabImage();
    SetHpFillAmount(fill);
    PrizeX2->SetActive(crabtype == LV3);
}

// Below the last level the catch grows it one level, with an empty bar; at the last level the bar stays as it stands.
void GoldenSpiderCrab::OnCaught() {
    // The base's OnCaught isn't called, so the sheet's freezes don't apply and the figure can play
    // its growth or catch clip.
    ChangeCrabState(0);
}

void GoldenSpiderCrab::AwardTypeCheck() {
    MusicMessage::Boss_GoldenSpiderCrab_Ball();
    // The title gets half the win, 150 of 300; HandOver doesn't halve what it passes on.
    TitlesOf(*AwardPlayerCtrl).KingTitleCtrl(type, GetNode().WorldPosition().XY(), win / 2);
}

}  // namespace gh::fish
