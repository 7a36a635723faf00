#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Shared.h"
#include "tests/support/ExpectedErrors.h"

namespace {

// Tests that use shared state without an Engine must not see each other's.
class FreshState : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { gh::DropSharedState(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    const gh::LogSink failOnError([](gh::LogLevel level, std::string_view text) {
        if (level == gh::LogLevel::Error && !gh::ExpectedErrors::Absorb(text)) ADD_FAILURE() << "logged: " << text;
    });
    return RUN_ALL_TESTS();
}
