// Cuts up the text of a history record. Nothing here fails: a piece that is missing is empty, and reads as 0.
//
//     const RecordText parts(row.result, ';');
//     const std::vector<int> cells = parts.Cut(0, ',').Ints();
//     for (const RecordText& win : parts.Entries(1)) lines.push_back({.odds = win[2], .win = win.Number(3)});
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gh {

class RecordText {
public:
    RecordText(std::string_view text, char separator);

    int Count() const { return static_cast<int>(pieces_.size()); }
    std::string operator[](int index) const { return Has(index) ? pieces_[index] : ""; }
    // It is there, and not empty.
    bool Has(int index) const { return index >= 0 && index < Count() && !pieces_[index].empty(); }
    int Int(int index) const;
    double Number(int index) const;
    // All pieces up to the first empty one.
    std::vector<int> Ints() const;
    std::vector<double> Numbers() const;

    // That piece, cut up in its turn.
    RecordText Cut(int index, char separator) const { return {(*this)[index], separator}; }
    // That piece as a list, up to its first empty entry, with each entry cut into fields.
    std::vector<RecordText> Entries(int index, char between = ',', char within = '_') const;

private:
    std::vector<std::string> pieces_;
};

}  // namespace gh
