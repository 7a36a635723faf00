/*
 * Deals the heist rounds, with the differences between games supplied by house_. Judge draws the
 * respin's boards, prices them all and leaves the result as a Dealt in spin.detail, which Settle
 * and RecordText read, so it has to run before them. Settle may also leave an OwedRespin in the
 * player's state. OnGameEnd counts that down, and until it reaches 0 Owes reports it and
 * FillSeatReply restores the round from it.
 */
#include "games/slots/heist/DealerHeist.h"

#include "base/Numbers.h"
#include "server/slots/RecordTexts.h"

namespace gh::server {
namespace {

using heist::HeistAward;
using heist::kCells;

// What Judge leaves for Settle and the record.
struct Dealt {
    // The three lists share one index: 0 is the spin's own board, k the board of respin spin k.
    std::vector<Board> boards;
    std::vector<std::vector<double>> values;
    std::vector<HeistAward> awards;
    // The sum over all boards, with what house_.uncovered adds for each.
    double award = 0;
};

// A respin whose boards are still being shown: a game end comes for each of them.
struct OwedRespin {
    int gameEnds = 0;
    GameInfo broadcast;
    Stake stake;
};

constexpr int kValueWholes = 10;
constexpr int kStrongroomInRespinOneIn = 3;

std::string BoardsText(const std::vector<Board>& boards) {
    std::vector<std::string> parts;
    for (const Board& board : boards) {
        parts.push_back(fmt::format("{}", fmt::join(board, ",")));
    }
    return fmt::format("{}", fmt::join(parts, "!"));
}

std::string ValuesText(const std::vector<std::vector<double>>& values) {
    std::vector<std::string> parts;
    for (const auto& board : values) {
        std::vector<std::string> cells;
        for (const double value : board) {
            cells.push_back(FormatNumber(value));
        }
        parts.push_back(fmt::format("{}", fmt::join(cells, ",")));
    }
    return fmt::format("{}", fmt::join(parts, "!"));
}

// Gives 0 when the scenario asks for no respin, which lets Judge draw the number itself.
// "respin-3" asks for 3, held between 1 and `most`; text that is no number after the dash makes
// std::stoi throw.
int StepsAsked(const std::string& scenario, int most) {
    if (scenario == "respin") return 1;
    if (scenario.starts_with("respin-")) return std::clamp(std::stoi(scenario.substr(7)), 1, most);
    return 0;
}

}  // namespace

HeistDealer::HeistDealer(const DealerContext& context, std::vector<SymbolOdds> odds, HeistHouse house)
    : SlotDealer(context, heist::kGrid, std::move(odds)), house_(std::move(house)) {}

// Wholes 3 and tenths 5 at a total bet of 2 make 3.5 * 2 = 7.
double HeistDealer::DrawValue(const Stake& stake) {
    const int wholes = chance().Range(1, kValueWholes + 1);
    const int tenths = chance().Range(1, 10);
    return RoundMoney((wholes + tenths / 10.0) * stake.totalBet);
}

// Drawn red thieves and scatters become symbol 1, so a respin board has no scatter and its one red
// thief stands on redCell. That cell is written last because a strongroom may have been drawn onto
// it.
Board HeistDealer::DrawRespinBoard(int redCell) {
    Board board = DrawBoard();
    std::ranges::replace(board, house_.cast.red, 1);
    std::ranges::replace(board, house_.cast.scatter, 1);
    for (int cell = 0; cell < kCells; ++cell) {
        if (chance().OneIn(kStrongroomInRespinOneIn * 4)) board[cell] = house_.cast.strongroom;
    }
    board[redCell] = house_.cast.red;
    return board;
}

void HeistDealer::Judge(Player&, Spin& spin) {
    Dealt dealt;
    dealt.boards.push_back(spin.board);
    const Cells reds = CellsWith(spin.board, house_.cast.red);
    int steps = 0;
    if (!reds.empty()) {
        const int asked = StepsAsked(spin.scenario, house_.mostRespinSpins);
        steps = asked > 0 ? asked : chance().Range(1, house_.mostRespinSpins + 1);
        // Only one red thief stands on a board.
        for (std::size_t extra = 1; extra < reds.size(); ++extra) dealt.boards[0][reds[extra]] = 1;
        // Starts from the first red thief, the one that the loop above leaves on the board.
        const Cells path = heist::ClimbPath(reds.front());
        // It climbs after each respin spin but the last, so respin spin k shows it where spin k - 1 left it.
        for (int step = 1; step <= steps; ++step) {
            // Step 1 takes the path's first cell. When the steps outnumber the path's cells, the
            // thief stays on the last one; an empty path would throw here.
            dealt.boards.push_back(DrawRespinBoard(path.at(std::min<std::size_t>(step - 1, path.size() - 1))));
        }
    }
    // Taken back from dealt because surplus red thieves may have been replaced there.
    spin.board = dealt.boards[0];
    const bool inFree = spin.free;
    const Stake priced{.totalBet = spin.stake.totalBet, .lines = spin.stake.lines, .multiplier = 0};
    for (int step = 0; step <= steps; ++step) {
        std::vector<double> values(kCells, 0);
        for (int cell = 0; cell < kCells; ++cell) {
            if (dealt.boards[step][cell] == house_.cast.strongroom) values[cell] = DrawValue(spin.stake);
        }
        HeistAward award =
            house_.judge(dealt.boards[step], values, priced, {.runs = steps > 0, .step = step, .steps = steps}, inFree);
        // Has to be added before the award is moved into the list below.
        dealt.award += award.outcome.Total() + house_.uncovered(award);
        dealt.values.push_back(std::move(values));
        dealt.awards.push_back(std::move(award));
    }

    spin.outcome = {.wins = dealt.awards[0].outcome.wins, .scatters = dealt.awards[0].outcome.scatters};
    // The outcome lists only the first board's wins and scatters, so the rest of the round goes
    // into extra. With 4 on the first board and 10 in all, extra is 6.
    spin.outcome.extra = dealt.award - spin.outcome.Total();
    spin.freeSpinsWon = spin.outcome.scatters.isWin ? house_.freeSpins : 0;
    spin.feature = steps > 0 || dealt.awards[0].steal;
    // The boards go out end to end, so a respin of 3 spins sends four boards' worth of cells. The
    // values follow in the same order, with 0 where no strongroom stands.
    for (const Board& board : dealt.boards) {
        spin.info.SlotIcon.insert(spin.info.SlotIcon.end(), board.begin(), board.end());
    }
    for (const auto& values : dealt.values) {
        spin.info.ExtData2.insert(spin.info.ExtData2.end(), values.begin(), values.end());
    }
    // Empties dealt, so it has to stay the last step.
    spin.detail = std::move(dealt);
}

void HeistDealer::Settle(Player& player, const Spin& spin, GameInfo& broadcast) {
    const auto& dealt = std::any_cast<const Dealt&>(spin.detail);
    const int steps = static_cast<int>(dealt.boards.size()) - 1;
    house_.announceRespin(broadcast, steps, steps > 0 ? dealt.award : 0);
    OwedRespin& owed = player.State<OwedRespin>();
    // Clears what an earlier round left, also when this one owes nothing.
    owed = {};
    if (house_.resumesRespin && steps > 0 && spin.freeGame.total == 0) {
        // One game end for the spin's own board and one for each respin spin: 3 steps owe 4. The
        // broadcast is copied after announceRespin has been given it.
        owed = {.gameEnds = steps + 1, .broadcast = broadcast, .stake = spin.stake};
    }
}

void HeistDealer::OnGameEnd(Player& player, bool isGameEnd) {
    OwedRespin& owed = player.State<OwedRespin>();
    // Stops at 0, since game ends also come for rounds without an owed respin.
    owed.gameEnds = std::max(owed.gameEnds - 1, 0);
    SlotDealer::OnGameEnd(player, isGameEnd);
}

void HeistDealer::FillSeatReply(Player& player, GameData& reply) {
    // The base has to fill the reply first: the lines below overwrite parts of it and need betInfo
    // to be set.
    SlotDealer::FillSeatReply(player, reply);
    const OwedRespin& owed = player.State<OwedRespin>();
    if (owed.gameEnds == 0) return;
    reply.gameInfo = owed.broadcast;
    reply.betInfo->LevelInfo = owed.stake.lines;
    reply.betInfo->PlayInfo = owed.stake.betUnit;
}

bool HeistDealer::Owes(Player& player) {
    return SlotDealer::Owes(player) || player.State<OwedRespin>().gameEnds > 0;
}

std::string HeistDealer::RecordText(const Spin& spin) const {
    const auto& dealt = std::any_cast<const Dealt&>(spin.detail);
    // A game with its own record format replaces the whole text, not a part of it.
    if (house_.recordText) {
        return house_.recordText(spin, dealt.boards, dealt.values, dealt.awards);
    }
    std::string lines;
    std::string thieves;
    for (const HeistAward& award : dealt.awards) {
        for (const Win& win : award.outcome.wins) {
            lines += WinText(win.line, win.pay, spin.stake.LineBet(), win.amount);
        }
        if (award.blue.isWin) {
            thieves += WinText(PayKey(house_.cast.blue - house_.thiefKeyBelow, 0), award.blue.cells.size(),
                               award.blue.each, award.blue.total);
        }
        if (award.red.amount > 0) {
            thieves +=
                WinText(PayKey(house_.cast.red - house_.thiefKeyBelow, 0), 1, award.red.amount, award.red.amount);
        }
    }
    // Stays empty outside free games; the third free spin of ten writes "1_3_10".
    std::string mode;
    if (spin.freeGame.total > 0) {
        mode = fmt::format("{}_{}_{}", 1, spin.freeGame.played, spin.freeGame.total);
    }
    return fmt::format("{};{};{};{};{}", BoardsText(dealt.boards), ValuesText(dealt.values), lines, thieves, mode);
}

Scenarios HeistScenarios(const heist::Cast& cast) {
    // Judge appends every board to SlotIcon, so more cells than one board means that a respin
    // runs.
    const auto startsRespin = [](const Spin& spin) { return spin.info.SlotIcon.size() > spin.board.size(); };
    const auto respin = [&](std::string name, int redCell) {
        return Scenario{.name = std::move(name),
                        .arrange = Both(Put(cast.red, {redCell}), Put(cast.strongroom, {5, 21})),
                        .fits = startsRespin};
    };
    // Judge sets feature for a respin as well as for a steal, so the single board is what tells a
    // steal apart.
    const auto steals = [](const Spin& spin) {
        return spin.info.SlotIcon.size() == spin.board.size() && spin.feature && spin.freeSpinsWon == 0;
    };
    // StepsAsked reads the respin names, so renaming them changes how many spins are dealt.
    return {
        respin("respin", 13),
        respin("respin-3", 14),
        {.name = "steal", .arrange = Both(Put(cast.blue, {10}), Put(cast.strongroom, {7})), .fits = steals},
        {.name = "big-steal",
         .arrange = Both(Put(cast.blue, {0, 12, 24}), Put(cast.strongroom, {3, 8, 16, 21})),
         .fits = steals},
    };
}

}  // namespace gh::server
