/*
 * Shows the player's rebate and lets it be claimed. A wallet reply goes through Take into the
 * shared PromoInfo store, and ShowRecord draws the page from there, so every redraw reads the same
 * record. A broadcast only raises a flag in that store, which OnFrame picks up. A claim runs as a
 * routine that waits for an answer or a time limit and then redraws.
 */
#include "economy/promotions/Cashback.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/link/MyPlayerData_Enum.h"
#include "economy/ClockText.h"
#include "net/SocketController.h"

namespace gh {
namespace {

std::string Label(std::string_view key) {
    return Tr(fmt::format("Promo.{}", key)).Str();
}

std::string TimeText(const DateTime& time) {
    return time.Format("yyyy/MM/dd ") + ClockText(time);
}

std::string RowText(const RebateInfo& info) {
    return fmt::format("{} : {}   {} : {}   \n{} : {}", Label("ValidBets"), ScoreText(info.ValidBets),
                       Label("CountRebate"), ScoreText(info.CountRebate), Label("Rebate"), ScoreText(info.Rebate));
}

std::string DetailText(const RebateInfo& info) {
    return fmt::format("{} : {} ~ {}(GMT+8)\n{} : {} (GMT+8)\n{} : {}", Label("RebateEventDate"),
                       TimeText(info.RebateEventDateSt), TimeText(info.RebateEventDateEnd), Label("RebateClaimDateEnd"),
                       TimeText(info.RebateClaimDateEnd), Label("RebateMinOut"), ScoreText(info.RebateMinOut));
}

// A code without a text comes back as it is. That view still points into the caller's string, so
// it must not outlive it.
std::string_view RefusalText(std::string_view code) {
    if (code == "E01") return "返水金額小於Min.Out";
    if (code == "E02") return "玩家Credit為0時才可領取返水";
    if (code == "E03") return "超過領獎期限";
    return code;
}

}  // namespace

void Cashback::BuildPage() {
    const auto tabs = look::AddTabs(window.head, "PromoTabs",
                                    {{"CashbackTab", Tr("Promo.Cashback"), "Hall_Promotions"}}, {}, {300, 60});
    PageWindow::PlaceTabs(*tabs.front()->GetNode().Parent(), layout);
    Node& row = look::AddCard(window.body, "CashbackItem", layout({0, 135}, {0, 220}), layout({1150, 230}, {690, 500}))
                    .GetNode();
    row_ = row;
    const Vec2 pictureAt = layout({-460, 0}, {0, 140});
    AddImage(row, "Glow", "Glow", pictureAt, {230, 230}).GetNode().color = look::kGold.WithAlpha(0.6f);
    AddImage(row, "Picture", "Player_LuckyBag", pictureAt, {160, 160});
    TextStyle style = look::kBody.Sized(28).Colored(kWhite).Aligned(layout.portrait ? Align::Center : Align::Left);
    style.lineSpacing = 1.3f;
    infoText = AddText(row, "CashbackInfo", "", layout({-20, 0}, {0, -30}), {650, 150}, style);
    GetBtn = AddClaimButton(row, "CashbackClaimButton", Tr("player.claim"), layout({436, 0}, {0, -175}), {220, 70});
    // A click during a running claim is ignored, so one claim is not sent twice while its answer
    // is awaited.
    GetBtn->onClick.Subscribe(*this, [this] {
        if (!claim_.IsRunning()) claim_ = StartRoutine(GetReward());
    });

    // The well ends up 14 below the card in both layouts: 20 to 6 in landscape, -30 to -44 in
    // portrait. Changing the height of one means moving the other.
    const Vec2 size = layout({1150, 256}, {690, 426});
    Image& well = look::AddWell(window.body, "Detail", layout({0, -122}, {0, -257}), size);
    CashbackDetailInfo = AddText(well, "CashbackDetailInfo", "", {}, size - Vec2(80, 40),
                                 style.Sized(24).Colored(look::kPale).Aligned(Align::Left));
}

void Cashback::Ask() {
    SocketController::SendGetRebateWallet(MainUser().UniquelID);
}

bool Cashback::Take(const CommonInfoData& reply) {
    if (reply.Command != "GetRebateWallet") return false;
    // Drops a broadcast mark raised earlier; otherwise OnFrame would draw the record again as a
    // broadcast one.
    Players().PromoInfo.UpdateBoardCastInfo = false;
    Players().PromoInfo.SetRebateInfo(reply.Data);
    return true;
}

void Cashback::CheckPage() {
    ShowRecord(false);
}

void Cashback::ShowRecord(bool broadcast) {
    const RebateInfo& info = Players().PromoInfo.RebateInfo;
    const bool open = info.RebateStat == 1;
    if (!info.GetAwardInfo.empty()) LogWarning("{}", RefusalText(info.GetAwardInfo));
    row_->SetActive(open);
    infoText->SetText(RowText(info));
    CashbackDetailInfo->SetText(open ? DetailText(info) : broadcast ? Label("Expired") : "");
    // The rebate has to exceed the minimum, not just reach it: with a minimum of 50, 50 cannot be
    // claimed and 51 can.
    SetClaimable(*GetBtn, info.CreditRebateFg == 0 && info.Rebate > 0 && info.Rebate > info.RebateMinOut);
}

void Cashback::OnFrame() {
    // The flag is tested only once the page is loaded, so it is not used up before there is
    // something to draw. The exchange clears it, which gives one redraw for each time it is seen.
    if (IsLoaded() && std::exchange(Players().PromoInfo.UpdateBoardCastInfo, false)) ShowRecord(true);
}

Routine Cashback::GetReward() {
    MyPlayerDataEnum& state = MyPlayerData_Enum::Get().cashback;
    // Reset before sending, so that GetData left from an earlier claim cannot pass for the answer
    // to this one.
    state = MyPlayerDataEnum::NoResponse;
    SocketController::SendGetReward(RewardType::Rebate, MainUser().UniquelID, 0);
    // Stays off until CheckPage below decides anew from the stored record.
    SetClaimable(*GetBtn, false);
    Sys().SwitchLoadTip_B(true);

    // The time limit keeps a lost answer from leaving the load tip up and the button off.
    const auto answered = OrAfter(kReplySeconds, [&state] { return state == MyPlayerDataEnum::GetData; });
    co_await Until(answered);
    // A refusal goes to the log alone; with no answer the button is simply offered again.
    state = MyPlayerDataEnum::None;
    CheckPage();
    MainUser().SetArtCredit(MainUser().CurCredit());
    Sys().SwitchLoadTip_B(false);
}

}  // namespace gh
