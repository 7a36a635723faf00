/*
 * Decides by address who may connect, from ranges that are loaded once, in the constructor.
 * Loading takes the switch and the ranges of the main list first, then those of the country files,
 * and all of them land in one vector that the check scans. A failure while loading is written to
 * the console and doesn't leave the constructor; ranges added before it stay in force.
 */
#include "net/protocol/IPCheck.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/Strings.h"
#include "net/protocol/MyConsole.h"

namespace gh {
namespace {

constexpr std::string_view kBuiltInList = "ON;127.0.0.0,127.255.255.255";

// Lines after the first are ignored. A missing or an empty file throws, with the path as the whole
// text.
std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    if (!std::getline(file, line)) throw std::runtime_error(path.string());
    return std::string(Trim(line));
}

void ReportUnreadable(const std::exception& failure) {
    MyConsole().WriteLine(std::string("The file could not be read:") + failure.what());
}

}  // namespace

IPCheckEnt::IPCheckEnt(const std::filesystem::path& folder) {
    std::string list(kBuiltInList);
    try {
        list = FirstLine(folder / "WhiteList.txt");
    } catch (const std::exception& failure) {
        ReportUnreadable(failure);
    }

    // Without a ";" find gives npos, which min turns into the length, so the whole line is the
    // switch.
    const std::size_t switchEnd = std::min(list.find(';'), list.size());
    // Only the exact text "OFF" disables the check; "off" or an empty switch leaves it on.
    checking_ = list.substr(0, switchEnd) != "OFF";
    MyConsole().WriteLine(checking_ ? "WhiteList CheckFg:ON" : "WhiteList CheckFg:OFF");
    if (!checking_) return;

    try {
        // The test keeps substr from starting beyond the end, which would throw.
        if (switchEnd < list.size()) AddRanges(list.substr(switchEnd + 1));
    } catch (const std::exception& failure) {
        MyConsole().WriteLine(failure.what(), MessageType::Warning);
    }
    try {
        ReadCountries(folder / "WhiteList");
    } catch (const std::exception& failure) {
        ReportUnreadable(failure);
    }
}

// An item that is no range, an empty one too, ends the list there.
void IPCheckEnt::AddRanges(std::string_view items) {
    for (const std::string& item : Split(items, ';')) {
        const std::vector<std::string> ends = Split(item, ',');
        if (ends.size() < 2) throw std::invalid_argument("not a range of addresses: " + item);
        Ranges.push_back({ip2Int(ends[0]), ip2Int(ends[1])});
    }
}

void IPCheckEnt::ReadCountries(const std::filesystem::path& folder) {
    // The set gives a fixed order, which directory_iterator doesn't promise.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.insert(entry.path().string());
    }
    MyConsole().WriteLine("WhiteList Countrys:" + Join(files, " "));
    for (const std::string& file : files) AddRanges(FirstLine(file));
}

std::uint32_t IPCheckEnt::ip2Int(std::string_view address) {
    std::uint32_t number = 0;
    for (const std::string& part : Split(address, '.')) {
        const auto byte = ParseInt(part);
        if (!byte || !std::in_range<std::uint8_t>(*byte)) {
            throw std::invalid_argument("not an address: " + std::string(address));
        }
        number = std::rotl(number, 8) | static_cast<std::uint32_t>(*byte);
    }
    return number;
}

bool IPCheckEnt::CheckIPWhiteList(std::string_view address) const {
    // "::1" is loopback in IPv6, which IPv4 ranges can't express.
    if (!checking_ || address == "::1") return true;
    try {
        const std::uint32_t number = ip2Int(address);
        return std::ranges::any_of(Ranges,
                                   [number](IPRange range) { return range.Start <= number && number <= range.End; });
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace gh
