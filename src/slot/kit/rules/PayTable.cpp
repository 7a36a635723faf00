/*
 * Stores pays by symbol and then by count, and converts them from and to the server's keyed table.
 * Rows, server keys and single entries go in through Set, where a later pay for the same symbol
 * and count replaces the earlier one. Lookups go through Find, which tells a missing entry from
 * one that pays 0; Require and PayUpTo build on it. Symbols and PaysOf leave out entries that pay
 * nothing.
 */
#include "slot/kit/rules/PayTable.h"

#include <algorithm>

#include "base/Log.h"

namespace gh {

PayTable::PayTable(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        int count = row.fromCount;
        for (double pay : row.pays) {
            Set(row.symbol, count++, pay);
        }
    }
}

PayTable PayTable::FromServer(const ServerPays& pays) {
    PayTable table;
    for (const auto& [key, pay] : pays) {
        // Undoes PayKey: 35 is 5 of symbol 3. The count has one digit, so 10 of a symbol would
        // read as 0 of the next.
        table.Set(key / 10, key % 10, pay);
    }
    return table;
}

PayTable PayTable::FromServer(const ServerPays& pays, const KeySplit& split) {
    PayTable table;
    for (const auto& [key, pay] : pays) {
        if (const std::optional<SymbolCount> award = split(key)) {
            table.Set(award->symbol, award->count, pay);
        }
    }
    return table;
}

ServerPays PayTable::ToServer() const {
    ServerPays keyed;
    for (const auto& [symbol, byCount] : pays_) {
        for (const auto& [count, pay] : byCount) {
            keyed[PayKey(symbol, count)] = static_cast<int>(pay);
        }
    }
    return keyed;
}

void PayTable::Set(int symbol, int count, double pay) {
    pays_[symbol][count] = pay;
}

std::optional<double> PayTable::Find(int symbol, int count) const {
    const auto row = pays_.find(symbol);
    if (row == pays_.end()) {
        return std::nullopt;
    }
    const auto entry = row->second.find(count);
    return entry == row->second.end() ? std::nullopt : std::optional(entry->second);
}

double PayTable::Require(int symbol, int count) const {
    const auto pay = Find(symbol, count);
    if (!pay) {
        LogWarning("The pay table has no entry for {} of symbol {}; shown as 0", count, symbol);
    }
    return pay.value_or(0);
}

double PayTable::PayUpTo(int symbol, int count) const {
    // With entries for 5 and 8, a count of 7 pays the entry for 5. An entry of 0 also ends the
    // search, as Find returns it.
    for (; count > 0; --count) {
        if (const auto pay = Find(symbol, count)) {
            return *pay;
        }
    }
    return 0;
}

std::vector<int> PayTable::Symbols() const {
    std::vector<int> symbols;
    for (const auto& [symbol, byCount] : pays_) {
        if (!PaysOf(symbol).empty()) {
            symbols.push_back(symbol);
        }
    }
    // A symbol ranks by the pay of its largest paying count. Symbols without a pay were left out
    // above, so rbegin is valid, and ties stay in id order.
    std::ranges::stable_sort(symbols, std::greater{}, [this](int symbol) { return PaysOf(symbol).rbegin()->second; });
    return symbols;
}

std::map<int, double> PayTable::PaysOf(int symbol) const {
    const auto row = pays_.find(symbol);
    if (row == pays_.end()) {
        return {};
    }
    auto paying = row->second;
    std::erase_if(paying, [](const auto& entry) { return entry.second <= 0; });
    return paying;
}

PayTable ServerPaysOr(const PayTable& local, const ServerPays& server, std::size_t minEntries) {
    return server.size() >= minEntries ? PayTable::FromServer(server) : local;
}

}  // namespace gh
