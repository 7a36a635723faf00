/*
 * Builds the skeletons that draw the cells and maps a cell code to its skeleton and skin. Each
 * skeleton has a single picture, made by AddCard; skins swap its sprite and clips move it. Plain
 * and golden cards share one skeleton, so a caller needs both For and SkinOf to show the right
 * card.
 */
#include "games/slots/MightyJoker/Figures.h"

#include <array>

#include "engine/Build.h"
#include "games/slots/MightyJoker/Rules.h"

namespace gh::mighty_joker {
namespace {

// AddCard creates the child under this name, and the skins and clips find it by the same name.
constexpr const char* kPart = "Card";
// In the order of the card codes, which start at 1: code 3 is entry 2, "Hearts".
constexpr std::array<const char*, kCards> kSkins{"Diamonds", "Clubs", "Hearts", "Spades", "J", "Q", "K", "A"};

// Every figure is one picture that its clips move. A cell's figure changes its data often, and keeps its picture.
void AddCard(SkeletonData& data, std::string_view sprite) {
    // Keeps its own copy of the name, since callers pass temporary strings that are gone by the
    // time this runs. A figure that already has the picture only gets a new sprite, not a second
    // child.
    data.setUp = [picture = std::string(sprite)](Node& figure) {
        if (Node* card = figure.FindChild(kPart)) {
            card->Get<Image>().SetSprite(picture);
            return;
        }
        AddImage(figure, kPart, picture, {}, figure.size).preserveAspect = true;
    };
}

// Does nothing on a figure whose picture has not been set up yet. Code 3 gives the sprite
// "Symbol3".
std::function<void(Node&)> Wearing(int code) {
    return [sprite = fmt::format("Symbol{}", code)](Node& figure) {
        if (Node* card = figure.FindChild(kPart)) card->Get<Image>().SetSprite(sprite);
    };
}

std::shared_ptr<SkeletonData> NormalCard() {
    auto data = std::make_shared<SkeletonData>();
    AddCard(*data, "Symbol1");
    for (int card = Diamond; card <= A; ++card) {
        data->skins[kSkins[card - 1]] = Wearing(card);
        data->skins[std::string(kSkins[card - 1]) + "_G"] = Wearing(card + kGoldenOffset);
    }
    // Dispel2 turns the card edge-on, from 0 to 90 degrees, and Back turns from 90 to 0 with the
    // back showing. Back changes the sprite itself, so the face returns only when a skin or the
    // set-up sets it again.
    data->Add(Clip("Front", 0.3).On(kPart).Zoom(0.9f, 1))
        .Add(Clip("Win1", 0.8).Looping().On(kPart).Pulse(0.12f))
        .Add(Clip("Win2", 0.9).Looping().On(kPart).Pulse(0.14f).Sway(5))
        .Add(Clip("Dispel2", 0.4).On(kPart).Flip(0, 90, Ease::InQuad))
        // The card lies face down until the joker under it flips up.
        .Add(Clip("Back", 0.3)
                 .On(kPart)
                 .Do([](Node& card, float) { card.Get<Image>().SetSprite("CardBack"); })
                 .Flip(90, 0, Ease::OutQuad));
    data->defaultSkin = kSkins[0];
    data->defaultClip = "Front";
    return data;
}

// Both jokers have the same clips and differ only in their sprite.
std::shared_ptr<SkeletonData> Joker(int code) {
    auto data = std::make_shared<SkeletonData>();
    AddCard(*data, fmt::format("Symbol{}", code));
    data->skins["default"] = Wearing(code);
    data->Add(Clip("Idle", 0.6).On(kPart).Squash(0.05f))
        .Add(Clip("Win", 0.8).Looping().On(kPart).Pulse(0.15f))
        .Add(Clip("Flip", 0.5).On(kPart).Flip(180, 0, Ease::OutQuad))
        .Add(Clip("Spawn", 0.9).On(kPart).Pulse(0.3f).Shake(6, 6))
        .Add(Clip("Fly_End", 0.35).On(kPart).Pulse(0.2f));
    data->defaultSkin = "default";
    data->defaultClip = "Idle";
    return data;
}

std::shared_ptr<SkeletonData> ScatterFigure() {
    auto data = std::make_shared<SkeletonData>();
    AddCard(*data, fmt::format("Symbol{}", Scatter));
    data->skins["default"] = Wearing(Scatter);
    data->Add(Clip("Idle", 1.6).Looping().On(kPart).Sway(4))
        .Add(Clip("Win", 0.8).Looping().On(kPart).Pulse(0.16f).Sway(8))
        .Add(Clip("Stop", 0.5).On(kPart).Pulse(0.05f));
    data->defaultSkin = "default";
    data->defaultClip = "Idle";
    return data;
}

}  // namespace

// Returns null for a code that is no card, joker or scatter.
std::shared_ptr<const SkeletonData> CardFigures::For(int code) const {
    if (IsCard(code) || IsGolden(code)) return normalCard;
    switch (code) {
        case Wild_G: return smallJoker;
        case Wild_R: return bigJoker;
        case Scatter: return scatter;
        default: return nullptr;
    }
}

// Built on the first call and shared from then on. The initialisers follow the order of the fields
// in CardFigures.
const CardFigures& Figures() {
    static const CardFigures figures{NormalCard(), Joker(Wild_G), Joker(Wild_R), ScatterFigure()};
    return figures;
}

// The names must match the skin keys set in NormalCard: code 3 gives "Hearts" and its golden form
// "Hearts_G". Unknown codes also give "default", though For has no skeleton for them.
std::string SkinOf(int code) {
    if (IsCard(code)) return kSkins.at(code - 1);
    if (IsGolden(code)) return std::string(kSkins.at(PlainCard(code) - 1)) + "_G";
    return "default";
}

}  // namespace gh::mighty_joker
