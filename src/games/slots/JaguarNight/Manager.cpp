#include "games/slots/JaguarNight/Manager.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "games/slots/JaguarNight/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Offline.h"
#include "slot/RoundChecks.h"
#include "slot/kit/LineScores.h"

namespace gh::jaguar_night {
namespace {

constexpr float kStopGap = 0.5f;
constexpr float kTurboWait = 0.5f;
constexpr int kMostMoonsHeld = 5;
constexpr int kFreeRoundsOffline = 8;
constexpr float kSceneryFade = 1;
// A big win and the free game's opening cut the songs off; only a free game taken up at the start fades the base song.
constexpr bool kSongsCut = false;

constexpr Color kWinFrame = Rgb(0x00C896);
constexpr Color kFreeWinFrame = Rgb(0xFF9632);
constexpr Color kLitNumber = Rgb(0x1A0C10);

// The second and fourth reels never blur the panther, the others never the ten; none blurs the moon.
int SpinSymbol(int reel) {
    if (reel % 2 == 1) {
        return Random::Range(飛蛾, 黑豹);
    }
    const int symbol = Random::Range(0, Ten);
    return symbol == 0 ? 黑豹 : symbol;
}

}  // namespace

JaguarNight_QvGM_Test::JaguarNight_QvGM_Test() {
    // A free round waits for a press, which its credit must not hold back.
    freeSpinsNeedNoCredit = true;
    using enum JaguarNight_Song;
    using enum JaguarNight_Sound;
    cues = {.normalSong = JN_NormalGameBGM,
            .freeSong = JN_FreeGameBGM,
            .reelStart = JN_reelstart,
            .reelStop = JN_reelstop,
            .anticipation = JN_reelroll,
            .win = JN_symbol_normal,
            .scatterWin = JN_symbol_reverazid,
            .celebration = JN_megawin,
            .freeGameStart = JN_FreeGame_title,
            .retrigger = JN_FreeGame_getfree,
            .settlement = JN_FreeGame_settlement,
            .winBesideScatterWin = true};
    tick = Tick::Frame;
    rhythm.gap = kStopGap;
    rhythm.turboWait = kTurboWait;
    rhythm.holdLead = kStopGap;
    times.highlight = 2;
    times.skipGuard = 0.1f;  // a tap in the celebration's first tenth of a second is dropped
    // The celebration's time counts from its own start, not from the count-up's.
    times.celebrationRestartsClock = true;
    // The settlement stands 6 s and the game rests 6 s more after it; more rounds stand 4 s, and 3 s after.
    times.message = 6;
    times.afterMessage = 6;
    times.retrigger = 4;
    times.afterRetrigger = 3;
    // The symbols move only in the win show: a moon lands still.
    scattersJumpAsTheyLand = false;
}

// Without the server: a room of its own, with the player seated in it, and no song, reel, line or moon sound; the free
// game's opening is silent too.
void JaguarNight_QvGM_Test::OnCreate() {
    SlotGame::OnCreate();
    if (TsetStaticVar) {
        offline::UseTestRoom(static_cast<int>(std::ssize(kLines)));
        MainUser().InGameServer = Place::Seated;
        cues.reelStart = cues.reelStop = cues.win = cues.scatterWin = {};
    }
}

bool JaguarNight_QvGM_Test::CheckBGM() {
    return !TsetStaticVar && SlotGame::CheckBGM();
}

// The base song is under way by the time a running free game is found; it fades out, and the next idle brings the free
// game's song in after it. A free game whose rounds have all been played is taken up too, with its box and the wins
// the seat stored, so that its settlement writes them.
void JaguarNight_QvGM_Test::Resume() {
    CheckBGM();
    if (!CheckFreeGame()) {
        return;
    }
    MainPlaneManager::Instance()->LockExit(true);
    freeGame.Begin(Round().FeatureWin, Round().FreeGameTotalWin);
    AnimEnd = true;
    LocalUpdate();
    GameAudio().StopSong(cues.normalSong);
}

// The base song stops as the title sound plays, in its place while the opening stands; the box and the free game's song
// come as it ends.
Routine JaguarNight_QvGM_Test::OpenFreeGame() {
    freeGame.Begin(LocalTotalWin, LocalTotalWin);
    freeGame.bonusTime = false;
    AnimEnd = false;
    LocalUpdate();
    if (!TsetStaticVar) {
        GameAudio().StopSong(cues.normalSong, kSongsCut);
        GameAudio().PlaySound(cues.freeGameStart);
    }
    Routine opening = banner->Show(FreeSpinsWonText(freeGame.spins, freeGame.mutiplier), times.opening);
    co_await opening;
    freeGame.bonusTime = true;
    AnimEnd = true;
    LocalUpdate();
    if (!TsetStaticVar) {
        GameAudio().PlaySong(cues.freeSong);
    }
}

// More rounds stand 4 s and the game rests 3 s after them; only then does the box count the rounds they brought.
Routine JaguarNight_QvGM_Test::ShowRetrigger() {
    GameAudio().PlaySound(cues.retrigger);
    banner->Open(MoreFreeSpinsText(freeGame.NewSpins()));
    co_await Seconds(times.retrigger);
    banner->Close();
    co_await Seconds(times.afterRetrigger);
    freeGame.Recount();
    LocalUpdate();
}

// Every winning line is drawn with its own amount and its number lit, and the moons with their amount, even where the
// pay table gives nothing.
void JaguarNight_QvGM_Test::ShowWins() {
    SlotGame::ShowWins();
    ShowEachLineScore(*winShow, outcome.wins);
    for (const Win& win : outcome.wins) {
        LightLineNumber(win.line, true);
    }
    if (const Scatters& moons = outcome.scatters; moons.isWin) {
        winShow->ShowTag(moons.cells.at(moons.cells.size() / 2), ScoreText(moons.amount));
    }
}

void AddLitLineNumbers(ReelSet& reels) {
    constexpr float kFontSize = 16;
    Node& marks = reels.GetNode().Child("LineMarks");
    for (int index = 0; index < marks.ChildCount(); ++index) {
        Node& mark = marks.Child(index);
        Image& lit = AddBox(mark, "Lit", LineColor(index + 1), {}, mark.size, mark.size.x / 2);
        AddText(lit, "Number", std::to_string(index + 1), {}, mark.size,
                {.size = kFontSize, .color = kLitNumber, .wrap = false});
        lit.GetNode().SetActive(false);
    }
}

void JaguarNight_QvGM_Test::LightLineNumber(int line, bool on) {
    Node& marks = reels->GetNode().Child("LineMarks");
    if (line >= 1 && line <= marks.ChildCount()) {
        marks.Child(line - 1).Child("Lit").SetActive(on);
    }
}

// Every line's number goes out with the rest of the show.
void JaguarNight_QvGM_Test::關閉中獎動畫() {
    SlotGame::關閉中獎動畫();
    for (int line = 1; line <= std::ssize(kLines); ++line) {
        LightLineNumber(line, false);
    }
}

// A big win's celebration stops both songs at once; the next idle brings back the one that fits.
void JaguarNight_QvGM_Test::CelebratAnim_Start(int type, float seconds, double win) {
    if (type >= kFirstCelebratedType) {
        GameAudio().StopSong(cues.normalSong, kSongsCut);
        GameAudio().StopSong(cues.freeSong, kSongsCut);
    }
    SlotGame::CelebratAnim_Start(type, seconds, win);
}

// The last free round is shown, celebrated and ended like any other; the settlement comes at the idle after it, before
// the moons that round may hold are looked at.
Routine JaguarNight_QvGM_Test::BeforeSpin() {
    if (!FreeGameEnd()) {
        co_await SlotGame::BeforeSpin();
        co_return;
    }
    FreeRunEnd();
    // As a routine of its own, so that its failure doesn't leave the state held.
    co_await StartRoutine(ShowSettlement());
    _S->NextStep();
    LocalUpdate();
}

// The base song comes back with the settlement, which stands 6 s, and starts again as it closes; the game rests 6 s
// more before the next round. The box, refreshed as the settlement opens, stays up with its last figures until the
// rest is over. The last round's win is already counted, and a jackpot it won already shown, so the credit is left as
// it stands.
Routine JaguarNight_QvGM_Test::ShowSettlement() {
    FreeGameClosing();
    LocalUpdate();
    AnimEnd = false;
    GameAudio().PlaySong(cues.normalSong);
    GameAudio().PlaySound(cues.settlement);
    banner->Open(SettlementText(freeGame.GameWin(), freeGame.FeatureWin));
    co_await Seconds(times.message);
    GameAudio().PlaySong(cues.normalSong);
    banner->Close();
    // The free game's scenery fades out in the last second of the rest.
    co_await Seconds(times.afterMessage - kSceneryFade);
    if (const Ref<Node> scenery = freeGamePanel->scenery) {
        Tweens::Kill(*scenery);
        Tweens::Fade(*scenery, 0, kSceneryFade);
    }
    co_await Seconds(kSceneryFade);
    freeGame.bonusTime = false;
    LocalUpdate();
}

void JaguarNight_QvGM_Test::OnStart() {
    reels->spinSymbol = SpinSymbol;
    // The box writes the free game's multiplier as a bare whole number, whatever it is, 1 included.
    freeGamePanel->multiplierText = [](int multiplier) { return std::to_string(multiplier); };
    freeGamePanel->boxUp = [this](const FreeGameTracker& game) { return game.bonusTime && AnimEnd; };
    winShow->highlight = [this](CellView& view, int cell, bool on) { Highlight(view, cell, on); };
    SlotGame::OnStart();
}

// Every round celebrates its own win: the one that opens or extends the free game, and each free round, the last
// one included, by what it alone won.
Routine JaguarNight_QvGM_Test::Celebrate() {
    return CelebrateWin(GetWinCredit_OnlySlot());
}

// The player's own count of moons opens or extends the free game; the server's counts close it.
bool JaguarNight_QvGM_Test::WonFreeSpins() const {
    return outcome.scatters.Count() >= kMoonsToStart && CheckFreeGame();
}

Outcome JaguarNight_QvGM_Test::Evaluate(const Board& board) {
    Outcome result = JaguarNight_WinCalculate(Room().MagnificationForm).對獎規則試算(board, stake);
    if (TsetStaticVar && result.scatters.Count() >= kMoonsToStart) {
        offline::GrantFreeSpins(kFreeRoundsOffline);
    }
    return result;
}

// Held while two moons or more show to the left, as long as no more than five are in view with it.
bool JaguarNight_QvGM_Test::Anticipates(int reel) const {
    return reel >= 1 && FollowsScatters(reel) && outcome.scatters.UpTo(reel) <= kMostMoonsHeld;
}

// Every winning cell is framed; only the animals, the flowers, the panther and the moon move, the card letters don't.
void JaguarNight_QvGM_Test::Highlight(CellView& view, int cell, bool on) const {
    const int symbol = reels->mResult.at(cell);
    view.Frame(on, freeGame.bonusTime ? kFreeWinFrame : kWinFrame);
    view.Pulse(on && (symbol <= 紅花 || symbol >= 黑豹));
}

}  // namespace gh::jaguar_night
