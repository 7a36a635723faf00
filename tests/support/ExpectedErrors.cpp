#include "tests/support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <mutex>

#include "base/Strings.h"

namespace gh {
namespace {

std::mutex mutex;
std::vector<const ExpectedErrors*> expectations;

}  // namespace

ExpectedErrors::ExpectedErrors(std::string text) : text_(std::move(text)) {
    const std::lock_guard lock(mutex);
    expectations.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    const std::lock_guard lock(mutex);
    std::erase(expectations, this);
    EXPECT_GT(count_, 0) << "no error containing \"" << text_ << "\" was logged";
}

bool ExpectedErrors::Absorb(std::string_view error) {
    const std::lock_guard lock(mutex);
    for (const ExpectedErrors* expectation : expectations) {
        if (!Contains(error, expectation->text_)) continue;
        ++expectation->count_;
        return true;
    }
    return false;
}

}  // namespace gh
