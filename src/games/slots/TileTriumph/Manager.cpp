#include "games/slots/TileTriumph/Manager.h"

#include "core/TestLog.h"
#include "core/store/PLGameData.h"
#include "core/text/Phrase.h"
#include "engine/widgets/Text.h"
#include "games/slots/TileTriumph/Rules.h"
#include "games/slots/TileTriumph/Sounds.h"

namespace gh::tile_triumph {

using namespace tile_cascade;
using enum TileTriumph_Song;
using enum TileTriumph_Sound;

constexpr float kCaptionY = 19;         // of the buy button's caption above its price or count
constexpr float kBannerOpening = 0.4f;  // the free game's panel pops up, and rests
constexpr float kBannerClosing = 0.3f;  // and fades

const Edition& TriumphEdition() {
    static const Edition edition{
        .tiles = kTiles,
        .pays = kPays,
        .scatterOdds = 30,
        .goldOdds = 100,
        .oneDrawForScatterAndGold = true,
        .fixedFreeSpins = kFreeSpins,
        // The panel's figure fades in and out over 2/3 s; the song comes in as the panel has gone, half a second
        // before the free spins begin. A retrigger's count grows as its panel has come to rest.
        .panelTimes = {.afterFreeSpins = 0.5f,
                       .dressedAfterClose = kBannerClosing,
                       .figureFade = 2 / 3.f,
                       .retriggerCounted = kBannerOpening},
        .ladderLitAlone = true,
        .mostTriggerPulses = 3,
        .landsFirstScatterOnly = true,
        .coinBursts = true,
        .undimsWithCoins = true,
        .songAfterSweep = true,
        .notesSpinsPlayed = false,
        .totalFollowsDisplay = true,
        .totalSymbol = "TotalWinCoin",
        .totalScalesByWidth = true,
        .settlesWithTriggerWin = true,
        .triggerWinOnlyWhenBought = true,
        .resumeForgetsTriggerWin = true,
        .opensOnDrawnBoard = true,
        .songThroughScatterHit = true,
        .retriggerOnIntroPanel = true,
        .ringsFromItsSpin = true,
        .dropReelGap = 0.05f,
        .queuesTiles = true,
        .startTilesAbove = 2,
        .sounds = {.silence = TT_bgm_none,
                   .normalSong = TT_bgm_normal,
                   .freeSong = TT_bgm_bonus,
                   .reelSpin = TT_snd_reel_spin,
                   .reelStop = TT_snd_reel_stop5_Middle,
                   .scatterTrigger = TT_snd_scatter_trriger,
                   .coinRise = TT_snd_coin_rise,
                   .toWild = TT_snd_card_bingo_to_wild,
                   .freeGameStart = TT_snd_bonus_intro,
                   .freeGameAgain = TT_snd_bonus_again,
                   .freeGameEnd = TT_snd_freegame_end,
                   .freeSpinsVoice = TT_snd_get_freegame,
                   .moreSpinsVoice = TT_snd_get_freegame_again,
                   .dragon = TT_snd_dragon_appear,
                   .buy = TT_snd_buy_indepgame,
                   .clickPanel = TT_snd_click_buyPanel},
        .scattersOfLastDealtBoard = true,
        .stepBadges = true,
        .totalsTheBet = false,
        .ingotForMode2 = true,
        .recordsBusyThroughClosing = true,
        // 53 x 32 beside the title and 50 x 30.5 after each way; from the fourth step of a played free spin 64 x 32
        // and 60 x 30.
        .recordBadgeSizes =
            Edition::RecordBadgeSizes{
                .title = {53, 32}, .way = {50, 30.5f}, .lateFreeTitle = {64, 32}, .lateFreeWay = {60, 30}},
        .wild = Tr("triumph.ingot"),
        .scatter = Tr("triumph.scatter")};
    return edition;
}

TileTriumph_QvGM::TileTriumph_QvGM() : TileCascadeGame(TriumphEdition()) {
    extraBet = false;
    // A purchase that the credit no longer covers as its spin goes out is played as an ordinary spin.
    lapsedPurchaseSpinsPlain = true;
    // A free spin goes on by itself before auto play is looked at: auto play that has run out as the free game was won
    // stands, and the panel stays locked, until the free game is over.
    spinsByItselfBeforeAutoCheck = true;
}

// The buy button shows the price in the base game. Once a free game's opening is over it counts the free spins left,
// with a look of its own for the last one, and while a bought game waits for its free spins it marks the purchase.
void TileTriumph_QvGM::DressBuyButton() {
    Node& button = buyPanel->button->GetNode();
    const bool counting = freeGame.bonusTime;
    const bool last = counting && freeGame.spins < 1;
    const bool bought = !counting && IndepGameLevel > 0;
    buyPanel->button->image->SetSprite(counting ? (last ? "TriumphBuyLastSpin" : "TriumphBuyCounter")
                                       : bought ? "TriumphBuyBought"
                                                : "Slot_BuyButton");
    button.SetActive(true);
    Text& caption = button.Child("BuyCaption").Get<Text>();
    SetPhrase(caption, Tr(last       ? "triumph.last_spin"
                          : counting ? "slot.free_spins"
                          : bought   ? "triumph.bought"
                                     : "slot.buy"));
    caption.GetNode().position.y = last || bought ? 0 : kCaptionY;
    button.Child("BuyPrice").SetActive(!counting && !bought);
    buttonSpins->SetText(std::to_string(freeGame.spins));
    buttonSpins->SetActive(counting && !last);
}

bool TileTriumph_QvGM::BuyButtonLit() const {
    if (freeGame.bonusTime || IndepGameLevel > 0) {
        return true;  // bright, but dead to taps, while it counts or marks
    }
    const double bet = CorrectionPrecision(MainUser().TotalBet);
    const bool inRange = bet >= Room().IndepMinRateLimit && bet <= Room().IndepMaxRateLimit;
    return inRange && buyPanel->Price() <= MainUser().ArtCredit() && !closeCelebration->GetNode().ActiveSelf();
}

// A free game taken up again plays at the usual speed, and not under auto play.
void TileTriumph_QvGM::ReConnect() {
    TileCascadeGame::ReConnect();
    InterfaceInfomation& display = UserInterfaceInfo();
    if (freeGame.bonusTime && (display.IsQuick || display.CheckAuto())) {
        display.IsQuick = false;
        display.AutoReset();
        mBetController->BetPlaneCloseReset();
        mBetController->SwitchTurbo();
    }
}

// The first reel stops (5 - level) sixtieths of a second in, or by itself at the two fastest levels; the others follow
// at a fifth of what is left of the level's stop time.
std::vector<float> TileTriumph_QvGM::StopWaits(int speedLevel) const {
    constexpr float kRunTime = 25.f / 60;
    constexpr float kLeastFirst = 0.05f;
    constexpr float kShortGap = 0.03f;
    const float first = std::max((5.f - speedLevel) / 60, kLeastFirst);
    float gap = (PLGameData::RollStopTimeUnite.at(speedLevel) - kRunTime - first) / 5;
    gap = gap < kLeastFirst ? kShortGap : gap;
    std::vector<float> waits(kTiles.grid.Reels(), gap);
    if (speedLevel == kSpeedLevels - 1) {
        waits[0] = 0;
        waits[1] = first;
    } else {
        waits[0] = first;
    }
    return waits;
}

// Each round starts on an empty developers' log, where it is shown.
void TileTriumph_QvGM::StartRound() {
    TestLog::ClearText();
    TileCascadeGame::StartRound();
}

// At the fastest level the first reel stops by itself as it starts: its last board runs on down, the tile that waited
// above it next, and the new board follows them in.
void TileTriumph_QvGM::RollStart() {
    Reel& first = reels->ReelAt(0);
    first.landsAtOnce = SpeedLevel() == kSpeedLevels - 1;
    first.leadSymbol = columns->Waiting(0, 0).Symbol();
    TileCascadeGame::RollStart();
}

// The reels' spin sounds again as they set off toward the result, over the sound of the spin's start.
Routine TileTriumph_QvGM::ReelStop() {
    GameAudio().PlaySound(TT_snd_reel_spin);
    return TileCascadeGame::ReelStop();
}

void TileTriumph_QvGM::PlayWinSounds(const Step& step) {
    GameAudio().PlaySound(TT_snd_card_text);
    std::vector<int> tiles;
    for (const Way& way : step.ways) {
        if (std::ranges::find(tiles, way.tile) == tiles.end()) {
            tiles.push_back(way.tile);
        }
    }
    StartRoutine(BingoSymbolSound(std::move(tiles)));
}

// Each tile that wins is named, half a second apart.
Routine TileTriumph_QvGM::BingoSymbolSound(std::vector<int> tiles) {
    constexpr std::array<TileTriumph_Sound, 9> kNames{None,
                                                      TT_snd_two_bamboo,
                                                      TT_snd_five_bamboo,
                                                      TT_snd_three_dot,
                                                      TT_snd_five_dot,
                                                      TT_snd_eight_character,
                                                      TT_snd_white_dragon,
                                                      TT_snd_fat,
                                                      TT_snd_red_dragon};
    constexpr float kGap = 0.5f;
    for (int tile : tiles) {
        const TileTriumph_Sound name = tile == kScatter                         ? TT_snd_gold_dragon
                                       : tile >= 0 && tile < std::ssize(kNames) ? kNames[tile]
                                                                                : None;
        if (name != None) {
            GameAudio().PlaySound(name);
        }
        co_await Seconds(kGap);
    }
}

// The praise of the longest way: three reels 好極了, four 了不起, five 不可思議.
void TileTriumph_QvGM::PlayCoinSounds(const Step& step) {
    constexpr std::array<TileTriumph_Sound, 5> kPraise{None, TT_snd_well_done, TT_snd_great, TT_snd_amazing,
                                                       TT_snd_Excellent};
    int longest = 0;
    for (const Way& way : step.ways) {
        longest = std::max(longest, way.reels);
    }
    const int code = std::clamp(longest - 1, 0, static_cast<int>(kPraise.size()) - 1);
    if (kPraise[code] != None) {
        GameAudio().PlaySound(kPraise[code]);
    }
}

// At the two slowest levels every reel sounds as it lands, unless the player has stopped the spin short; otherwise
// only the last. A scatter has its own sound besides.
void TileTriumph_QvGM::PlayLanding(int reel, int scatters) {
    constexpr int kLastSlowLevel = 1;
    if ((SpinLevel() <= kLastSlowLevel && !QuickStopped()) || reel == kTiles.grid.Reels() - 1) {
        GameAudio().PlaySound(TT_snd_reel_stop5_Middle);
    }
    PlayScatterLanded(scatters);
}

void TileTriumph_QvGM::PlayScatterLanded(int count) {
    constexpr std::array<TileTriumph_Sound, 5> kAppear{TT_snd_scatter_appear_1, TT_snd_scatter_appear_2,
                                                       TT_snd_scatter_appear_3, TT_snd_scatter_appear_4,
                                                       TT_snd_scatter_appear_5};
    if (count >= 1 && count <= std::ssize(kAppear)) {
        GameAudio().PlaySound(kAppear[count - 1]);
    }
}

}  // namespace gh::tile_triumph
