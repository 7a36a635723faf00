// The servers' address white list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace gh {

// IPv4 addresses as numbers, both ends included.
struct IPRange {
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
};

// A list is one line of items joined by ";", each "first,last". The main list is "WhiteList.txt", or else the built-in
// one (loopback); its first item is a switch, where "OFF" lets everybody in. Every "*.txt" in the folder "WhiteList"
// adds the ranges of a country.
class IPCheckEnt {
public:
    explicit IPCheckEnt(const std::filesystem::path& folder = ".");

    std::vector<IPRange> Ranges;

    // Throws std::invalid_argument if a part is not a number from 0 to 255.
    static std::uint32_t ip2Int(std::string_view address);
    // An address that can't be read is refused.
    bool CheckIPWhiteList(std::string_view address) const;

private:
    void AddRanges(std::string_view items);
    void ReadCountries(const std::filesystem::path& folder);

    bool checking_ = true;
};

// For a server that lets everybody in.
struct IPCheck {
    bool CheckIPWhiteList(std::string_view) const { return true; }
};

}  // namespace gh
