/*
 * Plays out a duel whose winner is settled before it starts. ActionSetting queues the moves of
 * both sides; FightRun takes the foe and the outcome and starts the routine Fight, which gives the
 * sides their turns through TakeTurn until one is down, and then lets Finish show the end and
 * raise KnockedOut. The side set to win normally fells the other once its own queue is empty, so
 * the number of its moves sets the length of the duel. Turns use the queues up, so moves are set
 * anew before each run. `rules_` decides what becomes of moves a side can't make.
 */
#include "games/arcade/lampring/duel/FightController.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"

namespace gh {
namespace {

constexpr float kStandX = 290;
constexpr Vec2 kFigureSize{210, 210};
constexpr Color kHurt = Rgb(0xFF7A6A);

// Each hurt piece is the whole figure's square with the rest cut away, pushed a little out of place and turned.
struct PiecePlace {
    Vec2 offset;
    float turn;
};
constexpr PiecePlace kPieces[] = {{{-14, 10}, 8}, {{14, 10}, -8}, {{0, -14}, 0}};

// Seconds.
constexpr double kEntrance = 1;
constexpr double kBetweenTurns = 1;
constexpr double kUntilCheer = 3;
constexpr double kCheer = 3;
// An end counts from its start, not from the strike: a foe's plain strike hurts at 0.2 s and the
// pain is over at 2.2 s.
constexpr float kFoeStrikeStart = 0.2f, kFoeStrikeEnd = 2;
constexpr float kHeroStrikeEnd = 1.2f;
constexpr float kHeroSkillStart = 0.2f, kHeroSkillEnd = 3.2f;

constexpr int kFewestTestMoves = 5;
constexpr int kMostTestMoves = 9;

struct FoeStyle {
    const char* skill;
    const char* defence;
    const char* sound;     // "Fight_<this>_Skill"
    const char* hitSound;  // "Fight_<this>_Hit" and "_CrazyHit", as the hero strikes it
    float painStart, painEnd;
};

// In the order of EFighterlType.
constexpr FoeStyle kFoes[] = {{"SpiderSkill", "Def_Spider", "Spider", "Spider", 0.4f, 2.7f},
                              {"PrincessSkill", "Def_Pri", "Pri", "Pri", 0.2f, 2.2f},
                              {"DragonSkill", "DefN", "Dragon", "Dragon", 0.2f, 4.2f},
                              {"WolfSkill", "DefN", "God", "God", 0.2f, 3},
                              {"GoldenHornSkill", "Def_Pri", "Pri", "God", 0.2f, 2.2f},
                              {"DragonSkill", "DefN", "Dragon", "Dragon", 0.2f, 4.2f},
                              {"BoneSkill", "Def_Spider", "Spider", "Spider", 0.4f, 2.7f},
                              {"MoneyMonsterSkill", "Def_Spider", "Spider", "Pri", 0.4f, 2.7f}};

// `side` is 1 for the figure on the right, which strikes leftward.
void AddClips(Animator& body, float side) {
    // The figures stand 580 apart, and the lunge covers 580 - 147 = 433 of it, which leaves the
    // striker overlapping the other by 63.
    const Vec2 lunge{-side * (2 * kStandX - kFigureSize.x * 0.7f), 0};
    const Vec2 recoil{side * 70, 0};
    body.Add(Clip("Stand", 1.2).Looping().Squash(0.04f))
        .Add(Clip("Fightting", kEntrance).During(0, 0.5).Slide({side * 400, 60}, {}, Ease::OutBack).FadeIn())
        .Add(Clip("NomalAttack", 0.7).During(0, 0.18).Slide({}, lunge).During(0.3, 0.7).Slide({}, -lunge))
        .Add(Clip("PowerUp", 1).Pulse(0.35f, 2).Shake(10))
        .Add(Clip("PowerDown", 0.8).Zoom(1.3f, 1))
        .Add(Clip("FightWin_BeforEnd", 1).Hop(30, 2))
        .Add(Clip("FightWinEnd", 0.75).Looping().Hop(40).Sway(8))
        .Add(Clip("FightLossEnd", 1.2).Slide({}, {side * 110, -50}).Turn(0, -side * 90).Fade(1, 0.45f))
        .Add(Clip("FightLossEnd02", 1.2).Slide({}, {side * 420, 260}).Spin(-side * 3).Shrink());
    for (const char* skill : {"SpiderSkill", "PrincessSkill", "DragonSkill", "WolfSkill", "GoldenHornSkill",
                              "BoneSkill", "MoneyMonsterSkill", "MonkeySkill", "ApeRegentSkill"}) {
        body.Add(Clip(skill, 2).Pulse(0.16f, 4).Hop(36).Sway(7, 4)).Then(skill, "Stand");
    }
    for (const char* defence : {"Def_Spider", "Def_Pri", "DefN", "Def01", "Def02"}) {
        body.Add(Clip(defence, 1.8)
                     .During(0.2, 1.8)
                     .Shake(14, 14)
                     .During(0.2, 0.4)
                     .Slide({}, recoil)
                     .During(1.4, 1.8)
                     .Slide({}, -recoil))
            .Then(defence, "Stand");
    }
    for (const char* passing : {"Fightting", "NomalAttack", "PowerUp", "PowerDown"}) body.Then(passing, "Stand");
}

void PlayStrikeSounds() {
    GameAudio().PlaySound("Fight_NomaAtk_01");
    GameAudio().PlaySound("Fight_NomaAtk_02");
}

}  // namespace

void FightController::Charactor::Play(std::string_view state) const {
    node->Get<Animator>().Play(state);
}

// A foe with pieces is swapped whole for them; a figure without them reddens and shows the burst.
// Both ways set the full state, so a repeated call changes nothing.
void FightController::Charactor::PainOut(bool on) const {
    if (pieces) {
        figure->GetNode().SetActive(!on);
        pieces->SetActive(on);
        return;
    }
    figure->GetNode().color = on ? kHurt : kWhite;
    hurt->SetActive(on);
}

FightController& FightController::AddTo(NodeArg parent, Vec2 at, DuelRules rules) {
    auto& fight = AddNode(parent, "Fight", at).Add<FightController>();
    fight.rules_ = rules;
    fight.stage_ = Hidden(AddNode(fight, "FightStage"));
    fight.foe_ = fight.AddFigure("LeftFighter", -1);
    if (rules.hurtPieces) {
        Node& pieces = Hidden(AddNode(fight.foe_.node, "Pieces"));
        for (std::size_t piece = 0; piece < std::size(kPieces); ++piece) {
            Node& image =
                AddImage(pieces, fmt::format("Piece{}", piece + 1), "", kPieces[piece].offset, kFigureSize).GetNode();
            image.rotation.z = kPieces[piece].turn;
        }
        fight.foe_.pieces = pieces;
    }
    fight.hero_ = fight.AddFigure("RightFighter", 1);
    fight.versus_ = AddImage(fight.stage_, "Versus", "FightVS").GetNode();
    // The sign is gone after 2 s, which is the 1 s entrance and the 1 s wait before the first
    // turn's move.
    fight.versus_->Add<Animator>(Clip("Fightting", 2).During(0, 0.4).Zoom(3, 1).FadeIn().During(1.6, 2).FadeOut());
    return fight;
}

// The animator sits on the node above figure and burst, so a clip carries both along; the cloud
// hangs on the stage and stays put under a lunge.
FightController::Charactor FightController::AddFigure(std::string_view name, float side) {
    const Vec2 place{side * kStandX, 0};
    AddImage(stage_, "Cloud", "HeroCloud", place + Vec2(0, -kFigureSize.y * 0.48f), {270, 90});
    Charactor character;
    character.node = AddNode(stage_, name, place);
    character.figure = AddImage(character.node, "Figure", "", {}, kFigureSize);
    character.hurt = Hidden(AddNode(character.node, "Hurt", {-side * 40, 10}));
    AddImage(character.hurt, "Burst", "Burst", {}, {170, 170})
        .GetNode()
        .Add<Animator>(Clip("Hit", 0.5).Zoom(0.4f, 1.4f).FadeOut());
    character.hurt->Add<Particles>(
        ParticleStyle{.sprite = "Star", .rate = 14, .burst = 12, .speed = {120, 300}, .color = Rgb(0xFFE27A)});
    AddClips(character.node->Add<Animator>(), side);
    return character;
}

void FightController::ActionSetting(const std::vector<int>& foeMoves, const std::vector<int>& heroMoves) {
    foe_.Step.assign(foeMoves.begin(), foeMoves.end());
    hero_.Step.assign(heroMoves.begin(), heroMoves.end());
}

void FightController::ActionSetting(bool IsCrazy) {
    std::vector<int> foeMoves, heroMoves;
    for (int left = Random::Range(kFewestTestMoves, kMostTestMoves + 1); left > 0; --left) {
        foeMoves.push_back(Random::Range(kStrike, kSkill + 1));
        heroMoves.push_back(left == 1 && IsCrazy ? kFinisher : Random::Range(kStrike, kSkill + 1));
    }
    LogDebug("Wukoun:{} Fighter:{}", Join(heroMoves, ","), Join(foeMoves, ","));
    ActionSetting(foeMoves, heroMoves);
}

void FightController::FightRun(EFighterlType foe, bool heroWins, bool super) {
    // Stops a duel still running, so that two routines don't take moves from the same queues.
    Close();
    foeKnown_ = ToInt(foe) >= 0 && ToInt(foe) < std::ssize(kFoes);
    // An unknown foe either becomes the princess or keeps the picture of the foe before it. In the
    // second case `foeKind_` still names that earlier foe, so `foeKnown_` is asked before it is
    // used.
    if (!foeKnown_ && !rules_.unknownFoeKeepsItsLook) {
        LogWarning("No foe {} to fight; the princess stands in", ToInt(foe));
        foe = EFighterlType::Princess;
        foeKnown_ = true;
    }
    if (foeKnown_) foeKind_ = foe;
    super_ = super && heroWins;
    hero_.Win = heroWins;
    foe_.Win = !heroWins;
    // By default, moves a side can't make are dropped here, before the first turn. The other two
    // rules need them left in the queue, since they act on meeting one.
    if (!rules_.badMoveEndsDuel && !rules_.unmadeMovesStay) {
        std::erase_if(foe_.Step, [](int move) { return move != kStrike && move != kSkill; });
        std::erase_if(hero_.Step, [](int move) { return move < kStrike || move > kFinisher; });
    }
    // Takes the place of the first move rather than coming before it: a queue of six gives one
    // power-up and five strikes. It follows the filter, which therefore can't drop it.
    if (super_ && !hero_.Step.empty()) hero_.Step.front() = kPowerUp;
    StartRoutine(Fight());
}

// A duel stopped before its end raises no KnockedOut.
void FightController::Close() {
    StopAllRoutines();
    stage_->SetActive(false);
}

Routine FightController::Fight() {
    stage_->SetActive(true);
    if (foeKnown_) foe_.figure->SetSprite(fmt::format("Foe{}", ToInt(foeKind_)));
    if (foe_.pieces && foeKnown_) {
        for (std::size_t piece = 0; piece < std::size(kPieces); ++piece) {
            foe_.pieces->Child(fmt::format("Piece{}", piece + 1))
                .Get<Image>()
                .SetSprite(fmt::format("Foe{}Piece{}", ToInt(foeKind_), piece + 1));
        }
    }
    // A duel closed midway can leave the hero in the picture of his power-up.
    hero_.figure->SetSprite("Hero");
    for (Charactor* character : {&foe_, &hero_}) {
        // A side left down by the last duel would end the loop below before its first turn.
        character->down = false;
        character->PainOut(false);
        character->Play("Fightting");
    }
    GameAudio().PlayRandomFightSong();
    GameAudio().PlaySound("Fight_VS");
    co_await Seconds(kEntrance);

    // Chance picks who begins. With three strikes queued, a winning hero normally needs five turns
    // if he begins and six if the foe does.
    for (bool heroStrikes = Random::Range(0, 2) == 1; !foe_.down && !hero_.down; heroStrikes = !heroStrikes) {
        co_await TakeTurn(heroStrikes);
    }
    co_await Finish();
}

Routine FightController::TakeTurn(bool heroStrikes) {
    Charactor& striker = heroStrikes ? hero_ : foe_;
    Charactor& target = heroStrikes ? foe_ : hero_;
    co_await Seconds(kBetweenTurns);
    // Each power-up keeps the turn for a strike a second later; where unmade moves stay, that may be another one.
    do {
        if (!PowersUp(striker)) break;
        striker.Step.pop_front();
        striker.figure->SetSprite("HeroSuper");
        striker.Play("PowerUp");
        GameAudio().PlaySound(fmt::format("Fight_{}Change_01", rules_.hero));
        co_await Seconds(kBetweenTurns);
    } while (rules_.unmadeMovesStay);
    // A foe with an empty queue, or with a move other than strike and skill in front, gives the
    // turn back after the opening second. The move stays in front, so its later turns pass the
    // same way.
    if (!heroStrikes && rules_.foeSkipsTurnsWithoutMove && !CanMove(striker)) co_return;
    // The move that can't be made stays in front, so the queue of a stuck winner would not run
    // empty; the other side falls at once instead. A stuck loser just passes.
    if (IsStuck(striker)) {
        target.down = striker.Win;
        co_return;
    }
    // An empty queue counts here as well, and so does the finisher, which CanMove leaves out. The
    // side set to lose falls, whichever side was striking.
    if (rules_.badMoveEndsDuel && !CanMove(striker)) {
        LogWarning("The duel ends early: a side has no move it can make, {} left", striker.Step.size());
        (hero_.Win ? foe_ : hero_).down = true;
        co_return;
    }

    Pain pain;
    if (!striker.Step.empty()) {
        const int move = striker.Step.front();
        striker.Step.pop_front();
        pain = heroStrikes ? HeroStrike(move) : FoeStrike(move);
        co_await Seconds(pain.start);
        if (heroStrikes || !rules_.heroWithoutPain) target.PainOut(true);
    }
    // Judged before the wait, so that a fallen target keeps its hurt look into Finish. With two
    // moves queued, the winner's first leaves one and the target recovers; the second leaves none
    // and it stays down.
    target.down = striker.Win && striker.Step.empty();
    co_await Seconds(pain.end);
    if (!target.down) target.PainOut(false);
}

bool FightController::CanMove(const Charactor& striker) const {
    if (striker.Step.empty()) return false;
    const int move = striker.Step.front();
    return move == kStrike || move == kSkill;
}

bool FightController::PowersUp(const Charactor& striker) const {
    if (striker.Step.empty() || striker.Step.front() != kPowerUp) return false;
    if (rules_.unmadeMovesStay) return &striker == &hero_ && super_;
    // Where bad moves end the duel, a power-up outside a super duel isn't taken here, and TakeTurn
    // treats it as bad.
    return super_ || !rules_.badMoveEndsDuel;
}

bool FightController::IsStuck(const Charactor& striker) const {
    if (!rules_.unmadeMovesStay || striker.Step.empty()) return false;
    const int move = striker.Step.front();
    return move != kStrike && move != kSkill && (&striker == &foe_ || move != kFinisher);
}

FightController::Pain FightController::FoeStrike(int move) {
    if (move == kStrike) {
        foe_.Play("NomalAttack");
        hero_.Play("Def_Pri");
        PlayStrikeSounds();
        return {kFoeStrikeStart, kFoeStrikeEnd};
    }
    // An unknown foe has no row of its own to use; its skill leaves the queue without clip, sound
    // or volley.
    if (!foeKnown_) return {};
    const FoeStyle& style = kFoes[ToInt(foeKind_)];
    const Pain pain{style.painStart, style.painEnd};
    foe_.Play(style.skill);
    hero_.Play(style.defence);
    GameAudio().PlaySound(fmt::format("Fight_{}_Skill", style.sound));
    Hurl(fmt::format("Skill{}", ToInt(foeKind_)), foe_, hero_, pain);
    return pain;
}

FightController::Pain FightController::HeroStrike(int move) {
    // In a super duel a plain strike is played as the skill too; the finisher is played as the
    // skill in any duel.
    if (move == kStrike && !super_) {
        hero_.Play("NomalAttack");
        PlayStrikeSounds();
        return {0, kHeroStrikeEnd};
    }
    const Pain pain{kHeroSkillStart, kHeroSkillEnd};
    hero_.Play(super_ ? "ApeRegentSkill" : "MonkeySkill");
    foe_.Play(super_ ? "Def02" : "Def01");
    if (foeKnown_) {
        GameAudio().PlaySound(fmt::format("Fight_{}_{}", kFoes[ToInt(foeKind_)].hitSound, super_ ? "CrazyHit" : "Hit"));
    }
    Hurl("HeroStaff", hero_, foe_, pain);
    return pain;
}

// A volley that lasts for most of the turn.
void FightController::Hurl(std::string_view sprite, const Charactor& from, const Charactor& to, Pain pain) {
    constexpr float kGap = 0.3f, kFlight = 0.4f, kScatter = 50, kTurn = 540;
    // All shots are made now, at scale 0, and wait out their delays unseen. The bound lets the
    // last one land at least 0.4 s before `pain.end`: for an end of 2.7 s, seven shots leave from
    // 0 to 1.8 s and the last lands at 2.2 s.
    for (float delay = 0; delay < pain.end - 2 * kFlight; delay += kGap) {
        Node& shot = AddImage(stage_, "Shot", sprite, from.node->position.XY(), {120, 120}).GetNode();
        const Vec3 aim = to.node->position + Vec3(0, Random::Between(-kScatter, kScatter));
        shot.SetScale(0);
        Tweens::Sequence(shot)
            .AppendInterval(delay)
            .Append(Tweens::Move(shot, aim, kFlight).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(shot, 1.f, kFlight))
            .Join(Tweens::Rotate(shot, kTurn, kFlight))
            .OnComplete([&shot] { shot.Destroy(); });
    }
}

Routine FightController::Finish() {
    if (hero_.down) {
        hero_.Play("FightLossEnd");
        GameAudio().PlaySound("Fight_Lose");
    } else if (super_) {
        hero_.figure->SetSprite("Hero");
        hero_.Play("PowerDown");
        foe_.Play("FightLossEnd02");
        GameAudio().PlaySound(fmt::format("Fight_{}Change_02", rules_.hero));
    } else {
        hero_.Play("FightWin_BeforEnd");
        foe_.Play("FightLossEnd");
    }
    // Raised before the cheer: the table answers by letting the main run slow down, which then
    // goes on during the last 6 s of the stage.
    KnockedOut.Raise();
    GameAudio().PlaySound(fmt::format("Fight_{}Win_01", rules_.hero));
    co_await Seconds(kUntilCheer);
    (hero_.down ? foe_ : hero_).Play("FightWinEnd");
    co_await Seconds(kCheer);
    stage_->SetActive(false);
}

}  // namespace gh
