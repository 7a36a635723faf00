// A logged error fails the running test, unless the test asked for it.
#pragma once

#include <string>

namespace gh {

// While it lives, errors that contain the text are allowed, and at least one must come.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::string text);
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    int Count() const { return count_; }

    // Counts the error if some test expects it.
    static bool Absorb(std::string_view error);

private:
    std::string text_;
    mutable int count_ = 0;
};

}  // namespace gh
