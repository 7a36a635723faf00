#include "lobby/help/Instruction.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/draw/Screen.h"
#include "lobby/MainPlaneManager.h"
#include "lobby/help/JackpotHelpPlaces.h"
#include "lobby/tool/JackpotBar.h"

namespace gh {
namespace {

constexpr Vec2 kLandscapePage = {1180, 540};
constexpr Vec2 kPortraitPage = {680, 1060};
// The foot of the landscape page, below y -80, where a game whose one page is also its jackpot page has the bets.
constexpr float kJackpotBetsBand = 190;
// Nova97's fourth page writes the least total bet of each of its jackpots: fruit, bars and sevens, from the room's
// jackpot figures.
constexpr int kNovaFiguresPage = 3;
constexpr std::array<std::size_t, 3> kNovaFigures{9, 5, 1};
constexpr std::array<Vec2, 3> kNovaFiguresAt{{{-459, -66}, {-459, -117}, {-459, -168}}};
constexpr Vec2 kNovaFigureSize{150, 44};
// Games whose pager has a dot for each page, the current one filled, in place of the page number.
constexpr KindSet kPageDotGames{GameKind::VRQ_EastwardTrek, GameKind::ApeRegent2};
constexpr float kDotPitch = 30;
constexpr Vec2 kDot{18, 18};
// From the middle of the screen: the arrows stand in the lower right corner, or at the foot of a game played upright.
using ArrowPlaces = std::array<Vec2, 2>;
constexpr ArrowPlaces kArrowsAt{{{422.4f, -339.6f}, {621.3f, -339.6f}}};
constexpr ArrowPlaces kUprightArrowsAt{{{-100, -641}, {98.7f, -641}}};

// One bet that wins a share of the jackpots, on a card that runs from the bet to the words of its share.
void AddThreshold(Node& page, std::string_view name, const Phrase& share, double totalBet, Vec2 at, Vec2 shareAt) {
    constexpr Vec2 kBet = {200, 40}, kShare = {240, 40};
    constexpr float kMargin = 10, kHeight = 44;
    const float left = at.x - kBet.x / 2 - kMargin, right = shareAt.x + kShare.x / 2 + kMargin;
    Image& card = look::AddCard(page, std::string(name) + "Row", {(left + right) / 2, at.y}, {right - left, kHeight});
    const Vec2 middle = card.GetNode().position.XY();
    AddText(card, name, "@" + ScoreText(totalBet), at - middle, kBet, look::kGoldValue);
    look::AddLabel(card, "Share", share, shareAt - middle, kShare, look::kBody.Sized(24));
}

// The bet that starts the jackpots, with its words before it.
void AddStartBet(Node& page, Vec2 at) {
    constexpr Vec2 kFigure = {150, 44};
    constexpr float kGap = 8, kEdge = 20, kMostWords = 360;
    AddText(page, "StartBet", ScoreText(SpRank().HalfJPGetMinBet), at, kFigure, look::kGoldValue);
    const float right = at.x - kFigure.x / 2 - kGap;
    const float width = std::min(kMostWords, right - (kEdge - page.size.x / 2));
    look::AddLabel(page, "StartBetWords", Tr("help.start_bet"), {right - width / 2, at.y}, {width, kFigure.y},
                   look::kLabel.Sized(24).Aligned(Align::Right));
}

// The two bets that win a share of the jackpots and the bet that starts them, where the game has them.
void AddJackpotBets(Node& page, GameKind kind) {
    constexpr int kHalf = 50, kWhole = 100;
    const auto share = [percent = kPercentShareGames.Contains(kind)](const char* words, int value) {
        return percent ? Phrase(fmt::format("{}%", FormatNumber(value, "N0"))) : Tr(words);
    };
    const JackpotBetPlaces places = JackpotBetPlacesOf(kind);
    AddThreshold(page, "HalfJackpotBet", share("help.jackpot_half", kHalf), SpRank().HalfJPGetMinBet, places.half,
                 places.halfShare);
    AddThreshold(page, "WholeJackpotBet", share("help.jackpot_all", kWhole), SpRank().AllJPGetMinBet, places.whole,
                 places.wholeShare);
    AddStartBet(page, StartBetPlaceOf(kind, Localization().currentLanguage));
}

void BuildJackpotPage(Node& page, GameKind kind) {
    constexpr float kBarScale = 1.3f;
    // The square is drawn about the page's middle line, so that its right column stays on a narrow page.
    AddNode(page, "Jackpots", {-JackpotBar::kUprightSquareMiddle * kBarScale, 200})
        .Add<JackpotBar>(JPPlaneType_enum::JpIn_V)
        .GetNode()
        .SetScale(kBarScale);
    look::AddLabel(page, "Rule", Tr("help.jackpot_rule"), {0, 70}, {660, 80}, look::kBody.Sized(25));
    AddJackpotBets(page, kind);
}

}  // namespace

Instruction::Instruction(GameKind kind, std::vector<HelpPage> pages, Vec2 pageNumberAt,
                         std::optional<Vec2> pageNumberFromMiddle)
    : kind_(kind), pages_(std::move(pages)), pageNumberAt_(pageNumberAt), pageNumberFromMiddle_(pageNumberFromMiddle) {
    const bool wantsJackpotPage = !kNoJackpotHelpGames.Contains(kind) && !kOneHelpPageGames.Contains(kind);
    if (!wantsJackpotPage && !pages_.empty()) return;
    const bool second = kind == GameKind::FairwayRally && !pages_.empty();
    pages_.insert(second ? pages_.begin() + 1 : pages_.end(),
                  {Tr("help.jackpots"), [kind](Node& page) { BuildJackpotPage(page, kind); }});
}

bool Instruction::IsOpen() {
    const Ref<Instruction> help = Instance();
    return help && help->window_ && help->window_->ActiveSelf();
}

void Instruction::InfomationClose() {
    if (IsOpen()) Instance()->window_->SetActive(false);
    if (const Ref<MainPlaneManager> plane = MainPlaneManager::Instance()) plane->StopWinShow.Raise();
}

void Instruction::InfomationSwitch() {
    if (IsOpen()) return window_->SetActive(false);
    // Built anew, as the screen may have turned since the last time.
    if (window_) window_->Destroy();
    BuildWindow();
    ShowPage(0);
}

void Instruction::InfomationNext(bool forward) {
    const int index = nowIndex_ + (forward ? 1 : -1);
    if (index >= 0 && index < PageCount()) ShowPage(index);
}

void Instruction::BuildWindow() {
    const Vec2 screen = Screen::Size();
    const float top = screen.y / 2 - 58;
    const float foot = -top;
    window_ = AddNode(GetNode(), "Infomation").Stretch();
    AddShade(window_, "Shade", {0.02f, 0.01f, 0.06f, 0.88f});
    look::AddPanel(window_, "Frame", {}, screen - Vec2{20, 20});
    title_ = AddText(window_, "HelpTitle", "", {0, top}, {screen.x - 240, 60}, look::kTitle);
    page_ = AddNode(window_, "HelpPage", {}, Screen::IsPortrait() ? kPortraitPage : kLandscapePage);

    Node& pager = AddNode(window_, "Pager", {0, foot});
    const Vec2 pagerAt = pager.position.XY();
    const Vec2 numberAt = pageNumberFromMiddle_ ? *pageNumberFromMiddle_ - pagerAt : pageNumberAt_;
    pageNumber_ = AddText(pager, "HelpPageNumber", "", numberAt, {120, 50}, look::kValue.Sized(28));
    const ArrowPlaces& arrows = kPortraitGames.Contains(kind_) ? kUprightArrowsAt : kArrowsAt;
    previous_ = look::AddIconButton(pager, "HelpPreviousButton", "Icon_Left", arrows[0] - pagerAt, 60);
    next_ = look::AddIconButton(pager, "HelpNextButton", "Icon_Right", arrows[1] - pagerAt, 60);
    // A game with one page has no arrows; its page number stays.
    previous_->SetActive(!kOneHelpPageGames.Contains(kind_));
    next_->SetActive(!kOneHelpPageGames.Contains(kind_));
    dots_.clear();
    if (kPageDotGames.Contains(kind_)) {
        pageNumber_->SetActive(false);
        for (int index = 0; index < PageCount(); ++index) {
            const Vec2 at{(index - (PageCount() - 1) / 2.f) * kDotPitch, 0};
            dots_.emplace_back(AddImage(pager, fmt::format("HelpPageDot{}", index), "Ring", at, kDot));
        }
    }

    previous_->onClick.Subscribe(*this, [this] { InfomationNext(false); });
    next_->onClick.Subscribe(*this, [this] { InfomationNext(true); });
    Button& close = look::AddCloseButton(window_, "HelpCloseButton", {62 - screen.x / 2, top});
    close.onClick.Subscribe(*this, [] { MainPlaneManager::Instance()->InfoButtonClick(); });
    close_ = close.GetNode();
    PutCloseOnExit();
}

// The close button stands where the tool plane's exit button does. A game that follows the device turns to landscape
// as its help opens, and the exit button takes its landscape place only once the turned screen is laid out.
void Instruction::PutCloseOnExit() {
    if (const Ref<MainPlaneManager> plane = MainPlaneManager::Instance()) {
        close_->SetWorldPosition(plane->ExitButton.button->GetNode().WorldPosition());
    }
}

void Instruction::OnFrame() {
    if (IsOpen()) PutCloseOnExit();
}

void Instruction::ShowPage(int index) {
    nowIndex_ = index;
    const HelpPage& shown = pages_.at(index);
    SetPhrase(*title_, shown.title);
    pageNumber_->SetText(fmt::format("{} / {}", index + 1, PageCount()));
    for (int dot = 0; dot < std::ssize(dots_); ++dot) dots_[dot]->SetSprite(dot == index ? "Circle" : "Ring");

    for (Node* old : page_->Children()) old->SetActive(false);
    page_->DestroyChildren();
    Node& content = AddNode(page_, "Content", {}, page_->size);
    if (kOneHelpPageGames.Contains(kind_)) {
        // The one page is also the jackpot page: the game's own part stands above the band of the jackpot bets.
        const Vec2 size = page_->size - Vec2(0, kJackpotBetsBand);
        Node& own = AddNode(content, "Rules", {0, kJackpotBetsBand / 2}, size);
        BuildTogether([&] { shown.build(own); });
        AddJackpotBets(content, kind_);
    } else {
        BuildTogether([&] { shown.build(content); });
    }
    if (kHelpLayoutGames.Contains(kind_)) LayOverlays(content);
    if (kind_ == GameKind::Nova97 && index == kNovaFiguresPage) AddNovaFigures(content);
}

void Instruction::AddNovaFigures(Node& page) const {
    const std::vector<double>& figures = Round().JPGameInfo;
    for (std::size_t i = 0; i < kNovaFigures.size(); ++i) {
        const std::size_t figure = kNovaFigures[i];
        const std::string text = figure < figures.size() ? ScoreText(figures[figure]) : "";
        AddText(page, fmt::format("NovaJackpotBet{}", i), text, kNovaFiguresAt[i], kNovaFigureSize, look::kGoldValue);
    }
}

void Instruction::LayOverlays(Node& page) const {
    const auto& layouts = Localization().localizationGameInfo.Pages;
    if (nowIndex_ >= std::ssize(layouts)) return;
    const auto& pictures = Localization().gameLocalizedGameInfoImage;
    for (const LocalizationGameInfoTextItem& item : layouts[nowIndex_].ContextFor(Localization().currentLanguage)) {
        const auto picture = pictures.find(item.Name);
        if (picture == pictures.end()) continue;
        AddImage(page, item.Name, picture->second, {item.pos_x, item.pos_y}).GetNode().scale = {item.scale_x,
                                                                                                item.scale_y, 1};
    }
}

}  // namespace gh
