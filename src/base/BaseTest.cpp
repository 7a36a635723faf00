/*
 * Pins down the edge cases of the base helpers: enum names, handles, events, shared stores,
 * numbers, texts and dates. The cases mostly sit on a boundary, such as a rounding half, an object
 * replaced in place or a malformed byte. Code elsewhere leans on these results, as the server
 * option's check does on ParseInt and Split.
 */
#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Numbers.h"
#include "base/Shared.h"
#include "base/Strings.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

using testing::ElementsAre;

// The values are -1, 0, 16, 17 and 0: Third continues from 0x10, and Again shares the value of
// First.
GH_ENUM(Sample, None = -1, First, 第二 = 0x10, Third, Again = First, );

TEST(Enum, KnowsNamesAndValues) {
    // A value without a name is printed as its number.
    EXPECT_EQ(fmt::format("{} {} {}", Sample::None, Sample::第二, Sample(99)), "None 第二 99");
    EXPECT_EQ(EnumFromName<Sample>("Third"), Sample(17));
    EXPECT_EQ(EnumFromName<Sample>("Again"), Sample::First);
    EXPECT_EQ(EnumFromInt<Sample>(3), std::nullopt);
}

TEST(Ref, IsEmptyOnceItsObjectIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Object> object(std::in_place);
    const Ref<Object> handle = *object;
    EXPECT_TRUE(handle);
    // The new object is built in the same storage, so its address alone could not tell the handle
    // that the old one is gone.
    object.emplace();
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, DeadHandle);
}

TEST(Event, SurvivesChangesAndFailuresDuringARaise) {
    const ExpectedErrors errors("broken");
    Event<int> event;
    Object first, second, late;
    auto doomed = std::make_unique<Object>();
    std::vector<std::string> heard;
    // During the first raise this handler removes one listener, destroys the owner of another,
    // adds a third and then throws. Only "last 1" may be heard: the late listener waits for the
    // next raise, and the exception neither leaves Raise nor stops the remaining handlers. Once
    // keeps all this from happening again in the second raise.
    event.Once(first, [&] {
        event.Unsubscribe(second);
        doomed.reset();
        event.Subscribe(late, [&](int value) { heard.push_back(fmt::format("late {}", value)); });
        throw std::runtime_error("broken");
    });
    event.Subscribe(second, [&] { heard.push_back("unsubscribed"); });
    event.Subscribe(*doomed, [&] { heard.push_back("dead"); });
    event.Subscribe([&](int value) { heard.push_back(fmt::format("last {}", value)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("last 1", "last 2", "late 2"));
}

TEST(Shared, StartsAfreshAfterADrop) {
    struct Store : Shared<Store> {
        int value = 1;
    };
    Store::Get().value = 2;
    DropSharedState();
    EXPECT_EQ(Store::Get().value, 1);
}

TEST(Numbers, FormatByPattern) {
    // Halves round away from zero by the decimal digits as written: 1.005 gives 1.01, although the
    // nearest double lies just below it. A result that rounds to zero loses its minus sign. In a
    // pattern, # drops a needless zero, while 0 keeps it.
    const std::tuple<double, const char*, const char*> cases[] = {{1234567.891, "N2", "1,234,567.89"},
                                                                  {999.995, "N2", "1,000.00"},
                                                                  {1.005, "F2", "1.01"},
                                                                  {-0.001, "N2", "0.00"},
                                                                  {-1234.5, "N0", "-1,235"},
                                                                  {0.5, "#.##", ".5"},
                                                                  {12.5, "#,##0.0#", "12.5"},
                                                                  {7, "D3", "007"},
                                                                  {0, "0.##", "0"},
                                                                  {0.05, "F1", "0.1"},
                                                                  {1e17, "0", "100000000000000000"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
    EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
    // Here the half goes to 2, unlike in FormatNumber, where -1234.5 becomes -1,235.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(SaturateToInt(1e12), 2147483647);
}

// A pattern built from a server's setting may ask for any count.
TEST(Numbers, AnyPatternGivesAText) {
    // A negative count acts like none: N-2 shows no decimals. A lone # writes nothing at all for a
    // value that rounds to zero.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234.5, "N-2", "1,235"}, {0.001, "F-1", "0"}, {7, "D-5", "7"}, {0.25, "N", "0.25"}, {0.001, "#", ""}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    // Counts are capped at 99 digits, so a huge one cannot ask for gigabytes of text. For D the
    // cap covers the whole number, hence 98 zeros before the 1.
    EXPECT_EQ(FormatNumber(1, "N2147483647"), "1." + std::string(99, '0'));
    EXPECT_EQ(FormatNumber(1, "D2147483647"), std::string(98, '0') + "1");
    EXPECT_EQ(FormatNumber(1, "0." + std::string(500, '0')), "1." + std::string(99, '0'));
}

TEST(Strings, RefuseWhatIsNotOneNumber) {
    // The eleven digits exceed an int and are refused instead of wrapped.
    for (const char* text : {"", "1x", "1.5", "99999999999", "+-1"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseDouble("nan"), std::nullopt);
}

TEST(Strings, EncodeAndDecode) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé中😀")), "aé中😀");
    // Each bad byte becomes one U+FFFD, and decoding resumes at the next. The literal is split
    // because the "a" would otherwise be read as part of the hex escape.
    EXPECT_EQ(DecodeUtf8("\xC0\x80"
                         "a\xE4\xFF"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
    EXPECT_EQ(PercentEncode("a b&中"), "a%20b%26%E4%B8%AD");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(PercentDecode("%zz%20%4"), "%zz %4");
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
}

TEST(DateTime, CountsAcrossMonthsAndRefusesImpossibleDates) {
    const DateTime date = DateTime::Parse("2024/1/31 23:59:59").value();
    EXPECT_EQ(date.AddSeconds(1).Format(), "2024-02-01 00:00:00");
    // February has no 31st, so the day is cut to the month's last, the 29th in 2024.
    EXPECT_EQ(date.AddMonths(1).Format("yy/M/d"), "24/2/29");
    // That day is a Wednesday, which is 3 when Sunday counts as 0.
    EXPECT_EQ(date.DayOfWeek(), 3);
    EXPECT_EQ(DateTime::Parse("2023-02-29"), std::nullopt);
}

}  // namespace
}  // namespace gh
