/*
 * Runs a round's local jackpot from the spin to its payment. As a round starts, a won prize is
 * marked as held, and the shown credit and win leave it out. At the next idle BeforeSpin plays the
 * pick game, puts the prize into the shown figures, and only then shows a free game's settlement
 * that was put off. The flags prizeHeld_ and settlementHeld_ carry this from one step to the next,
 * and each is lowered as its show begins, so that nothing plays twice. The panel works apart from
 * this, following the bet level frame by frame.
 */
#include "games/slots/level_ways/LevelWaysGame.h"

#include "core/ui/Look.h"
#include "engine/motion/Tween.h"
#include "games/slots/level_ways/JackpotDeck.h"
#include "lobby/MainPlaneManager.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace {

constexpr float kLockedAlpha = 0.3f;
constexpr float kCoinsFly = 1;
constexpr float kFoundGlow = 2;
constexpr float kPrizeBoard = 2.5f;
// The vessel jumps three times and a short fourth, then closes.
constexpr std::array kJumps{1.2f, 1.2f, 1.2f, 0.6f};
constexpr float kClose = 1.4f;
// How long the score waits for a round's own celebration, in a game that celebrates each round.
constexpr float kRoundCelebrationHold = 0.6f;
// As long as the board takes to turn a pick over.
constexpr double kPickTurns = 0.3;

std::string PrizeSprite(const LocalJackpotStyle& style, int prize) {
    return fmt::format("{}{}", style.prize, prize);
}

}  // namespace

// --- The panel ---

LevelJackpotPanel& LevelJackpotPanel::AddTo(NodeArg parent, Vec2 at, Axis axis, const LocalJackpotStyle& style) {
    std::vector<JackpotSpot> spots;
    // The bar lists the largest prize first, but each box is named by its prize number, so the
    // lookup below fills pills_ in number order whatever the layout.
    for (int prize = kJackpotPrizes - 1; prize >= 0; --prize) {
        spots.push_back(
            {fmt::format("LocalJackpot{}", prize), style.names[prize], style.tones[prize], style.amounts[prize]});
    }
    Node& bar = AddJackpotBar(parent, at, axis, spots, {156, 48});
    LevelJackpotPanel& panel = bar.Add<LevelJackpotPanel>();
    // The panel keeps a pointer, not a copy, so the style must outlive it; AddLocalJackpot passes
    // the game's own member.
    panel.style_ = &style;
    panel.bar = bar;
    for (int prize = 0; prize < kJackpotPrizes; ++prize) {
        panel.pills_[prize] = bar.Child(fmt::format("LocalJackpot{}Box", prize));
    }
    return panel;
}

// The level is polled, so a change from any source is caught. level_ starts at 0, so the first
// level above that counts as a rise too.
void LevelJackpotPanel::OnFrame() {
    if (const int level = MainUser().LineCount; level != level_) {
        ShowLevel(level);
    }
}

// Prize n is unlocked from level n + 2 on.
void LevelJackpotPanel::ShowLevel(int level) {
    // This has to be compared before level_ is overwritten, or no change would count as a rise.
    const bool rising = level > level_;
    level_ = level;
    constexpr int kTopLevel = kJackpotPrizes + 1;
    if (!style_->levelSoundOnParity) {
        GameAudio().PlaySound(level >= kTopLevel ? style_->topLevel : style_->levelUp);
    } else if (level <= 1) {
        evenLevelSounded_ = false;
    } else if (evenLevelSounded_ != (level % 2 == 0)) {
        // The flag holds the parity that last sounded. Going from 1 to 2 turns it true and sounds;
        // from 2 to 4 it already matches and stays silent; from 4 to 5 it turns false and sounds.
        // Level 1 resets it, so the next 2 sounds again.
        evenLevelSounded_ = !evenLevelSounded_;
        GameAudio().PlaySound(level >= kTopLevel ? style_->topLevel : style_->levelUp);
    }
    for (int prize = 0; prize < kJackpotPrizes; ++prize) {
        Node& pill = *pills_[prize];
        const bool unlocked = prize < level - 1;
        // The old alpha tells a prize that lights now from one already lit, so this test must come
        // before the alpha is set below.
        if (unlocked && pill.alpha < 1 && rising && style_->unlockJumps) {
            Tweens::PunchScale(pill, {0.2f, 0.2f, 0}, 0.4);
        }
        pill.alpha = unlocked ? 1 : kLockedAlpha;
    }
}

// --- The game ---

LevelWaysGame::LevelWaysGame(LocalJackpotStyle style) : style(std::move(style)) {
    levelBet = true;
}

void LevelWaysGame::OnStart() {
    Round().JpGameType = 0;  // a prize of an earlier visit has been shown then
    SlotGame::OnStart();
}

bool LevelWaysGame::HasLocalJackpot() {
    return IsLocalJackpot(Round().JpGameType);
}

double LevelWaysGame::LocalJackpotPrize() const {
    // The points count only along with a tier of 1 to 4. Without one the prize is 0, so the sums
    // that subtract it stay unchanged.
    return HasLocalJackpot() ? Round().JpGamePoint : 0;
}

std::vector<int> LevelWaysGame::DealDeck(int tier) const {
    return JackpotDeck(tier, MainUser().LineCount);
}

int LevelWaysGame::DrawFrom(std::vector<int>& deck) const {
    return DrawPrize(deck, Random::Source());
}

Routine LevelWaysGame::ShowFeatures() {
    // The flag is set anew on every call. When it is true the framework's show is left out here,
    // and BeforeSpin shows the settlement instead.
    settlementHeld_ = (prizeHeld_ || celebratesEachRound) && IsLastFreeSpin();
    return settlementHeld_ ? Routine() : SlotGame::ShowFeatures();
}

void LevelWaysGame::OnIdle() {
    SlotGame::OnIdle();
    if (jackpotPanel && prizesHideInRounds && !freeGame.bonusTime) {
        jackpotPanel->bar->SetActive(true);
    }
}

bool LevelWaysGame::CheckBGM() {
    const AudioTag& song = freeGame.bonusTime && !cues.freeSong.name.empty() ? cues.freeSong : cues.normalSong;
    // The exchange stands first in the condition so that the flag is cleared on every call, even
    // when songBackAfterCelebration is off or there is no song.
    if (!std::exchange(celebrationSong_, false) || !songBackAfterCelebration || song.name.empty()) {
        return SlotGame::CheckBGM();
    }
    GameAudio().PlaySong(song);
    return true;
}

void LevelWaysGame::StartRound() {
    SlotGame::StartRound();
    // The round keeps its tier after the pick game, so HasLocalJackpot cannot tell whether the
    // prize is still owed. This flag can.
    prizeHeld_ = HasLocalJackpot();
    if (jackpotPanel && prizesHideInRounds) {
        jackpotPanel->bar->SetActive(false);
    }
}

bool LevelWaysGame::CheckArtWinCredit(bool End, double SlowTime) {
    if (!prizeHeld_) {
        return SlotGame::CheckArtWinCredit(End, SlowTime);
    }
    // While a prize is held, End and SlowTime are not used: the figures go straight to their final
    // values less the prize.
    ShowWithoutPrize();
    return true;
}

void LevelWaysGame::ShowWithoutPrize() {
    // This can run more than once in a round, so the framework settles the figures first and the
    // deductions follow. The credit loses the pool and the win loses the prize, which differ in a
    // game that overrides LocalJackpotPool.
    SlotGame::CheckArtWinCredit(true);
    MainUser().AddArtCredit(-LocalJackpotPool());
    if (prizeHeldFromWin) MainUser().SetArtWinCredit(MainUser().ArtWinCredit() - LocalJackpotPrize());
}

double LevelWaysGame::RoundOwnWin() const {
    // Once the pick game has begun the prize is no longer held, and this gives the whole win
    // again. With a total of 700 and a prize of 500 it is 200 before and 700 after.
    return LocalTotalWin - (prizeHeld_ ? LocalJackpotPrize() : 0);
}

// A round whose own win is nothing celebrates nothing, whatever its prize.
void LevelWaysGame::ShowWins() {
    SlotGame::ShowWins();
    const double own = std::max(RoundOwnWin(), 0.0);
    if (!celebratesEachRound || (own <= 0 && !celebratesPrizeAlone)) {
        return;
    }
    const int type = RoundCelebrationType();
    if (type < kFirstCelebratedType) {
        return;
    }
    // The type runs one ahead of WinKind, hence the - 1. The smallest celebrated type takes the
    // first song, and those above it share the second.
    mBigWinArtController->PlayAward(static_cast<WinKind>(type - 1), own);
    GameAudio().PlaySong(celebrationSongs[type == kFirstCelebratedType ? 0 : 1]);
    celebrationSong_ = true;
}

AudioTag LevelWaysGame::WinSound() const {
    return celebratesEachRound && RoundOwnWin() <= 0 ? AudioTag() : SlotGame::WinSound();
}

float LevelWaysGame::RoundCelebrationHold() const {
    return kRoundCelebrationHold;
}

// In a game that celebrates each round, the score waits for a win of the server's, its prize left out.
Routine LevelWaysGame::Celebrate() {
    if (!celebratesEachRound) {
        if (!prizeHeld_) {
            // With a prize held this celebration is left out altogether; outside a free game
            // AfterLocalJackpot celebrates the prize later.
            co_await SlotGame::Celebrate();
        }
    } else if (GetWinCredit_OnlySlot() - LocalJackpotPool() > 0) {
        Flags().跳過滾動紀錄 = false;
        co_await StateSecondsOrSkip(RoundCelebrationHold());
    }
}

// As the framework's, but for the win show, which stays up under the announcement.
void LevelWaysGame::FreeRunStart() {
    if (!celebratesUnderAnnouncement || freeGame.bonusTime) {
        SlotGame::FreeRunStart();
        return;
    }
    // The cast gives null when the current state is another one, and then there is no lock to
    // release.
    if (auto* idle = _S->As<Slot_State_Reset>()) {
        idle->狀態鎖 = false;
    }
    Flags().準備完成 = false;
    MainPlaneManager::Instance()->LockExit(true);
}

void LevelWaysGame::FreeRunEnd() {
    if (!resultOverLastWins) {
        SlotGame::FreeRunEnd();
        return;
    }
    CloseWinsForResult();
    Round().FreeGameAction = false;
    HoldIdleState();
    MainPlaneManager::Instance()->LockExit(false);
}

void LevelWaysGame::CloseWinsForResult() {
    if (resultOverLastWins) {
        mBigWinArtController->StopShow();
    } else {
        關閉中獎動畫();
    }
}

Routine LevelWaysGame::PlayHeldLocalJackpot() {
    // The flag is lowered before anything is shown, so a game that plays this early, at the end of
    // its score, finds BeforeSpin's call doing nothing.
    if (!std::exchange(prizeHeld_, false) || !HasLocalJackpot()) co_return;
    Flags().準備完成 = false;
    if (pickOverLastWins) {
        mBigWinArtController->StopShow();
    } else {
        關閉中獎動畫();
    }
    MainPlaneManager::Instance()->LockExit(true);
    // The amount is read once, before the pick game, so that the game, the shown win and the
    // celebration all use the same figure.
    const double prize = LocalJackpotPool();
    ShowWithoutPrize();
    co_await StartRoutine(PlayLocalJackpot(Round().JpGameType, prize));
    SlotGame::CheckArtWinCredit(true);
    // The shown win is the round's own with what the pick game paid.
    if (prizeHeldFromWin && prize != LocalJackpotPrize()) {
        // With a whole win of 700 that holds a prize of 500, and a pool of 600, this shows 700 -
        // 500 + 600 = 800.
        MainUser().SetArtWinCredit(MainUser().ArtWinCredit() - LocalJackpotPrize() + prize);
    }
    if (bonusOutOfShownWin) MainUser().SetArtWinCredit(MainUser().ArtWinCredit() - Round().JpBonusPoint);
    MainPlaneManager::Instance()->LockExit(false);
    // AfterLocalJackpot raises 準備完成, which was lowered above, so an override has to raise it too.
    // Within a free game it is not called and the flag stays down here.
    if (!freeGame.bonusTime) {
        co_await StartRoutine(AfterLocalJackpot(prize));
    }
}

// The spin button takes no tap while the pick game or the settlement shows.
Routine LevelWaysGame::BeforeSpin() {
    co_await PlayHeldLocalJackpot();
    // The settlement comes after the pick game because ShowFeatures may have put it off for that
    // very prize. The exchange lets it show once.
    if (std::exchange(settlementHeld_, false)) {
        Flags().準備完成 = false;
        CloseWinsForResult();
        co_await StartRoutine(ShowSettlement());
        if (!celebratesEachRound) {
            co_await CelebrateWin(freeGame.bonusWin);
            關閉中獎動畫();
        }
        Flags().準備完成 = true;
    }
    co_await SlotGame::BeforeSpin();
}

Routine LevelWaysGame::AfterLocalJackpot(double prize) {
    if (!celebratesEachRound) {
        co_await CelebrateWin(prize);
        關閉中獎動畫();
    }
    Flags().準備完成 = true;  // the idle state's spin button again
}

Routine LevelWaysGame::PlayLocalJackpot(int tier, double prize) {
    PickBoard& board = *jackpotPick;
    board.Open();
    board.note->SetText("");
    for (int coin = 0; coin < style.coins; ++coin) {
        board.Item(coin).GetNode().SetActive(false);
        board.Item(coin).image->GetNode().color = kWhite;
    }
    co_await Intro();

    co_await PickUntilThreeAlike(DealDeck(tier), tier);
    // found_ is still -1 when the picks ran out without three alike. The board then closes with no
    // announcement, and the caller settles the prize all the same.
    if (found_ >= 0) {
        co_await ShowFound(found_, prize);
    }
    board.Close();
    vessel->SetActive(false);
}

Phrase LevelWaysGame::KindName(int kind) const {
    // Without a kindName function, a kind outside 0 to 3 makes at() throw.
    return style.kindName ? style.kindName(kind) : style.names.at(kind);
}

Routine LevelWaysGame::Intro() {
    vessel->SetActive(true);
    if (style.shadeFadeIn > 0) {
        jackpotPick->root->Child("PickShade").alpha = 0;
    }
    GameAudio().PlaySound(style.opening);
    for (const float jump : kJumps) {
        GameAudio().PlaySound(style.jump);
        // Each jump fills 0.8 of its slot: 0.96 of 1.2 seconds, leaving the vessel at rest for
        // about 0.24 before the next.
        Tweens::Jump(*vessel, vessel->LocalPosition(), 60, 1, jump * 0.8f);
        co_await Seconds(jump);
    }
    GameAudio().PlaySound(style.close);
    Tweens::ShakeRotation(*vessel, 12, kClose * 0.6f);
    co_await Seconds(kClose);
    GameAudio().PlaySound(style.release);
    if (style.shadeFadeIn > 0) {
        Tweens::Fade(jackpotPick->root->Child("PickShade"), 1, style.shadeFadeIn);
    }
    for (int coin = 0; coin < style.coins; ++coin) {
        Node& node = jackpotPick->Item(coin).GetNode();
        // The coin's own place is read before it is moved to the vessel, since it is where the
        // coin flies back to. The wait below lasts as long as the flight, so the coins are home
        // before picking starts and before a later game reads their places again.
        const Vec3 place = node.LocalPosition();
        node.SetActive(true);
        node.SetLocalPosition(vessel->LocalPosition());
        node.SetScale(0.3f);
        Tweens::Move(node, place, kCoinsFly);
        Tweens::Scale(node, 1, kCoinsFly);
    }
    co_await Seconds(kCoinsFly);
}

// Each turn of the loop waits for one coin, from the player or by itself, and gives it the next
// prize drawn. The coin chosen has no influence on the prize. The deck is a copy, so drawing from
// it changes nothing outside this game.
Routine LevelWaysGame::PickUntilThreeAlike(std::vector<int> deck, int tier) {
    PickBoard& board = *jackpotPick;
    picks_.clear();
    coins_.clear();
    found_ = -1;
    if (style.autoInOrder) {
        board.choose = [&board] { return board.Left().front(); };
    }
    if (style.firstAutoAfterInterval) {
        // The first time the wait runs out the board picks nothing (no item is -1), and the wait goes on.
        board.choose = [&board, inOrder = board.choose, first = true]() mutable {
            if (std::exchange(first, false)) return -1;
            return inOrder ? inOrder() : Random::Source().Pick(board.Left());
        };
    }
    float wait = style.idleSeconds;
    board.takesTaps = true;
    // The default deck has at most nine entries, and tier 4 untrimmed needs all nine for its third
    // copy. With a smaller mostPicks such a game could end with found_ at -1.
    while (std::ssize(picks_) < style.mostPicks && !deck.empty()) {
        const double asked = Time::Now();
        board.picked = -1;
        if (style.waitsAfterEveryPick) {
            wait = picks_.empty() ? FirstPickWait() : style.autoOpenSeconds;
            co_await board.Pick(wait, true, style.idleSeconds);
        } else {
            // wait is a copy of one of the style's two values, so the exact comparison of floats
            // tells the first, long wait from the short ones.
            co_await board.Pick(wait, style.countDownFor > 0 || wait == style.idleSeconds, style.countDownFor);
        }
        // The time that passed tells whether the wait ran out. With the defaults, a tap after 4
        // seconds leaves the next wait at 10; once 10 seconds pass without one, the waits are 1.2.
        if (Time::Now() - asked >= wait) {
            wait = style.autoOpenSeconds;  // from now on the coins open by themselves
            board.takesTaps = !style.opensAloneOnly;
        }
        if (board.picked < 0) {
            // Nothing was picked. If coins are left the loop waits again; with none left it has to
            // end here, as no later turn could pick one.
            if (board.Left().empty()) break;
            continue;
        }
        GameAudio().PlaySound(style.pick);
        const int prize = DrawFrom(deck);
        picks_.push_back(prize);
        // picks_ and coins_ grow together, so one index gives a prize and the coin that showed it;
        // ShowFound relies on this.
        coins_.push_back(board.picked);
        board.Reveal(board.picked, PrizeSprite(style, prize), style.namesPicks ? KindName(prize).Str() : "");
        if (style.refusesTapsWhileTurning) {
            // An earlier timer is stopped so that it cannot give the taps back in the middle of
            // this turn. The new one copies takesTaps before it is set to false below; in the
            // other order it would restore false.
            turning_.Stop();
            turning_ = After(kPickTurns, [&board, taps = board.takesTaps] { board.takesTaps = taps; });
            board.takesTaps = false;
        }
        // The list of tints may be empty or shorter than the kinds, so the range is checked before
        // the entry is read.
        if (prize >= 0 && prize < std::ssize(style.pickTints) && style.pickTints[prize]) {
            board.Item(board.picked).image->GetNode().color = *style.pickTints[prize];
        }
        const int times = TimesPicked(picks_, prize);
        // Both conditions are needed: in a game with its own deck another kind may come three
        // times, and that does not end the picking.
        if (times >= 3 && prize == KindOf(tier)) {
            GameAudio().PlaySound(style.threeAlike);
            found_ = prize;
            break;
        }
        if (times == 2 && style.namesPicks) {
            board.note->SetText(KindName(prize).Str());
        }
        // The deck goes by reference, so an override can change what the remaining picks draw.
        AfterPick(deck, tier, picks_);
    }
    // The last pick may still be turning. Its timer is stopped so that it cannot change the taps
    // later, and they are given back here.
    turning_.Stop();
    board.takesTaps = true;
}

Routine LevelWaysGame::ShowFound(int prize, double amount) {
    PickBoard& board = *jackpotPick;
    for (int index = 0; index < std::ssize(picks_); ++index) {
        Node& coin = board.Item(coins_[index]).GetNode();
        if (picks_[index] == prize) {
            Tweens::PunchScale(coin, {0.25f, 0.25f, 0}, kFoundGlow, 4);
        } else if (style.dimsOthersWhenFound) {
            board.Dim(coins_[index]);
        }
    }
    co_await Seconds(kFoundGlow);
    GameAudio().PlaySound(style.won);
    board.note->SetText(fmt::format("{}  {}", KindName(prize).Str(), ScoreText(amount)));
    Tweens::PunchScale(board.note->GetNode(), {0.4f, 0.4f, 0}, 0.6);
    co_await Seconds(kPrizeBoard);
}

std::optional<PlayProbe::Tap> LevelWaysGame::NextFeatureTap() const {
    // jackpotPick is null until AddLocalJackpot has run, and the framework then answers alone, as
    // it does when the board waits for no coin.
    if (const Ref<Node> coin = jackpotPick ? jackpotPick->WaitingItem() : nullptr) {
        return Tap{.node = coin};
    }
    return SlotGame::NextFeatureTap();
}

// Call this before a round can win a local jackpot, because the pick game uses the board and the
// vessel without checking for null. The game must outlive the panel, which points to its style.
void AddLocalJackpot(Node& scene, LevelWaysGame& game, NodeArg panelParent, Vec2 panelAt, Axis panelAxis) {
    const LocalJackpotStyle& style = game.style;
    // The board gets one sprite for each coin, so its items match the loops over style.coins; 12
    // coins in 4 columns make 3 rows.
    PickBoard& board = PickBoard::AddTo(scene, {.title = style.title,
                                                .sprites = std::vector(style.coins, style.coin),
                                                .columns = style.columns,
                                                .itemSize = {style.itemSize, style.itemSize}});
    // Above the bet bar, with the vessel beside the coins.
    board.root->SetLocalPosition(Vec3(0, 30, 0));
    board.title->GetNode().SetLocalPosition(Vec3(0, 280, 0));
    game.jackpotPick = board;
    game.vessel = Hidden(AddImage(*board.root, "JackpotVessel", style.vessel, {-520, 20}, {220, 180})).GetNode();
    game.jackpotPanel = LevelJackpotPanel::AddTo(panelParent, panelAt, panelAxis, style);
}

}  // namespace gh
