/*
 * Builds a seat's title cards once, hidden, and reuses them for awakened kings and special
 * weapons. Award balls, stars and special titles are instead made anew under awards_, play as
 * routines and destroy their own nodes, so the children there tell whether one is showing. AddTo
 * must run before TitlesOf or a title call on the seat. A king goes to kingTitle_ or to
 * frameTitle_ by its type, and CurWin carries the frame's running win from one count to the next.
 * Whatever moves a card's parts comes after TitleCard::Open, which resets them.
 */
#include "games/fish/titles/AwardTitleManager.h"

#include "base/Log.h"
#include "engine/motion/Particles.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/LabelRoom.h"
#include "games/fish/sea/Fish.h"
#include "games/fish/titles/SpecialTitles.h"

namespace gh::fish {
namespace {

using enum EFishType;

constexpr Color kRedDragonPlate = Rgb(0xFF8A5C);
constexpr float kRedDragonBanner = 0.8f;
constexpr std::array<Vec2, 3> kStarSlots{{{0, 10}, {-160, -10}, {160, -10}}};

// Tests a range, so it rests on the order of EFishType: a type placed between these two would get
// the frame.
bool HasFrameTitle(EFishType type) {
    return type >= King_RockSkull && type <= King_IcePhoenix;
}

bool HasKingTitle(EFishType type) {
    return (type >= King_Crocodile && type <= King_Octopus) || type == King_Poseidon;
}

// Where each king's title carries its bet, as an offset from the card's own place for it. The red dragon's title
// carries its bet in its flames, where the card has it.
Vec2 BetShiftOf(EFishType type) {
    // TitleCard adds the offset to the bet's place at (104, 54), so the crocodile's bet lands at
    // (104, 84).
    switch (type) {
        case King_Crocodile: return {0, 30};
        case King_SpiderCrab: return {8, 19};
        case King_DragonTurtle: return {0, 32.5f};
        case King_FireDragon: return {0.5f, 13.5f};
        case King_ThunderDragon: return {1.5f, 8};
        case King_Mermaid: return {2, 18};
        case King_AnglerFish: return {0, 15};
        case King_Phoenix: return {0, 40};
        case King_Octopus: return {0, 47};
        case King_RockSkull: return {0, 63};
        case King_GhostShip: return {0, 45};
        case King_IcePhoenix:
        case King_Poseidon: return {0, 60};
        case King_RedDragon: return {};
        default: LogWarning("無此{}AwakenKingTitleBetPos", type); return {};
    }
}

// Where a weapon's title carries its bet, as an offset from the card's own place for it.
Vec2 WeaponBetShiftOf(EFishType type) {
    switch (type) {
        case BoomCrab: return {0, 7.5f};
        case RainbowGunCrab: return {-2, 10};
        case DrillCrab: return {0, 12};
        case HammerCrab: return {0, 4};
        default: return {};
    }
}

// The frame titles' big win stands off the seat's award point by so much, and their running win off its place.
Vec2 BigWinPlaceOf(EFishType type) {
    switch (type) {
        case King_RockSkull: return {0, 10};
        case King_Vampire: return {10, 75};
        case King_GhostShip: return {0, 5};
        case King_IcePhoenix: return {0, 20};
        default: LogWarning("無此{}AwakenFrameBigWinPos(", type); return {};
    }
}

// Added to the win's place at (0, -38): the skull's running win stands at (0, -13), the others' at
// (0, -23).
Vec2 FrameWinShiftOf(EFishType type) {
    return type == King_RockSkull ? Vec2(0, 25) : Vec2(0, 15);
}

}  // namespace

void AwardTitleManager::AddTo(PlayerController& seat) {
    auto& titles = AddNode(seat.awardTrans, "Titles").Add<AwardTitleManager>();
    Node& bigWin = Hidden(AddNode(titles, "AwakenFrameBigWin"));
    AddAura(bigWin, {}, 560, kGoldTheme.light);
    Particles& shower = AddCoinShower(bigWin, {});
    // The seats along the top of the screen have their coins fly down and fall up to them.
    if (Game().edition.showersFallToTheSeat && seat.awardTrans->position.y > 0) {
        shower.style.gravity = -std::abs(shower.style.gravity);
        // The bounds swap as they are negated so that low stays below high: 60 to 120 would become
        // -120 to -60.
        shower.style.direction = {-shower.style.direction.high, -shower.style.direction.low};
    }
    titles.AwakenFrameBigWin = bigWin;
    titles.weaponTitle_ = AddTitleCard(titles, "SpecialWeaponTitle");
    titles.buddhaPalmTitle = AddTitleCard(titles, "PalmTitle");
    titles.kingTitle_ = AddTitleCard(titles, "AwakenTitle");
    titles.frameTitle_ = AddTitleCard(titles, "AwakenFrameTitle");
    // The red dragon's title burns.
    Node& redDragon = Hidden(AddNode(titles.kingTitle_, "RedDragonObj"));
    redDragon.SetSiblingIndex(0);
    AddAura(redDragon, {0, 24}, 420, kFireTheme.light);
    AddMotes(redDragon, kFireTheme.mote, {0, 10}, {300, 150}, 10);
    titles.RedDragonObj = redDragon;
    titles.RedDragonSuper =
        Hidden(Loop(AddPicture(titles.kingTitle_, "Show_Super", {-110, 66}, 150), Clip("Throb", 0.5).Pulse(0.2f)));
    titles.awards_ = AddNode(titles, "Awards");
    seat.awardTitleControler = titles;
    // Both callbacks keep a reference to titles, so it has to live as long as the game may call
    // them.
    Game().isShowing.push_back([&titles] { return titles.IsShowing(); });
    Game().titleAreas.push_back([&titles](std::vector<Rect>& areas) { titles.AddAwakeningAreas(areas); });
}

void AwardTitleManager::AddAwakeningAreas(std::vector<Rect>& areas) const {
    for (const Ref<TitleCard>& title : {kingTitle_, frameTitle_}) {
        if (title->IsOpen()) AddDrawnAreas(title->GetNode(), areas, 1);
    }
}

AwardTitleManager& TitlesOf(PlayerController& seat) {
    return dynamic_cast<AwardTitleManager&>(*seat.awardTitleControler);
}

// Closing ignores the type and clears both cards. Opening a frame king first switches off the
// frame and its big win, while opening a king with a plain title leaves them alone. A vampire in
// an edition without vampireFrameTitle passes through every branch and opens nothing.
void AwardTitleManager::AwakenKingTitleCtrl(bool state, EFishType type, double bet) {
    if (!state || HasFrameTitle(type)) {
        // Switched off at once, not through Close, so the card's open_ flag stays set; IsOpen
        // therefore also checks that the node is active.
        frameTitle_->SetActive(false);
        AwakenFrameBigWin->SetActive(false);
    }
    if (state && HasFrameTitle(type)) AwakenFrameBigWin->position = BigWinPlaceOf(type);
    if (!state) {
        kingTitle_->Close();
    } else if (HasKingTitle(type)) {
        // The kings share one card, so the flames and the tint are set for each of them; otherwise
        // the red dragon's look would stay on for the next king.
        RedDragonObj->SetActive(type == King_RedDragon);
        kingTitle_->Dress(type);
        kingTitle_->TintWinPlate(type == King_RedDragon ? kRedDragonPlate : kWhite);
        kingTitle_->Open(1);
        // In some editions the red dragon's banner is smaller, and stands from the start where the others' rise to with
        // the win.
        if (type == King_RedDragon && Game().edition.redDragonTitleStandsRaised) {
            // Has to follow Open, which puts the banner back down and to scale 1.
            kingTitle_->RaiseBanner(kRedDragonBanner);
        }
        // The phoenix gets no bet; Open has already hidden the plate.
        if (type != King_Phoenix) kingTitle_->ShowBet(bet, BetShiftOf(type));
        RedDragonSuperShow(false);
        Game().CoinEFX->MoveLabelsOffTitles();
    } else if (!HasFrameTitle(type)) {
        LogWarning("無此{}AwakenKingTitle", type);
    } else if (type == King_Vampire && Game().edition.vampireFrameTitle) {
        // His frame has no bet and no running win, and stands at its full size from the start.
        frameTitle_->Dress(type);
        // Open is still needed for its reset, but it starts growing the card from nothing; killing
        // that tween and setting scale 1 leaves the frame at full size.
        frameTitle_->Open(0);
        Tweens::Kill(frameTitle_->GetNode());
        frameTitle_->GetNode().SetScale(1);
        frameTitle_->RaiseBanner();
        CurWin = 0;
    } else if (type != King_Vampire) {  // he brings a title of his own
        frameTitle_->Dress(type);
        frameTitle_->Open(1);
        // The frame stays where it opens while its win runs.
        frameTitle_->RaiseBanner();
        frameTitle_->ShowBet(bet, BetShiftOf(type));
        frameTitle_->ShiftWin(FrameWinShiftOf(type));
        CurWin = 0;
        // Win also shows the plate. The lift it starts goes to where RaiseBanner already put the
        // banner, so nothing moves.
        frameTitle_->Win().SetText(Score(0));
        Game().CoinEFX->MoveLabelsOffTitles();
    }
}

void AwardTitleManager::AwakenKingTitleSetWinText(double win) {
    kingTitle_->SetWinText("w " + Score(win));
}

void AwardTitleManager::AwakenKingTitleOpenWinText(double win) {
    kingTitle_->OpenWinText("w " + Score(win));
}

void AwardTitleManager::AwakenKingFrameTitleRunWinText(double win, double time) {
    Text& text = frameTitle_->Win();
    Tweens::Kill(text);
    // CurWin follows the amount on display, so a new target picks up from there: a run to 100 cut
    // off at 60 by a target of 250 counts on from 60.
    Tweens::Value(text, CurWin, win, time, [this, &text](double amount) {
        CurWin = amount;
        text.SetText(Score(amount));
    });
}

void AwardTitleManager::AwakenKingFrameTitleSetWinText(double win) {
    Text& text = frameTitle_->Win();
    // A count still running would overwrite the text at its next step.
    Tweens::Kill(text);
    CurWin = win;
    text.SetText(Score(win));
}

// The shower stands where AwakenKingTitleCtrl placed it for this king, so the frame has to be
// opened first.
void AwardTitleManager::AwakenKingFrameTitleBigWin(bool state) {
    MusicMessage::BossCoinJump();
    ScaleIn(AwakenFrameBigWin, 0.5);
    AwakenFrameBigWin->SetActive(state);
}

void AwardTitleManager::KingTitleCtrl(EFishType type, Vec2 position, double win) {
    StartRoutine(PlayAwardBall(type, GetNode().ToLocal(position), win));
}

// With a win the ball rests 1.5 seconds, flies for 1, counts for 2, holds for 2 and is gone 1
// later, 7.5 in all; without a win the count's 2 seconds fall away.
Routine AwardTitleManager::PlayAwardBall(EFishType type, Vec2 position, double win) {
    constexpr double kCountTime = 2, kRestAtTheKing = 1.5;
    TitleCard& card = AddTitleCard(awards_, "AwardBall");
    Node& ball = card.GetNode();
    AddPicture(ball, ThemeOf(type).orb, {0, 48}, 210).GetNode().SetSiblingIndex(1);
    card.Dress(type);
    ball.position = position;
    if (Game().edition.awardBallBurstWaitsForTheBall) {
        // It stays lit behind the ball until the ball sets off.
        Blast(awards_, position, 520, ThemeOf(type), kRestAtTheKing);
        // Relies on Blast having added its node last; at the ball's index it comes before the ball
        // and so lies behind it.
        awards_->Children().back()->SetSiblingIndex(ball.SiblingIndex());
    } else {
        Blast(*this, position, 520, ThemeOf(type));
    }
    card.Open(1);
    // The ball's picture stays put when its win appears.
    card.RaiseBanner();
    co_await Seconds(kRestAtTheKing);
    co_await Tweens::Move(ball, Vec2(), 1);
    CountUp(card.Win(), 0, win, kCountTime, "w ");
    co_await Seconds((win > 0 ? kCountTime : 0) + 2);
    // It stays, shrunk away, until a second after it began to shrink.
    Tweens::Scale(ball, 0, 0.5);
    co_await Seconds(1);
    ball.Destroy();
}

void AwardTitleManager::AwardStarTitleCtrl(EFishType type, double win) {
    StartRoutine(PlayAwardStar(type, win));
    if (type == King_GoldenSpiderCrab) {
        MusicMessage::Boss_GetGoldenSpiderCrab_Star();
    } else {
        MusicMessage::StarAward();
    }
}

Routine AwardTitleManager::PlayAwardStar(EFishType type, double win) {
    const std::vector<EFishType>& ownStars = Game().edition.starsOfTheirOwn;
    // An empty list means that every type has its own star; otherwise a type not listed borrows
    // the look of the first one listed.
    const bool hasOwnStar = ownStars.empty() || std::ranges::count(ownStars, type) > 0;
    const EFishType looks = hasOwnStar ? type : ownStars.front();
    Node& star = AddNode(awards_, "AwardStar", kStarSlots.at(StarAnim_PosIndex));
    // Stars close together take the slots 0, 1, 2 and then 0 again.
    StarAnim_PosIndex = (StarAnim_PosIndex + 1) % static_cast<int>(kStarSlots.size());
    AddAura(star, {0, 10}, 250, ThemeOf(looks).light);
    Loop(AddPicture(star, "Show_Star", {0, 14}, 180), Clip("animation", 2).Sway(12).Pulse(0.06f, 2));
    AddPicture(star, FishIcon(looks), {0, 16}, 100);
    AddNumberPlate(star, "AwardStarWin", Score(win), {0, -44}, {150, 42});
    ScaleIn(star, 0.5);
    co_await Seconds(3);
    Tweens::Scale(star, 0, 0.5);
    co_await Seconds(0.6);
    star.Destroy();
    // The wrap may have left the index at 0, and kStarSlots.at would throw on -1.
    StarAnim_PosIndex = std::max(StarAnim_PosIndex - 1, 0);
}

void AwardTitleManager::SpecialWeaponTitleCtrl(bool state, EFishType type, double bet) {
    if (!state) return weaponTitle_->Close();
    // Another range by enum order, with the wheel crab taken out; a type outside it leaves the
    // card untouched.
    if (type < BoomCrab || type > JellyFish || type == WheelCrab) return LogWarning("無此{}SpecialWeaponSprite", type);
    weaponTitle_->Dress(type);
    weaponTitle_->Open(1, Ease::InOutBack);
    weaponTitle_->ShowBet(bet, WeaponBetShiftOf(type));
    MusicMessage::AwardTitle_Start(type);
}

void AwardTitleManager::SpecialWeaponTitleOpenWinText(bool state, double win) {
    if (!state) return;
    MusicMessage::AwardTitle_Result();
    weaponTitle_->OpenWinText("w" + Score(win), 0.6);
}

Ref<SpecialTitle> AwardTitleManager::AwardSpecialTitleCtrl(EFishType type, const std::string& info, double win,
                                                           double bet) {
    return StartSpecialTitle(*awards_, type, info, win, bet);
}

// Both references are used again after the wait, so the fish and the seat must outlive that
// second.
Routine AwardStar(Fish& fish, PlayerController& seat, double win, bool fromNode) {
    seat.CoinEFX(win, fromNode ? fish.GetNode().WorldPosition().XY() : fish.GetPosition(), false, AwardText::None);
    co_await Seconds(1);
    TitlesOf(seat).AwardStarTitleCtrl(fish.type, win);
}

}  // namespace gh::fish
