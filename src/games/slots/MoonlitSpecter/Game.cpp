// MoonlitSpecter: the maiden's design under the moon. A specter opens reels and blows kisses, and while no spin is
// asked for the night fills with its own sounds.
#include "games/slots/maiden_line/MaidenGame.h"

namespace gh {
namespace moonlit_specter {

// Both enums are opened into this namespace below, so a name may stand in one of them but not in
// both: MSO_AllSame is a sound, MSO_AllSame02 a song.
GH_ENUM(MoonlitSpecter_Song, MSO_NormalGameBGM, MSO_FreeGameBGM, MSO_Megawin, MSO_AllSame02);
GH_ENUM(MoonlitSpecter_Sound, None, MSO_FreeGameStart, MSO_AllSame, MSO_FireFrame, MSO_FireFrame01, MSO_QYGive,
        MSO_QYLove, MSO_QYLove02, MSO_QYopen, MSO_QYopenAgain, MSO_MoonlitSpecterVoice, MSO_Reel_Wild01,
        MSO_Reel_Wild02, MSO_Reel_Wild03, MSO_Reel_Wild04, MSO_Reel_Wild05, MSO_reelstart, MSO_reelstop,
        MSO_symbol_normal, MSO_symbol_scatter, MSO_symbol_wild, MSO_Scatter01, MSO_Scatter02, MSO_Scatter03,
        MSO_Scatter04, MSO_Scatter05, MSO_symbol_MoonlitSpecterVoice, MSO_symbol_EdrastVoice, MSO_symbol_LorwinVoice,
        MSO_symbol_DryadVoice, MSO_FreeGameEnd, MSO_WindSound, MSO_OwlSound, MSO_GhostSound, MSO_DropSound,
        MSO_DogBarkSound, MSO_DrippingSound, MSO_OpenDoorSound, MSO_OwlSound2, MSO_ThunderSound, MSO_symbol_Wildx2);

using enum MoonlitSpecter_Sound;
using enum MoonlitSpecter_Song;

// Maps the roles that the shared maiden game knows to this game's clips. The songs among them are
// allSameSong and megaWin; the rest are sounds. The character voices stand in the same order as
// the characters in symbolNames below: MoonlitSpecter, Edrast, Lorwin, Dryad.
maiden_line::MaidenCues Cues() {
    return {.voice = MSO_MoonlitSpecterVoice,
            .open = MSO_QYopen,
            .fireFrame = MSO_FireFrame,
            .openAgain = MSO_QYopenAgain,
            .give = MSO_QYGive,
            .love = MSO_QYLove,
            .love02 = MSO_QYLove02,
            .wildx2 = MSO_symbol_Wildx2,
            .allSame = MSO_AllSame,
            .allSameSong = MSO_AllSame02,
            .megaWin = MSO_Megawin,
            .symbolNormal = MSO_symbol_normal,
            .symbolScatter = MSO_symbol_scatter,
            .symbolWild = MSO_symbol_wild,
            .freeGameStart = MSO_FreeGameStart,
            .freeGameEnd = MSO_FreeGameEnd,
            .characterVoices = {MSO_symbol_MoonlitSpecterVoice, MSO_symbol_EdrastVoice, MSO_symbol_LorwinVoice,
                                MSO_symbol_DryadVoice},
            .scatterLands = {MSO_Scatter01, MSO_Scatter02, MSO_Scatter03, MSO_Scatter04, MSO_Scatter05},
            .wildLands = {MSO_Reel_Wild01, MSO_Reel_Wild02, MSO_Reel_Wild03, MSO_Reel_Wild04, MSO_Reel_Wild05}};
}

// Where MoonlitSpecter departs from CrimsonMaiden. The ambience lengths are those of its clips.
maiden_line::MaidenDifferences Differences() {
    // An ambience entry pairs a sound with its length in seconds, written by hand, so a clip that
    // is replaced needs its number changed with it.
    return {.openPlaysSound = true,
            .openSilencesWilds = false,
            .fireOnOpen = false,
            .openAgainSoundsFirst = false,
            .openAgainTail = 0,
            .giveWait = 1,
            .loveLead = 0.4f,
            .kissTail = 0.1f,
            .kissFadesIn = true,
            .afterStops = 0.25f,
            .normalWinChecksWild = false,
            .lineSoundAfterScatters = true,
            .heroineIdles = true,
            .filmOnExtension = false,
            .resumeLocksExit = true,
            .filmDecidesAtLoad = true,
            .songAfterFilm = true,
            .filmHidesRoundWin = true,
            .ambience = {{MSO_GhostSound, 6.576f},
                         {MSO_OwlSound, 3.5f},
                         {MSO_WindSound, 6.478f},
                         {MSO_DogBarkSound, 6.888f},
                         {MSO_DrippingSound, 7.128f},
                         {MSO_OpenDoorSound, 1.619f},
                         {MSO_OwlSound2, 3.004f},
                         {MSO_ThunderSound, 8.489f}},
            .logsStops = false,
            .logsFreeSteps = true,
            .symbolNames = {"None", "MoonlitSpecter", "Edrast", "Lorwin", "Dryad", "Guqin", "Mirror", "LeatherPouch",
                            "HairPin", "Scatter", "Wild", "Wildx2"}};
}

// Adds to the shared maiden game just what is its own: the cues and differences handed to the
// base, the songs and reel sounds, the preference keys and the opening film.
class MoonlitSpecter_QvGM : public maiden_line::MaidenGame {
public:
    // The base is built from Cues() and Differences() first. The inherited cues member is a
    // separate thing and is set in the body, since a derived class can't name a base's member in
    // its initializer list.
    MoonlitSpecter_QvGM() : MaidenGame(Cues(), Differences()) {
        cues = {.normalSong = MSO_NormalGameBGM,
                .freeSong = MSO_FreeGameBGM,
                .reelStart = MSO_reelstart,
                .reelStop = MSO_reelstop};
    }

private:
    // The keys don't carry the game's name. A changed string would no longer find what was stored
    // under the old one.
    OpeningKeys OpeningPreferences() const override {
        return {.skip = "VespOpeningAnimSwitch", .player = "VespPlayerID", .date = "VespLastResetDate"};
    }

    // The ghost fire goes behind the tree when it is drawn in front of it.
    static void GhostBehindTheTree(Node& tree, Node& fire) {
        // Later siblings are drawn over earlier ones. With the tree at 2 and the fire at 3, the
        // fire takes 2 and the tree moves up to 3. A fire already behind must be left alone, as
        // taking the tree's higher place would bring it to the front.
        if (tree.SiblingIndex() < fire.SiblingIndex()) fire.SetSiblingIndex(tree.SiblingIndex());
    }

    // 13.8 seconds in the wind: the moon, an owl, the ghost fire slipping behind the tree and bursting there, and the
    // specter laughing among the trees.
    Routine PlayOpening(DailyOpening& opening) override {
        // Has to stay below the 4 seconds of the fire's flight, because the rest of the flight is
        // waited out as 4 minus this.
        constexpr double kBehindTheTree = 2.5;  // seconds after the fire appears
        // The film's pictures all hang under this node, so their order among its children decides
        // which covers which.
        Node& film = AddNode(opening.screen, "Film").Stretch();
        AddBackdrop(film, "OpeningBackdrop", "Backdrop");
        GameAudio().PlaySound(MSO_WindSound);
        Image& moon = AddImage(film, "OpeningMoon", "Moon", {260, -200}, {220, 220});
        // The tween runs on while the routine waits. Its 3 seconds match the wait below, so the
        // owl calls as the moon reaches its height.
        Tweens::Move(moon.GetNode(), Vec3{260, 220, 0}, 3);
        co_await Seconds(3);
        GameAudio().PlaySound(MSO_OwlSound);
        // The tree is added before the fire, so the fire starts out in front of it. Both
        // references are kept across the waits, so the nodes must live until the fire has cast.
        Node& tree = AddImage(film, "OpeningTree", "OpeningTree", {-40, 20}, {300, 420}).GetNode();
        Node& fire = AddImage(film, "OpeningFire", "GhostFire", {-300, -100}, {120, 160}).GetNode();
        // The flicker loops and doesn't lead into Cast by itself; the burst waits for the Play
        // call below.
        fire.Add<Animator>(Clip("Flicker", 1.2).Looping().Pulse(0.2f, 2))
            .Add(Clip("Cast", 0.8).Pulse(0.8f).Fade(1, 0, Ease::InQuad));
        Tweens::Move(fire, Vec3{-40, 40, 0}, 4);
        co_await Seconds(kBehindTheTree);
        GhostBehindTheTree(tree, fire);
        // The remaining 1.5 seconds of the flight, so that the fire has arrived before it bursts.
        co_await Seconds(4 - kBehindTheTree);
        fire.Get<Animator>().Play("Cast");
        GameAudio().PlaySound(MSO_GhostSound);
        Image& specter = AddImage(film, "OpeningSpecter", "Heroine", {-80, -20}, {360, 560});
        // She starts unseen; otherwise the fade to 1 would have nothing to bring in and she would
        // stand there at once.
        specter.GetNode().alpha = 0;
        Tweens::Fade(specter.GetNode(), 1, 2);
        // The fade takes 2 of these seconds, which leaves her fully visible for one before she
        // laughs.
        co_await Seconds(3);
        GameAudio().PlaySound(MSO_MoonlitSpecterVoice);
        AddImage(film, "OpeningLogo", "Logo", {0, 260}, {480, 160}).GetNode().Add<Animator>(Clip("Pop", 0.5).Pop());
        // Holds the logo until the film ends. The waits add up to 3 + 2.5 + 1.5 + 3 + 3.8 = 13.8
        // seconds, so changing one changes the film's length.
        co_await Seconds(3.8);
    }
};

}  // namespace moonlit_specter

GameDescriptor DescribeMoonlitSpecter() {
    using namespace moonlit_specter;
    // The game class and its two sound enums go in as template arguments, so the shared
    // description can serve this game without knowing its names.
    return maiden_line::Describe<MoonlitSpecter_QvGM>(GameKind::MoonlitSpecter,
                                                      SoundsOf<MoonlitSpecter_Song, MoonlitSpecter_Sound>(), "ms");
}

}  // namespace gh
