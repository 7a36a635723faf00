// What each symbol pays by the number of them in a run. Whether a pay multiplies the line bet or the total bet is
// the game's business.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace gh {

// The pay table as the server sends it, keyed by PayKey.
using ServerPays = std::map<int, int>;

constexpr int PayKey(int symbol, int count) {
    return symbol * 10 + count;
}

class PayTable {
public:
    // `pays` are for `fromCount`, `fromCount` + 1 and so on: {Ace, 3, {5, 20, 150}}.
    struct Row {
        int symbol;
        int fromCount;
        std::vector<double> pays;
    };

    PayTable() = default;
    PayTable(std::initializer_list<Row> rows);
    static PayTable FromServer(const ServerPays& pays);
    // For a game whose keys are its own, such as one number per award: `split` gives each key's symbol and count,
    // or nothing for a key that is no pay.
    struct SymbolCount {
        int symbol;
        int count;
    };
    using KeySplit = std::function<std::optional<SymbolCount>(int key)>;
    static PayTable FromServer(const ServerPays& pays, const KeySplit& split);
    // Fractions are cut off: the wire carries whole numbers.
    ServerPays ToServer() const;

    void Set(int symbol, int count, double pay);
    std::optional<double> Find(int symbol, int count) const;
    // 0 where the table has no entry.
    double Pay(int symbol, int count) const { return Find(symbol, count).value_or(0); }
    // For a run that the rules say must pay: a missing entry pays 0 and is logged.
    double Require(int symbol, int count) const;
    // The entry of the largest count up to `count`, for tables that pay by ranges.
    double PayUpTo(int symbol, int count) const;

    // The symbols with a pay above 0, best paying first.
    std::vector<int> Symbols() const;
    // Count to pay, without the entries that pay nothing.
    std::map<int, double> PaysOf(int symbol) const;

private:
    std::map<int, std::map<int, double>> pays_;
};

// The server's table when it has at least `minEntries` entries, else the game's own.
PayTable ServerPaysOr(const PayTable& local, const ServerPays& server, std::size_t minEntries);

}  // namespace gh
