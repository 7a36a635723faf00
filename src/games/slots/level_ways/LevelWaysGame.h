// The ways slots whose bet goes out as a level. The level unlocks a local jackpot of four prizes one by one; a round
// that wins one opens a pick game at the next idle, before any free-game show: the player picks until one prize has
// turned up three times, and it is always the prize that the server sent.
#pragma once

#include <array>

#include "slot/kit/PickBoard.h"
#include "slot/kit/SlotGame.h"

namespace gh {

// What the local jackpot looks and sounds like. Prizes are numbered 0 to 3, from the smallest.
struct LocalJackpotStyle {
    std::array<Phrase, 4> names;
    std::array<look::Tone, 4> tones;
    std::array<std::function<double()>, 4> amounts;  // what the panel shows, read every frame
    Phrase title;
    std::string coin;    // the face-down pick
    std::string prize;   // "<prize><n>" is the face of prize n
    std::string vessel;  // what the coins come out of
    AudioTag levelUp, topLevel;
    AudioTag opening;  // once, as the vessel comes up
    AudioTag jump, release, pick, threeAlike, won;
    AudioTag close;  // as the vessel closes over the coins, after its last jump
    int coins = 12;
    int columns = 4;
    float itemSize = 140;
    int mostPicks = 9;
    float idleSeconds = 10;        // before the coins open by themselves
    float autoOpenSeconds = 1.2f;  // one by one, then
    // Above 0 the count-down of a wait shows only over its last that many seconds; by default over the whole of the
    // first wait, and not at all once the coins open by themselves.
    float countDownFor = 0;
    bool autoInOrder = true;  // in their order; else at random
    // Every pick, the player's too, starts the wait again: autoOpenSeconds to the next coin that opens by itself, the
    // count-down showing over its last idleSeconds. Without it the player's picks leave the wait as it stands.
    bool waitsAfterEveryPick = false;
    // A pick is turned over before the next is taken: the player's taps open nothing while a pick turns.
    bool refusesTapsWhileTurning = false;
    // Once the coins open by themselves, the player's taps open none; by default they open them as before.
    bool opensAloneOnly = false;
    // When the player's wait has run out, the first coin opens by itself only autoOpenSeconds later, as the next ones
    // do; by default at once.
    bool firstAutoAfterInterval = false;
    // Above 0, the shade behind the coins comes only as they are released, fading in over that many seconds; by
    // default it is there as the game opens.
    float shadeFadeIn = 0;
    // The level's sound plays only as the level turns from odd to even or back, from level 2 up: not from 2 to 4, from
    // 3 to 5 or down to 1. Without it every change of level plays it.
    bool levelSoundOnParity = false;
    // What the picks of a tier turn up, and what they name; by default prizes 0 to 3, tier 1 naming prize 0.
    std::function<Phrase(int kind)> kindName = {};
    // A pick writes its prize's name under its picture, and the note names a prize that has turned up twice. Off, the
    // pictures speak for themselves until the prize is found.
    bool namesPicks = true;
    // A pick's picture takes the tint of its prize, by kind; white for none. The pictures are white again as a game
    // starts.
    std::vector<std::optional<Color>> pickTints{};
    // A prize that the level unlocks jumps once as it lights; off, it only lights.
    bool unlockJumps = true;
    // Once the prize is found, the picks of the other prizes dim; off, they stay as they are beside its glowing picks.
    bool dimsOthersWhenFound = true;
};

// The four prizes in a row, those the level has not unlocked dimmed.
class LevelJackpotPanel : public Component {
public:
    static LevelJackpotPanel& AddTo(NodeArg parent, Vec2 at, Axis axis, const LocalJackpotStyle& style);
    void OnFrame() override;

    Ref<Node> bar;

private:
    void ShowLevel(int level);

    const LocalJackpotStyle* style_ = nullptr;
    std::array<Ref<Node>, 4> pills_;
    int level_ = 0;
    bool evenLevelSounded_ = false;  // with levelSoundOnParity
};

class LevelWaysGame : public SlotGame {
public:
    explicit LevelWaysGame(LocalJackpotStyle style);

    const LocalJackpotStyle style;
    Ref<PickBoard> jackpotPick;
    Ref<LevelJackpotPanel> jackpotPanel;
    Ref<Node> vessel;

    std::optional<Tap> NextFeatureTap() const override;

protected:
    // --- Set in the game's constructor ---
    // Every round celebrates its own win as its show begins, the one that opens a free game and each free round
    // included, and the celebration goes on into the rest until the next round or feature closes it: the score waits
    // only a moment for it. The free game's total and the local jackpot's prize have no celebration; after the last
    // free round's own, the settlement.
    bool celebratesEachRound = false;
    // Such a celebration comes to a round that wins nothing of its own too, by the kind of the server's win with its
    // local jackpot's prize, and without an amount; it lasts until the prize's pick game closes it. Off, such a round
    // celebrates nothing.
    bool celebratesPrizeAlone = false;
    // The songs of such a celebration: of the smallest kind, and of the bigger ones.
    std::array<AudioTag, 2> celebrationSongs;
    // Whether the mode's song is asked for again as the game comes to rest after such a celebration; off, it comes back
    // only once it has stopped, and the celebration's song plays on until then.
    bool songBackAfterCelebration = true;
    // The celebration of the round that opens the free game plays on under the free game's announcement, until the
    // first free round closes it.
    bool celebratesUnderAnnouncement = false;
    // The prizes' panel hides from each spin to the next idle, and through free games; without it the prizes stay in
    // sight.
    bool prizesHideInRounds = true;
    // Until its prize is found, the shown win leaves the local jackpot's prize out as the shown credit does; without
    // it the shown win is the server's whole win from the score on.
    bool prizeHeldFromWin = true;
    // Once the pick game is over, the shown win takes the prize but not the bonus found beside it, which only the
    // credit holds; without it the shown win is the server's whole win.
    bool bonusOutOfShownWin = false;
    // The free game's result opens over the last free round's wins, which stay lit with its figure through the free
    // game's end until the next spin: only the big-win show is closed. Off, the wins are closed as the result opens.
    bool resultOverLastWins = false;
    // The pick game opens over the round's wins, which stay lit through it and after it until the next spin: only the
    // big-win show is closed. Off, the wins are closed as the pick game opens.
    bool pickOverLastWins = false;

    void OnStart() override;
    void OnIdle() override;
    // After a round's celebration the mode's song is asked for again, even while it still fades out to make way for
    // the celebration's, unless songBackAfterCelebration is off.
    bool CheckBGM() override;
    void StartRound() override;
    // A round that celebrates its own win: the kind is by default the server's win's, the amount the round's own win.
    void ShowWins() override;
    // In a game that celebrates each round, a round that wins only its prize has no win sound: the pick game pays it.
    AudioTag WinSound() const override;
    // The kind of a round's own celebration, in a game that celebrates each round.
    virtual int RoundCelebrationType() const { return GetAwardShowType(); }
    // How long the score waits for it; a skip ends the wait.
    virtual float RoundCelebrationHold() const;
    // What the round won, as the client prices it, less a local jackpot's prize.
    double RoundOwnWin() const;
    void FreeRunStart() override;
    // As the framework's, but for the last free round's wins, which resultOverLastWins leaves lit.
    void FreeRunEnd() override;
    // The local jackpot first, then the free game's shows.
    Routine BeforeSpin() override;
    // Until its prize is found, the shown credit and win leave it out, and the score celebrates only the round's own
    // win, in a game that celebrates each round.
    bool CheckArtWinCredit(bool End, double SlowTime = 1) override;
    Routine Celebrate() override;
    // The last free spin's settlement waits for a local jackpot of that spin, or for the next idle in a game that
    // celebrates each round.
    Routine ShowFeatures() override;
    // The free game's settlement shows at the next idle, before anything else starts, as it does after a last spin.
    void HoldSettlement() { settlementHeld_ = true; }
    // The pick game of the round's tier; by the end the prize is in the shown credit.
    virtual Routine PlayLocalJackpot(int tier, double prize);
    // The pick game of a round whose prize is still held back, with what comes after it; nothing once it has been
    // played. BeforeSpin plays it at the next idle; a game may play it sooner, at the end of its round's score.
    Routine PlayHeldLocalJackpot();
    // After the pick game outside a free game; by default the celebration of the prize, but for a game that
    // celebrates each round.
    virtual Routine AfterLocalJackpot(double prize);

    // --- The deck of the pick game; by default the one of JackpotDeck.h ---

    virtual std::vector<int> DealDeck(int tier) const;
    virtual int DrawFrom(std::vector<int>& deck) const;
    // The wait for the first coin that opens by itself, with waitsAfterEveryPick; by default idleSeconds.
    virtual float FirstPickWait() const { return style.idleSeconds; }
    // The kind that ends the game when it has turned up three times.
    virtual int KindOf(int tier) const { return tier - 1; }
    // After a pick that has not ended the game.
    virtual void AfterPick(std::vector<int>& /*deck*/, int /*tier*/, const std::vector<int>& /*picks*/) {}

    // The round won a local jackpot.
    static bool HasLocalJackpot();
    // The prize of the round's local jackpot that the server's win holds, when HasLocalJackpot.
    virtual double LocalJackpotPrize() const;
    // What the round's local jackpot holds back from the shown credit until it is found, and what its pick game shows
    // and pays then; by default the prize itself. The shown win leaves out the prize, the round's own win showing.
    virtual double LocalJackpotPool() const { return LocalJackpotPrize(); }
    // Once the prize has turned up three times: its picks glow, and its amount shows.
    virtual Routine ShowFound(int prize, double amount);
    Phrase KindName(int kind) const;
    // The kinds turned up so far, in order, and the picks that showed them.
    const std::vector<int>& Picks() const { return picks_; }
    const std::vector<int>& PickedCoins() const { return coins_; }

private:
    // The shown credit and win as they will be once the round is settled, less the prize.
    void ShowWithoutPrize();
    // What the free game's result and end close of the last free round's wins.
    void CloseWinsForResult();
    Routine Intro();
    // Sets found_ to the tier's kind once it has turned up three times; it stays -1 if the picks run out first.
    Routine PickUntilThreeAlike(std::vector<int> deck, int tier);

    bool prizeHeld_ = false;
    bool settlementHeld_ = false;
    bool celebrationSong_ = false;  // a round's celebration has asked for its song
    std::vector<int> picks_;        // the prizes turned up, in order
    std::vector<int> coins_;        // and where
    RoutineHandle turning_;         // gives the taps back once a pick has turned, with refusesTapsWhileTurning
    int found_ = -1;
};

// Adds the pick game, hidden, and the panel of its prizes, and wires them into the game.
void AddLocalJackpot(Node& scene, LevelWaysGame& game, NodeArg panelParent, Vec2 panelAt, Axis panelAxis);

}  // namespace gh
