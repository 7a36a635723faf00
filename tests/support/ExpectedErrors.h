// A logged error fails the running test, unless the test asked for it.
#pragma once

#include <string>

namespace gh {

// While it lives, errors that contain the text (or, with `Whole`, that are the text and nothing else) are allowed, and
// unless it is `Optional`, at least one must come.
class ExpectedErrors {
public:
    enum class Match { Containing, Whole };
    enum class Need { AtLeastOne, Optional };

    explicit ExpectedErrors(std::string text, Match match = Match::Containing, Need need = Need::AtLeastOne);
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    int Count() const { return count_; }

    // Counts the error if some test expects it.
    static bool Absorb(std::string_view error);

private:
    std::string text_;
    Match match_;
    Need need_;
    mutable int count_ = 0;
};

}  // namespace gh
