// Deposits, withdrawals, trade records, cashback, the ranking and the lottery, through the real screens.
#include "account/BankAccount.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "economy/lottery/Tickets.h"
#include "economy/promotions/EventRanking.h"
#include "platform/Links.h"
#include "platform/LogFile.h"
#include "server/Payments.h"
#include "tests/support/ClientTest.h"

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
    EXPECT_THAT(order, ElementsAre(5, 3, 2, 6, 1));
    EXPECT_THAT(sorted.WaitLotteryTicketUID, ElementsAre(4));

    issue.ClosureTime = issue.CurrentTime = "2026-6-9 20:00:00";
    EXPECT_FALSE(CompareTime(issue));
    issue.CurrentTime = "2026-6-10 01:00:00";
    EXPECT_TRUE(CompareTime(issue));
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

    Fill("DepositAccountNumber", "778899");
    Server().Fail(OperationCode::VnpayDeposit, {.kind = Failure::Silence});
    Tap("DepositConfirmButton");
    Wait(1);
    EXPECT_TRUE(Sys().IsLoadTipShown()) << "while the order is open";
    EXPECT_THAT(TextOf("DepositErrorText"), HasSubstr("not answered"));
    Tap("DepositErrorCloseButton");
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

TEST_F(EconomyTest, BankListDepositsCloseAtOnceAndARefusalIsShown) {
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
    EXPECT_EQ(TextOf("DepositErrorText"), "The bank declined this order");
    ExpectBalance(10'200);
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
    EXPECT_EQ(TextOf("PayoutReason"), "The bank declined this order");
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

TEST_F(EconomyTest, TradeRecordsPageAtEitherSizeAndSurviveAFailedQuery) {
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
    Choose("TradePageSize", 1);
    Tap("TradeNextPage");
    EXPECT_EQ(TextOf("TradePage"), "2/2");
    for (int drag = 0; drag < 5; ++drag) Drag({0, -240}, {0, 20});
    EXPECT_EQ(TextOf("Trade19/Number"), "119");

    Server().Fail(OperationCode::GetUserTransaction);
    Tap("TradeSearchButton");
    ExpectBalance(10'000);
    EXPECT_THAT(TextOf("TradeNote"), HasSubstr("could not"));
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

TEST_F(EconomyTest, TheRankingShowsEachBoardWithTheOwnEntry) {
    SignIn();
    Tap("RankingButton");
    WaitFor("RankRow2/Medal");
    EXPECT_FALSE(Sys().IsLoadTipShown());
    EXPECT_EQ(TextOf("RankRow3/Rank"), "4");
    EXPECT_EQ(TextOf("MyEventRanking/Rank"), "-");
    EXPECT_FALSE(Sight::Find("MyEventRanking/Medal"));
    Tap("TopOddsTab");
    EXPECT_EQ(TextOf("RankRow3/Value0"), "1200.7");
    EXPECT_EQ(TextOf("RankRow3/Value3"), "Practice reels");
    EXPECT_FALSE(Sight::Find("MyEventRanking"));
}

TEST_F(EconomyTest, LotteryNumbersArePickedButNeverInMidRoll) {
    SignIn();
    Tap("LotteryButton");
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
    EXPECT_THAT(TextOf("PageNotice"), HasSubstr("sold out"));
    Tap("AutoPickButton");
    WaitFor("Ticket2");
    WaitFor("PickerClosed");
}

TEST_F(EconomyTest, WinningTicketsAreClaimedAndSilenceClosesThePanel) {
    SignIn();
    Tap("LotteryButton");
    Tap("PreviousIssueButton");
    EXPECT_EQ(TextOf("Ticket3/ClaimButton"), "Special");
    Tap("Ticket3/ClaimButton");
    WaitFor("LotteryReward");
    Tap("Ticket0/ClaimButton");
    Wait(1);
    EXPECT_EQ(TextOf("RewardAmount"), "2000");
    Wait(4);
    EXPECT_EQ(TextOf("Ticket0/Prize"), "Claimed");

    Server().Fail(OperationCode::GetSelfLottoTicketData, {.kind = Failure::Silence});
    Tap("NextIssueButton");
    WaitUntilGone("PlayerData");
    ExpectBalance(12'020);
}

}  // namespace
}  // namespace gh
