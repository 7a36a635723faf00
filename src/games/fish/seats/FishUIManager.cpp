#include "games/fish/seats/FishUIManager.h"

#include <exception>

#include "base/Log.h"
#include "core/RoomGui.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/HallSounds.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/CreditDisplay.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/widgets/Text.h"
#include "games/fish/FishGame.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/tool/JackpotBar.h"
#include "lobby/tool/JackpotFigures.h"

namespace gh::fish {
namespace {

// Below the jackpot bar, and below the marquees' strip too, which runs from 87 to 122 below the top of the screen
// whenever a message passes.
constexpr float kRowY = -150;
constexpr Vec2 kValueSize{104, 46}, kCreditSize{160, 46}, kJackpotSize{112, 46};
constexpr float kJackpotGap = 8;
// The whole row, the credit to the sum, stands centred.
constexpr float kCreditX =
    -(kCreditSize.x + 2 * kValueSize.x + 16 + 5 * (kJackpotSize.x + kJackpotGap)) / 2 + kCreditSize.x / 2;
struct JackpotLabel {
    const char* name;
    const char* caption;
};
constexpr JackpotLabel kJackpotLabels[] = {{"SuperText", "hall.jackpot.Super"},
                                           {"MegaText", "hall.jackpot.Mega"},
                                           {"MajorText", "hall.jackpot.Major"},
                                           {"MinorText", "hall.jackpot.Minor"},
                                           {"JackpotSumText", "tool.jackpot"}};
// The jackpot bar's four figures open below the row.
constexpr float kDetailDrop = 116;
// How often the sign's letters flicker, and how dark one goes.
constexpr double kSignFlicker = 0.6;
constexpr Color kDarkLetter = Gray(0.45f);

// None below the bet that wins half, half below the bet that wins all.
double JackpotShare(double totalBet) {
    if (totalBet < SpRank().HalfJPGetMinBet) return 0;
    return totalBet >= SpRank().AllJPGetMinBet ? 1 : 0.5;
}

}  // namespace

void FishUIManager::OnCreate() {
    Node& row = AddNode(GetNode(), "InfoRow", {0, kRowY});
    UpPlaneInfomation = row;
    NumberText = {
        look::AddValueBox(row, "CreditText", Tr("fish.credit"), {kCreditX, 0}, kCreditSize),
        look::AddValueBox(row, "TotalBetText", Tr("fish.total_bet"), {kCreditX + 140, 0}, kValueSize),
        look::AddValueBox(row, "WinText", Tr("fish.win"), {kCreditX + 252, 0}, kValueSize),
    };
    TextStyle& win = NumberText[kWin]->style;
    win = win.Colored(look::kGoldLight, look::kGoldDeep);
    // The four jackpots and their sum, as much as the player's bet can win of them, to the right of the win.
    for (std::size_t i = 0; i < std::size(kJackpotLabels); ++i) {
        const JackpotLabel& label = kJackpotLabels[i];
        const float column = static_cast<float>(i);
        const float x = kCreditX + 252 + kValueSize.x / 2 + kJackpotGap + (kJackpotSize.x + kJackpotGap) * column +
                        kJackpotSize.x / 2;
        NumberText.push_back(look::AddValueBox(row, label.name, Tr(label.caption), {x, 0}, kJackpotSize));
    }
}

void FishUIManager::OnStart() {
    DressJackpotBar();
    Players().mUIManager = *this;
    MainUser().SetArtCredit(MainUser().CurCredit());
    MoneyUnitChange();
}

// The tool plane's bar goes on writing its own figures; its four open below the row.
void FishUIManager::DressJackpotBar() {
    const auto* tool = MainPlaneManager::Instance().Get();
    JackpotBar* bar = tool != nullptr && tool->JpAward ? tool->JpAward->Find<JackpotBar>() : nullptr;
    if (bar == nullptr) return;
    if (Sys().JpIn_FishingDetailPlane) Sys().JpIn_FishingDetailPlane->position.y -= kDetailDrop;
    Node* sign = bar->GetNode().FindDescendant("JackpotButton");
    if (!Game().edition.jackpotSignFlickers || sign == nullptr) return;
    std::vector<Ref<Node>> letters;
    for (const char* name : {"Caption", "Logo"}) {
        if (Node* letter = sign->FindDescendant(name)) letters.emplace_back(*letter);
    }
    InvokeRepeating("JpAwardShowLight", kSignFlicker, kSignFlicker, [letters] {
        for (const Ref<Node>& letter : letters) {
            if (letter) letter->color = Random::Source().OneIn(2) ? kDarkLetter : kWhite;
        }
    });
}

void FishUIManager::ExitHome() {
    if (Room().state == GameStateCode::None) return;
    HallAudio().PlaySound(Sound::Lobby_Exit);
    if (Sys().mRoomGUI) Sys().mRoomGUI->ExitRoom();
    GameAudio().Player().AllStop();
}

void FishUIManager::ResetInfoValue() {
    NumberText.at(kCredit)->SetText(ScoreText(MainUser().ArtCredit(), kShowAsScore));
    NumberText.at(kTotalBet)->SetText(ScoreText(0, kShowAsScore));
    NumberText.at(kWin)->SetText(ScoreText(0, kShowAsScore));
}

// The texts made in the frame before, then those of this frame: a credit set during a frame shows in the next.
void FishUIManager::OnFrame() {
    if (TStorageString.size() == NumberText.size()) {
        try {
            for (std::size_t i = 0; i < NumberText.size(); ++i) NumberText[i]->SetText(TStorageString[i]);
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
        TStorageString.clear();
    }
    try {
        MoneyUnitChange();
    } catch (const std::exception& error) {
        LogError(" MoneyUnitChange Error{}", error.what());
    }
}

void FishUIManager::MoneyUnitChange() {
    const SpecialRank& rank = SpRank();
    const double bet = MainUser().TotalBet;
    const double share = JackpotShare(bet);
    const double level = JackpotLevel();
    TStorageString = {LimitedCreditText(MainUser().ArtCredit()), ScoreText(bet, kShowAsScore),
                      ScoreText(MainUser().ArtWinCredit(), kShowAsScore)};
    for (const auto& [value, base] : {std::pair{rank.Super(), rank.SuperBase},
                                      {rank.Mega(), rank.MegaBase},
                                      {rank.Major(), rank.MajorBase},
                                      {rank.Minor(), rank.MinorBase}}) {
        TStorageString.push_back(ScoreText(share * (value + level * base)));
    }
    const double values = rank.Super() + rank.Mega() + rank.Major() + rank.Minor();
    const double bases = rank.SuperBase + rank.MegaBase + rank.MajorBase + rank.MinorBase;
    TStorageString.push_back(ScoreText(share * (values + level * bases), kShowAsScore));
}

}  // namespace gh::fish
