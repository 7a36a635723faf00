// FistForm: a kung-fu school on nine shapes that pay from either end, with five throws at the dojo's targets for a
// bonus and three weapons for a jackpot.
#include "games/slots/FistForm/Sounds.h"
#include "games/slots/FistForm/Throws.h"

namespace gh {
namespace fist_form {

enum FistForm_slotName {
    Master = 1,
    BigBrother,
    JuniorBrother,
    ShadowBlade,
    KnifeSword,
    AxeHammer,
    SpearHalberd,
    Gong,
};
static_assert(int{Gong} == twin_shape::kLastSymbol);

// Screens of the top family take Master, BigBrother, JuniorBrother and ShadowBlade.
const twin_shape::TwinShapeLook kLook{
    .family = ShadowBlade, .jackpotShadow = true, .settlementSilences = true, .prefix = "ff"};
// The weapon shows: 1 to 39 the knife and sword, 40 to 79 the spear and halberd, 80 to 119 the axe and hammer.
constexpr int kWeaponDraw = 120;
constexpr int kWeaponSpan = 40;

using enum FistForm_Song;
using enum FistForm_Sound;

class FistForm_QvGM : public twin_shape::TwinShapeGame {
public:
    FistForm_QvGM() : TwinShapeGame(kLook) {
        cues = {.normalSong = NormalGame,
                .freeSong = FreeGame,
                .reelStart = FistForm_Sound::RollStart,
                .reelStop = RollStop,
                .win = OtherBingo,
                .freeGameStart = FreeGame_Start,
                .settlement = FreeGame_End};
        sounds = {.jackpotSong = JpGame,
                  .bonusSong = BonusGame,
                  .bonusIntroSong = BonusGame_Start,
                  .wholeScreenSong = OverAll_YouWin,
                  .winSong = NormalGame_YouWin,
                  .jackpotWin = JpGame_YouWin,
                  .jackpotKinds = {JackPot_KnifeSword, JackPot_SpearHalberd, JackPot_AxeHammer}};
    }

    std::optional<Tap> NextFeatureTap() const override {
        if (const Ref<Node> button = bonus_->WaitingButton()) {
            return Tap{.node = button};
        }
        return TwinShapeGame::NextFeatureTap();
    }

private:
    void AddBonus(Node& scene) override { bonus_ = FistForm_BonusGameManager::AddTo(scene, *this); }
    Routine PlayBonus(int odds) override { return bonus_->Play(odds); }
    int DrawJackpotKind() const override { return Random::Range(1, kWeaponDraw) / kWeaponSpan; }

    Ref<FistForm_BonusGameManager> bonus_;
};

}  // namespace fist_form

GameDescriptor DescribeFistForm() {
    using namespace fist_form;
    return twin_shape::Describe<FistForm_QvGM>(GameKind::FistForm, SoundsOf<FistForm_Song, FistForm_Sound>(),
                                               twin_shape::Help(kLook.prefix, kLook.family), false);
}

}  // namespace gh
