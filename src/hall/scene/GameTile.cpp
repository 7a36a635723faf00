/*
 * Builds the tile of a game as a stack of pictures, marks and covers, and hands the parts to the
 * QvGameResourceManager on it. Parts for a particular state, such as the frames, the progress bar
 * and the covers, start hidden until that component or its users show them. MakeGameButtonRes
 * supplies the art that tiles share, and AddTileCover is also used for provider tiles.
 */
#include "hall/scene/GameTile.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"

namespace gh {
namespace {

constexpr Color kVeil = Gray(0.04f, 0.66f);

constexpr TextStyle kMarkText = look::kButtonText.Sized(18);

// Words the corner tip once its button has been given a game.
class TipLabel : public Component {
public:
    void OnStart() override {
        // Indexed like TipSprite in MakeGameButtonRes, so the two lists must change together: a
        // TipIndex of 2 gives "hall.new" here and Hall_TipNew there. Index 0 means no tip, and an
        // index beyond the list leaves the label blank.
        constexpr std::array kTips{"", "hall.hot", "hall.new"};
        // Found by walking up, so the label has to stay somewhere below the tile's face.
        const int tip = GetNode().FindInParents<QvGameResourceManager>()->Info().TipIndex;
        if (tip > 0 && tip < std::ssize(kTips)) SetPhrase(GetNode().Get<Text>(), Tr(kTips.at(tip)));
    }
};

Template Effect(std::string name, ParticleStyle style) {
    // The style is captured by value because the function runs when the effect is made, long after
    // this parameter is gone.
    return {std::move(name), [style](Node& node) { node.Add<Particles>(style); }};
}

void AddFrames(Node& face, QvGameResourceManager& game) {
    Image& lightning = Hidden(AddImage(face, "LightningFrame", "Hall_LightningFrame"));
    // The bolts are a child with their own animator, so they flicker while the frame around them
    // stays steady. The fire frame below has no such child and blinks as a whole.
    AddImage(lightning, "Bolts", "Hall_LightningBolts")
        .GetNode()
        .Add<Animator>(Clip("Flicker", 1.1).Looping().Blink(3, 0.1f));
    game.Obj_LightningFrame = lightning.GetNode();

    Image& fire = Hidden(AddImage(face, "FireFrame", "Hall_FireFrame"));
    fire.GetNode().Add<Animator>(Clip("Burn", 1.4).Looping().Blink(1, 0.55f));
    game.Obj_FireFrame = fire.GetNode();
}

void AddMarks(Node& face, QvGameResourceManager& game) {
    game.Obj_Tip = AddImage(face, "Tip", "", {-76, 92}, {76, 34});
    AddText(game.Obj_Tip, "Label", "", {}, {62, 26}, kMarkText).GetNode().Add<TipLabel>();
    game.Obj_RankIcon = Hidden(AddImage(face, "RankIcon", "Hall_Ranking", {-88, 50}, {40, 40})).GetNode();
    game.Obj_FreeArrow = Hidden(AddImage(face, "FreeArrow", "Hall_FreeArrow", {70, -38})).GetNode();
    look::AddLabel(game.Obj_FreeArrow, "Label", Tr("hall.free"), {}, {60, 24}, kMarkText);
    game.Obj_FreeArrow->Add<Animator>(Clip("Nudge", 1.3).Looping().Bob({0, 3}));
    game.Txt_FishGameBetRange = AddText(face, "BetRange", "", {0, -46}, {190, 26}, look::kValue.Sized(20));
}

void AddDownloadLook(Node& face, QvGameResourceManager& game) {
    // The first icon is for a download under way, the second for a game still to be fetched. The
    // badge starts with the second.
    game.DownloadIcon = {FindSprite("Hall_Downloading"), FindSprite("Hall_Download")};
    game.DownLoadButton = AddImage(face, "DownloadBadge", game.DownloadIcon[1], {86, 82}, {42, 42});

    Node& progress = Hidden(AddNode(face, "Progress", {0, 10}));
    Text& percent = AddText(progress, "Percent", "0%", {0, 30}, {160, 44}, look::kValue.Sized(36));
    Slider& bar = look::AddProgressBar(progress, "Bar", {0, -6}, {190, 20});
    game.LoadObject = progress;
    // Placed on the face and not under the progress node, so it is shown and hidden separately
    // from the bar.
    game.multipleAssetBundleText = Hidden(AddText(face, "BundleCount", "", {0, 80}, {80, 30}, look::kValue.Sized(22)));
    // Capturing the text and the bar by reference relies on both living below the same face as the
    // game component.
    game.OnProgress.Subscribe(game, [&percent, &bar](float share) {
        percent.SetText(PercentText(share));
        bar.SetValue(share);
    });
}

}  // namespace

std::shared_ptr<const GameButtonRes> MakeGameButtonRes() {
    // Smaller than the tile to stay clear of the title: around the effect root at y 20 it reaches
    // down to -45, and the title band starts at -61.
    constexpr Vec2 kEffectArea{190, 130};
    auto art = std::make_shared<GameButtonRes>();
    art->GetGameButtonItem = [](GameKind kind) {
        // A game without a picture gives an empty list, so whoever calls this has to expect no
        // sprite.
        const Sprite face = TryFindSprite(fmt::format("Tile_{}", kind));
        return face ? std::vector{face} : std::vector<Sprite>();
    };
    art->TipSprite = {Sprite(), FindSprite("Hall_TipHot"), FindSprite("Hall_TipNew")};
    art->SpecialEffects = {
        Effect("Sparkles", {.sprite = "Spark",
                            .rate = 2.5f,
                            .loops = true,
                            .speed = {0, 10},
                            .area = kEffectArea,
                            .size = {18, 38},
                            .spin = {40, 120},
                            .additive = true}),
        Effect("Bubbles", {.sprite = "Bubble",
                           .rate = 2,
                           .loops = true,
                           .life = {1, 1.4f},
                           .speed = {14, 24},
                           .direction = {80, 100},
                           .area = kEffectArea,
                           .size = {8, 20}}),
    };
    return art;
}

// Expects the scaled face as its parent. On the slot it would cover 236 of the roughly 300 that
// the tile is wide on screen.
Node& AddTileCover(Node& tile, std::string_view name, std::string_view picture, std::string_view label) {
    constexpr float kCornerRadius = 22;
    Image& cover = Hidden(AddBox(tile, name, kVeil, {}, kTileSize, kCornerRadius));
    // While the cover is shown it takes the taps, which keeps them from the tile's button beneath
    // it.
    cover.blocksPointer = true;
    AddImage(cover, "Picture", picture, {0, 40}, {76, 76});
    look::AddLabel(cover, "Label", Tr(label), {0, -24}, {204, 40}, look::kButtonText.Sized(23));
    return cover.GetNode();
}

// The name goes to the button; the slot is called "Tile" whatever the game. Scaling the face
// leaves the slot's size alone, so a pressed tile doesn't shift its neighbours in the row.
QvGameResourceManager& AddGameTile(Node& row, std::string_view name, std::shared_ptr<const GameButtonRes> art) {
    Node& slot = AddNode(row, "Tile", {}, kTileCell);
    Node& face = AddNode(slot, "Face", {}, kTileSize);
    face.SetScale(kTileScale);
    auto& game = face.Add<QvGameResourceManager>();
    game.gameButtonRes = std::move(art);

    game.GameButtonRect.push_back(AddImage(face, "Art", "", {}, kTileSize));
    game.SpecialEffectRoot = AddNode(face, "Effect", {0, 20});
    Image& veil = Hidden(AddImage(face, "Veil", "", {}, kTileSize));
    veil.GetNode().color = kVeil;
    veil.fill = Fill::FromTop;
    // The veil starts hidden and fills from the top, so its fill can show how much loading is
    // left.
    game.LoadingMaskRect.push_back(veil);
    game.GameNameTitle_Image = AddImage(face, "Title", "", kTileTitlePosition, kTileTitleSize);
    game.GameNameTitle_Image->preserveAspect = true;
    AddFrames(face, game);
    AddMarks(face, game);
    AddDownloadLook(face, game);

    // The tap target is hidden during downloads, so the look can't be its child, and dips by itself.
    Button& button = AddButton(face, name, "", {}, kTileSize);
    button.GetNode().color = kClear;
    button.onClick.Subscribe(game, &QvGameResourceManager::GameSignIn);
    // SetScale replaces the scale, so the tile's own factor has to be multiplied in. A
    // pressedScale of 0.9, say, gives about 1.14, and the release goes back to 1.27.
    button.onPress.Subscribe(game, [&face, &button] { face.SetScale(kTileScale * button.pressedScale); });
    button.onRelease.Subscribe(game, [&face] { face.SetScale(kTileScale); });
    game.ClickButton = button.GetNode();
    game.Obj_Maintain = AddTileCover(face, "Maintenance", "Hall_Maintenance", "hall.maintenance");
    return game;
}

}  // namespace gh
