#include "games/slots/MightyDigger/History.h"
#include "games/slots/MightyDigger/Manager.h"
#include "games/slots/MightyDigger/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace mighty_digger {
namespace {

constexpr std::size_t kRespinValues = 4;

// The respin values, the planted wilds and the wire's actor: only a broadcast that carries them changes them. Fewer
// than four respin values end the decoding.
void SmallGameLists(const GameInfo& info) {
    GameInfoGlobal& store = Round();
    if (!info.LeftWild_X) {
        store.SlotSmallGameAction = false;
        return;
    }
    store.LeftWild_X.clear();
    store.SlotSmallGameAction = true;
    for (std::size_t i = 0; i < kRespinValues; ++i) {
        store.LeftWild_X.push_back(info.LeftWild_X.at(i));
    }
    store.EnemyFightMove = info.EnemyFightMove;
    store.RightRollActor = info.RightRollActor;
}

void SuperBonus(const GameData& round) {
    GameInfoGlobal& store = Round();
    if (decode::FreeGame(round, decode::kCounting)) {
        store.FreeType = round.gameInfo->FreeGameType;
        decode::LogFreeGame(round);
    } else {
        store.FreeType = 0;
    }
}

// The train: each cart's award and the number it carries, which come together.
void Train(const GameInfo& info) {
    if (!info.RightWild_X) {
        return;
    }
    Round().RightWild_X = info.RightWild_X;
    // The awards are kept, and the numbers emptied, before a train without its numbers ends the decoding.
    Round().PlayerFightMove.clear();
    Round().PlayerFightMove = decode::Sent(info.WildMultiplier, "train's numbers (WildMultiplier)");
}

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    Round().OpenPrizeType = info.OpenPrizeType;
    SmallGameLists(info);
    SuperBonus(round);
    Train(info);
    if (info.PlayerFightMove) {
        Round().WheelInfo = info.PlayerFightMove;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    Round().Bonus = info.JpGamePoint;
    Round().BankerPlayer = info.BankerPlayer;
    decode::Cells(round);
}

// Seven pages of the game's own, before the jackpot's: the pays, the wild and the dynamite, the mine carts, the
// respin bonus, the grand jackpot, the super bonus and the lines.
std::vector<HelpPage> Help() {
    const auto pays = [] { return MightyDigger_WinCalculate(Room().MagnificationForm).Pays(); };
    return {
        PayTablePage(pays),
        FeaturesPage(
            {{{WILD}, Tr("slot.wild"), Tr("md.help.wild")}, {{Dynamite}, Tr("md.dynamite"), Tr("md.help.dynamite")}}),
        RulesPage(Tr("md.help.carts"), {Tr("md.help.train"), Tr("md.help.cart_pays")}),
        FeaturesPage({{{FakeWild}, Tr("md.respin"), Tr("md.help.respin")}}, Tr("md.respin")),
        RulesPage(Tr("md.grand"), {Tr("md.help.grand"), Tr("md.help.jackpots")}),
        FeaturesPage({{{Miner}, Tr("md.superbonus"), Tr("md.help.superbonus", kSuperBonusSpins)}}, Tr("md.superbonus")),
        LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace mighty_digger

GameDescriptor DescribeMightyDigger() {
    using namespace mighty_digger;
    return {.kinds = {GameKind::MightyDigger},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<MightyDigger_Song, MightyDigger_Sound>(),
            .help = Help()};
}

}  // namespace gh
