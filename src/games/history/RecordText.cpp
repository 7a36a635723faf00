/*
 * Splits a record's text once, when built, and reads the pieces by index as text, numbers or
 * further lists.
 */
#include "games/history/RecordText.h"

#include "base/Strings.h"

namespace gh {

RecordText::RecordText(std::string_view text, char separator) {
    if (!text.empty()) pieces_ = Split(text, separator);
}

int RecordText::Int(int index) const {
    // Text that is no number reads as 0 too, so a result of 0 doesn't prove that the record held
    // one.
    return ParseInt((*this)[index]).value_or(0);
}

double RecordText::Number(int index) const {
    return ParseDouble((*this)[index]).value_or(0);
}

std::vector<int> RecordText::Ints() const {
    std::vector<int> values;
    // Stops at a gap: "5,,7" gives just 5.
    for (int index = 0; Has(index); ++index) values.push_back(Int(index));
    return values;
}

std::vector<double> RecordText::Numbers() const {
    std::vector<double> values;
    for (int index = 0; Has(index); ++index) values.push_back(Number(index));
    return values;
}

std::vector<RecordText> RecordText::Entries(int index, char between, char within) const {
    const RecordText list = Cut(index, between);
    std::vector<RecordText> entries;
    // With the default separators, "1_2,3_4" gives two entries of two fields each.
    for (int entry = 0; list.Has(entry); ++entry) entries.push_back(list.Cut(entry, within));
    return entries;
}

}  // namespace gh
