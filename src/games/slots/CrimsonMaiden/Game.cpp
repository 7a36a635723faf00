// CrimsonMaiden: the maiden in red opens reels, gives cells and blows kisses that turn cells into the scatter.
#include "games/slots/maiden_line/MaidenGame.h"

namespace gh {
namespace crimson_maiden {

// Both enums are opened below with using enum in one scope, so no enumerator name may occur in
// both: CM_AllSame02 is a song, CM_AllSame a sound.
GH_ENUM(CrimsonMaiden_Song, CM_NormalGameBGM, CM_FreeGameBGM, CM_Megawin, CM_AllSame02);
GH_ENUM(CrimsonMaiden_Sound, CM_FreeGameStart, CM_AllSame, CM_FireFrame, CM_FireFrame01, CM_QYGive, CM_QYLove,
        CM_QYLove02, CM_QYopen, CM_QYopenAgain, CM_CrimsonMaidenVoice, CM_Reel_Wild01, CM_Reel_Wild02, CM_Reel_Wild03,
        CM_Reel_Wild04, CM_Reel_Wild05, CM_reelstart, CM_reelstop, CM_symbol_normal, CM_symbol_scatter, CM_symbol_wild,
        CM_Scatter01, CM_Scatter02, CM_Scatter03, CM_Scatter04, CM_Scatter05, CM_symbol_CrimsonMaidenVoice,
        CM_symbol_VarrowVoice, CM_symbol_TobrinVoice, CM_symbol_KorvathVoice, CM_FreeGameEnd);

using enum CrimsonMaiden_Sound;
using enum CrimsonMaiden_Song;

// Designated initialisers have to follow the order in which MaidenCues declares its fields, so a
// new cue goes in at its declared place, not at the end. The voices and landing sounds go by
// position, so swapping two entries changes which one is heard.
maiden_line::MaidenCues Cues() {
    return {.voice = CM_CrimsonMaidenVoice,
            .open = CM_QYopen,
            .fireFrame = CM_FireFrame,
            .openAgain = CM_QYopenAgain,
            .give = CM_QYGive,
            .love = CM_QYLove,
            .love02 = CM_QYLove02,
            .allSame = CM_AllSame,
            .allSameSong = CM_AllSame02,
            .megaWin = CM_Megawin,
            .symbolNormal = CM_symbol_normal,
            .symbolScatter = CM_symbol_scatter,
            .symbolWild = CM_symbol_wild,
            .freeGameStart = CM_FreeGameStart,
            .freeGameEnd = CM_FreeGameEnd,
            .characterVoices = {CM_symbol_CrimsonMaidenVoice, CM_symbol_VarrowVoice, CM_symbol_TobrinVoice,
                                CM_symbol_KorvathVoice},
            .scatterLands = {CM_Scatter01, CM_Scatter02, CM_Scatter03, CM_Scatter04, CM_Scatter05},
            .wildLands = {CM_Reel_Wild01, CM_Reel_Wild02, CM_Reel_Wild03, CM_Reel_Wild04, CM_Reel_Wild05}};
}

class CrimsonMaiden_QvGM : public maiden_line::MaidenGame {
public:
    // The maiden's cue table goes to the base through its constructor; the inherited `cues` can't
    // be set in the initialiser list and is assigned here, once the base exists.
    CrimsonMaiden_QvGM() : MaidenGame(Cues(), {}) {
        cues = {.normalSong = CM_NormalGameBGM,
                .freeSong = CM_FreeGameBGM,
                .reelStart = CM_reelstart,
                .reelStop = CM_reelstop};
    }

private:
    OpeningKeys OpeningPreferences() const override {
        // A changed key would no longer match a value stored under the old one.
        return {.skip = "CrimOpeningAnimSwitch", .player = "CrimPlayerID", .date = "CrimLastResetDate"};
    }

    // Eight seconds: the maiden steps out of her rose, blows a kiss and laughs, and the kiss lands as the scatter.
    Routine PlayOpening(DailyOpening& opening) override {
        Node& film = AddNode(opening.screen, "Film").Stretch();
        AddBackdrop(film, "OpeningBackdrop", "Backdrop");
        Image& maiden = AddImage(film, "OpeningMaiden", "Heroine", {-120, -20}, {360, 560});
        // Hidden first, so that the fade has something to bring in. Fade and move run side by
        // side, since neither is awaited.
        maiden.GetNode().alpha = 0;
        Tweens::Fade(maiden.GetNode(), 1, 1.2);
        Tweens::Move(maiden.GetNode(), Vec3{-60, -20, 0}, 3);
        GameAudio().PlaySound(CM_QYopen);
        // As long as the maiden's move, so the kiss is heard when she comes to a stop.
        co_await Seconds(3);
        GameAudio().PlaySound(CM_QYLove);
        co_await Seconds(0.5);
        GameAudio().PlaySound(CM_QYLove02);
        GameAudio().PlaySound(CM_CrimsonMaidenVoice);
        Image& kiss = AddImage(film, "OpeningKiss", "Kiss", {40, 60}, {120, 120});
        Tweens::Move(kiss.GetNode(), Vec3{300, 0, 0}, 1);
        // The same second as the kiss's flight: the scatter appears at {300, 0} just as the kiss
        // gets there.
        co_await Seconds(1);
        GameAudio().PlaySound(CM_symbol_scatter);
        AddImage(film, "OpeningScatter", "Symbol9", {300, 0}, {200, 200})
            .GetNode()
            .Add<Animator>(Clip("Pop", 0.4).Pop());
        AddImage(film, "OpeningLogo", "Logo", {0, 250}, {480, 160});
        // 3 + 0.5 + 1 = 4.5 seconds have passed by now; these 3.5 hold the finished picture and
        // make up the eight.
        co_await Seconds(3.5);
    }
};

}  // namespace crimson_maiden

GameDescriptor DescribeCrimsonMaiden() {
    using namespace crimson_maiden;
    return maiden_line::Describe<CrimsonMaiden_QvGM>(GameKind::CrimsonMaiden,
                                                     SoundsOf<CrimsonMaiden_Song, CrimsonMaiden_Sound>(), "cm");
}

}  // namespace gh
