/*
 * Live expectations enter their own addresses in one mutex-guarded list, which Absorb searches for
 * a match to an error; the destructor takes the address out and then checks the count.
 */
#include "tests/support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <mutex>

#include "base/Strings.h"

namespace gh {
namespace {

std::mutex mutex;
std::vector<const ExpectedErrors*> expectations;

}  // namespace

ExpectedErrors::ExpectedErrors(std::string text, Match match, Need need)
    : text_(std::move(text)), match_(match), need_(need) {
    const std::lock_guard lock(mutex);
    expectations.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    const std::lock_guard lock(mutex);
    std::erase(expectations, this);
    if (need_ == Need::AtLeastOne) EXPECT_GT(count_, 0) << "no error containing \"" << text_ << "\" was logged";
}

bool ExpectedErrors::Absorb(std::string_view error) {
    const std::lock_guard lock(mutex);
    // The oldest live match takes the error alone: with the same text expected twice, one such
    // error leaves the second count at 0.
    for (const ExpectedErrors* expectation : expectations) {
        const bool matches =
            expectation->match_ == Match::Whole ? error == expectation->text_ : Contains(error, expectation->text_);
        if (!matches) continue;
        ++expectation->count_;
        return true;
    }
    return false;
}

}  // namespace gh
