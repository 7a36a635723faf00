/*
 * Compares the engine with a bare SDL loop on the same 1500 turning, blended sprites.
 * MeasureSprites gives both sides copies of the same flights and draws both through one renderer.
 * Each frame ends by waiting for its pixels, so that finished frames are compared. A ratio of 2
 * means that the engine takes twice as long.
 */
#include <SDL.h>

#include "devtools/bench/Figures.h"
#include "engine/Build.h"
#include "engine/Engine.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "platform/AppResources.h"

namespace gh::bench {
namespace {

constexpr int kSprites = 1500, kSide = 48, kFrames = 200;

struct Flight {
    Vec2 position, velocity;
    float angle = 0;

    // Positions are measured from the middle of the screen. With a half width of 640, a step from
    // 639 to 641 turns the velocity round, and the next step is back at 639.
    void Advance() {
        constexpr float kTurn = 3;
        position += velocity;
        if (std::abs(position.x) > kLandscapeSize.x / 2) velocity.x = -velocity.x;
        if (std::abs(position.y) > kLandscapeSize.y / 2) velocity.y = -velocity.y;
        angle += kTurn;
    }
};

class Flyer : public Component {
public:
    // Each Flyer moves its own copy, so the vector in MeasureSprites keeps the starting places for
    // BareLoop.
    explicit Flyer(Flight flight) : flight_(flight) {}

    void OnFrame() override {
        flight_.Advance();
        GetNode().position = flight_.position;
        GetNode().rotation.z = flight_.angle;
    }

private:
    Flight flight_;
};

// The same sprites in one call, which is as fast as SDL draws them.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, std::vector<Flight> flights)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide)),
          flights_(std::move(flights)) {
        const std::vector<std::uint32_t> pixels(kSide * kSide, 0xC040C0FF);
        SDL_UpdateTexture(texture_, nullptr, pixels.data(), kSide * sizeof(std::uint32_t));
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            // Two triangles share four corners: sprite 2 gets 8, 9, 10 and 8, 10, 11. Frame must
            // therefore add four vertices per flight, in a fixed order.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(sprite * 4 + corner);
        }
    }
    // The renderer is borrowed and must still exist here.
    ~BareLoop() { SDL_DestroyTexture(texture_); }

    void Frame() {
        vertices_.clear();
        for (Flight& flight : flights_) {
            flight.Advance();
            // `up` is `right` turned by a quarter. With `right` at (48, 0), `up` is (0, 48), and
            // the first corner lies 24 left of the centre and 24 above it.
            const Vec2 right = Vec2::FromAngle(flight.angle) * kSide, up(-right.y, right.x);
            for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                // SDL counts from the corner of the screen, so half its size is added.
                const Vec2 at = kLandscapeSize / 2 + flight.position + right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
                vertices_.push_back({{at.x, at.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
            }
        }
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::vector<Flight> flights_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

void WaitForPixels(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // Reading back even one pixel makes SDL carry out the queued drawing first; without it, the
    // time would miss work still under way.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace

void MeasureSprites(Figures& figures) {
    Engine engine;
    MountPackagedBundles(ContentFolder() / "app");
    std::vector<Flight> flights;
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const Vec2 place = kLandscapeSize * Vec2(Random::Between(-0.5, 0.5), Random::Between(-0.5, 0.5));
        flights.push_back({place, Vec2::FromAngle(Random::Between(0, 360)) * 2, Random::Between(0, 360)});
        AddImage(Scenes::Current(), "Sprite", "Coin", {}, {kSide, kSide}).GetNode().Add<Flyer>(flights.back());
    }
    // A first frame is shown before the renderer is looked up through the current OpenGL window.
    Presenter::Get().Present();
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    if (renderer == nullptr) throw std::runtime_error("the benchmarks need OpenGL");

    BareLoop bare(renderer, flights);
    const auto ourFrame = [&] {
        engine.Step();
        Presenter::Get().Present();
        WaitForPixels(renderer);
    };
    const auto bareFrame = [&] {
        bare.Frame();
        WaitForPixels(renderer);
    };
    figures.emplace_back("sprites_ratio", MedianRatio(kFrames, ourFrame, bareFrame));
}

}  // namespace gh::bench
