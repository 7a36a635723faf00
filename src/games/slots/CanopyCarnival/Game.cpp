// CanopyCarnival: a jungle fair on nine shapes that pay from either end, with a giraffe and a parrot that dance in
// every intro, a lamp chase round the hippo for a bonus, and a jackpot that counts up.
#include "core/audio/SysAudioHelper.h"
#include "engine/motion/Animator.h"
#include "games/slots/CanopyCarnival/Draws.h"
#include "games/slots/CanopyCarnival/Sounds.h"

namespace gh {
namespace canopy_carnival {

// The values are the shared game's symbol numbers, counted from 1, so the order matters: kLook
// takes Monkey, 3, as the end of the top family, and Crab, 8, has to meet kLastSymbol. The wild is
// the shared code's own.
enum CanopyCarnival_slotName {
    Explorer = 1,
    Leopard,
    Monkey,
    Hippo,
    Giraffe,
    Pelican,
    Chameleon,
    Crab,
};
static_assert(int{Crab} == twin_shape::kLastSymbol);

// Screens of the top family take Explorer, Leopard and Monkey.
const twin_shape::TwinShapeLook kLook{
    .family = Monkey, .everyLevelBeforeBonus = true, .jackpotCountsUp = true, .bareListNote = true, .prefix = "cc"};
// Both the length of the logo's clip and the wait before the curtain is removed, so the two end
// together.
constexpr double kOpening = 2.4;

using enum CanopyCarnival_Song;
using Sound = CanopyCarnival_Sound;

// Fits the bonus, the animals and the opening curtain into the shared twin-shape game through its
// overrides. AddBonus has to run before the others are of use, as it fills bonus_, animals_ and
// opening_.
class CanopyCarnival_QvGM : public twin_shape::TwinShapeGame {
public:
    CanopyCarnival_QvGM() : TwinShapeGame(kLook) {
        cues = {.normalSong = NormalGame,
                .freeSong = FreeGame,
                .reelStart = Sound::RollStart,
                .reelStop = Sound::RollStop,
                .win = Sound::OtherBingo,
                .freeGameStart = Sound::FreeGame_Start,
                .settlement = Sound::FreeGame_End};
        // Hippo, Giraffe, Pelican and Crab have no entry in symbolWins.
        sounds = {.jackpotSong = JpGame,
                  .bonusSong = BonusGame,
                  .bonusIntroSong = BonusGame_Start,
                  .wholeScreenSong = OverAll_YouWin,
                  .winSong = NormalGame_YouWin,
                  .jackpotKinds = {Sound::JackPot_Ariplane},
                  .payout = Sound::JackPot_Payout,
                  .payoutEnd = Sound::JackPot_Payout_End,
                  .wholeScreenMoney = Sound::MoneySound,
                  .symbolWins = {{Explorer, Sound::Explorer},
                                 {Leopard, Sound::Leopard},
                                 {Monkey, Sound::Monkey},
                                 {Chameleon, Sound::Chameleon},
                                 {twin_shape::Wild, Sound::Wild}}};
    }

    void OnStart() override {
        TwinShapeGame::OnStart();
        StartRoutine(PlayOpening());
    }

    std::optional<Tap> NextFeatureTap() const override {
        // The button is set only while the bonus waits for a draw to be started; while the light
        // runs it is null and the shared game answers.
        if (const Ref<Node> button = bonus_->WaitingButton()) {
            return Tap{.node = button};
        }
        return TwinShapeGame::NextFeatureTap();
    }

private:
    void AddBonus(Node& scene) override {
        bonus_ = CanopyCarnival_BonusGameManager::AddTo(scene, *this);
        AddAnimals(scene);
        // One above the banners, so that the curtain covers them too.
        opening_ = AddCanvas(scene, "Opening", SortingLayer::Default, kBannerOrder + 1);
        AddImage(opening_, "Curtain", "OpeningBackdrop", {}, {1600, 900});
        Image& logo = AddImage(opening_, "Logo", "Logo", {}, {440, 300});
        logo.preserveAspect = true;
        logo.GetNode().Add<Animator>(Clip("OpGameAnim", kOpening).Pop().Pulse(0.1f, 2));
    }

    // The number passed in is not used, since the bonus reads its draws from the round. The
    // animals dance from here until the bonus calls back at the end of its intro, 2.6 seconds in,
    // and idle through the draws.
    Routine PlayBonus(int) override {
        OnIntro(true);
        return bonus_->Play([this] { OnIntro(false); });
    }

    // The giraffe and the parrot dance while an intro runs.
    void OnIntro(bool begins) override {
        for (const Ref<Animator>& animal : animals_) {
            animal->Play(begins ? "Dance" : "Idle");
        }
    }

    void AddAnimals(Node& scene) {
        // One above the bonus game's canvas, which lies at kFeatureOrder, so the animals stay in
        // view during its intro.
        Node& layer = AddCanvas(scene, "Animals", SortingLayer::Default, kFeatureOrder + 1);
        const auto add = [&](std::string_view name, Vec2 at, Vec2 size) {
            Image& animal = AddImage(layer, name, name, at, size);
            animal.preserveAspect = true;
            Animator& moves = animal.GetNode().Add<Animator>();
            // OnIntro picks the clips by these names, so they must match there.
            moves.Add(Clip("Idle", 2).Looping().Sway(2)).Add(Clip("Dance", 0.6).Looping().Hop(24).Sway(10));
            animals_.emplace_back(moves);
        };
        add("Giraffe", {-600, -150}, {150, 230});
        add("Parrot", {600, 242}, {110, 110});  // above the free game's box
    }

    // The curtain of the fair opens once, as the game does.
    Routine PlayOpening() {
        co_await Seconds(kOpening);
        // The logo is a child of this canvas and goes with it.
        opening_->Destroy();
    }

    Ref<CanopyCarnival_BonusGameManager> bonus_;
    std::vector<Ref<Animator>> animals_;
    Ref<Node> opening_;
};

}  // namespace canopy_carnival

GameDescriptor DescribeCanopyCarnival() {
    using namespace canopy_carnival;
    // The help takes its prefix and family from kLook, the same source as the game itself, so the
    // two agree when the look changes.
    return twin_shape::Describe<CanopyCarnival_QvGM>(GameKind::CanopyCarnival,
                                                     SoundsOf<CanopyCarnival_Song, CanopyCarnival_Sound>(),
                                                     twin_shape::Help(kLook.prefix, kLook.family), true);
}

}  // namespace gh
