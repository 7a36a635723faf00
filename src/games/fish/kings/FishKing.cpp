/*
 * Carries a king from its entry through hits and star awards to its catch. Dead reads the catch
 * text into catch_ and plan_ and starts PlayCatch, which uses both seconds later to pay the award
 * or hand over to the awakening before ending the king. What OnCaught freezes stays listed in the
 * king until Init sets it going again.
 */
#include "games/fish/kings/FishKing.h"

#include "base/Log.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/titles/AwardTitleManager.h"

namespace gh::fish {
namespace {

constexpr double kShakeTime = 3.2;
constexpr double kCoinAnimTime = 1;
constexpr double kFadeOutTime = 1;
constexpr double kDeadTime = 0.5;
constexpr double kSlowDeadTime = 2.5;
constexpr std::size_t kMostCoinBursts = 4;
constexpr std::string_view kCatchRoutine = "Catch";

}  // namespace

// The order of the checks matters: a lag of up to 0.1 keeps the normal speed even when time is up.
// With time left, a lag of 0.5 adds 0.2 to the speed, 1.5 gives 2 and 3 gives 10.
float AnimSync(double lag, bool timeIsUp, float normalTimeScale) {
    if (lag <= 0.1) return normalTimeScale;
    if (lag > 2 || timeIsUp) return 10;
    return lag > 1 ? 2 : normalTimeScale + 0.2f;
}

void FishKing::Init() {
    figure->timeScale = 1;
    for (auto& [loop, speed] : frozenLoops_) {
        if (loop) loop->speed = speed;
    }
    frozenLoops_.clear();
    for (const Ref<FishBody>& body : heldBodies_) {
        if (body) body->Hold(false);
    }
    heldBodies_.clear();
    if (smoke) smoke->Play();
    figure->SetAnimation(0, "SWIM", true);
}

// The angle is reset after the move, so a turn made by Move doesn't show.
void FishKing::Tick(float dt) {
    if (!isDead) Move(dt);
    if (sheet.staysUpright) figure->GetNode().SetWorldAngle(0);
}

void FishKing::Move(float dt) {
    if (!Swim(dt)) FishEnd();
}

// Flashes from full red back to white. The running flash is killed first, or two tweens would
// write the same colours.
void FishKing::Hit() {
    if (flashTime <= 0) return;
    hitSequence.Kill();
    const auto redden = [this](double level) {
        for (const Ref<Node>& part : skin) part->color = {1, static_cast<float>(level), static_cast<float>(level), 1};
    };
    hitSequence = Tweens::Value(*this, 0, 1, flashTime, redden).SetEase(flashEase);
}

// An empty awakening text counts as an awakening only for a king with no award ball whose sheet
// allows it. So "2;;x" doesn't awaken a king with the default sheet, but its special award "x" is
// kept.
FishKing::CatchText FishKing::ReadCatch(const std::string& info) const {
    const std::string awakening = FieldOf(info, ';', 1);
    const bool awakens =
        info.starts_with('2') && !(awakening.empty() && (sheet.hasAwardBall || !sheet.awakensWithoutText));
    return {awakening, FieldOf(info, ';', 2), awakens};
}

void FishKing::Dead(PlayerController& AwardPlayer, double caughtWin, double caughtBet, const std::string& info) {
    const std::string catchKind = FieldOf(info, ';', 0);
    // The size is checked because find looks for substrings: an empty kind, or "12" itself, would
    // be found in "12".
    if (catchKind.size() != 1 || sheet.kinds.find(catchKind) == std::string_view::npos) return;
    // Star awards go before the check for a dying king, so that check doesn't hold them back.
    if (catchKind == "3") return OnStarAward(AwardPlayer, caughtWin, info);
    if (isDead && !sheet.catchesAgain) return;

    catch_ = ReadCatch(info);
    plan_ = catch_.awakens ? ReadAwakening(type, catch_.awakening, Game().edition.redDragonHeads) : std::nullopt;
    TakeCatch(AwardPlayer, caughtWin, caughtBet);
    if (catch_.awakens && !plan_) {
        LogWarning("The catch of {} can't be read: {}", type, info);
        if (sheet.endsAtAnUnreadAwakening) {
            HandOver();
            return FishEnd();
        }
    }
    // Set only past the early return above, so a king ended there doesn't set it.
    if (catch_.awakens && sheet.holdsCreditFromTheCatch) Game().IsBossAnim = true;
    OnCaught();
    // A second catch must stop the first routine, or both would pay the award and end the king.
    StopRoutine(kCatchRoutine);
    StartRoutine(PlayCatch(), kCatchRoutine);
}

void FishKing::OnStarAward(PlayerController& seat, double starWin, const std::string&) {
    StartRoutine(AwardStar(*this, seat, starWin, sheet.awardsFromNode));
}

// freezesItsLoops covers the whole figure and takes precedence over freezesItsModel, which stops
// only the loops under the model's node.
void FishKing::OnCaught() {
    MusicMessage::Dead(type);
    if (!sheet.freezes) return;
    figure->timeScale = 0;
    if (sheet.freezesItsModel && !sheet.freezesItsLoops) {
        if (Node* model = figure->GetNode().FindDescendant(kModelPart)) FreezeLoops(*model);
    }
    if (!sheet.freezesItsLoops) return;
    FreezeLoops(figure->GetNode());
    for (FishBody* body : figure->GetNode().FindAllInChildren<FishBody>(true)) {
        body->Hold(true);
        heldBodies_.emplace_back(*body);
    }
}

void FishKing::FreezeLoops(Node& part) {
    for (Animator* loop : part.FindAllInChildren<Animator>(true)) {
        // A loop already stopped is skipped; recording its 0 would make Init put back 0 after the
        // true speed.
        if (loop->speed == 0) continue;
        frozenLoops_.emplace_back(*loop, loop->speed);
        loop->speed = 0;
    }
}

Routine FishKing::PlayCatch() {
    Tremble(*this, sheet.catchShake, kShakeTime);
    co_await Seconds(kCoinAnimTime);

    MusicMessage::BossCoinJump();
    Node& effects = AddNode(Game().sea, "KingBurst");
    SetSorting(effects, order::kEffects);
    effects.DestroyAfter(2 * kBlastTime);
    // Rounded up to keep within four bursts: 10 points give a stride of 3 and bursts at 0, 3, 6
    // and 9. With no points the loop doesn't run.
    const std::size_t stride = (Attackpiont.size() + kMostCoinBursts - 1) / kMostCoinBursts;
    for (std::size_t point = 0; point < Attackpiont.size(); point += stride) {
        const Vec2 at = Attackpiont[point]->WorldPosition().XY();
        Game().CoinEFX->GoldenCoinEFX(at);
        Blast(effects, at, 420, ThemeOf(type));
    }
    if (sheet.fades) PlayFadeOut(kFadeOutTime);
    co_await Seconds(kFadeOutTime + (sheet.diesSlowly ? kSlowDeadTime : kDeadTime));

    // FishEnd comes last, since the award, the handover and the banner still use the king's
    // position.
    AwardTypeCheck();
    if (catch_.awakens) HandOver();
    if (!catch_.specialAward.empty()) {
        Game().SpecialAwardCtrl(AwardPos, sheet.awardsFromNode ? GetNode().WorldPosition().XY() : GetPosition());
    }
    FishEnd();
}

void FishKing::AwardTypeCheck() {
    if (!catch_.awakens && sheet.hasAwardBall) TitlesOf(*AwardPlayerCtrl).KingTitleCtrl(type, AwardPoint(), win);
}

// A king that awards at its body needs at least two aim points, or at() throws.
Vec2 FishKing::AwardPoint() const {
    return (sheet.awardsAtBody ? *Attackpiont.at(1) : GetNode()).WorldPosition().XY();
}

void FishKing::HandOver() {
    Game().onAwakenKing.Raise({.kingType = type,
                               .awardPlayer = AwardPlayerCtrl,
                               .position = AwardPoint(),
                               .bet = bet,
                               .win = sheet.handsOverItsWin ? win : 0,
                               .plan = plan_});
}

}  // namespace gh::fish
