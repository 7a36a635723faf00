#include "lobby/tool/JackpotBar.h"

#include <numeric>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"
#include "lobby/MainPlaneManager.h"

namespace gh {
namespace {

struct Pill {
    const char* name;
    const char* caption;
    look::Tone tone;
};
constexpr Pill kPills[] = {{"SuperJackpot", "hall.jackpot.Super", look::Tone::Red},
                           {"MegaJackpot", "hall.jackpot.Mega", look::Tone::Purple},
                           {"MajorJackpot", "hall.jackpot.Major", look::Tone::Blue},
                           {"MinorJackpot", "hall.jackpot.Minor", look::Tone::Green}};

constexpr float kHalfRow = JackpotBar::kRowHeight / 2;
using Places = std::array<Vec2, 4>;
// Each pill stands where the jackpot sparkles of its level play, so that they play on it.
constexpr Places kNarrowRow = {{{-288, 0}, {-96, 0}, {96, 0}, {288, 0}}};
constexpr Places kLampRingRow = {{{-325, -4}, {-170, -4}, {-15, -4}, {140, -4}}};
constexpr Places kWideRow = {{{-372.5f, 0}, {-86.5f, 0}, {200.5f, 0}, {486, 0}}};
// Two rows, from the node hung half a row below the bar's own place.
constexpr Places kUprightSquare = {{{-82.5f, 24}, {202, 24}, {-82.5f, -28}, {202, -28}}};
static_assert(kUprightSquare[0].x + kUprightSquare[1].x == 2 * JackpotBar::kUprightSquareMiddle);
// Below the sum, from the node hung a row and a half below it.
constexpr Places kFishSquare = {{{-90, 28}, {210, 28}, {-90, -27}, {210, -27}}};

const Places& PlacesOf(JPPlaneType_enum form, bool atLampRing) {
    if (atLampRing) return kLampRingRow;
    switch (form) {
        case JPPlaneType_enum::JpAward: return kNarrowRow;
        case JPPlaneType_enum::JpIn_H: return kWideRow;
        case JPPlaneType_enum::JpIn_Fishing: return kFishSquare;
        default: return kUprightSquare;
    }
}

void AddRedEnvelope(const Text& value) {
    Node& pill = *value.GetNode().Parent();
    AddImage(pill, "RedEnvelope", "Tool_RedEnvelope", {16 - pill.size.x / 2, 0});
}

}  // namespace

void JackpotBar::OnCreate() {
    pills_ = AddNode(GetNode(), "Pills");
    const Vec2 size = {atLampRing_ ? 150.f : form_ == JPPlaneType_enum::JpAward ? 184.f : 196.f, 48};
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = look::AddJackpotPill(pills_, kPills[i].name, Tr(kPills[i].caption), kPills[i].tone,
                                          PlacesOf(form_, atLampRing_)[i], size);
        if (Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP) AddRedEnvelope(*values_[i]);
    }
    if (form_ == JPPlaneType_enum::JpIn_Fishing) BuildSum();
    OnFrame();
}

void JackpotBar::BuildSum() {
    pills_->position.y = -kRowHeight - kHalfRow;
    pills_->SetActive(false);
    Sys().JpIn_FishingDetailPlane = pills_;
    Button& button = AddButton(GetNode(), "JackpotButton", "", {}, {240, 48});
    button.onClick.Subscribe(*this, &JackpotBar::JpIn_FishingDetailCtrl);
    sum_ = look::AddJackpotPill(button, "JackpotSum", Tr("tool.jackpot"), look::Tone::Teal, {}, {240, 48});
    if (Sys().mainPlaneManagerSetting.IsRedEnvelopeTypeJP) {
        AddRedEnvelope(*sum_);
    } else {
        AddImage(button, "Logo", "Icon_Trophy", {-96, 0}, {32, 32});
    }
}

void JackpotBar::JpIn_FishingDetailCtrl() {
    pills_->SetActive(!pills_->ActiveSelf());
}

std::vector<Ref<Text>> JackpotBar::TakeTexts() {
    taken_ = true;
    std::vector<Ref<Text>> texts(values_.begin(), values_.end());
    if (sum_) texts.push_back(sum_);
    return texts;
}

// The wide row is wider than an upright screen: there it folds into the square, hanging half a row lower.
void JackpotBar::FitScreen() {
    const bool upright = Screen::IsPortrait();
    if (form_ != JPPlaneType_enum::JpIn_H || upright == folded_) return;
    folded_ = upright;
    const Places& places = upright ? kUprightSquare : kWideRow;
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i]->GetNode().Parent()->position = places[i];
    pills_->position.y = upright ? PlaceOf(JPPlaneType_enum::JpIn_V).y - PlaceOf(form_).y : 0;
}

// At a seat the figures are written once the tool plane's set-up for the seat is done; until then the bar keeps what it
// showed.
void JackpotBar::OnFrame() {
    FitScreen();
    if (taken_) return;
    if (MainUser().InGameServer != Place::Seated) {
        const JackpotValues values = LobbyJackpots(lobbyFigures);
        return Write(values, std::accumulate(values.begin(), values.end(), 0.0));
    }
    const Ref<MainPlaneManager> plane = MainPlaneManager::Instance();
    if (plane && plane->LoadGame) Write(SeatedJackpots(), SeatedJackpotSum());
}

void JackpotBar::Write(const JackpotValues& values, double sum) {
    for (std::size_t i = 0; i < values.size(); ++i) values_[i]->SetText(ScoreText(values[i]));
    if (sum_) sum_->SetText(ScoreText(sum, kShowAsScore));
}

}  // namespace gh
