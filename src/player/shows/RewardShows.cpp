/*
 * Builds the hidden stages on which rewards are presented and plays each as a coroutine that shows
 * its node, awaits a clip and hides the node again. The credit does not grow in those coroutines
 * but in callbacks the clips fire partway through, which read members such as the amount being
 * opened. Those members must therefore be set before the clip starts. The running credit is handed
 * in by the caller, and no show here hides it again.
 */
#include "player/shows/RewardShows.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "engine/motion/Particles.h"
#include "player/ui/Pieces.h"

namespace gh {
namespace {

// The content has finished rising at 0.75 + 0.35 = 1.1 seconds and starts to fade at 1.9 - 0.2 =
// 1.7, which leaves 0.6 seconds to read it at rest.
constexpr double kOpeningSeconds = 1.9;
constexpr double kRevealAt = 0.75;
// Money bags and red envelopes can take the first two, so at least one is left for the single
// items.
constexpr int kChestSlots = 3;
constexpr Vec2 kChestItemSize{132, 150};
constexpr float kChestItemGap = 6;
constexpr float kChestSlotMargin = 8;
// The chest's backdrop, lying and otherwise.
constexpr Vec2 kChestBakeLying{1150, 400};
constexpr Vec2 kChestBakeUpright{1150, 1820};

// Hides the node before the component goes on it, so a show is inactive from the start and first
// appears when its own routine activates it.
template <class Show>
Show& AddShow(Node& stage, std::string_view name) {
    return Hidden(AddNode(stage, name)).Add<Show>();
}

}  // namespace

// Must run before a show adds its clips, since it creates the animator. The names given here are
// looked up elsewhere: the clips move "Piece" and "Content", `Burst` finds "Sparks", and
// `ItemShow` and the chest find "Bake". Renaming one means changing both ends.
void RewardShow::BuildStage(std::string_view picture, Vec2 size) {
    AddShade(*this, "Bake", Rgb(0x07030F, 0.86f));
    Image& rays = AddImage(*this, "Rays", "Rays", {}, {720, 720});
    rays.additive = true;
    rays.GetNode().color = look::kGold.WithAlpha(0.5f);
    rays.GetNode().Add<Animator>(Clip("Turn", 14).Looping().Spin());
    // The sparks stay still when the stage appears, as they belong to the moment of opening;
    // `Burst` sets them off.
    AddNode(*this, "Sparks")
        .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                      .burst = 40,
                                      .playsWhenShown = false,
                                      .speed = {200, 560},
                                      .size = {24, 60},
                                      .color = look::kGold,
                                      .additive = true});
    piece_ = AddImage(*this, "Piece", picture, {0, -20}, size);
    Node& content = AddNode(*this, "Content", {0, 190});
    contentIcon_ = AddImage(content, "Icon", "Coin", {0, 76}, {72, 72});
    amount_ = AddText(content, "RewardAmount", "", {}, {520, 90}, look::kGoldValue.Sized(72));
    counter_ = Hidden(AddText(*this, "RewardCounter", "", {150, -140}, {120, 64}, look::kValue.Sized(52)));
    animator_ = GetNode().Add<Animator>(Clip("Idle", 1));
}

void RewardShow::ShowCounter(int left, int total) {
    counter_->SetActive(total > 1);
    counter_->SetText(std::to_string(left));
}

// Resumes its caller when the clip has finished, so a loop that awaits it presents one piece after
// another. The clip must have been added to the animator under this name.
Routine RewardShow::PlayClip(const char* clip, std::optional<Sound> sound) {
    if (sound) HallAudio().PlaySound(*sound);
    animator_->Play(clip);
    co_await animator_->Finished();
}

void RewardShow::Burst() {
    GetNode().Child("Sparks").Get<Particles>().Play();
}

// Both pieces of a clip share one timeline, and each `During` applies to the node last named by
// `On`. The callback goes through the virtual `Reveal`, so one clip serves the item, envelope and
// bag shows; the item show keeps the empty default.
Clip RewardShow::OpeningClip(std::string name) {
    Clip clip(std::move(name), kOpeningSeconds);
    clip.On("Piece").During(0, 0.3).Pop().During(0.3, kRevealAt).Sway(10, 3);
    clip.During(kRevealAt, kRevealAt + 0.3).Pulse(0.2f).During(kOpeningSeconds - 0.2, kOpeningSeconds).Shrink();
    clip.On("Content").During(kRevealAt, kRevealAt + 0.35).Pop().Slide({0, -150}, {});
    clip.During(kOpeningSeconds - 0.2, kOpeningSeconds).FadeOut();
    return clip.Call(kRevealAt, [this] {
        Burst();
        Reveal();
    });
}

ItemShow& ItemShow::Add(Node& stage) {
    auto& show = AddShow<ItemShow>(stage, "ItemShow");
    show.BuildStage("Player_Star", {250, 250});
    // Here the piece is itself a picture of the reward, so the small icon beside the amount is not
    // needed.
    show.contentIcon_->SetActive(false);
    show.caption_ = AddText(show, "RewardCaption", "", {0, -210}, {600, 60}, look::kTitle);
    show.animator_->Add(show.OpeningClip("Show"));
    return show;
}

// The amount is taken by value, so it lives in the coroutine for as long as the show runs. Shade,
// picture, caption and amount are all set anew, since the stage keeps what the last play left. A
// kind that is neither star nor ticket gets the last caption, and tickets share the sound of the
// free games.
Routine ItemShow::Play(RewardClass_Enum kind, std::string amount, bool shaded) {
    const bool stars = kind == RewardClass_Enum::Star;
    GetNode().Child("Bake").SetActive(shaded);
    piece_->SetSprite(fmt::format("Player_{}", kind));
    SetPhrase(*caption_, Tr(stars ? "1161" : kind == RewardClass_Enum::Ticket ? "1163" : "1164"));
    amount_->SetText(amount);
    SetActive(true);
    co_await PlayClip("Show", stars ? Sound::Star : Sound::freegame);
    SetActive(false);
}

RedEnvelopeController& RedEnvelopeController::Add(Node& stage) {
    auto& show = AddShow<RedEnvelopeController>(stage, "RedEnvelopes");
    show.BuildStage("Player_RedEnvelope", {280, 280});
    show.animator_->Add(show.OpeningClip("Open"));
    return show;
}

Routine RedEnvelopeController::SetRedEnvelopes(const RewardClass& reward, RunningCredit& credit) {
    // A copy, so that the loop does not depend on the caller's list while it is suspended between
    // envelopes.
    const std::vector<double> amounts = reward.RedEnvelopeMoneyList;
    const int total = static_cast<int>(amounts.size());
    credit_ = credit;
    SetActive(true);
    credit.SwapIn();
    for (int opened = 0; opened < total; ++opened) {
        // Set before the clip starts, because `Reveal` adds it to the credit 0.75 seconds in. With
        // three envelopes the counter reads 3, 2, 1.
        opening_ = amounts[opened];
        amount_->SetText(RewardText(opening_));
        ShowCounter(total - opened, total);
        co_await PlayClip("Open", Sound::RedEnvelopes);
    }
    SetActive(false);
}

LuckeyBagController& LuckeyBagController::Add(Node& stage) {
    auto& show = AddShow<LuckeyBagController>(stage, "LuckyBags");
    show.BuildStage("Player_LuckyBag", {270, 270});
    // Two names for the same movement; the pictures and amounts that tell money from tickets are
    // set by `Play`.
    show.animator_->Add(show.OpeningClip("LuckyBag_M")).Add(show.OpeningClip("LuckyBag_T"));
    return show;
}

// The counts decide how many bags open, and the lists only what is in them, so a list shorter than
// its count is allowed. With two money bags and one ticket bag the counter runs 3, 2, 1 across
// both loops.
Routine LuckeyBagController::Play(const RewardClass& reward, RunningCredit& credit) {
    const auto moneyBags = reward.LuckeyBageMoneyList;
    const auto ticketBags = reward.LuckeyBageTicketList;
    const int moneyCount = reward.LuckeyBag_M_Count;
    const int ticketCount = reward.LuckeyBag_T_Count;
    // Added as doubles, so two large counts cannot overflow before the sum is clamped to an int.
    const int total = SaturateToInt(static_cast<double>(moneyCount) + ticketCount);
    int left = total;
    credit_ = credit;
    SetActive(true);
    credit.SwapIn();

    // A bag whose content the server left out opens with the text the last one left, and counts nothing. The counter
    // is written as each bag comes, and first seen as the first bag opens.
    counter_->SetActive(false);
    showsCounter_ = total > 1;
    contentIcon_->SetSprite("Coin");
    for (int bag = 0; bag < moneyCount; ++bag) {
        money_ = bag < std::ssize(moneyBags) ? moneyBags[bag] : std::nullopt;
        if (money_) amount_->SetText(RewardText(*money_));
        counter_->SetText(std::to_string(left--));
        co_await PlayClip("LuckyBag_M", Sound::LuckeyBag);
    }
    // Without this, `Reveal` would add the last money bag's amount again for every ticket bag.
    money_.reset();
    contentIcon_->SetSprite("Player_Ticket");
    for (int bag = 0; bag < ticketCount; ++bag) {
        const std::optional<int> tickets = bag < std::ssize(ticketBags) ? ticketBags[bag] : std::nullopt;
        // Tickets are only written out; they are not part of the credit.
        if (tickets) amount_->SetText(fmt::format("*{}", *tickets));
        counter_->SetText(std::to_string(left--));
        co_await PlayClip("LuckyBag_T", Sound::LuckeyBag);
    }
    counter_->SetActive(false);
    SetActive(false);
}

// The running credit takes the bag's amount as it stands, without a stir.
void LuckeyBagController::Reveal() {
    if (money_) credit_->Count(*money_, false);
    counter_->SetActive(showsCounter_);
}

TreasureBoxManager& TreasureBoxManager::Add(Node& stage) {
    constexpr double kSeconds = 5;
    constexpr double kOpensAt = 1.2;
    auto& show = AddShow<TreasureBoxManager>(stage, "TreasureBox");
    show.BuildStage("Player_Chest", {250, 250});
    Node& bake = look::AddWell(show, "TreasureBox_bake", {}, kChestBakeLying).GetNode();
    // Directly above the shade, which keeps the rays, the sparks and the chest in front of this
    // backdrop.
    bake.SetSiblingIndex(show.GetNode().Child("Bake").SiblingIndex() + 1);
    show.TreasureBox_bake = bake;
    show.piece_->GetNode().position.y = -170;
    show.contentIcon_->SetActive(false);
    show.RewardView = AddRow(show, "RewardView", {0, 130}, 16);

    Clip clip("Show", kSeconds);
    clip.On("Piece").During(0, 0.35).Pop().During(0.35, kOpensAt).Shake(9).During(kOpensAt, kOpensAt + 0.4).Squash();
    clip.On("RewardView").During(kOpensAt, kOpensAt + 0.45).Pop().Slide({0, -260}, {});
    // The contents are built when the lid opens, not when the show starts; the clip then runs on
    // for 3.8 seconds so that they can be read.
    show.animator_->Add(clip.Call(kOpensAt, [&show] { show.TreasureBoxOpenEvent(); }));
    return show;
}

// Keeps its own copy of the reward, as the open event reads it 1.2 seconds later. The previous
// chest's slots go first, because `SlotForItem` decides by the number of slots in the row. Unlike
// the envelopes and bags, it does not swap the running credit in itself.
Routine TreasureBoxManager::TreasureBoxShowEvent(const RewardClass& reward, RunningCredit& credit) {
    reward_ = reward;
    credit_ = credit;
    RewardView->GetNode().DestroyChildren();
    TreasureBox_bake->size =
        UserInterfaceInfo().GameOientation == Orientation::Horizontal ? kChestBakeLying : kChestBakeUpright;
    SetActive(true);
    co_await PlayClip("Show");
    SetActive(false);
}

// Sums all money and counts it once. Bags of 10, unknown and 5 with an envelope of 20 show two
// bags and one envelope, and add 35.
void TreasureBoxManager::TreasureBoxOpenEvent() {
    double money = 0;
    if (reward_.LuckeyBage_Count >= 1 && !reward_.LuckeyBageMoneyList.empty()) {
        Node& slot = AddSlot();
        for (const std::optional<double>& amount : reward_.LuckeyBageMoneyList) {
            if (amount) AddItem(slot, "Player_LuckyBag", RewardText(*amount));
            money += amount.value_or(0);
        }
    }
    if (!reward_.RedEnvelopeMoneyList.empty()) {
        Node& slot = AddSlot();
        for (const double amount : reward_.RedEnvelopeMoneyList) {
            AddItem(slot, "Player_RedEnvelope", RewardText(amount));
            money += amount;
        }
    }
    if (reward_.FreeGame) AddItem(SlotForItem(), "Player_FreeGame", fmt::format("*{}", *reward_.FreeGame));
    // Tickets appear even when there are none, while free games and stars need a value.
    AddItem(SlotForItem(), "Player_Ticket", fmt::format("*{}", reward_.Ticket));
    if (reward_.Star) AddItem(SlotForItem(), "Player_Star", fmt::format("*{}", *reward_.Star));
    credit_->Count(money);
    Burst();
}

// With bags and envelopes present, free games open the third slot, and tickets and stars join it.
// With neither, each of the three gets its own.
Node& TreasureBoxManager::SlotForItem() {
    Node& row = RewardView->GetNode();
    return row.ChildCount() < kChestSlots ? AddSlot() : row.Child(row.ChildCount() - 1);
}

Node& TreasureBoxManager::AddSlot() {
    Node& slot = look::AddCard(RewardView, "ChestSlot", {}, {}).GetNode();
    AddRow(slot, "Items", {}, kChestItemGap);
    return slot;
}

// A slot's card grows around its items.
void TreasureBoxManager::AddItem(Node& slot, std::string_view picture, const std::string& amount) {
    Node& items = slot.Child("Items");
    Node& item = AddNode(items, "ChestItem", {}, kChestItemSize);
    AddImage(item, "Picture", picture, {0, 22}, {92, 92});
    AddText(item, "Amount", amount, {0, -48}, {120, 38}, look::kGoldValue.Sized(30));
    // Taken after the item is added, so it is at least 1. Two items make a card 2 * 132 + 6 + 16 =
    // 286 wide and 166 high.
    const auto count = static_cast<float>(items.ChildCount());
    slot.size = {count * kChestItemSize.x + (count - 1) * kChestItemGap + 2 * kChestSlotMargin,
                 kChestItemSize.y + 2 * kChestSlotMargin};
}

}  // namespace gh
