// Deposits, withdrawals, trade records, cashback, the ranking and the lottery, through the real screens.
#include "account/BankAccount.h"
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "economy/lottery/Tickets.h"
#include "economy/payments/StoredValueSetting.h"
#include "economy/promotions/Cashback.h"
#include "economy/promotions/EventRanking.h"
#include "engine/Scenes.h"
#include "net/protocol/ServerPackers.h"
#include "platform/Links.h"
#include "platform/LogFile.h"
#include "player/ChangePageController.h"
#include "player/ui/Pieces.h"
#include "server/Payments.h"
#include "server/Rewards.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

using server::Failure;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(MaskNameTest, HidesTheMiddleByLetters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"A", "A"}, {"AB", "A*"}, {"王小明", "王*明"}, {"ABCD", "A**D"}, {"ABCDEF", "AB**EF"}};
    for (const auto& [name, masked] : cases) EXPECT_EQ(MaskName(name), masked);
}

TEST(TicketsTest, ListsWinnersByPrizeAndThenTheRestBackwards) {
    LotteryTicket issue;
    issue.FirstPrize = "1111";
    issue.lotteryDetials = {{.TicketUID = 1, .Status = 2},
                            {.TicketUID = 2, .Status = 3, .PrizeType = "SpecialPrize"},
                            {.TicketUID = 3, .Status = 4, .TicketNumber = "1111"},
                            {.TicketUID = 4, .Status = 0},
                            {.TicketUID = 5, .Status = 3, .PrizeType = "FirstPrize"},
                            {.TicketUID = 6, .Status = 1},
                            {.TicketUID = 7, .Status = 9}};
    const SortedTickets sorted = CheckTicket(issue);
    std::vector<int> order;
    for (const auto& ticket : sorted.TotalTicketList) order.push_back(ticket.TicketUID);
    // The special prize's winner is counted and not listed.
    EXPECT_THAT(order, ElementsAre(5, 3, 6, 1));
    EXPECT_EQ(sorted.Win_Count, 3);
    EXPECT_THAT(sorted.WaitLotteryTicketUID, ElementsAre(4));

    issue.ClosureTime = issue.CurrentTime = "2026-6-9 20:00:00";
    EXPECT_FALSE(CompareTime(issue));
    issue.CurrentTime = "2026-6-10 01:00:00";
    EXPECT_TRUE(CompareTime(issue));
}

TEST(DepositRuleTest, CutsDownToAWholeMultipleThenKeepsWithinTheLimits) {
    struct Case {
        AmountLimits limits;
        std::int64_t mod, amount;
        bool sent;
        std::int64_t shown;
    };
    const Case cases[] = {
        {{25'000, 250'000'000}, 25'000, 50'000, true, 50'000},
        {{25'000, 250'000'000}, 25'000, 60'000, false, 50'000},
        {{25'000, 250'000'000}, 25'000, 10'000, false, 25'000},
        {{25'000, 250'000'000}, 25'000, 300'000'000, false, 250'000'000},
        {{25'000, 250'000'000}, -25'000, 60'000, false, 50'000},  // a negative multiple is used as it is set
        {{25'000, 250'000'000}, -25'000, 75'000, true, 75'000},
        {{1, 10'000}, 0, 7, true, 7},    // no multiple asked
        {{100, 50}, 1, 30, false, 100},  // crossed limits: below the minimum it becomes the minimum
        {{100, 50}, 1, 70, false, 100},
        {{100, 50}, 1, 120, false, 50},  // above both, the maximum
        {{0, 100}, 1, 0, false, 0},      // nothing is no deposit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.limits.AllowsDeposit(c.amount, c.mod), c.sent) << c.amount << " by " << c.mod;
        EXPECT_EQ(c.limits.CorrectDeposit(c.amount, c.mod), c.shown) << c.amount << " by " << c.mod;
    }
}

class EconomyTest : public ClientTest {
protected:
    server::Account& Account() { return Server().account(); }
    server::Payments& Payments() { return Account().State<server::Payments>(); }

    void ExpectBalance(double balance) {
        Wait(0.5);
        EXPECT_EQ(Account().balance, balance);
        EXPECT_EQ(TextOf("CreditText"), CreditText(balance));
        EXPECT_FALSE(Sys().IsLoadTipShown());
    }

    void Choose(const std::string& dropdown, int option) {
        Tap(dropdown);
        Tap(fmt::format("Option{}", option));
    }

    void FillBank(const std::string& side, const std::string& number) {
        Wait(0.2);
        Choose(side + "Bank", 2);
        Fill(side + "AccountName", "Ann Lee");
        Fill(side + "AccountNumber", number);
    }

    void OrderPayout(const std::string& amount, const std::string& number) {
        Tap("DepositButton");
        Tap("WithdrawTab");
        FillBank("Payout", number);
        Fill("PayoutAmount", amount);
        if (Sight::Find("PayoutPhone")) Fill("PayoutPhone", "5550100");
        Tap("PayoutConfirmButton");
        Tap("PayoutSendButton");
    }

    std::vector<std::string> Orders(OperationCode operation) {
        Wait(0.1);
        std::vector<std::string> orders;
        for (const AnyMessage& request : Server().requests()) {
            const auto* order = std::get_if<VnpayInfo>(&request);
            if (order && order->operationCode == operation) orders.push_back(order->Msg);
        }
        return orders;
    }
};

TEST_F(EconomyTest, AGatewayDepositIsCheckedRefusedUnansweredAndAccepted) {
    SignIn();
    Tap("DepositButton");
    FillBank("Deposit", "12,Amount:9");
    Fill("DepositAmount", "257");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositAmount"), "250");
    Tap("DepositConfirmButton");
    EXPECT_THAT(TextOf("PageNotice"), HasSubstr("Commas"));
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), ElementsAre());

    Fill("DepositAccountNumber", "0000");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositErrorText"), "The bank declined this order");
    Tap("DepositErrorCloseButton");

    // An unanswered order leaves the screen open and waiting, with neither a tip nor a word.
    Fill("DepositAccountNumber", "778899");
    Server().Fail(OperationCode::VnpayDeposit, {.kind = Failure::Silence});
    Tap("DepositConfirmButton");
    Wait(1);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    Wait(20);
    EXPECT_FALSE(Sight::Find("DepositErrorText"));
    EXPECT_TRUE(Sight::Find("StoredValue"));
    ExpectBalance(10'000);

    Tap("DepositSaveBank");
    Payments().paymentPage = "http://127.0.0.1/pay";
    Tap("DepositConfirmButton");
    WaitUntilGone("StoredValue");
    EXPECT_THAT(OpenedLinks(), ElementsAre(testing::StartsWith("http://127.0.0.1/pay?order=T")));
    EXPECT_EQ(SavedBankAccount().bank, "MRD");
    ExpectBalance(10'250);

    Tap("DepositButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("DepositBank"), "Meridian Savings");
}

TEST_F(EconomyTest, TheServerChoosesTheChannelsAndEachHasItsOwnRules) {
    Payments().channels = {"heropay", "banktransfer"};
    SignIn();
    Tap("DepositButton");
    FillBank("Deposit", "1");
    EXPECT_FALSE(Sight::Find("DepositChannel0"));
    EXPECT_EQ(TextOf("DepositAccountName"), "") << "HeroPay takes only Thai names";
    Tap("DepositChannel4");
    Fill("DepositAmount", "50000");
    EXPECT_FALSE(Sight::Find("DepositBank"));
    Tap("DepositConfirmButton");
    ExpectBalance(60'000);
}

// With no channel open neither page offers a channel or a form, and neither adds a word of its own.
TEST_F(EconomyTest, WithNoChannelOpenBothPagesStandEmpty) {
    Payments().channels = {};
    SignIn();
    Tap("DepositButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("DepositPage"), "");
    Tap("WithdrawTab");
    Wait(0.2);
    EXPECT_EQ(TextOf("PayoutPage"), "");
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), IsEmpty());
}

// Channel information that does not come leaves the page as it was, and says nothing.
TEST_F(EconomyTest, UnansweredChannelInformationLeavesThePageInSilence) {
    SignIn();
    Server().Fail(OperationCode::VnpayBankList, {.kind = Failure::Silence});
    Tap("DepositButton");
    Wait(6);
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_TRUE(Sight::Find("DepositChannel0"));
}

// The gateway's form does not come with the check's answer, but with the channel's information after it, or with the
// next choice of the channel; the bank list's form comes with the check.
TEST_F(EconomyTest, TheGatewayPayoutFormWaitsForItsChannel) {
    Payments().payOutLimited = true;
    SignIn();
    Payments().payOutLimited = false;
    Tap("DepositButton");
    Wait(0.2);
    Server().Fail(OperationCode::VnpayBankList, {.kind = Failure::Silence});
    Tap("WithdrawTab");
    Wait(1);
    EXPECT_FALSE(Sight::Find("PayoutForm"));
    EXPECT_FALSE(Sight::Find("PayoutNote"));

    Tap("DepositTab");
    Tap("WithdrawTab");
    EXPECT_TRUE(Sight::Find("PayoutForm"));
}

// A reply that names no side still holds both sides' limits, here after one for the withdraw side; one of fewer than
// ten items leaves them as they were, while its channels still count.
TEST_F(EconomyTest, ChannelInformationLimitsBothSidesWhicheverItNames) {
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    Wait(0.2);
    Payments().channelInfo = "20,500,30,300,50,100,200,500,1000,5000";
    Tap("DepositTab");
    Wait(0.2);
    EXPECT_THAT(TextOf("DepositLimitText"), HasSubstr("From 20 to 500"));
    FillBank("Deposit", "1");
    Fill("DepositAmount", "510");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositAmount"), "500");
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), IsEmpty());
    Tap("DepositConfirmButton");
    ExpectBalance(10'500);

    Payments().channelInfo = "1,2,3,4,5,6,7,8,9";
    Payments().channels = {"paymentpro", "banktransfer"};
    Tap("DepositButton");
    Tap("WithdrawTab");
    Wait(0.2);
    EXPECT_THAT(TextOf("PayoutLimitText"), HasSubstr("From 30 to 300"));
    for (int channel = 0; channel < 5; ++channel) {
        EXPECT_EQ(Sight::Find(fmt::format("PayoutChannel{}", channel)) != nullptr, channel == 0 || channel == 4)
            << channel;
    }
}

// A form with a field left empty is held back without a word, a payout also for want of a phone number; HeroPay keeps
// only a name in Thai letters, and takes any other away as silently.
TEST_F(EconomyTest, AFormThatCannotBeSentIsHeldBackWithoutAWord) {
    SignIn();
    Tap("DepositButton");
    FillBank("Deposit", "");
    Fill("DepositAmount", "250");
    Tap("DepositConfirmButton");
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), IsEmpty());

    Tap("DepositChannel3");
    const std::pair<const char*, const char*> names[] = {
        {"Ann Lee", ""}, {"สมชาย", "สมชาย"}, {"สม ชาย", ""}, {"Ann สมชาย", ""}};
    for (const auto& [typed, kept] : names) {
        Fill("DepositAccountName", typed);
        Press(Key::Return);
        EXPECT_EQ(TextOf("DepositAccountName"), kept) << typed;
        EXPECT_FALSE(Sight::Find("PageNotice")) << typed;
    }

    Tap("WithdrawTab");
    FillBank("Payout", "42");
    EXPECT_EQ(TextOf("PayoutPhone"), "");
    Tap("PayoutConfirmButton");
    EXPECT_FALSE(Sight::Find("PayoutSendButton"));
    EXPECT_FALSE(Sight::Find("PageNotice"));
}

// A gateway bank listed without a code is taken by the payout form, which asks for a bank, but the send button holds
// the order back, since the order names the bank by its code.
TEST_F(EconomyTest, AGatewayBankWithoutACodeReachesTheConfirmationButIsNotSent) {
    Payments().banks = {{"Harbour Bank", "HBR"}, {"Quay Bank", ""}};
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    FillBank("Payout", "42");
    Fill("PayoutAmount", "500");
    Fill("PayoutPhone", "5550100");
    Tap("PayoutConfirmButton");
    Tap("PayoutSendButton");
    EXPECT_TRUE(Sight::Find("PayoutSendButton"));
    EXPECT_FALSE(Sight::Find("PayOutWait"));
    EXPECT_THAT(Orders(OperationCode::VnpayPayout), IsEmpty());
}

// The saved details come after the channel is shown, so HeroPay keeps a saved name that it would not take typed; the
// bank is found by its code, so a bank saved by its name is not.
TEST_F(EconomyTest, SavedDetailsFindTheirBankByItsCodeAfterTheChannelIsShown) {
    Payments().channels = {"heropay"};
    SignIn();
    for (const auto& [saved, shown] : {std::pair{"MRD", "Meridian Savings"}, {"Meridian Savings", ""}}) {
        SaveBankAccount({saved, "Ann Lee", "778899"});
        Tap("DepositButton");
        Wait(0.2);
        EXPECT_EQ(TextOf("ChannelText"), "HeroPay");
        EXPECT_EQ(TextOf("DepositBank"), shown) << saved;
        EXPECT_EQ(TextOf("DepositAccountName"), "Ann Lee");
        EXPECT_EQ(TextOf("DepositAccountNumber"), "778899");
        Tap("StoredValueCloseButton");
    }
}

// A refusal under a status the client does not explain is written in the one fixed text, whatever the language; the
// wait panel repeats the order without the phone number that the confirmation showed.
TEST_F(EconomyTest, AnUnexplainedRefusalReadsTheSameInEveryLanguage) {
    constexpr const char* kUnexpected = "Unexpected Error, Please Contact Support";
    options.language = "Chinese_Simple";
    Payments().refusalStatus = "10001";
    Account().phoneNumber = "5550100";
    SignIn();
    Tap("DepositButton");
    FillBank("Deposit", "0000");
    Fill("DepositAmount", "250");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositErrorText"), kUnexpected);
    Tap("DepositErrorCloseButton");

    Tap("WithdrawTab");
    FillBank("Payout", "0000");
    Fill("PayoutAmount", "300");
    Tap("PayoutConfirmButton");
    EXPECT_EQ(TextOf("phone/Value"), "5550100");
    Tap("PayoutSendButton");
    WaitFor("PayOutWaitCloseButton");
    EXPECT_EQ(TextOf("PayoutState"), "订单失败");
    EXPECT_EQ(TextOf("DepositErrorText"), kUnexpected) << "the error notice over the wait panel";
    EXPECT_EQ(TextOf("DepositError/Panel/Ribbon/Title"), "提现");
    EXPECT_EQ(TextOf("PayoutReason"), "");
    EXPECT_EQ(TextOf("accountNumber/Value"), "0000");
    EXPECT_FALSE(Sight::Find("phone"));
}

TEST_F(EconomyTest, BankListDepositsCloseAtOnceAndARefusalShowsNothing) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0, "StoredValue.AddValueMod": 0})");
    SignIn();
    Tap("DepositButton");
    Tap("DepositChannel3");
    Fill("DepositAmount", "7");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositAmount"), "50") << "i1bayar's own minimum";
    Tap("Preset2");
    Tap("DepositConfirmButton");
    ExpectBalance(10'200);
    EXPECT_THAT(OpenedLinks(), IsEmpty()) << "the practice server has no page to pay on";

    Tap("DepositButton");
    Tap("DepositChannel2");
    Choose("TelcoGateway", 1);
    Fill("TelcoInput0", "00");
    Fill("TelcoInput1", "00");
    Tap("DepositConfirmButton");
    WaitUntilGone("StoredValue");
    Wait(20);
    EXPECT_FALSE(Sight::Find("DepositErrorText")) << "the screen closed as the order went";
    ExpectBalance(10'200);
}

// A bank button opens the payout form as the channel does: the saved account is shown again and the bank saved by its
// name chosen. The button tapped greys, silently, and stays grey; it chooses no bank of its own.
TEST_F(EconomyTest, BankListBankButtonsOpenThePayoutFormWithTheSavedAccountAndGreyAsTapped) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0})");
    UseAsset("BankList.txt", "Banks:A;B\nPayEssence:A,001;B,002\n");
    SignIn();
    SaveBankAccount({"A", "Ann Lee", "778899"});
    Tap("DepositButton");
    Tap("WithdrawTab");
    EXPECT_TRUE(Sight::Find("PayoutBank1"));
    EXPECT_FALSE(Sight::Find("PayoutBank2")) << "one button for each bank of the payout line";
    Choose("PayoutBank", 2);
    Fill("PayoutAccountName", "Bo");
    const SoundPlays plays;
    Tap("PayoutBank1");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 0);
    EXPECT_EQ(TextOf("PayoutBank"), "A");
    EXPECT_EQ(TextOf("PayoutAccountName"), "Ann Lee");
    EXPECT_EQ(TextOf("PayoutAccountNumber"), "778899");
    EXPECT_TRUE(Sight::Find("PayoutConfirmButton"));
    EXPECT_EQ(Sight::Find("PayoutBank1")->color, (Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(Sight::Find("PayoutBank0")->color, kWhite);
}

// The sub currency's rate and limits, the settings' own defaults where these don't say.
TEST_F(EconomyTest, LimitsSetInTheMainCurrencyAreShownInTheSubCurrencyAndThePointWordFollowsTheLanguage) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0, "StoredValue.AddValue_IsRate": true,
        "StoredValue.ExchangeRate": 25000, "StoredValue.AddValueMod": 25000, "StoredValue.SubCurrency": "VND",
        "StoredValue.PayEssense_AddValueLimit_Min": 1})");
    SignIn();
    Tap("DepositButton");
    EXPECT_EQ(TextOf("ExchangeRateText"), "1 Point = 25000 VND");
    EXPECT_EQ(TextOf("DepositLimitText"), "From 25000 to 250000000 VND");
    Fill("DepositAmount", "60000");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositAmount"), "50000");
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), ElementsAre());

    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    Wait(0.1);
    EXPECT_EQ(TextOf("ExchangeRateText"), "1 点 = 25000 VND");
    Localization().SwitchLanguage(TargetLanguage::English);
}

TEST_F(EconomyTest, PayoutHoursLeaveOutBothEnds) {
    UseAsset("settings.json", R"({"StoredValue.PayOut_LimitTime_Start": "09:30:00",
        "StoredValue.PayOut_LimitTime_End": "17:00:00"})");
    SignIn();
    const std::pair<const char*, bool> cases[] = {
        {"09:29:59", false}, {"09:30:00", false}, {"09:30:01", true}, {"16:59:59", true}, {"17:00:00", false}};
    for (const auto& [time, open] : cases) {
        EXPECT_EQ(StoredValueSetting::Get().IsPayOutTime(*DateTime::Parse(fmt::format("2026-06-10 {}", time))), open)
            << time;
    }
}

class PayoutTest : public EconomyTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { UseSettings(""); }
    void UseSettings(const std::string& more) {
        UseAsset("settings.json", fmt::format(R"({{"StoredValue.Mode": {}{}}})", GetParam(), more));
    }
};

TEST_P(PayoutTest, OnlyAnAcceptedOrderReadsAsSuccessful) {
    UseAsset("BankList.txt", "Banks:A\r\nPayEssence:A,001;B,002\r\n");
    SignIn();
    OrderPayout("300", "0000");
    WaitFor("PayOutWaitCloseButton");
    EXPECT_EQ(TextOf("PayoutState"), "Order failed");
    EXPECT_EQ(TextOf("DepositErrorText"), "The bank declined this order");
    Tap("DepositErrorCloseButton");
    Tap("PayOutWaitCloseButton");

    Server().Fail(OperationCode::VnpayPayout, {.kind = Failure::Silence});
    OrderPayout("300", "42");
    WaitFor("PayoutSpinner");
    WaitUntilGone("PayoutSpinner");
    EXPECT_EQ(TextOf("PayoutState"), "No answer yet");
    Tap("PayOutWaitCloseButton");
    OrderPayout("300", "1239999");
    WaitUntilGone("PayoutSpinner");
    EXPECT_EQ(TextOf("PayoutState"), "No answer yet") << "the practice server's silent account";
    Tap("PayOutWaitCloseButton");
    ExpectBalance(10'000);

    OrderPayout("300", "42");
    WaitFor("PayOutWaitCloseButton");
    EXPECT_EQ(TextOf("PayoutState"), "Order successful");
    EXPECT_THAT(Orders(OperationCode::VnpayPayout).at(3), HasSubstr(GetParam() == 0 ? "Code:002," : "Code:MRD,"));
    ExpectBalance(9'700);
}

TEST_P(PayoutTest, AnAmountAboveTheCreditRoundsDownAndAnUnsentOrderFails) {
    Account().balance = 99.75;
    Account().phoneNumber = "5550100";
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    FillBank("Payout", "42");
    Fill("PayoutAmount", "500");
    Tap("PayoutConfirmButton");
    EXPECT_EQ(TextOf("PayoutAmount"), "99");
    Tap("PayoutConfirmButton");
    Server().CloseLinks(server::LinkKind::Login);
    Tap("PayoutSendButton");
    EXPECT_EQ(TextOf("PayoutState"), "Order failed");
    Wait(20);
    EXPECT_THAT(Orders(OperationCode::VnpayPayout), ElementsAre());
}

TEST_P(PayoutTest, OutOfHoursOrLimitedThereIsNoForm) {
    UseSettings(R"(, "StoredValue.PayOut_LimitTime_Start": "12:01:00")");
    Payments().payOutLimited = true;
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    Wait(60);
    EXPECT_THAT(TextOf("PayoutNote"), HasSubstr("12:01 PM\nuntil 11:59 PM"));
    Tap("WithdrawTab");
    Wait(0.5);
    EXPECT_THAT(TextOf("PayoutNote"), HasSubstr("500.00"));
    EXPECT_FALSE(Sight::Find("PayoutForm"));
}

TEST_P(PayoutTest, TheDefaultHoursKeepPayoutsClosedAllDay) {
    UseSettings(R"(, "StoredValue.PayOut_LimitTime_End": "00:00:00")");
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    EXPECT_THAT(TextOf("PayoutNote"), HasSubstr("12:00 AM\nuntil 12:00 AM"));
    EXPECT_FALSE(Sight::Find("PayoutForm"));
}

TEST_P(PayoutTest, AmountsAreCorrectedInTheirFieldsWithoutANotice) {
    SignIn();
    Tap("DepositButton");
    Fill("DepositAmount", "257");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositAmount"), "250");
    Tap("WithdrawTab");
    FillBank("Payout", "42");
    Fill("PayoutAmount", "5");
    if (Sight::Find("PayoutPhone")) Fill("PayoutPhone", "5550100");
    Tap("PayoutConfirmButton");
    EXPECT_EQ(TextOf("PayoutAmount"), "10");
    EXPECT_FALSE(Sight::Find("PayOutConfirmPanel"));
    Wait(0.2);
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), ElementsAre());
}

// A field emptied before a confirm keeps the amount it last held: the corrected deposit, and the credit that the
// withdraw page writes.
TEST_P(PayoutTest, AnEmptiedFieldKeepsItsAmount) {
    Account().balance = 5000;
    SignIn();
    Tap("DepositButton");
    Fill("DepositAmount", "257");
    Tap("DepositConfirmButton");
    Fill("DepositAmount", "");
    Tap("DepositConfirmButton");
    if (GetParam() == 0) {
        // The bank list's order goes, and the page closes with it.
        ExpectBalance(5250);
        Tap("DepositButton");
    } else {
        EXPECT_EQ(TextOf("DepositAmount"), "250") << "held back by the empty bank form alone";
    }
    Tap("WithdrawTab");
    FillBank("Payout", "42");
    if (Sight::Find("PayoutPhone")) Fill("PayoutPhone", "5550100");
    Fill("PayoutAmount", "");
    Tap("PayoutConfirmButton");
    const std::string credit = GetParam() == 0 ? "5250" : "5000";
    EXPECT_EQ(TextOf("PayOutConfirmPanel/amount/Value"), credit);
    Tap("PayoutBackButton");
    EXPECT_EQ(TextOf("PayoutAmount"), credit);
}

// A send button looks at the credit but does not lower the amount to it: the order stands as confirmed.
TEST_P(PayoutTest, ASendAfterTheCreditFellSendsNothing) {
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    FillBank("Payout", "42");
    Fill("PayoutAmount", "300");
    if (Sight::Find("PayoutPhone")) Fill("PayoutPhone", "5550100");
    Tap("PayoutConfirmButton");
    Server().SetBalance(Account(), 100);
    Wait(0.5);
    Tap("PayoutSendButton");
    Wait(0.2);
    EXPECT_TRUE(Sight::Find("PayOutConfirmPanel"));
    EXPECT_EQ(TextOf("PayOutConfirmPanel/amount/Value"), "300");
    EXPECT_FALSE(Sight::Find("PayOutWait"));
    EXPECT_THAT(Orders(OperationCode::VnpayPayout), ElementsAre());
    Tap("PayoutBackButton");
    EXPECT_EQ(TextOf("PayoutAmount"), "300");
}

// Until the check is answered the page shows the form only where the last check found payouts open, and no word.
TEST_P(PayoutTest, WhileTheCheckIsOutThePageWaitsInSilence) {
    SignIn();
    // The bank list asks at the page switch and again as its form opens, the gateway again once the channel is told.
    const int requests = 2;
    // Either page has checked already, as the sign-in closed it; the form opens on what that check found.
    Tap("DepositButton");

    Tap("DepositTab");
    Tap("WithdrawTab");
    WaitFor("PayoutForm");
    EXPECT_FALSE(Sight::Find("PayoutNote"));

    Server().Fail(OperationCode::Web, {.kind = Failure::Silence, .times = requests});
    Tap("DepositTab");
    Tap("WithdrawTab");
    EXPECT_TRUE(Sight::Find("PayoutForm"));
    EXPECT_FALSE(Sight::Find("PayoutNote"));
    // An answer that never comes leaves the page as it stands.
    Wait(6);
    EXPECT_TRUE(Sight::Find("PayoutForm"));
    EXPECT_FALSE(Sight::Find("PayoutNote"));
}

// A check that is never answered, with none answered before it, leaves the page without the form and without a word.
TEST_P(PayoutTest, AnUnansweredFirstCheckLeavesThePageEmpty) {
    Server().Fail(OperationCode::Web, {.kind = Failure::Silence, .times = 10});
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    Wait(6);
    EXPECT_FALSE(Sight::Find("PayoutForm"));
    EXPECT_FALSE(Sight::Find("PayoutNote"));
}

TEST_P(PayoutTest, NeitherTheLogNorTheDataFolderKeepsThePasswordOrTheAccountNumber) {
    const std::string password = "Quill-8845-Harbor", number = "970422135566";
    std::string logged;
    const LogSink sink([&](LogLevel, std::string_view text) { (logged += text) += '\n'; });
    const LogFile logFile(options.dataFolder);
    Server().AddAccount("annlee", password);
    Tap("RememberToggle");
    SignIn("annlee", password);
    OrderPayout("300", number);
    WaitFor("PayOutWaitCloseButton");
    EXPECT_EQ(TextOf("PayoutState"), "Order successful");
    Tap("PayOutWaitCloseButton");
    Tap("DepositButton");
    Tap("WithdrawTab");
    FillBank("Payout", number);
    KillClient();

    EXPECT_THAT(logged, Not(HasSubstr(password)));
    EXPECT_THAT(logged, Not(HasSubstr(number)));
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = ReadFile(entry.path()).value_or("");
        EXPECT_THAT(text, Not(HasSubstr(password))) << entry.path();
        EXPECT_THAT(text, Not(HasSubstr(number))) << entry.path();
    }
    EXPECT_GT(files, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PayoutTest, testing::Values(0, 1));

TEST_F(EconomyTest, BankListTelcoIsQuietUntilFilledAndOpensNoPage) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0})");
    // A gateway may send an address along with a card's acceptance.
    Server().OnMessage<VnpayInfo>([](server::Session& session, const VnpayInfo& order) {
        if (order.operationCode != OperationCode::VnpayDeposit) return;
        if (order.Msg.find("TelcoPayment") == std::string::npos) return;
        session.Send(Message::PackVnpayDepositRequest(OperationCode::VnpayDepositRequest, session.account()->uid,
                                                      "10002", "TelcoPayment", "http://127.0.0.1/card"));
    });
    Payments().paymentPage = "http://127.0.0.1/pay";
    SignIn();
    Tap("DepositButton");
    Tap("DepositChannel2");
    Fill("TelcoInput0", "1234");
    Tap("DepositConfirmButton");
    Choose("TelcoGateway", 1);
    Fill("TelcoInput0", "");
    Tap("DepositConfirmButton");
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), IsEmpty());
    EXPECT_TRUE(Sight::Find("StoredValue"));

    Fill("TelcoInput0", "1234");
    Fill("TelcoInput3", "5678");
    Tap("DepositConfirmButton");
    ExpectBalance(10'100);
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit).at(0), HasSubstr("12345678"));
    EXPECT_THAT(OpenedLinks(), IsEmpty());

    Tap("DepositButton");
    Fill("DepositAmount", "100");
    Tap("DepositConfirmButton");
    ExpectBalance(10'200);
    EXPECT_THAT(OpenedLinks(), ElementsAre(testing::StartsWith("http://127.0.0.1/pay?order=T")));
}

// The telco channel keeps the limits line, with PayEssence's figures, over its own form.
TEST_F(EconomyTest, BankListTelcoShowsPayEssenceLimits) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0, "StoredValue.PayEssense_AddValueLimit_Min": 20,
        "StoredValue.PayEssense_AddValueLimit_Max": 900, "StoredValue.i1bayar_AddValueLimit_Min": 50})");
    SignIn();
    Tap("DepositButton");
    Tap("DepositChannel3");
    EXPECT_THAT(TextOf("DepositLimitText"), HasSubstr("From 50 to"));
    Tap("DepositChannel2");
    ASSERT_TRUE(Sight::Find("TelcoForm"));
    ASSERT_TRUE(Sight::Find("DepositLimitText"));
    EXPECT_THAT(TextOf("DepositLimitText"), HasSubstr("From 20 to 900"));
}

TEST_F(EconomyTest, BankListDepositsAreCutToTheMultipleThenHeldWithinTheLimits) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0, "StoredValue.AddValueMod": 25000,
        "StoredValue.AddValue_IsRate": true, "StoredValue.ExchangeRate": 25000,
        "StoredValue.PayEssense_AddValueLimit_Min": 1, "StoredValue.PayEssense_AddValueLimit_Max": 10000,
        "StoredValue.AddValues": "50000,250000,500000,1250000,2500000,5000000"})");
    SignIn();
    Tap("DepositButton");
    EXPECT_EQ(TextOf("Preset2"), "500000");
    Tap("Preset2");
    EXPECT_EQ(TextOf("DepositAmount"), "500000");
    const std::pair<const char*, const char*> cases[] = {{"60000", "50000"}, {"10000", "25000"}};
    for (const auto& [typed, corrected] : cases) {
        Fill("DepositAmount", typed);
        Tap("DepositConfirmButton");
        EXPECT_EQ(TextOf("DepositAmount"), corrected) << typed;
    }
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), IsEmpty());
}

// The page closed as the order went; an acceptance that comes once the player has opened it again leaves it open.
TEST_F(EconomyTest, BankListAcceptanceLeavesAReopenedPageOpen) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0})");
    Server().Fail(OperationCode::VnpayDeposit, {.kind = Failure::Silence});
    SignIn();
    Tap("DepositButton");
    Fill("DepositAmount", "100");
    Tap("DepositConfirmButton");
    WaitUntilGone("StoredValue");
    Tap("DepositButton");
    Server().Broadcast(Message::PackVnpayDepositRequest(OperationCode::VnpayDepositRequest, Account().uid, "10002",
                                                        "PayEssence", "http://127.0.0.1/pay"));
    Wait(0.2);
    EXPECT_THAT(OpenedLinks(), ElementsAre("http://127.0.0.1/pay"));
    EXPECT_TRUE(Sight::Find("StoredValue"));
}

// The bank-list payout names its channel, and an accepted order, in the one fixed text whatever the language.
TEST_F(EconomyTest, BankListPayoutTextsReadTheSameInEveryLanguage) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0})");
    options.language = "Chinese_Simple";
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    EXPECT_EQ(TextOf("PayoutForm/ChannelText"), "Pay");
    FillBank("Payout", "42");
    Fill("PayoutAmount", "300");
    Tap("PayoutConfirmButton");
    Tap("PayoutSendButton");
    WaitFor("PayOutWaitCloseButton");
    EXPECT_EQ(TextOf("PayoutState"), "Order successful");
}

// A negative multiple counts as its size: amounts are cut toward zero to a multiple of it.
TEST_F(EconomyTest, BankListDepositMultipleIsUsedAsItIsSet) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0, "StoredValue.AddValueMod": -50})");
    SignIn();
    Tap("DepositButton");
    Fill("DepositAmount", "120");
    Tap("DepositConfirmButton");
    EXPECT_EQ(TextOf("DepositAmount"), "100");
    EXPECT_THAT(Orders(OperationCode::VnpayDeposit), IsEmpty());
    Fill("DepositAmount", "150");
    Tap("DepositConfirmButton");
    ExpectBalance(10'150);
}

TEST_F(EconomyTest, BankListWithdrawPageAsksWhetherPayoutsAreOpenTwice) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0})");
    SignIn();
    const auto asked = [this] {
        Wait(0.2);
        return std::ranges::count_if(Server().Requests(OperationCode::Web), [](const GameData& request) {
            return std::string(request.webInfo->WebCommand).starts_with("IntroducerPayOutFg,");
        });
    };
    const auto before = asked();
    Tap("DepositButton");
    Tap("WithdrawTab");
    EXPECT_EQ(asked() - before, 2);
    EXPECT_TRUE(Sight::Find("PayoutForm"));
}

// Closing puts both pages back, which asks once more whether payouts are open: by the close button, and after a
// deposit has gone, in that order.
TEST_F(EconomyTest, BankListScreenAsksWhetherPayoutsAreOpenAsItCloses) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0, "StoredValue.AddValueMod": 0})");
    SignIn();
    const auto requests = [this] {
        Wait(0.2);
        std::vector<std::string> kinds;
        for (const AnyMessage& request : Server().requests()) {
            if (const auto* order = std::get_if<VnpayInfo>(&request)) {
                if (order->operationCode == OperationCode::VnpayDeposit) kinds.push_back("deposit");
            } else if (const auto* data = std::get_if<GameData>(&request); data && data->webInfo) {
                if (std::string(data->webInfo->WebCommand).starts_with("IntroducerPayOutFg,")) kinds.push_back("ask");
            }
        }
        return kinds;
    };
    const auto since = [&](std::size_t first) {
        const std::vector<std::string> kinds = requests();
        return std::vector(kinds.begin() + static_cast<std::ptrdiff_t>(first), kinds.end());
    };
    Tap("DepositButton");
    const std::size_t opened = requests().size();
    Tap("StoredValueCloseButton");
    EXPECT_THAT(since(opened), ElementsAre("ask"));

    Tap("DepositButton");
    const std::size_t reopened = requests().size();
    Fill("DepositAmount", "150");
    Tap("DepositConfirmButton");
    EXPECT_THAT(since(reopened), ElementsAre("deposit", "ask"));
    ExpectBalance(10'150);
}

// Closing the gateway page resets both sides: the server is asked again for both channels and whether payouts are open.
TEST_F(EconomyTest, ClosingTheGatewayPageAsksForBothChannelsAndThePayoutsAgain) {
    SignIn();
    const auto asked = [this] {
        const auto lists = Orders(OperationCode::VnpayBankList);
        const auto checks = std::ranges::count_if(Server().Requests(OperationCode::Web), [](const GameData& request) {
            return std::string(request.webInfo->WebCommand).starts_with("IntroducerPayOutFg,");
        });
        return std::pair{lists, static_cast<int>(checks)};
    };
    Tap("DepositButton");
    Tap("WithdrawTab");
    const auto [listsBefore, checksBefore] = asked();
    Tap("StoredValueCloseButton");
    const auto [lists, checks] = asked();
    EXPECT_EQ(checks - checksBefore, 2) << "as the side resets, and again as its channel's information comes";
    ASSERT_EQ(lists.size(), listsBefore.size() + 2);
    EXPECT_THAT(lists[lists.size() - 2], HasSubstr("deposit"));
    EXPECT_THAT(lists.back(), HasSubstr("withdraw"));
}

// The gateway screen asks for the phone number as it is made for a signed-in player, and as the withdraw page opens.
TEST_F(EconomyTest, TheGatewayScreenAsksForThePhoneNumberAsItIsMade) {
    SignIn();
    const auto asked = [this] {
        Wait(0.2);
        return std::ranges::count_if(Server().requests(), [](const AnyMessage& request) {
            const auto* phone = std::get_if<PhoneNumberData>(&request);
            return phone && phone->Type == "GetPhoneNumber";
        });
    };
    const auto before = asked();
    Scenes::Load(kHallScene);
    WaitUntil("the hall again", [] { return Sight::Find("DepositButton") != nullptr; });
    EXPECT_EQ(asked() - before, 1);
    Tap("DepositButton");
    Tap("WithdrawTab");
    EXPECT_EQ(asked() - before, 2);
}

TEST_F(EconomyTest, BankListPayoutRemembersTheBankByNameAndForgetsOneNoLongerListed) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0})");
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    FillBank("Payout", "42");
    Fill("PayoutAmount", "300");
    Tap("PayoutSaveBank");
    Tap("PayoutConfirmButton");
    Tap("PayoutSendButton");
    WaitFor("PayOutWaitCloseButton");
    Tap("PayOutWaitCloseButton");
    EXPECT_EQ(SavedBankAccount().bank, "Meridian Savings");

    const std::pair<const char*, const char*> cases[] = {{"Orchard Trust", "Orchard Trust"}, {"Closed Bank", ""}};
    for (const auto& [saved, shown] : cases) {
        SaveBankAccount({saved, "Ann Lee", "42"});
        Tap("DepositButton");
        Tap("WithdrawTab");
        Wait(0.2);
        EXPECT_EQ(TextOf("PayoutBank"), shown) << saved;
        EXPECT_EQ(TextOf("PayoutAccountNumber"), "42");
        Tap("StoredValueCloseButton");
    }
}

// Choosing i1bayar for deposits gives the payout its i1bayar limits: the confirm button still holds the amount to
// PayEssence's, the send button to those.
TEST_F(EconomyTest, BankListPayoutsTakeTheLimitsOfTheDepositChannelChosen) {
    UseAsset("settings.json", R"({"StoredValue.Mode": 0, "StoredValue.PayOut_LimitTime_End": "23:59:59",
        "StoredValue.PayEssense_PayOutLimit_Min": 100, "StoredValue.PayEssense_PayOutLimit_Max": 5000,
        "StoredValue.i1bayar_PayOutLimit_Min": 400, "StoredValue.i1bayar_PayOutLimit_Max": 2000})");
    SignIn();
    Tap("DepositButton");
    Tap("WithdrawTab");
    EXPECT_THAT(TextOf("PayoutLimitText"), HasSubstr("From 100 to 5000"));
    Tap("DepositTab");
    Tap("DepositChannel3");
    Tap("WithdrawTab");
    EXPECT_THAT(TextOf("PayoutLimitText"), HasSubstr("From 400 to 2000"));
    FillBank("Payout", "42");
    Fill("PayoutAmount", "300");
    Tap("PayoutConfirmButton");
    Tap("PayoutSendButton");
    EXPECT_THAT(Orders(OperationCode::VnpayPayout), IsEmpty()) << "the amount is raised to 400 on the confirmation";
    Tap("PayoutSendButton");
    WaitFor("PayOutWaitCloseButton");
    EXPECT_THAT(Orders(OperationCode::VnpayPayout), ElementsAre(HasSubstr("400")));
}

TEST_F(EconomyTest, TradeRecordsPageAtEitherSizeAndWaitThroughARefusedQuery) {
    for (int number = 119; number >= 0; --number) {
        Payments().records.push_back({.TransactionNo = std::to_string(number),
                                      .TransactionTime = "2026/06/10 09:00:00",
                                      .TransactionAmount = 1234.5});
    }
    SignIn();
    Tap("ToolButton");
    Tap("TradeRecordButton");
    Tap("TradeSearchButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("TradePage"), "0/0");

    Choose("TradePeriod", 2);
    Tap("TradeSearchButton");
    EXPECT_EQ(TextOf("Trade0/Amount"), "1,234.50");
    Tap("ShowAmount");
    Tap("TradeNextPage");
    Tap("TradeNextPage");
    EXPECT_EQ(TextOf("TradePage"), "3/3");
    EXPECT_EQ(TextOf("Trade0/Number"), "100");
    EXPECT_FALSE(Sight::Find("Trade0/Amount"));
    // A new page size waits for a page button, and the last page's stays as it is, a live button doing nothing.
    Choose("TradePageSize", 1);
    EXPECT_EQ(TextOf("TradePage"), "3/3");
    Tap("TradeNextPage");
    EXPECT_EQ(TextOf("TradePage"), "3/3");
    EXPECT_EQ(TextOf("Trade0/Number"), "100");
    Tap("TradeLastPage");
    EXPECT_EQ(TextOf("TradePage"), "1/2");
    Tap("TradeNextPage");
    EXPECT_EQ(TextOf("TradePage"), "2/2");
    for (int drag = 0; drag < 5; ++drag) Drag({0, -240}, {0, 20});
    EXPECT_EQ(TextOf("Trade19/Number"), "119");

    // A refused query leaves the page waiting under the loading tip, its rows gone and its counter as it was, until
    // the page is closed.
    Server().Fail(OperationCode::GetUserTransaction);
    Tap("TradeSearchButton");
    Wait(12);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    EXPECT_FALSE(Sight::Find("Trade0"));
    EXPECT_EQ(TextOf("TradePage"), "2/2");
    Tap("TradeRecordCloseButton");
    EXPECT_FALSE(Sys().IsLoadTipShown());
}

// An empty period shows no rows, and the page counter keeps what it read.
TEST_F(EconomyTest, TradeRecordsOfAnEmptyPeriodShowNoRowsAndKeepTheCounter) {
    Payments().records.push_back({.TransactionNo = "7", .TransactionTime = "2026/06/10 09:00:00"});
    SignIn();
    Tap("ToolButton");
    Tap("TradeRecordButton");
    Choose("TradePeriod", 2);
    Tap("TradeSearchButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("TradePage"), "1/1");
    Choose("TradePeriod", 0);
    Tap("TradeSearchButton");
    Wait(0.2);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    EXPECT_FALSE(Sight::Find("Trade0"));
    EXPECT_EQ(TextOf("TradePage"), "1/1");
}

TEST_F(EconomyTest, CashbackIsClaimedOnceAndMayExpire) {
    SignIn();
    Tap("PromotionsButton");
    Server().Fail(OperationCode::GetReward, {.kind = Failure::Silence});
    Tap("CashbackClaimButton");
    EXPECT_FALSE(Sight::FindTappable("CashbackClaimButton"));
    // Unanswered, the claim is offered again without a word.
    WaitUntil("the claim's time-out", [] { return Sight::FindTappable("CashbackClaimButton") != nullptr; });
    EXPECT_FALSE(Sight::Find("PageNotice"));
    Tap("CashbackClaimButton");
    ExpectBalance(10'025);
    EXPECT_FALSE(Sight::FindTappable("CashbackClaimButton"));

    // Refused, the reason goes to the log alone, and the button follows the record that came with the refusal.
    std::string logged;
    {
        const LogSink sink([&](LogLevel, std::string_view text) { (logged += text) += '\n'; });
        CommonMessageData offer{.CommandType = "Rebate"};
        offer.DataContext["Rebate"] = "50";
        Server().Broadcast(offer);
        WaitUntil("the claim offered again", [] { return Sight::FindTappable("CashbackClaimButton") != nullptr; });
        Tap("CashbackClaimButton");
        WaitUntil("the refusal", [] { return !Sys().IsLoadTipShown(); });
    }
    EXPECT_THAT(logged, HasSubstr("返水金額小於Min.Out"));
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_FALSE(Sight::FindTappable("CashbackClaimButton"));
    ExpectBalance(10'025);

    CommonMessageData notice{.CommandType = "Rebate"};
    notice.DataContext["RebateStat"] = "0";
    Server().Broadcast(notice);
    WaitUntilGone("CashbackItem");
    EXPECT_EQ(TextOf("CashbackDetailInfo"), "This promotion has ended.");
}

// The page opens without a tip and waits for its wallet as long as it is open; a record without an open rebate shows
// no row and, unless a broadcast has ended it, no detail either.
TEST_F(EconomyTest, CashbackWaitsForItsWalletWithoutATipAndAnUnopenedRebateShowsNoDetail) {
    SignIn();
    Tap("PromotionsButton");
    WaitFor("CashbackClaimButton");
    EXPECT_TRUE(WaitFor("Promo/Panel").Get<Image>().Enabled());
    // The claim, which goes without a sound, is answered by a record whose rebate is closed: no row, and no word of
    // it ending.
    Server().Fail(OperationCode::GetReward, {.kind = Failure::Silence});
    const SoundPlays plays;
    Tap("CashbackClaimButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick01), 0);
    CommonMessageData result{.CommandType = "RebateResult"};
    result.DataContext["RebateStat"] = "0";
    Server().Broadcast(result);
    WaitUntilGone("CashbackItem");
    EXPECT_EQ(TextOf("CashbackDetailInfo"), "");
    Tap("PromoCloseButton");
    CommonMessageData reopened{.CommandType = "Rebate"};
    reopened.DataContext["RebateStat"] = "1";
    Server().Broadcast(reopened);

    Server().FallSilent(server::LinkKind::Login);
    Tap("PromotionsButton");
    Wait(kReplySeconds + 1);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_FALSE(Sight::Find("CashbackDetailInfo"));
    // Only the tab and the close button stand while it waits: the window's back comes with the wallet.
    EXPECT_FALSE(WaitFor("Promo/Panel").Get<Image>().Enabled());
    EXPECT_TRUE(Sight::Find("PromoTabs"));
    Tap("PromoCloseButton");
}

// The player-data panel and the promotion page stand their close button where the ranking's stands, lying and
// upright; upright their tabs stand narrowed above the page.
TEST_F(EconomyTest, ThePanelAndThePromotionsPlaceTheirTabsAndCloseButton) {
    struct Place {
        Orientation orientation;
        Vec2 close;
        Vec2 tabs;
        float tabsWidth;
    };
    constexpr Place kPlaces[] = {{Orientation::Horizontal, {582, 239.6f}, {-185, 205.5f}, 1},
                                 {Orientation::Vertical, {336.1f, 497}, {0, 460}, 0.84f}};
    const auto expectAt = [this](const char* node, const char* of, Vec2 at, const std::string& orientation) {
        const Vec3 offset = WaitFor(node).WorldPosition() - Sight::Find(of)->WorldPosition();
        EXPECT_NEAR(offset.x, at.x, 0.01) << node << ' ' << orientation;
        EXPECT_NEAR(offset.y, at.y, 0.01) << node << ' ' << orientation;
    };
    SignIn();
    // The hall lies down; the pages are opened as a game standing upright opens them.
    for (const Place& place : kPlaces) {
        const std::string orientation(EnumName(place.orientation));
        Sys().SetGameOrientation(place.orientation);
        ChangePageController::Instance()->OpneMyPlayerData(ChangePageController::kDayCheck);
        expectAt("PlayerDataCloseButton", "PlayerData", place.close, orientation);
        expectAt("ChangePageButtons", "PlayerData", place.tabs, orientation);
        EXPECT_FLOAT_EQ(Sight::Find("ChangePageButtons")->scale.x, place.tabsWidth) << orientation;
        Tap("PlayerDataCloseButton");
        WaitFor("PromoData").Get<Cashback>().Open();
        expectAt("PromoCloseButton", "Promo", place.close, orientation);
        expectAt("PromoTabs", "Promo", place.tabs, orientation);
        EXPECT_FLOAT_EQ(Sight::Find("PromoTabs")->scale.x, place.tabsWidth) << orientation;
        Tap("PromoCloseButton");
    }
}

TEST_F(EconomyTest, TheRankingShowsEachBoardWithTheOwnEntry) {
    SignIn();
    Tap("RankingButton");
    WaitFor("RankRow2/Medal");
    EXPECT_TRUE(Sys().IsLoadTipShown()) << "the tip stays over the page until it is closed";
    EXPECT_TRUE(Sight::Find("Rank/Panel")->Get<Image>().Enabled()) << "the back comes with the record";
    const Vec3 close = Sight::Find("RankCloseButton")->WorldPosition() - Sight::Find("Rank")->WorldPosition();
    EXPECT_NEAR(close.x, 582, 0.01);
    EXPECT_NEAR(close.y, 239.6, 0.01);
    EXPECT_THAT(TextOf("EventRankingDetailInfo"), HasSubstr("<color=\"#EEB21C\">"));
    EXPECT_EQ(TextOf("RankRow3/Rank"), "4");
    EXPECT_EQ(TextOf("MyEventRanking/Rank"), "-");
    EXPECT_FALSE(Sight::Find("MyEventRanking/Medal"));
    SoundPlays plays;
    Tap("TopOddsTab");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 0) << "a leaderboard is chosen without a sound";
    EXPECT_EQ(TextOf("RankRow3/Value0"), "1200.7");
    EXPECT_EQ(TextOf("RankRow3/Value3"), "Practice reels");
    // Written smaller the longer they are.
    EXPECT_EQ(Sight::Find("RankRow3/Value0")->Get<Text>().style.size, 25);
    EXPECT_EQ(Sight::Find("RankRow3/Value3")->Get<Text>().style.size, 23);
    EXPECT_FALSE(Sight::Find("MyEventRanking"));
}

// The own row is named by the one word in every language, the background follows the board, and without an answer
// the page waits under the loading tip until the player closes it.
TEST_F(EconomyTest, TheRankingNamesTheOwnRowAlikeAndWaitsForItsAnswerUntilClosed) {
    options.language = "Chinese_Simple";
    SignIn();
    Tap("RankingButton");
    WaitFor("RankRow2/Medal");
    EXPECT_EQ(TextOf("MyEventRanking/Name"), "MyRank");
    // The page's background is that of the leaderboard on show.
    const Color dragon = Sight::Find("RankBackground")->color;
    Tap("TopOddsTab");
    EXPECT_NE(Sight::Find("RankBackground")->color, dragon);
    Tap("RankCloseButton");

    Server().FallSilent(server::LinkKind::Login);
    Tap("RankingButton");
    Wait(kReplySeconds + 1);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    EXPECT_FALSE(Sight::Find("PageNotice"));
    // Only the frame, the tip and the close button stand while it waits: the back and the tabs come with the record.
    EXPECT_FALSE(WaitFor("Rank/Panel").Get<Image>().Enabled());
    EXPECT_FALSE(Sight::Find("BtnGroup"));
    Tap("RankCloseButton");
    EXPECT_FALSE(Sys().IsLoadTipShown());
}

TEST_F(EconomyTest, LotteryNumbersArePickedButNeverInMidRoll) {
    SignIn();
    Tap("LotteryButton");
    WaitUntil("the issue", [this] { return TextOf("IssueText") != "-"; });
    EXPECT_EQ(TextOf("IssueText"), "20260615");  // the issue id as it stands
    Tap("Roller0/Up");
    Tap("ConfirmNumberButton");
    Wait(0.5);
    EXPECT_TRUE(Server().Requests(OperationCode::SetSelfLottoTicketNumber).empty());
    for (const char* button : {"Roller0/Up", "Roller3/Down", "ConfirmNumberButton", "ConfirmNumberButton"}) {
        Tap(button);
        Wait(0.5);
    }
    EXPECT_EQ(TextOf("Ticket1/Number"), "0887");
    Tap("ConfirmNumberButton");
    EXPECT_THAT(Sight::TextOf(WaitFor("TicketMessageText")), HasSubstr("sold out"));
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_TRUE(Sight::Find("ConfirmNumberButton")->Get<Animator>().IsIn("AutoSelect_ClickOn"));
    Tap("AutoPickButton");
    EXPECT_TRUE(Sight::Find("AutoPickButton")->Get<Animator>().IsIn("AutoSelect_ClickOn"));
    WaitFor("Ticket2");
    WaitFor("PickerClosed");
}

// A roller stands on 8 again each time the lottery tab is shown, whatever it was turned to.
TEST_F(EconomyTest, LotteryRollersStandOnEightWhenTheTabIsShownAgain) {
    SignIn();
    Tap("LotteryButton");
    WaitUntil("the issue", [this] { return TextOf("IssueText") != "-"; });
    Tap("Roller1/Down");
    Wait(0.5);
    Tap("Roller2/Up");
    Wait(0.5);
    EXPECT_EQ(TextOf("Roller1/Window/Strip/Digit"), "7");
    EXPECT_EQ(TextOf("Roller2/Window/Strip/Digit"), "9");
    Tap("QuestsTab");
    Tap("LotteryTab");
    for (const char* roller : {"Roller0", "Roller1", "Roller2", "Roller3"}) {
        EXPECT_EQ(TextOf(fmt::format("{}/Window/Strip/Digit", roller)), "8") << roller;
    }
}

// The issue drawn yesterday has a winner of each prize: the special prize's is counted and gets no row. A claim that
// the server refuses shows nothing.
TEST_F(EconomyTest, WinningTicketsAreClaimedAndAnotherIssueIsAwaitedUntilClosed) {
    SignIn();
    Tap("LotteryButton");
    Tap("PreviousIssueButton");
    WaitUntil("the drawn issue", [this] { return TextOf("TicketCounts").starts_with("Winning"); });
    EXPECT_THAT(TextOf("TicketCounts"), HasSubstr("Winning: <color=#FFD04A>4</color>"));
    EXPECT_EQ(TextOf("Ticket2/ClaimButton"), "3rd prize");
    EXPECT_FALSE(Sight::Find("Ticket3/ClaimButton"));
    {
        const Node& claim = *Sight::Find("Ticket0/ClaimButton");
        EXPECT_LE(claim.position.x + claim.size.x / 2, claim.Parent()->size.x / 2)
            << "the claim button keeps to its row";
    }
    EXPECT_EQ(TextOf("AwardsTime"), TextOf("IssueText"));

    Server().Fail(OperationCode::GetReward, {.times = 1});
    Tap("Ticket2/ClaimButton");
    EXPECT_TRUE(Sight::Find("Ticket2/ClaimButton")->Get<Animator>().IsIn("ClickOn"));
    Wait(0.5);
    EXPECT_FALSE(Sys().IsLoadTipShown()) << "a claim waits without the tip";
    Wait(6);
    EXPECT_FALSE(Sight::Find("PageNotice"));
    EXPECT_FALSE(Sight::Find("LotteryReward"));

    Tap("Ticket2/ClaimButton");
    WaitFor("LotteryReward");
    Tap("Ticket0/ClaimButton");
    Wait(1);
    EXPECT_EQ(TextOf("RewardAmount"), "2000");
    Wait(4);
    EXPECT_EQ(TextOf("Ticket0/Prize"), "Claimed");
    {
        const Text& mark = Sight::Find("Ticket0/Prize")->Get<Text>();
        const Node& row = *mark.GetNode().Parent();
        EXPECT_LE(mark.GetNode().position.x + mark.GetNode().size.x / 2, row.size.x / 2)
            << "the claimed mark keeps to its row";
        EXPECT_LE(mark.PreferredWidth() * mark.FittedSize() / mark.style.size, mark.GetNode().size.x)
            << "the claimed mark is written whole, on one line";
    }

    Server().Fail(OperationCode::GetSelfLottoTicketData, {.kind = Failure::Silence});
    Tap("NextIssueButton");
    Wait(0.1);
    EXPECT_FALSE(Sight::Find("Ticket0")) << "the rows go as another issue is asked for";
    Wait(6);
    EXPECT_TRUE(Sys().IsLoadTipShown()) << "another issue is waited for under the tip";
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    ExpectBalance(12'100);
}

// A ticket's claim waits for its answer however late it comes, and celebrates it then.
TEST_F(EconomyTest, ATicketsClaimAnsweredLateStillCelebrates) {
    std::function<void()> answer;
    auto& claim = Server().State<server::RewardClaims>().handlers.at(RewardType::LottoTicket);
    claim = [&answer, paid = claim](server::Account& account, const GameData& request) {
        answer = [&account, request, paid] { paid(account, request); };
    };
    SignIn();
    Tap("LotteryButton");
    Tap("PreviousIssueButton");
    Tap("Ticket0/ClaimButton");
    Wait(8);
    EXPECT_TRUE(Sight::Find("PlayerData"));
    EXPECT_FALSE(Sight::Find("LotteryReward"));
    ASSERT_TRUE(answer);
    answer();
    WaitFor("LotteryReward");
}

// A number is set without the loading tip, and unanswered closes nothing. The five seconds of the quests' request go on
// as the lottery is shown, and close the panel on the current issue unanswered.
TEST_F(EconomyTest, ALotteryNumberIsSetWithoutTheTipAndTheQuestsCheckClosesTheUnansweredIssue) {
    SignIn();
    Tap("LotteryButton");
    WaitUntil("the issue", [this] { return TextOf("IssueText") != "-"; });
    Server().Fail(OperationCode::SetSelfLottoTicketNumber, {.kind = Failure::Silence});
    Tap("ConfirmNumberButton");
    Wait(1);
    ASSERT_EQ(Server().Requests(OperationCode::SetSelfLottoTicketNumber).size(), 1u);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    Wait(5);
    EXPECT_TRUE(Sight::Find("PlayerData")) << "an unanswered number closes nothing";

    Server().Fail(OperationCode::GetSelfLottoTicketData, {.kind = Failure::Silence});
    // The quests' five seconds outlast their tab, and find the issue unanswered.
    Tap("QuestsTab");
    Wait(1);
    Tap("LotteryTab");
    Wait(3.8);
    EXPECT_TRUE(Sight::Find("PlayerData"));
    EXPECT_TRUE(Sys().IsLoadTipShown());
    Wait(0.4);
    EXPECT_FALSE(Sight::Find("PlayerData"));
}

// The lottery's request has no five seconds of its own: unanswered, it leaves the panel open under the loading tip.
TEST_F(EconomyTest, AnUnansweredLotteryOpeningClosesNothingByItself) {
    SignIn();
    Server().Fail(OperationCode::GetSelfLottoTicketData, {.kind = Failure::Silence});
    Tap("LotteryButton");
    Wait(7);
    EXPECT_TRUE(Sight::Find("PlayerData"));
    EXPECT_TRUE(Sys().IsLoadTipShown());
    Tap("PlayerDataCloseButton");
    WaitUntilGone("PlayerData");
    EXPECT_FALSE(Sys().IsLoadTipShown());
}

// Shown again, the tab asks for the current issue with its rows put away, whichever issue they were of.
TEST_F(EconomyTest, TheLotteryRowsGoWhenTheTabIsShownAgain) {
    SignIn();
    Tap("LotteryButton");
    Tap("PreviousIssueButton");
    WaitFor("Ticket0");
    Tap("QuestsTab");
    Wait(1);
    Server().Fail(OperationCode::GetSelfLottoTicketData, {.kind = Failure::Silence});
    Tap("LotteryTab");
    Wait(0.1);
    EXPECT_FALSE(Sight::Find("Ticket0"));
}

// Until an issue has come the header holds placeholders, with picking closed and no issue buttons.
TEST_F(EconomyTest, TheLotteryHeaderStandsInPlaceholdersUntilAnIssueComes) {
    SignIn();
    Tap("CheckInButton");
    Wait(1);
    Server().Fail(OperationCode::GetSelfLottoTicketData, {.kind = Failure::Silence});
    Tap("LotteryTab");
    Wait(1);
    EXPECT_EQ(TextOf("IssueText"), "-");
    EXPECT_EQ(TextOf("AwardsTime"), "20200101");
    EXPECT_EQ(TextOf("ClosureTime"), "--/ ----:--");
    EXPECT_TRUE(Sight::Find("PickerClosed"));
    EXPECT_FALSE(Sight::Find("PreviousIssueButton"));
    EXPECT_FALSE(Sight::Find("NextIssueButton"));
}

}  // namespace
}  // namespace gh
