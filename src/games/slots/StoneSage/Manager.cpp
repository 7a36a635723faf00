#include "games/slots/StoneSage/Manager.h"

#include "core/SysManager.h"
#include "core/store/SysPlayerController.h"
#include "core/ui/Look.h"
#include "engine/Build.h"
#include "engine/motion/Particles.h"
#include "games/slots/StoneSage/Sounds.h"
#include "net/SocketController.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/TestDraws.h"
#include "slot/kit/ValueLabels.h"

namespace gh::stone_sage {
namespace {

// In seconds. At the slower speeds the reels stop one by one, a fifth of the next speed's time apart.
constexpr float kAllTogether = 0.1f;       // at the second fastest speed, before all stop at once
constexpr float kFeatureStopDelay = 0.2f;  // on each reel, in a free game or a respin
constexpr float kAnticipationLead = 0.2f;
constexpr float kAnticipation = 1.66f;
constexpr int kMostScattersHeld = 5;
// State seconds of the shows.
constexpr float kBeforeWins = 0.1f;
constexpr float kAfterCount = 0.5f;       // a plain spin's, with line wins or a steal
constexpr float kTriggerLines = 1.5f;     // the line wins of the spin that wins the free game
constexpr float kBeforeFreeGame = 3;      // from that spin's scatters to the free game's start panel
constexpr float kAfterStartPanel = 0.5f;  // from the start panel's close to the first free spin
constexpr float kBeforeLastCount = 0.5f;  // the last free spin's wins, before its count
constexpr float kBeforeEndPanel = 0.5f;   // the last free spin's win, before the end panel
constexpr float kRespinThenEndPanel = 2.5f;
constexpr float kScatterPulseGap = 0.3f;
constexpr float kRoundWinOut = 0.3f;  // the round's win fades out in this time
constexpr float kRoundWinIn = 0.3f;   // ...and fades in in this
constexpr float kSoldierSwipe = 2;    // into the free game's end panel, as its soldier comes on
// In seconds: a peach's value runs down; the big peach shows over the plate, then bursts into ingots; the light
// behind fades.
constexpr float kPeachDown = 0.7f;
constexpr float kPeachShown = 0.7f;
constexpr float kPeachSplash = 0.5f;
constexpr float kPeachLightOut = 0.3f;
constexpr int kIngotLooks = 5;
// An ingot waits over its peach's middle, and leaves from there.
constexpr Vec2 kIngotHome{0, 73.4f};
// A monkey's take is written under its middle.
constexpr Vec2 kTakeAt{0, -28.5f};
// The big monkey of the red monkey's jump and eat stands off its cell's middle, at the size it has beside the reels.
constexpr Vec2 kBigMonkeyAt{16.4f, -46.4f};
constexpr Vec2 kBigMonkeySize{170, 190};
constexpr const char* kRedBack = "RedBack";
// Seconds that the free game's start and end panels stand.
constexpr float kFreeGameStartPanel = 6;
constexpr float kFreeGameEndPanel = 7;
// Into the end panel's seven seconds: the ordinary backdrop and frame come back and the panel goes out.
constexpr float kEndPanelOut = 6;

int SpinSymbol(int) {
    return Random::Range(J, RedStoneSage + 1);
}

// The sounds that come in variants, one drawn at random each time it plays; the variants follow the first in the list.
struct SoundVariants {
    StoneSage_Sound first;
    int count;
};
constexpr SoundVariants kVariants[] = {{StoneSage_Sound::SS_snd_respinAnimStart, 2},
                                       {StoneSage_Sound::SS_snd_respinStart, 2},
                                       {StoneSage_Sound::SS_snd_respinPeachHit, 3},
                                       {StoneSage_Sound::SS_snd_symbol_laugh, 2}};

void PlayVariant(const AudioTag& sound) {
    for (const SoundVariants& variants : kVariants) {
        if (AudioTag(variants.first).name == sound.name) {
            const int drawn = Random::Range(0, variants.count);
            GameAudio().PlaySound(static_cast<StoneSage_Sound>(ToInt(variants.first) + drawn));
            return;
        }
    }
    GameAudio().PlaySound(sound);
}

}  // namespace

StoneSage_QvGM::StoneSage_QvGM() {
    using enum StoneSage_Song;
    using enum StoneSage_Sound;
    cues = {.normalSong = SS_bgm_Normal,
            .freeSong = SS_bgm_FreeGame,
            .reelStart = SS_snd_reel_spin_1,
            // The stop sounds as a reel is told to stop, not as it lands (ReelStop, QuickResult).
            .win = SS_snd_payout_1,
            .scatterWin = SS_snd_scatterhit,
            .freeGameStart = SS_snd_FreeStart,
            .settlement = SS_snd_FreeEnd};
    heistCues = {.respinSong = SS_bgm_Respin,
                 .steal = SS_snd_fire,
                 .valueFlight = SS_snd_coin_move,
                 .valueLanded = SS_snd_coin_collect,
                 .laugh = SS_snd_symbol_laugh,
                 .respinStart = SS_snd_respinStart,
                 .respinCollect = SS_snd_respinPeachHit,
                 .climb = SS_snd_up,
                 // The respin panel's end plays its own sounds.
                 .winEnd = SS_snd_payout_1_end,
                 .songsCut = true};
    heistTimes.respinLead = 0.5f;
    heistTimes.respinWinsShown = 1;
    heistTimes.afterRespinCount = 1;
    heistTimes.climbRise = 1;
    heistTimes.climbBy = 110;
    // The monkeys take the peaches on an undarkened grid.
    stealDims = false;
    // The monkeys eat once the full-body monkey's entry has stood its time.
    heistTimes.posesAfterEntry = true;
    // The red monkey stays as its jump left it until the respin panel has stood its time, and settles then; after a
    // collection it stays as its laugh left it until it climbs.
    redPosesHold = true;
    // Every monkey stays eating until it laughs, and a blue one stays laughing until the grid is cleared.
    takerPosesHold = true;
    times.opening = kFreeGameStartPanel;
    times.message = kEndPanelOut;
    // The free game's song stops as its end panel opens, and the base game's comes as it closes, with the
    // celebration of the free game's total.
    times.afterMessage = kFreeGameEndPanel - kEndPanelOut;
    times.closingSong = kFreeGameEndPanel;
    // Every song of the game stops at once, the free game's at its end panel too.
    times.closingSongFades = false;
    // A tap closes a celebration at once, however soon it comes. The win is set as the shows end, without a count.
    times.skipGuard = 0;
    // Closing it puts out the celebration alone: the lit lines stay on the darkened grid until the next spin's
    // clear-down.
    closingKeepsWins = true;
    times.endHoldTakesPress = true;  // a press that is still recorded ends the round at once
    times.highlight = 0;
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
    // Ingots of five looks in turn, waiting over their peach and flying a second to each monkey; a monkey's take keeps
    // "k" from 10,000 once counted.
    flights = {.look = [](int place) { return fmt::format("YuanBao{}", place % kIngotLooks + 1); },
               .size = 64,
               .countDown = kPeachDown,
               .flight = 1,
               .countUp = 0.2f,
               .leaveFrom = kIngotHome,
               .takeAt = kTakeAt,
               .countedShortenFrom = 10000};
    // Settled, a free spin shows the free game's total so far, and a respin's last spin the respin's whole award; a
    // respin inside a free game shows the free game's total.
    settlesOnWholeWins = true;
    tick = Tick::FixedStep;
}

void StoneSage_QvGM::OnStart() {
    reels->spinSymbol = SpinSymbol;
    AddRollingValues();
    // The free game's box counts the spins left, and no win.
    freeGamePanel->showsWin = false;
    // The free game's backdrop and frame are put up and taken down at once.
    freeGamePanel->sceneryFade = 0;
    freeGamePanel->sceneryUp = [this](const FreeGameTracker& game) { return FreeSceneryUp(game); };
    freeGamePanel->boxUp = freeGamePanel->sceneryUp;
    if (Node* frame = reels->GetNode().Parent()->FindChild("Frame")) {
        reelFrame_ = frame->Get<Image>();
    }
    // The coins burst from behind the round's win.
    coinBurst_ = AddNode(winShow->GetNode(), "CoinBurst", {0, 34 - reels->GetNode().size.y / 2});
    coinBurst_->SetAsFirstSibling();
    // The round's win stands until the game puts it out itself, with its fade.
    winShow->clearsAmount = false;
    roundWin_ = winShow->GetNode().FindChild("RoundWinText");
    HeistGame::OnStart();
    Sys().OnAspectRatioChange.Subscribe(*this, &StoneSage_QvGM::PlaceEnergyBar);
    GameAudio().PlaySound(StoneSage_Sound::SS_welcome);
    Vibrate();
}

// Turned, the floating button is placed from the middle of the bottom edge; lying, from the middle of the screen.
void StoneSage_QvGM::PlaceEnergyBar(Orientation orientation) {
    if (orientation == Orientation::Vertical) {
        能量條.ChangeAnchorPostion({0.5f, 0}, {-310, 168});
    } else {
        能量條.ChangeAnchorPostion({0.5f, 0.5f}, {602, -341});
    }
}

// A peach that rolls by carries a made-up value, written as a real one: one to ten total bets and a tenth.
void StoneSage_QvGM::AddRollingValues() {
    const Text& model = *reels->Cell(0).label;
    rollingValues_.resize(reels->ReelCount());
    for (int reel = 0; reel < reels->ReelCount(); ++reel) {
        const Reel& column = reels->ReelAt(reel);
        for (int passer = 0; passer < column.PasserCount(); ++passer) {
            rollingValues_[reel].emplace_back(
                Hidden(AddText(column.PasserAt(passer), "Value", "", {}, model.GetNode().size, model.style)));
        }
    }
    reels->dressPasser = [this](int reel, int passer, int symbol) {
        Text& value = *rollingValues_.at(reel).at(passer);
        const double bet = MainUser().TotalBet;
        const double made = symbol == Peach ? (Random::Range(1, 11) + Random::Range(1, 10) / 10.0) * bet : 0;
        ShowValue(value, made, 3 * bet);
        if (RespinPictures()) {
            Image& picture = reels->ReelAt(reel).PasserAt(passer);
            const Sprite blurred = TryFindSprite(fmt::format("RespinSymbol{}_Blur", symbol));
            picture.SetSprite(blurred ? blurred : FindSprite(fmt::format("RespinSymbol{}", symbol)));
        }
    };
}

void StoneSage_QvGM::PaintCell(CellView& view, int cell) {
    HeistGame::PaintCell(view, cell);
    // A monkey's take stands under its middle; every other value on the grid in it.
    const int painted = reels->mResult.at(cell);
    const Vec2 valueAt = painted == StoneSage || painted == RedStoneSage ? kTakeAt : Vec2{};
    view.label->GetNode().position = Vec3(valueAt.x, valueAt.y, 0);
    if (!RespinPictures()) {
        return;
    }
    const int symbol = reels->mResult.at(cell);
    if (symbol == RedStoneSage) {
        view.icon->SetSprite("RedSymbolBG");
    } else if (symbol != None) {
        view.icon->SetSprite(fmt::format("RespinSymbol{}", symbol));
    }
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
        Fog(*idleSS->Parent(), Vec2(idleSS->position.x, idleSS->position.y), false, idleSmokeScale);
        idleSS->SetActive(false);
    }
}

// As the grid is cleared for a spin that starts no respin, the idle monkey comes back in a puff of smoke when the
// monkeys stole on the spin before; a respin's start leaves it as it stands.
void StoneSage_QvGM::ThievesBack() {
    if (idleSS && !Place().runs && Award().steal) {
        idleSS->SetActive(true);
        Fog(*idleSS->Parent(), Vec2(idleSS->position.x, idleSS->position.y), false, idleSmokeScale);
    }
}

// A monkey on the grid takes every pose in a puff of smoke, but for the look about as it arrives one row higher. The
// red monkey jumps and eats as a big monkey over its red background; every other pose is its own picture again.
void StoneSage_QvGM::OnPose(int cell, const std::string& clip) {
    DressPose(cell, clip);
    if (clip != thiefPoses.redLook) {
        Fog(winShow->GetNode(), reels->CellPosition(cell));
    }
}

void StoneSage_QvGM::ClimbRed() {
    const int cell = Award().red.Cell();
    if (cell < 0 || heist::kGrid.RowOf(cell) == 0) {
        return HeistGame::ClimbRed();
    }
    const TextStyle look = reels->Front(cell).label->style;
    HeistGame::ClimbRed();
    reels->Front(cell - 1).label->style = look;
}

// The red background rises with the monkey: the cell it leaves stays empty until the reels turn again.
void StoneSage_QvGM::RedRises(int cell) {
    reels->Cell(cell).Show(0);
}

// The picture of each of the monkey's own poses; any other pose shows the cell's own symbol.
std::string StoneSage_QvGM::PosePicture(int cell, const std::string& clip) const {
    if (clip == thiefPoses.redJump) return "IdleMonkey";
    if (clip == thiefPoses.redCollect) return "BigMonkeyEat";
    if (clip == thiefPoses.steal) return "MonkeyEat";
    if (clip == thiefPoses.stolen[0]) return "MonkeyLaugh";
    if (clip == thiefPoses.redCollected[0]) return "RedMonkeyLaugh";
    if (clip == thiefPoses.redLook) return "RedMonkeyLook";
    return fmt::format("Symbol{}", reels->Front(cell).Symbol());
}

void StoneSage_QvGM::DressPose(int cell, const std::string& clip) {
    const Skeleton* figure = reels->Front(cell).Figure();
    if (!figure) {
        return;
    }
    Node& node = figure->GetNode();
    Node* body = node.FindChild("Body");
    if (!body) {
        return;
    }
    const bool big = clip == thiefPoses.redJump || clip == thiefPoses.redCollect;
    Node* back = node.FindChild(kRedBack);
    if (big && !back) {
        back = &AddImage(node, kRedBack, "RedSymbolBG", {}, node.size).GetNode();
        back->SetAsFirstSibling();
    }
    if (back) {
        back->SetActive(big);
    }
    body->Get<Image>().SetSprite(PosePicture(cell, clip));
    body->position = big ? Vec3(kBigMonkeyAt.x, kBigMonkeyAt.y, 0) : Vec3();
    body->size = big ? kBigMonkeySize : node.size;
}

// A puff of smoke; a monkey on the grid sounds its own, the idle one beside the grid comes and goes silently.
void StoneSage_QvGM::Fog(Node& parent, Vec2 at, bool sounds, float scale) {
    if (sounds) {
        GameAudio().PlaySound(StoneSage_Sound::SS_snd_symbolSmoke);
    }
    Node& puff = AddNode(parent, "Fog", at);
    puff.SetScale(scale);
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

Routine StoneSage_QvGM::WaitServer() {
    // The boards played back after a result go out with no request, so they draw nothing.
    if (const auto mixed = EBIFMixTest::Instance(); mixed && !HasNextStep()) {
        mixed->RandomMixed();
    }
    if (freeGame.bonusTime) {
        spinsLeftAtStart_ = Round().FreeGameRoundTotal - Round().FreeGameRound;
        freeGame.spins = spinsLeftAtStart_;
        LocalUpdate();
    }
    return HeistGame::WaitServer();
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

// Two scatters or more so far hold the reel back, unless the second has only just come on this reel after one.
bool StoneSage_QvGM::Anticipates(int reel) const {
    const int upTo = outcome.scatters.UpTo(reel);
    if (upTo < 2 || upTo > kMostScattersHeld) {
        return false;
    }
    return !(upTo == 2 && reel >= 1 && outcome.scatters.UpTo(reel - 1) == 1);
}

// At the two slower speeds the reels stop one by one, a fifth of the next speed's time apart. A reel is held back
// while two to five scatters are in sight up to it (Anticipates): its sound, a moment later its frame, then the hold;
// six or more hold nothing. In a free game or a respin each reel stops a little later. The faster speeds stop every
// reel at once, the second fastest after a moment.
Routine StoneSage_QvGM::ReelStop() {
    const auto& times = PLGameData::RollStopTimeUnite;
    const int fastest = static_cast<int>(times.size()) - 1;
    const int level = std::clamp(UserInterfaceInfo().QuickSpeedLevel, 0, fastest);
    if (times[level] <= times[fastest - 1]) {
        if (level == fastest - 1) {
            co_await Seconds(kAllTogether);
        }
        StopAllReels();
        co_return;
    }
    const int count = heist::kGrid.Reels();
    const float gap = times[level + 1] / static_cast<float>(count);
    const bool feature = Round().FreeGameAction || Round().RightRollActor >= 1;
    for (int reel = 0; reel < count; ++reel) {
        if (Anticipates(reel)) {
            GameAudio().PlaySound(StoneSage_Sound::SS_snd_reel_spin_delay);
            co_await Seconds(kAnticipationLead);
            reels->ShowHint(reel, true);
            co_await Seconds(kAnticipation);
        } else if (outcome.scatters.UpTo(reel) > kMostScattersHeld) {
            co_await NextFrame();
        } else {
            co_await Seconds(gap);
        }
        if (feature) {
            co_await Seconds(kFeatureStopDelay);
        }
        if (reels->ReelAt(reel).IsSpinning()) {
            reels->Stop(reel);
        }
        GameAudio().PlaySound(StoneSage_Sound::SS_snd_reel_stop);
    }
}

// A press while the reels roll stops them all at once, with one stop sound.
void StoneSage_QvGM::QuickResult() {
    reels->QuickResult();
    GameAudio().PlaySound(StoneSage_Sound::SS_snd_reel_stop);
}

void StoneSage_QvGM::StopAllReels() {
    reels->StopAll();
    GameAudio().PlaySound(StoneSage_Sound::SS_snd_reel_stop);
}

// On the first respin spin the peaches and blue monkeys of the spin that started the respin hold their places while the
// rest rolls; each goes back among the symbols as its reel lands.
void StoneSage_QvGM::StartRound() {
    const bool firstRespinSpin = Step() == 0 && HasNextStep();
    const Board before = reels->mResult;
    const std::vector<double> values = ValuesShown();
    HeistGame::StartRound();
    if (freeGame.bonusTime) {
        freeGame.spins = spinsLeftAtStart_;
        LocalUpdate();
    }
    held_.clear();
    if (!firstRespinSpin) {
        return;
    }
    for (int cell = 0; cell < std::ssize(before); ++cell) {
        if (before[cell] != Peach && before[cell] != StoneSage) {
            continue;
        }
        CellView& held = reels->Pin(cell, before[cell]);
        if (before[cell] == Peach) {
            ShowCellValue(held, values.at(cell), goldAbove());
        }
        held_.push_back(cell);
    }
}

// The shown win is the free game's total so far through its spins: a free spin starts from it, not from nothing.
void StoneSage_QvGM::RollStart() {
    const double shown = MainUser().ArtWinCredit();
    HeistGame::RollStart();
    winShow->Clear();  // the last round's lines, which its celebration's closing left lit
    if (Round().FreeGameAction && Round().FreeGameRound >= 1) {
        MainUser().SetArtWinCredit(shown);
    }
}

void StoneSage_QvGM::OnReelLanded(int reel) {
    for (const int cell : reels->CellsOf(reel)) {
        if (std::erase(held_, cell) > 0) {
            reels->Unpin(cell);
        }
    }
    HeistGame::OnReelLanded(reel);
}

// The round's win stays over the reels until the next spin starts.
void StoneSage_QvGM::ReelRoll() {
    HideRoundWin();
    HeistGame::ReelRoll();
}

void StoneSage_QvGM::HideRoundWin() {
    if (!roundWin_ || !winShow->ShowsAmount() || roundWinGoing_) {
        return;
    }
    Tweens::Kill(*roundWin_, true);
    roundWinGoing_ = true;
    Tweens::Fade(*roundWin_, 0, kRoundWinOut).OnComplete([this] {
        winShow->HideAmount();
        roundWin_->alpha = 1;
        roundWinGoing_ = false;
    });
}

// A plain spin's wins show a moment after its reels rest; a steal, and the last free spin's wins, start at once.
Routine StoneSage_QvGM::ShowScore() {
    if (IsTriggerSpin() && !Place().runs) {
        co_await ShowTriggerSpin();
        co_return;
    }
    if (!Place().runs && !Award().steal && !IsLastFreeSpin()) {
        co_await StateSeconds(kBeforeWins);
    }
    co_await HeistGame::ShowScore();
}

// The spin that wins the free game: its line wins with the round's win and the payout sound for a moment, then the
// scatters alone with their sound, the count, a pause, and the free game's start panel. A steal on it is paid with the
// round and not shown, but for the burst of coins with the round's win.
Routine StoneSage_QvGM::ShowTriggerSpin() {
    Flags().跳過滾動紀錄 = false;
    winShow->dims = true;
    winShow->dimming = heist::kBehindWins;
    co_await StateSeconds(kBeforeWins);
    if (!outcome.wins.empty()) {
        for (const Win& win : outcome.wins) {
            winShow->ShowWin(win);
        }
        ShowRoundWin(GetWinCredit_OnlySlot(), Award().steal);
        GameAudio().PlaySound(cues.win);
        co_await StateSeconds(kTriggerLines);
    }
    winShow->Clear();
    HideRoundWin();
    GameAudio().PlaySound(cues.scatterWin);
    ShowScatters();
    SettleRound();
    co_await StateSeconds(kBeforeFreeGame);
    // The start panel stands within this spin, which ends after it; the next idle takes the free game up.
    co_await OpenFreeGame();
    freeGameOpened_ = true;
    co_await HoldEnd();
}

// After the spin that has opened the free game, the idle starts the free spins at once.
Routine StoneSage_QvGM::BeforeSpin() {
    if (std::exchange(freeGameOpened_, false)) {
        FreeRunStart();
        _S->NextStep();
        LocalUpdate();
        co_return;
    }
    co_await HeistGame::BeforeSpin();
}

// No lines after a steal. Three scatters or more light alone on the darkened grid, the winning lines' paths staying.
void StoneSage_QvGM::ShowLinesAndScatters() {
    if (Award().steal) {
        return;
    }
    const bool scatters = outcome.scatters.Count() >= 3;
    for (const Win& win : outcome.wins) {
        if (scatters) {
            winShow->ShowLine(win.line);
        } else {
            winShow->ShowWin(win);
        }
    }
    ShowScatters();
}

// The spin that starts a respin lights its line wins alone; its scatters follow once the lines are cleared.
void StoneSage_QvGM::ShowRespinStartLines() {
    for (const Win& win : outcome.wins) {
        winShow->ShowWin(win);
    }
}

// Once the line wins of the spin that starts a respin have stood, their paths go and their cells stay lit on the
// darkened grid until the next spin; three scatters or more light alone in their place.
void StoneSage_QvGM::ShowRespinStartScatters() {
    if (outcome.scatters.Count() >= 3) {
        ShowScatters();
        return;
    }
    for (const Win& win : outcome.wins) {
        winShow->ShowCells(win.cells);
    }
}

// Three scatters or more light up, and every one past the second buzzes the device, a moment apart.
void StoneSage_QvGM::ShowScatters() {
    const int count = outcome.scatters.Count();
    if (count < 3) {
        return;
    }
    winShow->ShowCells(outcome.scatters.cells);
    for (int pulse = 0; pulse < count - 2; ++pulse) {
        After(static_cast<float>(pulse) * kScatterPulseGap, [] { Vibrate(); });
    }
}

// The payout sound goes with a plain spin's line wins only; the last free spin lights its lines without it.
AudioTag StoneSage_QvGM::WinSound() const {
    return Place().runs || Award().steal || outcome.wins.empty() || IsLastFreeSpin() ? AudioTag() : cues.win;
}

// The round's win over the reels, with a burst of coins after a steal and on every respin spin. A respin spin shows
// what the blue monkeys took on it; the last shows what the red one collected through the respin, with the blue
// monkeys' last take.
void StoneSage_QvGM::OnCounted() {
    const RespinPlace place = Place();
    if (!place.IsRespinSpin()) {
        if (LocalTotalWin > 0) {
            ShowRoundWin(SeverTotalWin, Award().steal);
        }
        return;
    }
    redCollected_ = (place.step == 1 ? 0 : redCollected_) + Award().red.amount;
    ShowRoundWin(place.IsLast() ? redCollected_ + Award().blue.total : Award().blue.total, true);
}

void StoneSage_QvGM::ShowRoundWin(double amount, bool coins) {
    if (amount <= 0) {
        return;
    }
    if (roundWin_) {
        Tweens::Kill(*roundWin_, true);
        roundWin_->alpha = 1;
        roundWinGoing_ = false;
    }
    const bool shown = winShow->ShowsAmount();
    winShow->ShowAmount(amount);
    if (roundWin_ && !shown) {
        // It comes up with a show of its own.
        roundWin_->alpha = 0;
        Tweens::Fade(*roundWin_, 1, kRoundWinIn);
    }
    if (!coins) {
        return;
    }
    GameAudio().PlaySound(StoneSage_Sound::SS_snd_coin_pump);
    Node& burst = AddNode(*coinBurst_, "Coins", {});
    burst.Add<Particles>(ParticleStyle{.sprite = "Coin",
                                       .burst = 30,
                                       .life = {0.6f, 1.f},
                                       .speed = {260, 520},
                                       .direction = {30, 150},
                                       .size = {26, 44},
                                       .spin = {-240, 240},
                                       .gravity = 900,
                                       .fadeOut = 0.3f});
    burst.DestroyAfter(1.2);
}

void StoneSage_QvGM::PlayCue(const AudioTag& sound) {
    PlayVariant(sound);
    // The red monkey's jump as a respin starts buzzes the device.
    if (sound.name == heistCues.respinStart.name) {
        Vibrate();
    }
}

// The respin panel comes in as the monkeys go for the peaches, with fire and a peach hit: the monkey king laughs at a
// steal, and laughs his respin laugh on each respin spin.
void StoneSage_QvGM::PlayStealCues(bool withRed) {
    if (withRed) {
        respinCtrl->RespinBigCollectIn();
    } else {
        respinCtrl->StoneSageIn();
    }
}

// The panel goes as the peaches open.
Routine StoneSage_QvGM::OpenStrongrooms(bool /*withRed*/) {
    respinCtrl->ResetAnimCorou();
    co_return;
}

// The respin panel comes in with the respin's song, one of its opening sounds and fire, and the monkey king looks on;
// it goes three seconds later.
Routine StoneSage_QvGM::RespinOpening() {
    respinCtrl->RespinIn();
    co_await StateSeconds(heistTimes.respinPanel);
    respinCtrl->ResetAnimCorou();
    // The red monkey settles, looking about, in a puff of smoke.
    if (const int red = Award().red.Cell(); red >= 0) {
        Pose(red, thiefPoses.redLook, thiefPoses.redLook);
        Fog(winShow->GetNode(), reels->CellPosition(red));
    }
}

// The respin's whole award counts up on the respin panel under the coins' loop; the monkey king flies off with it,
// the coins stop a while later, the panel goes and the music of the game the respin came from comes back.
Routine StoneSage_QvGM::RespinClosing() {
    HideRoundWin();
    respinCtrl->RespinEndIn();
    co_await StateSeconds(heistTimes.respinEnd);
    respinCtrl->RespinEndOutCorou();
    reels->UnpinAll();
    co_await StateSeconds(heistTimes.respinExit);
    respinCtrl->ResetAnimCorou();
    CheckBGM();
}

// A big win's celebration buzzes the device for as long as it stands, or until the spin button is tapped; after a
// respin, for the respin panel's exit longer.
void StoneSage_QvGM::CelebratAnim_Start(int type, float seconds, double win) {
    HeistGame::CelebratAnim_Start(type, seconds, win);
    const float lead = std::exchange(vibrationLead_, 0);
    if (type >= kFirstCelebratedType && seconds > 0) {
        StartRoutine(CelebrateVibration(lead + seconds));
    }
}

Routine StoneSage_QvGM::OpenFreeGame() {
    // The panel's card is made as the banner opens, within the call below; the burst lands on it a frame later.
    After(0, [this] { StartPanelBoom(); });
    co_await HeistGame::OpenFreeGame();
    co_await Seconds(kAfterStartPanel);
}

// Free spins won inside the free game only change the count of spins left: nothing announces them.
Routine StoneSage_QvGM::ShowRetrigger() {
    freeGame.Recount();
    LocalUpdate();
    co_return;
}

// A respin that ends the free game is followed by the end panel a while after its close; a plain last free spin's
// panel follows its count (Celebrate), which waits until its lines have stood a moment.
Routine StoneSage_QvGM::ShowFeatures() {
    if (IsLastFreeSpin() && !Place().runs && !Award().steal) {
        co_await StateSeconds(kBeforeLastCount);
        co_return;
    }
    if (!IsLastFreeSpin() || !IsLastStep() || !Place().runs) {
        co_return;
    }
    co_await StateSeconds(kRespinThenEndPanel);
    co_await ShowSettlement();
}

// The end panel writes the server's totals of the free game, and its celebration is of the whole: not the client's own
// count of the spins.
Routine StoneSage_QvGM::ShowSettlement() {
    freeGame.bonusWin = Round().FreeGameTotalWin;
    freeGame.FeatureWin = Round().FeatureWin;
    After(kSoldierSwipe, [this] {
        GameAudio().PlaySound(StoneSage_Sound::SS_snd_soldier_swipe);
        SoldierOnPosition();
    });
    After(kEndPanelOut, [this] {
        freeSceneryDown_ = true;
        LocalUpdate();
    });
    co_await HeistGame::ShowSettlement();
    freeSceneryDown_ = false;
}

void StoneSage_QvGM::StartPanelBoom() {
    constexpr Vec2 kBoom{420, 300};
    Node* card = banner->GetNode().FindChild("BannerRoot/BannerCard");
    if (!card) {
        return;
    }
    AddNode(*card, "StartBoom", {}, kBoom)
        .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                      .burst = 60,
                                      .duration = 1.2f,
                                      .life = {0.5f, 1.1f},
                                      .speed = {260, 620},
                                      .area = {40, 40},
                                      .size = {12, 30},
                                      .color = look::kGold,
                                      .otherColor = look::kGoldLight,
                                      .additive = true});
}

void StoneSage_QvGM::SoldierOnPosition() {
    constexpr Vec2 kSparkles{560, 380};
    constexpr Vec2 kSoldierAt{-330, -30};
    constexpr float kSoldierSize = 200;
    constexpr float kSoldierIn = 0.5f;
    Node* card = banner->GetNode().FindChild("BannerRoot/BannerCard");
    if (!card) {
        return;
    }
    AddNode(*card, "EndSparkle", {}, kSparkles)
        .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                      .rate = 40,
                                      .loops = true,
                                      .life = {0.6f, 1.2f},
                                      .speed = {30, 120},
                                      .area = kSparkles,
                                      .size = {10, 26},
                                      .color = look::kGold,
                                      .otherColor = look::kGoldLight,
                                      .additive = true});
    Node& soldier = AddImage(*card, "EndSoldier", fmt::format("Symbol{}", static_cast<int>(Soldier)), kSoldierAt,
                             {kSoldierSize, kSoldierSize})
                        .GetNode();
    soldier.Add<Animator>().Add(Clip("Soldier", kSoldierIn).Slide({-160, 0}, {0, 0}).FadeIn()).Play("Soldier");
}

void StoneSage_QvGM::LocalUpdate() {
    HeistGame::LocalUpdate();
    if (reelFrame_) {
        reelFrame_->SetSprite(FreeSceneryUp(freeGame) ? "FreeReelFrame" : "ReelFrame");
    }
}

// On the last free spin its win stands a moment, then the end panel, then the free game's celebration. A plain spin
// with line wins or a steal pauses after its count before its celebration; one without them, or skipped with a tap,
// has none. Only the big wins are celebrated: a smaller one holds nothing.
Routine StoneSage_QvGM::Celebrate() {
    const bool plain = !Place().runs;
    if (IsLastFreeSpin() && plain) {
        co_await StateSeconds(kBeforeEndPanel);
        HideRoundWin();
        co_await ShowSettlement();
    } else if (plain) {
        if ((outcome.wins.empty() && !Award().blue.isWin) || Flags().跳過滾動紀錄) {
            co_return;
        }
        co_await StateSeconds(kAfterCount);
    }
    const double win = CheckFreeGame() ? (IsLastFreeSpin() ? freeGame.bonusWin : 0) : GetWinCredit_OnlySlot();
    vibrationLead_ = !plain && !CheckFreeGame() ? heistTimes.respinExit : 0;
    if (GetAwardShowType(win) >= kFirstCelebratedType) {
        co_await HeistGame::Celebrate();
        // Its time up, the celebration closes by itself; the round's wins stay lit until the next spin.
        if (mBigWinArtController->IsOpen) {
            mBigWinArtController->StopShow();
            GameAudio().StopSound(cues.celebration);
        }
    }
}

}  // namespace gh::stone_sage
