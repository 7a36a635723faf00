// Draws textured triangles into the window in as few calls as it can: a piece joins an earlier batch of its texture
// whenever nothing drawn in between overlaps it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "platform/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace gh {

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;
    Vec2 uv;  // 0 to 1 from the top left
    Color color;
};

// A drawn frame, for saving and for tests to look at.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // row by row from the top

    Color At(int x, int y) const;
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;
};

class Renderer {
public:
    Renderer(SDL_Window* window, bool waitForDisplay);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the window to black and confines drawing to a rectangle of it, in pixels. `seconds` is the time now, on
    // the clock that says how long a picture has gone undrawn; without it, the time of the last frame that gave one.
    void Begin(Vec2 topLeft, Vec2 size, std::optional<double> seconds = std::nullopt);
    // Three indices to a triangle; positions in pixels from the top left. No texture draws plain colour.
    // The texture must live until End. A piece cut by a mask may give its whole, uncut, for the part of the picture
    // that it may show as it moves.
    void Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices,
              std::span<const Vertex> whole = {});
    // With releaseUnused, or when the frame needs many new pictures, first frees the textures that this frame doesn't
    // draw with. They come back when they are needed.
    void End(bool releaseUnused = false);

    // After End: one or both of these, in this order.
    Picture ReadPicture();
    void Present();

    void ForgetUse();

    // Of the last frame.
    int DrawCalls() const { return static_cast<int>(batchCount_); }
    // Of the textures held now.
    std::size_t BytesHeld() const;

private:
    struct Batch;
    struct Bounds;
    struct WantedParts;

    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    using Levels = std::array<Surface, 3>;  // full, half and quarter size, as asked for

    Batch& BatchFor(const Texture* texture, std::size_t level, bool adds, const Bounds& bounds);
    // Of the pictures that the batches need and that are not on the screen's side yet, full size.
    static std::size_t BytesToUpload(std::span<const Batch> batches);
    void UploadNewPictures(std::span<const Batch> batches);
    void DestroyUnwantedTextures();
    // Of the pictures read from files, lets go of those that have not been drawn for a while, the small ones sooner.
    void LetGoOfUndrawn();
    SDL_Texture* Uploaded(const Texture& texture, std::size_t level, Surface decoded = {nullptr, nullptr});
    void Adopt(const Texture& texture, std::size_t level, SDL_Texture* uploaded);
    // Decodes a PNG into its textures a band of rows at a time; false, having made nothing, for a file that can't be
    // read so.
    bool Stream(const Texture& texture, const std::string& file, unsigned levelBits);
    // The file of a picture that has one; only on the drawing thread.
    static std::optional<std::string> FileOf(const Texture& texture);
    // Of a picture read from a file; safe on any thread.
    Levels Decode(std::optional<std::string> file, unsigned levelBits) const;
    SDL_Texture* ToTexture(SDL_Surface* surface);
    // A picture drawn smaller than its full size is held at that size only in the parts of it that are drawn so.
    // These gather the parts that the frame's pieces want (one not held yet means decoding the picture again), and
    // cut them from the decoded size.
    void GatherParts(std::span<const Batch> batches);
    SDL_Texture* ToPartsTexture(const Texture& texture, std::size_t level, const SDL_Surface& decoded,
                                Texture::Upload& made);
    // Moves the pieces' texture coordinates to where their parts are held.
    static void FitToParts(Batch& batch);
    void ApplyPatches(const Texture& texture, Texture::Upload& upload);
    // A picture made by Write takes a texture only as tall as the rows written to it, or drawn from it, rounded up;
    // that is, with the patches not applied yet, taller than the one held.
    static int RowsToHold(const Texture& texture, const Texture::Upload* held, int rowsDrawn);
    // Of each picture made by Write, the rows down to the lowest that the frame's pieces reach: a letter's picture
    // takes a clear margin below what is written of it.
    void GatherRowsDrawn(std::span<const Batch> batches);
    int RowsDrawn(const Texture& texture) const;
    // Its texture coordinates stretch to match.
    static void FitToRowsHeld(Batch& batch);

    SDL_Renderer* renderer_ = nullptr;
    bool premultiplied_ = false;
    void (*finishDrawing_)() = nullptr;  // glFinish, when drawing with OpenGL
    std::vector<Batch> batches_;         // kept between frames for their storage
    std::size_t batchCount_ = 0;
    double now_ = 0;  // as the frame began
    std::vector<std::shared_ptr<Texture::Upload>> uploads_;
    std::vector<WantedParts> wantedParts_;                   // during End
    std::vector<std::pair<const Texture*, int>> rowsDrawn_;  // during End
};

}  // namespace gh
