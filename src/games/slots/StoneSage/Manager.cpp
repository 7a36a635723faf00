#include "games/slots/StoneSage/Manager.h"

#include "engine/Build.h"
#include "engine/motion/Particles.h"
#include "games/slots/StoneSage/Sounds.h"
#include "net/SocketController.h"
#include "slot/RoundChecks.h"

namespace gh::stone_sage {
namespace {

constexpr float kStopGap = 0.3f;
constexpr float kFeatureStopGap = kStopGap + 0.2f;  // in a free game or a respin
constexpr float kAnticipationLead = 0.2f;
constexpr float kAnticipation = 1.66f;
constexpr int kMostScattersHeld = 5;
// In seconds: a peach's value runs down; the big peach shows over the plate, then bursts into ingots; the light
// behind fades.
constexpr float kPeachDown = 0.7f;
constexpr float kPeachShown = 0.7f;
constexpr float kPeachSplash = 0.5f;
constexpr float kPeachLightOut = 0.3f;
constexpr int kIngotLooks = 5;
// Seconds that the free game's start and end panels stand.
constexpr float kFreeGameStartPanel = 6;
constexpr float kFreeGameEndPanel = 7;

int SpinSymbol(int) {
    return Random::Range(J, RedStoneSage + 1);
}

}  // namespace

StoneSage_QvGM::StoneSage_QvGM() {
    using enum StoneSage_Song;
    using enum StoneSage_Sound;
    cues = {.normalSong = SS_bgm_Normal,
            .freeSong = SS_bgm_FreeGame,
            .reelStart = SS_snd_reel_spin_1,
            .reelStop = SS_snd_reel_stop,
            .anticipation = SS_snd_reel_spin_delay,
            .win = SS_snd_payout_1,
            .scatterWin = SS_snd_scatterhit,
            .freeGameStart = SS_snd_FreeStart,
            .retrigger = SS_snd_FreeStart,
            .settlement = SS_snd_FreeEnd};
    heistCues = {.respinSong = SS_bgm_Respin,
                 .steal = SS_snd_fire,
                 .valueFlight = SS_snd_coin_move,
                 .valueLanded = SS_snd_coin_collect,
                 .laugh = SS_snd_symbol_laugh,
                 .respinStart = SS_snd_respinStart,
                 .respinCollect = SS_snd_respinPeachHit,
                 .climb = SS_snd_up,
                 .respinEnd = SS_snd_respinEnd,
                 .winEnd = SS_snd_payout_1_end};
    rhythm = {.gap = kStopGap, .holdLead = kAnticipationLead, .hold = kAnticipation};
    times.opening = kFreeGameStartPanel;
    times.message = kFreeGameEndPanel;
    // The free game's song stops as its end panel opens, and the base game's comes as it closes, with the
    // celebration of the free game's total.
    times.afterMessage = 0;
    times.afterRetrigger = 2;
    times.closingSong = kFreeGameEndPanel;
    // The songs change at set moments of the shows; the music is checked only as the scene starts.
    songAtIdle = false;
    // The monkeys' own poses: a blue one eats and laughs; the red one jumps in, eats on each respin spin, laughs and
    // looks about as it climbs.
    thiefPoses = {.idle = "SS_Symbol_Idle",
                  .steal = "SS_Symbol_Eat",
                  .stolen = {"SS_Symbol_Laugh", "SS_Symbol_Laugh", "SS_Symbol_Laugh"},
                  .redJump = "SS_Jump_Respin",
                  .redCollect = "SS_Eat_Respin",
                  .redCollected = {"SS_Symbol_Laugh_Respin", "SS_Symbol_Laugh_Respin", "SS_Symbol_Laugh_Respin"},
                  .redLook = "SS_Symbol_Look_Respin"};
    // Ingots of five looks in turn, flying a second to each monkey; a monkey's take keeps "k" from 10,000 once counted.
    flights = {.look = [](int place) { return fmt::format("YuanBao{}", place % kIngotLooks + 1); },
               .size = 64,
               .countDown = kPeachDown,
               .flight = 1,
               .countUp = 0.2f,
               .countedShortenFrom = 10000};
    tick = Tick::FixedStep;
}

void StoneSage_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    HeistGame::OnStart();
    GameAudio().PlaySound(StoneSage_Sound::SS_welcome);
}

// No round starts while the information panel is up; a player closes it with its enter button.
bool StoneSage_QvGM::IsAtRest() const {
    return !(information && information->canvasObj->ActiveSelf()) && HeistGame::IsAtRest();
}

std::optional<PlayProbe::Tap> StoneSage_QvGM::NextFeatureTap() const {
    if (information && information->canvasObj->ActiveSelf()) {
        return Tap{.node = information->btn_enter->GetNode()};
    }
    return HeistGame::NextFeatureTap();
}

HeistAward StoneSage_QvGM::Judge(const Board& board, const std::vector<double>& values) const {
    const Stake judged{.totalBet = stake.totalBet,
                       .lines = stake.lines,
                       .multiplier = static_cast<double>(Round().FreeGameMultiplier)};
    return StoneSage_WinCalculate(Room().MagnificationForm)
        .AwardCal(board, values, judged, Place(), Round().FreeGameAction);
}

void StoneSage_QvGM::ThievesOut() {
    if (idleSS && idleSS->ActiveSelf()) {
        Fog();
        idleSS->SetActive(false);
    }
}

void StoneSage_QvGM::ThievesBack() {
    if (idleSS && !idleSS->ActiveSelf()) {
        idleSS->SetActive(true);
        Fog();
    }
}

// A puff of smoke where the monkey sits.
void StoneSage_QvGM::Fog() {
    GameAudio().PlaySound(StoneSage_Sound::SS_snd_symbolSmoke);
    Node& puff = AddNode(*idleSS->Parent(), "Fog", Vec2(idleSS->position.x, idleSS->position.y));
    puff.Add<Particles>(ParticleStyle{.sprite = "Spark",
                                      .burst = 24,
                                      .life = {0.4f, 0.7f},
                                      .speed = {60, 180},
                                      .size = {40, 90},
                                      .endSize = 1.8f,
                                      .color = Rgb(0xE8E0F0),
                                      .otherColor = Rgb(0xB8A8D0)});
    puff.DestroyAfter(0.8);
}

void StoneSage_QvGM::GiveValue(const heist::Strongroom& strongroom, bool /*withRed*/) {
    RunValueDown(strongroom);
    PlayPeach(strongroom.cell);
}

// The peach lies on a plate with the big peach over it and a light behind; the big peach bursts into ingots with the
// sound of coins on the move, and the light goes out. The plate stays until the board is cleared.
void StoneSage_QvGM::PlayPeach(int cell) {
    CellView& view = reels->Front(cell);
    const Vec2 size = CellSize();
    view.icon->SetSprite("Plate");
    Node& opening = AddNode(view.GetNode(), "PeachOpening", {});
    Node& light = AddImage(opening, "PeachLight", "PeachLight", {}, size * 1.5f).GetNode();
    light.alpha = 0;
    Tweens::Fade(light, 1, kPeachShown / 2);
    Node& peach = AddImage(opening, "PeachBig", "PeachBig", {}, size * 0.75f).GetNode();
    peach.SetScale(0.4f);
    Tweens::Scale(peach, 1.15f, kPeachShown / 2).SetEase(Ease::OutBack);
    Node& splash = AddNode(opening, "IngotSplash", {});
    splash.SetActive(false);
    splash.Add<Particles>(ParticleStyle{.sprite = "YuanBao1",
                                        .burst = 12,
                                        .life = {0.5f, 0.8f},
                                        .speed = {220, 460},
                                        .direction = {40, 140},
                                        .size = {22, 40},
                                        .spin = {-240, 240},
                                        .gravity = 1100,
                                        .fadeOut = 0.3f});
    After(kPeachShown, [peach = Ref<Node>(peach), splash = Ref<Node>(splash)] {
        if (peach) peach->SetActive(false);
        if (splash) splash->SetActive(true);
        GameAudio().PlaySound(StoneSage_Sound::SS_snd_coin_move);
    });
    After(kPeachShown + kPeachSplash, [light = Ref<Node>(light)] {
        if (light) Tweens::Fade(*light, 0, kPeachLightOut);
    });
    opening.DestroyAfter(kPeachShown + kPeachSplash + kPeachLightOut + 0.5);
}

// One bet unit for the fifty lines, and the extra bet's level as the play mode.
void StoneSage_QvGM::SendBet() {
    const int extraBet = UserInterfaceInfo().IsExtraBet ? MainUser().ExtraBetUnitIndex + 1 : 0;
    SocketController::SendActorBetUpdate(std::vector{Room().GetBetUnitValue()}, extraBet, 0, 0.0);
}

double StoneSage_QvGM::CreditDeducten() {
    if (StakeShownAtCount()) {
        return MainUser().ArtCredit();
    }
    const double cost = UserInterfaceInfo().IsExtraBet
                            ? Room().GetBetUnitValue() * MainUser().LineCount * (1 + Room().GetExtraBetUnitValue())
                            : MainUser().TotalBet;
    MainUser().AddArtCredit(-cost);
    return MainUser().ArtCredit();
}

void StoneSage_QvGM::StartRound() {
    rhythm.gap = Round().FreeGameAction || Round().RightRollActor >= 1 ? kFeatureStopGap : kStopGap;
    HeistGame::StartRound();
}

// Two scatters or more so far hold the reel back, unless the second has only just come on this reel after one.
bool StoneSage_QvGM::Anticipates(int reel) const {
    const int upTo = outcome.scatters.UpTo(reel);
    if (upTo < 2 || upTo > kMostScattersHeld) {
        return false;
    }
    return !(upTo == 2 && reel >= 1 && outcome.scatters.UpTo(reel - 1) == 1);
}

}  // namespace gh::stone_sage
