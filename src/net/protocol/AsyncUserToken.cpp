#include "net/protocol/AsyncUserToken.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace gh {
namespace {

constexpr int kBetCounts[] = {8, 9, 15, 20, 25, 30, 35, 40, 45, 50};
constexpr int kUsualBetCount = 15;
constexpr int kMainAreaCount = 12;

}  // namespace

UserInfoModel::UserInfoModel(int betCount)
    : Betinfo(std::ranges::count(kBetCounts, betCount) ? betCount : kUsualBetCount) {}

double UserInfoModel::CountMainGameTotalBet() const {
    if (std::ssize(Betinfo) < kMainAreaCount) throw std::out_of_range("the game has no twelve main betting areas");
    return std::accumulate(Betinfo.begin(), Betinfo.begin() + kMainAreaCount, 0.0);
}

double UserInfoModel::CountTotalBet() const {
    return std::accumulate(Betinfo.begin(), Betinfo.end(), 0.0);
}

void UserInfoModel::Resetinfo() {
    std::ranges::fill(Betinfo, 0.0);
}

}  // namespace gh
