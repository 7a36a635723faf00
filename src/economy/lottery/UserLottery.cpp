#include "economy/lottery/UserLottery.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "net/SocketController.h"

namespace gh {
namespace {

// By PrizeLevel.
constexpr std::array kNumberColors{kWhite, look::kGold, Rgb(0x9FD8FF), Rgb(0xFFAE78), Rgb(0xFF9BE0)};

struct Column {
    const char* name;
    const char* title;
};
constexpr Column kColumns[] = {
    {"Id", "lottery.ticket"}, {"Number", "lottery.number"}, {"Date", "lottery.date"}, {"Prize", "lottery.prize"}};

// Where the titles of the ticket table's columns stand on their row, which lies over the table, and how large they are,
// by layout and language. The rows' columns stand under them.
struct ColumnTitle {
    Vec2 at;
    Vec2 size;
};
using ColumnTitles = std::array<ColumnTitle, std::size(kColumns)>;
constexpr ColumnTitles kLyingEnglish{
    {{{16, 111}, {111, 25}}, {{204.4f, 111}, {125, 25}}, {{388.4f, 111}, {116, 25}}, {{512.2f, 111}, {78, 25}}}};
constexpr ColumnTitles kLyingChinese{
    {{{16, 111}, {52, 28}}, {{204.4f, 111}, {101, 28}}, {{388.4f, 111}, {100, 28}}, {{512.2f, 111}, {53, 27}}}};
constexpr ColumnTitles kUprightEnglish{{{{-232.5f, -56.5f}, {111, 25}},
                                        {{-51.5f, -56.5f}, {125, 25}},
                                        {{136, -56.5f}, {116, 25}},
                                        {{259, -56.5f}, {78, 25}}}};
constexpr ColumnTitles kUprightChinese{
    {{{-237, -56}, {52, 28}}, {{-48.4f, -55.7f}, {101, 28}}, {{135, -56}, {100, 28}}, {{259.5f, -55.5f}, {53, 27}}}};

// The captions of the three prize numbers, by language.
constexpr Vec2 kPrizeCaptionEnglish{48, 21};
constexpr Vec2 kPrizeCaptionChinese{89, 25};
// The message that the number asked for is sold out, by language.
constexpr Vec2 kTicketLimitEnglish{199, 59};
constexpr Vec2 kTicketLimitChinese{159, 34};

// The issue row: the previous-issue button, the issue id and the next-issue button, by layout and language, in the
// frame of the column titles.
struct IssueRow {
    ColumnTitle previous;
    Vec2 issueAt;
    ColumnTitle next;
};
constexpr IssueRow kIssueLyingEnglish{{{10.9f, 152.1f}, {146, 27}}, {235.3f, 155.2f}, {{478, 152.1f}, {178, 26}}};
constexpr IssueRow kIssueLyingChinese{{{-14.9f, 152.1f}, {81, 29}}, {254.4f, 153.6f}, {{526.2f, 152.1f}, {81, 29}}};
constexpr IssueRow kIssueUprightEnglish{{{-238, -16.5f}, {146, 27}}, {-3.8f, -12.5f}, {{223.3f, -16.5f}, {178, 26}}};
constexpr IssueRow kIssueUprightChinese{{{-269.9f, -16.9f}, {81, 29}}, {13.6f, -11.6f}, {{268.7f, -16.9f}, {81, 29}}};

const IssueRow& IssueRowFor(PageLayout layout) {
    const bool chinese = Localization().CH;
    if (layout.portrait) return chinese ? kIssueUprightChinese : kIssueUprightEnglish;
    return chinese ? kIssueLyingChinese : kIssueLyingEnglish;
}

const ColumnTitles& ColumnTitlesFor(PageLayout layout) {
    const bool chinese = Localization().CH;
    if (layout.portrait) return chinese ? kUprightChinese : kUprightEnglish;
    return chinese ? kLyingChinese : kLyingEnglish;
}

Phrase PrizeName(int level) {
    return level >= 1 ? Tr(fmt::format("lottery.prize{}", level)) : Tr("player.claim");
}

}  // namespace

PanelPage& UserLottery::Build(Node& page, PageLayout layout) {
    auto& tab = page.Add<UserLottery>();
    tab.BuildHeader(layout({-310, 165}, {0, 385}), layout({530, 170}, {690, 170}));
    tab.picker_ = LotteryController::Add(page, layout, layout({-310, -91}, {0, 130}), layout({530, 318}, {690, 318}));
    tab.picker_->Picked.Subscribe(
        tab, [&tab](const std::string& number) { tab.StartRoutine(tab.SendSelectTicketNumber(number)); });
    tab.BuildTickets(layout, layout({276, 0}, {0, -254}), layout({598, 500}, {690, 432}));
    tab.celebration_ = LotteryRewardEffectController::Add(tab.AddStage());

    const Vec2 messageSize = Localization().CH ? kTicketLimitChinese : kTicketLimitEnglish;
    Node& message =
        AddImage(page, "TicketMessage", "Player_Notice", layout({-310, -91}, {0, 130}), messageSize).GetNode();
    TextStyle messageStyle = look::kBody.Sized(22);
    messageStyle.wrap = false;
    look::AddLabel(message, "TicketMessageText", Tr("lottery.overLimit"), {}, messageSize - Vec2(12, 6), messageStyle);
    constexpr double kShown = 2.5, kFade = 0.25;
    tab.ticketMessage_anim = message.Add<Animator>(Clip("Idle", 1).Fade(0, 0))
                                 .Add(Clip("Show", kShown)
                                          .During(0, kFade)
                                          .Zoom(0.8f, 1, Ease::OutBack)
                                          .FadeIn()
                                          .During(kShown - kFade, kShown)
                                          .FadeOut())
                                 .When("Idle", "Show", Trigger("Show"))
                                 .Then("Show", "Idle");
    return tab;
}

// The header: the issue on show, the counts of its tickets, and its closing time or, once drawn, its prize numbers.
void UserLottery::BuildHeader(Vec2 at, Vec2 size) {
    Image& card = look::AddCard(*this, "Issue", at, size);
    AwardsTime_Tx = AddText(card, "AwardsTime", "", {0, 60}, {300, 42}, look::kTitle.Sized(30));
    if (const int logo = Localization().BuildLotteryLogo; logo >= 1) {
        AddImage(card, "LotteryLogo", TryFindSprite(fmt::format("Lottery_Logo{}", logo)), {-174, 58}, {44, 44});
    }
    TicketMes_Tx = AddText(card, "TicketCounts", "", {0, 22}, {size.x - 20, 30}, look::kBody.Sized(23));

    ClosureTime_Tx = look::AddValueBox(card, "ClosureTime", Tr("lottery.closes"), {0, -34}, {300, 76});
    prizes_ = Hidden(AddNode(card, "Prizes", {0, -34}));
    for (int level = 1; level <= std::ssize(AwardsNb_Tx); ++level) {
        Text& number = look::AddValueBox(prizes_, fmt::format("PrizeNumber{}", level), PrizeName(level),
                                         {(level - 2) * 170, 0}, {162, 76});
        number.style.color = kNumberColors.at(level);
        number.GetNode().Parent()->Child("Caption").size =
            Localization().CH ? kPrizeCaptionChinese : kPrizeCaptionEnglish;
        AwardsNb_Tx[level - 1] = number;
    }
}

// Over the table the issue row, and under it the titles of the columns, in one frame: the previous-issue button, the
// issue id and the next-issue button stand where the layout puts them from the titles. Lying, the row is centred
// across the table, which it overhangs a little at either end.
void UserLottery::BuildTickets(PageLayout layout, Vec2 at, Vec2 size) {
    constexpr float kHeadHeight = 80;
    constexpr float kTitlesBelowTop = 62;
    Node& table = AddNode(*this, "Tickets", at, size);
    const ColumnTitles& titles = ColumnTitlesFor(layout);
    const IssueRow& row = IssueRowFor(layout);
    const float rowMiddle = (row.previous.at.x - row.previous.size.x / 2 + row.next.at.x + row.next.size.x / 2) / 2;
    const float titlesY = size.y / 2 - kTitlesBelowTop;
    const Vec2 frame{layout.portrait ? 0 : -rowMiddle, titlesY - titles[0].at.y};
    Node& titleRow = AddNode(table, "Titles", frame);
    for (std::size_t column = 0; column < std::size(kColumns); ++column) {
        TextStyle style = look::kLabel;
        style.wrap = false;
        look::AddLabel(titleRow, "Title", Tr(kColumns[column].title), titles[column].at, titles[column].size, style);
        columnX_[column] = titleRow.position.x + titles[column].at.x;
    }
    Node& issueRow = AddNode(table, "IssueRow", frame);
    TicketISSN_Tx = AddText(issueRow, "IssueText", "-", row.issueAt, {300, 42}, look::kTitle.Sized(30));
    for (const bool previous : {true, false}) {
        const ColumnTitle& place = previous ? row.previous : row.next;
        Button& button = Hidden(look::AddPill(issueRow, previous ? "PreviousIssueButton" : "NextIssueButton",
                                              Tr(previous ? "lottery.previousIssue" : "lottery.nextIssue"), place.at,
                                              place.size, look::Tone::Purple));
        button.onClick.Subscribe(*this, [this, previous] { ChangePeriod(previous); });
        CheTicketPer_Bt[previous ? 0 : 1] = button;
    }
    UserTickets = RecycledList::Add(
        table, "TicketList", {0, -kHeadHeight / 2}, size - Vec2(0, kHeadHeight),
        {.name = "Ticket",
         .height = 66,
         .build = [this](Node& row) { BuildRow(row); },
         .fill = [this](Node& row, int item) { ShowTicket(row, tickets_.TotalTicketList.at(item)); }});
    Lottery_SeverNoResponse();
}

void UserLottery::BuildRow(Node& row) {
    look::AddCard(row, "Card", {}, row.size);
    // The claim button keeps inside the row, with room for its pulse.
    constexpr float kEdge = 6;
    constexpr float prizeWidth = 84;
    // The prize column's button and claimed mark keep inside the row.
    const float claimX = std::min(columnX_.back(), row.size.x / 2 - kEdge - prizeWidth / 2);
    for (std::size_t column = 0; column < std::size(kColumns); ++column) {
        const bool prize = column + 1 == std::size(kColumns);
        const float width = prize ? prizeWidth : row.size.x * 0.24f;
        AddText(row, kColumns[column].name, "", {prize ? claimX : columnX_[column], 0}, {width, 44},
                look::kBody.Sized(20));
    }
    TextIn(row, "Number").style = look::kValue.Sized(34);
    TextIn(row, "Prize").style.wrap = false;  // "Claimed" on one line, smaller where it must be
    Button& claim = AddClaimButton(row, "ClaimButton", "", {claimX, 0}, {prizeWidth, 48});
    claim.label->style.wrap = false;  // the prize on one line, smaller where it must be
    claim.onClick.Subscribe(*this, [this, &row, &claim] {
        PressClaimButton(claim);
        // A refused claim is still waited for, until the next claim takes its place.
        StopRoutine("Claim");
        StartRoutine(GetTikectReward(tickets_.TotalTicketList.at(UserTickets->ItemOf(row))), "Claim");
    });
}

void UserLottery::ShowTicket(Node& row, const LottoTicketData& ticket) const {
    const bool claimable = ticket.Status == TicketStatus::Won;
    const bool claimed = ticket.Status == TicketStatus::Claimed;
    // A claimed ticket of a prize that isn't named keeps the first prize's colour.
    const int level = claimable || claimed ? std::max(PrizeLevel(ticket.PrizeType), claimed ? 1 : 0) : 0;
    TextIn(row, "Id").SetText(std::to_string(ticket.TicketUID));
    TextIn(row, "Number").SetText(ticket.TicketNumber);
    TextIn(row, "Number").style.color = kNumberColors.at(level);
    TextIn(row, "Date").SetText(GetTicketDate(ticket));
    SetPhrase(TextIn(row, "Prize"), claimed ? Tr("player.claimed") : "");
    auto& button = row.Child("ClaimButton").Get<Button>();
    button.SetActive(claimable);
    SetClaimable(button, claimable);
    SetPhrase(*button.label, PrizeName(level));
}

Routine UserLottery::WaitGetData(std::string issue, bool keepPosition) {
    MyPlayerData::Get().lotteryTicket = {};
    // The rows go as the issue is asked for; only a fetch after a claim keeps them, and the place in the list.
    if (!keepPosition) UserTickets->Show(0);
    SocketController::SendGetSelfLottoTicketData(MainUser().UniquelID, issue);
    // Only the current issue is marked unanswered, for the checks of the other tabs' requests, as it starts none of
    // its own; another issue is waited for until it comes.
    if (issue.empty()) {
        co_await WaitForData(PanelFlags().Lottery, false);
    } else {
        co_await WaitForReply(PanelFlags().Lottery, true);
        PanelFlags().Lottery = MyPlayerDataEnum::GetDataEnd;
    }
    lotteryTicket = MyPlayerData::Get().lotteryTicket;
    tickets_ = CheckTicket(lotteryTicket);
    CheckPeriod();
    UserTickets->Show(static_cast<int>(tickets_.TotalTicketList.size()), keepPosition);
}

void UserLottery::CheckPeriod() {
    const LotteryTicket& issue = lotteryTicket;
    // A reply without an issue leaves the header as it stands.
    if (issue.Issue.empty()) return;
    const bool drawn = !issue.FirstPrize.empty();
    const int waiting = static_cast<int>(tickets_.WaitLotteryTicketUID.size());
    TicketISSN_Tx->SetText(issue.Issue);
    AwardsTime_Tx->SetText(issue.Issue);
    ClosureTime_Tx->GetNode().Parent()->SetActive(!drawn);
    ClosureTime_Tx->SetText(ClosureTimeToShow(issue));
    prizes_->SetActive(drawn);
    AwardsNb_Tx[0]->SetText(issue.FirstPrize);
    AwardsNb_Tx[1]->SetText(issue.SecondPrize);
    AwardsNb_Tx[2]->SetText(issue.ThirdPrize);
    SetPhrase(*TicketMes_Tx, Tr(drawn ? "lottery.winning" : "lottery.waiting", drawn ? tickets_.Win_Count : waiting,
                                issue.lotteryDetials.size()));
    CheTicketPer_Bt[0]->SetActive(!issue.Prev_ISSNID.empty());
    CheTicketPer_Bt[1]->SetActive(!issue.Next_ISSNID.empty());
    picker_->CloseFor(CompareTime(issue) || waiting == 0 ? Tr("lottery.fold") : "");
}

void UserLottery::Lottery_SeverNoResponse() {
    TicketISSN_Tx->SetText("-");
    AwardsTime_Tx->SetText("20200101");
    ClosureTime_Tx->GetNode().Parent()->SetActive(true);
    prizes_->SetActive(false);
    ClosureTime_Tx->SetText("--/ ----:--");
    picker_->CloseFor(Tr("lottery.fold"));
    CheTicketPer_Bt[0]->SetActive(false);
    CheTicketPer_Bt[1]->SetActive(false);
}

void UserLottery::ChangePeriod(bool previous) {
    HallAudio().PlaySound(Sound::ButtonClick01);
    StartRoutine(WaitGetData(previous ? lotteryTicket.Prev_ISSNID : lotteryTicket.Next_ISSNID, false));
}

Routine UserLottery::SendSelectTicketNumber(std::string number) {
    SocketController::SendSetSelfLottoTicketData(MainUser().UniquelID, tickets_.WaitLotteryTicketUID.at(0), number);
    // The number is set without the loading tip.
    co_await WaitForReply(PanelFlags().Lottery, false);
    PanelFlags().Lottery = MyPlayerDataEnum::None;
    if (MyPlayerData::Get().lotteryTicket.TicketMessage == "Over LimitPiece") ticketMessage_anim->SetTrigger("Show");
    StartRoutine(WaitGetData(lotteryTicket.Issue, false));
}

// A claim waits without the loading tip, and one that comes to nothing shows nothing; a prize that isn't named has no
// celebration.
Routine UserLottery::GetTikectReward(LottoTicketData ticket) {
    co_await Claim(RewardType::LottoTicket, ticket.TicketUID, false);
    const std::optional<double> amount = ParseDouble(Reward().Amount());
    if (!Reward().granted || !amount) co_return;
    if (PrizeLevel(ticket.PrizeType) >= 1) {
        co_await celebration_->LottteryCelebrateAnim(PrizeLevel(ticket.PrizeType), *amount);
    }
    StartRoutine(WaitGetData(lotteryTicket.Issue, true));
}

}  // namespace gh
