/*
 * Builds in code the skeletons that draw the symbols, the bloomed roses and the three-part
 * preview. Each skeleton pairs a setUp, which dresses a node with glow, body and hand images, with
 * clips that move those images by name. The public getters build their figures on first use and
 * hand out the same shared data afterwards. Clip and skin names are joined from the colour table,
 * so a changed name there must change wherever a clip is asked for by name.
 */
#include "games/slots/ThornChampionZ/Figures.h"

#include <array>

#include "engine/Build.h"

namespace gh::thorn_champion {
namespace {

constexpr const char* kBody = "Body";
constexpr const char* kHand = "Hand";
constexpr const char* kGlow = "Glow";
// Indexed by the rose type less one, and the names don't follow the types' own: RedRose is "pink",
// OrangeRose "red" and GoldenRose "yellow".
constexpr std::array<const char*, kRoseTypes> kColours{"blue", "pink", "red", "yellow"};

// In seconds.
constexpr double kIdle = 2.4;
constexpr double kShow = 0.9;
constexpr double kAppear = 0.5;
constexpr double kChange = 0.5;
constexpr double kOpen = 0.6;

// A figure is its symbol's picture, with a glow behind it that only some clips light, and for the horse a hand.
void Dress(Node& figure, const std::string& picture, const std::string& hand) {
    // The images are added once; a node dressed again just gets new pictures. The glow is added
    // first so that it lies behind the body, and starts at alpha 0 so that it stays dark until a
    // clip lights it.
    if (!figure.FindChild(kBody)) {
        AddImage(figure, kGlow, "FigureGlow", {}, figure.size * 1.3f).GetNode().alpha = 0;
        AddImage(figure, kBody, "", {}, figure.size).preserveAspect = true;
        AddImage(figure, kHand, "", {figure.size.x * 0.3f, -figure.size.y * 0.22f}, figure.size * 0.38f);
    }
    figure.Child(kBody).Get<Image>().SetSprite(picture);
    Node& handNode = figure.Child(kHand);
    // The hand's node exists in figures without a hand too, merely hidden, so a node that is
    // dressed again as another symbol can gain or lose it.
    handNode.SetActive(!hand.empty());
    if (!hand.empty()) {
        handNode.Get<Image>().SetSprite(hand);
    }
}

std::shared_ptr<SkeletonData> Figure(int symbol, std::string hand = {}) {
    auto data = std::make_shared<SkeletonData>();
    // The picture and the hand are captured by value because setUp is kept in the data and runs
    // after this function has returned.
    data->setUp = [picture = fmt::format("Symbol{}", symbol), hand = std::move(hand)](Node& figure) {
        Dress(figure, picture, hand);
    };
    data->Add(Clip("idle", kIdle).Looping().On(kBody).Squash(0.03f))
        .Add(Clip("show", kShow).Looping().On(kBody).Pulse(0.12f).On(kGlow).Blink(1, 0.2f).Pulse(0.1f))
        .Add(Clip("appear", kAppear).On(kBody).Zoom(0.4f, 1, Ease::OutBack).On(kGlow).Fade(1, 0));
    return data;
}

// A rose lands closed and changes into its bloom by its colour.
std::shared_ptr<SkeletonData> Rose(int symbol) {
    auto data = Figure(symbol);
    // A rose gets the change clips of all four colours, whatever its own symbol. Types 1 to 4 give
    // "change_blue", "change_pink", "change_red" and "change_gold".
    for (int type = 1; type <= kRoseTypes; ++type) {
        data->Add(Clip(ChangeClip(static_cast<TCZ_RoseType>(type)), kChange)
                      .On(kBody)
                      .Zoom(1, 1.25f, Ease::InQuad)
                      .Spin(0.5f, Ease::InQuad)
                      .On(kGlow)
                      .FadeIn());
    }
    return data;
}

std::shared_ptr<SkeletonData> MakeBloom() {
    auto data = std::make_shared<SkeletonData>();
    // The blue picture matches the default skin set below; a skin swaps the body's picture and
    // leaves the glow as it is.
    data->setUp = [](Node& figure) { Dress(figure, "RoseBloomblue", {}); };
    for (int type = 1; type <= kRoseTypes; ++type) {
        const std::string colour = kColours.at(type - 1);
        data->skins[colour] = [picture = "RoseBloom" + colour](Node& figure) {
            figure.Child(kBody).Get<Image>().SetSprite(picture);
        };
        // The spellings "queren_" and "opean_" are the names the clips are asked for by, so they
        // must stay as they are.
        data->Add(Clip("queren_" + colour, kAppear).On(kBody).Pulse(0.18f).Shake(5, 6).On(kGlow).Blink(1, 0.1f))
            .Add(Clip("opean_" + colour, kOpen).On(kBody).Flip(90, 0).Zoom(1.3f, 1).On(kGlow).Fade(1, 0.4f));
    }
    // Takes over where the closed rose's change clip ends, at 1.25 of its size with the glow lit,
    // so the swap from one skeleton to the other shows no jump.
    data->Add(Clip("change2", kChange).On(kBody).Zoom(1.25f, 1, Ease::OutBack).On(kGlow).Fade(1, 0))
        .Add(Clip("idle", kIdle).Looping().On(kBody).Sway(3).On(kGlow).Fade(0.35f, 0.35f))
        .Add(Clip("show", kShow).Looping().On(kBody).Pulse(0.1f).On(kGlow).Blink(1, 0.3f).Pulse(0.12f));
    data->defaultSkin = kColours[0];
    return data;
}

std::shared_ptr<SkeletonData> MakeScatter() {
    auto data = Figure(Scatter);
    data->Add(Clip("jili", 0.5).Looping().On(kBody).Shake(3, 4).On(kGlow).Blink(1, 0.4f));
    return data;
}

// The horse's body plays "show" on track 0 and its hand "show_hand" on track 1.
std::shared_ptr<SkeletonData> MakeHorse() {
    // Built apart from Figure because "show" bobs the body here; this skeleton has no "appear".
    auto data = std::make_shared<SkeletonData>();
    data->setUp = [](Node& figure) { Dress(figure, fmt::format("Symbol{}", Horse), "HorseHand"); };
    // "show_hand" lasts as long as "show" and moves the hand alone, so the two loop in step on
    // their tracks without disturbing each other.
    data->Add(Clip("idle", kIdle).Looping().On(kBody).Squash(0.03f))
        .Add(Clip("show", kShow).Looping().On(kBody).Bob({0, 8}).Pulse(0.08f).On(kGlow).Blink(1, 0.2f).Pulse(0.1f))
        .Add(Clip("show_hand", kShow).Looping().On(kHand).Sway(18, 2));
    return data;
}

// Both tables follow the order of PreviewPart, whose value is the index into them.
constexpr std::array<const char*, kPreviewParts> kPreviewClips{"dianchang", "dianchang_up1", "dianchang_up2"};
constexpr std::array<const char*, kPreviewParts> kPreviewPictures{"PreviewFace", "PreviewHair", "PreviewHat"};
constexpr double kPreviewTime = 3;

// The three parts come in from the left together and leave to the right together; the hair sways behind the face, and
// the hat hops above it.
std::shared_ptr<SkeletonData> MakePreview(PreviewPart part) {
    auto data = std::make_shared<SkeletonData>();
    const auto index = static_cast<std::size_t>(part);
    data->setUp = [picture = kPreviewPictures.at(index)](Node& figure) { Dress(figure, picture, {}); };
    // All three parts share these slides, in over the first 0.6 seconds and out from 2.4 to 3, so
    // they stay together as one figure if they are started together.
    Clip clip(kPreviewClips.at(index), kPreviewTime);
    clip.On(kBody)
        .During(0, 0.6)
        .Slide({-900, 0}, {}, Ease::OutBack)
        .During(2.4, kPreviewTime)
        .Slide({}, {900, 0}, Ease::InQuad);
    // Each part adds its own motion to the slides: the hat, for one, starts hopping at 0.3
    // seconds, while it is still sliding in.
    switch (part) {
        case PreviewPart::Face: clip.On(kGlow).During(0.4, 2.6).Fade(0, 0.9f).Pulse(0.2f, 4); break;
        case PreviewPart::Hair: clip.On(kBody).During(0, kPreviewTime).Sway(6, 3); break;
        case PreviewPart::Hat: clip.On(kBody).During(0.3, 1.1).Hop(60, 2).During(0, kPreviewTime).Sway(10, 3); break;
    }
    data->Add(std::move(clip));
    return data;
}

}  // namespace

std::string RoseColour(TCZ_RoseType type) {
    const int index = static_cast<int>(type) - 1;
    // A type outside the four colours, such as 0, gives an empty name instead of reading beyond
    // the table.
    return index >= 0 && index < kRoseTypes ? kColours.at(index) : "";
}

std::string ChangeClip(TCZ_RoseType type) {
    // The golden rose is the exception: its skin is "yellow" but its change clip says "gold".
    return type == TCZ_RoseType::GoldenRose ? "change_gold" : "change_" + RoseColour(type);
}

std::shared_ptr<const SkeletonData> IconFigure(int symbol) {
    static const auto figures = [] {
        // One place more than the last symbol, so that a symbol is its own index; place 0 stays
        // null.
        std::array<std::shared_ptr<const SkeletonData>, GoldenRose + 1> all{};
        for (int symbol = J; symbol <= GoldenRose; ++symbol) {
            all.at(symbol) = symbol == Horse     ? MakeHorse()
                             : symbol == Scatter ? MakeScatter()
                             : IsRose(symbol)    ? Rose(symbol)
                                                 : Figure(symbol);
        }
        return all;
    }();
    // The range is checked first because at() would throw for a symbol outside the table.
    return symbol >= J && symbol <= GoldenRose ? figures.at(symbol) : nullptr;
}

std::shared_ptr<const SkeletonData> BloomFigure() {
    static const auto bloom = MakeBloom();
    return bloom;
}

std::shared_ptr<const SkeletonData> PreviewFigure(PreviewPart part) {
    static const std::array<std::shared_ptr<const SkeletonData>, kPreviewParts> parts{
        MakePreview(PreviewPart::Face), MakePreview(PreviewPart::Hair), MakePreview(PreviewPart::Hat)};
    return parts.at(static_cast<std::size_t>(part));
}

std::string PreviewClip(PreviewPart part) {
    return kPreviewClips.at(static_cast<std::size_t>(part));
}

}  // namespace gh::thorn_champion
