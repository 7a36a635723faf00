#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <string_view>

#include "base/Log.h"
#include "platform/PngRows.h"

namespace gh {

struct Texture::Upload {
    // Of a smaller size of a picture read from a file, a rectangle in its pixels and where the texture holds it.
    struct Part {
        SDL_Rect from;
        SDL_Point at;
    };

    SDL_Texture* texture = nullptr;  // null if the picture could not be decoded
    bool valid = true;               // false once its renderer has let it go
    bool used = false;               // since the last ForgetUse
    bool readAgain = false;          // of a picture read from a file, which can be decoded again
    double drawnAt = 0;              // when a frame last drew with it
    std::size_t patchesApplied = 0;
    int rows = 0;  // of the picture, the top ones that the texture holds
    // A smaller size holds only the parts of the picture drawn at it, side by side, in a texture of this size.
    std::vector<Part> parts;
    SDL_Point size{0, 0};
};

struct Renderer::WantedParts {
    const Texture* source = nullptr;
    std::size_t level = 0;
    std::vector<SDL_Rect> parts;
    bool held = false;  // already, in parts that lack some of these
};

struct Renderer::Bounds {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    void Add(const Bounds& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    bool Overlaps(const Bounds& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct Renderer::Batch {
    // The vertices of a piece drawn from a smaller size of a picture read from a file, and the part of it they want.
    struct Region {
        std::size_t first = 0;
        std::size_t end = 0;
        SDL_Rect part{};
    };

    const Texture* source = nullptr;  // null for plain colour
    std::size_t level = 0;
    bool adds = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Bounds whole;
    std::vector<Bounds> pieces;
    std::vector<Region> regions;

    bool Overlaps(const Bounds& bounds) const {
        if (!whole.Overlaps(bounds)) return false;
        return std::any_of(pieces.rbegin(), pieces.rend(), [&](const Bounds& piece) { return piece.Overlaps(bounds); });
    }
};

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kBatchesSearched = 12;
// Of the workers that decode a frame's new pictures, and of what they hold at once.
constexpr std::size_t kWorkers = 4;
constexpr std::size_t kBytesDecoded = 6 * 1024 * 1024;
constexpr std::size_t kNewScreenBytes = 16 * 1024 * 1024;
constexpr int kLargeBlock = 512 * 1024;
constexpr int kHeaps = 2;
constexpr int kChannels = 4;
constexpr int kPictureChannels = 3;
constexpr int kRowsReadTogether = 64;
constexpr int kRowsUploadedTogether = 64;
constexpr int kRowsGrownTogether = 128;  // of a picture made by Write, as it is filled
// A part of a smaller size takes this many pixels round what is drawn, which bilinear sampling reads too, and its
// edges are rounded out to multiples of the grain.
constexpr int kPartMargin = 2;
constexpr int kPartGrain = 8;
// Each part cut later would cost decoding the whole picture again, so a size is cut into parts once, in the first frame
// that draws it: when more of it is drawn later, or the parts would cover this share of it, it is held whole until it
// is let go.
constexpr float kMostPartShare = 0.5f;
// A picture read from a file that takes no more than this, and that no frame has drawn for this many seconds, is let
// go: it is decoded again in a millisecond or two. The hall's tiles come and go so as it scrolls. A larger one, slower
// to decode again, waits longer: such as a game's opening backdrop, which its first seconds show and then never again.
constexpr std::size_t kQuicklyDecodedBytes = 1024 * 1024;
constexpr double kSecondsUndrawn = 2;
constexpr double kSecondsUndrawnLarge = 3;

std::size_t BytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) * kChannels;
}
// Bilinear sampling starts to skip texels at about this many per pixel; beyond it a smaller copy is drawn.
constexpr float kMostTexelsPerPixel = 2.4f;

// Colours are multiplied by their alpha: edges get no dark fringe, and light is added by a vertex alpha of 0, so that
// both kinds of blending share a batch.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// 0 for the texture itself, 1 for its half-size copy, 2 for the quarter.
std::size_t LevelFor(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    const float texels = Area(a.uv, b.uv, c.uv) * static_cast<float>(texture.Width() * texture.Height());
    const float limit = Area(a.position, b.position, c.position) * kMostTexelsPerPixel * kMostTexelsPerPixel;
    if (texels <= limit) return 0;
    return texels <= limit * 4 ? 1 : 2;
}

// The size of a picture at a level, as halving gives it.
SDL_Point LevelSize(const Texture& texture, std::size_t level) {
    SDL_Point size{texture.Width(), texture.Height()};
    for (std::size_t halved = 0; halved < level; ++halved) size = {std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
    return size;
}

int AreaOf(const SDL_Rect& rect) {
    return rect.w * rect.h;
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The part of a picture's size that the uvs of a piece want, with its margin.
SDL_Rect PartFor(SDL_Point size, std::span<const Vertex> vertices) {
    float left = 1, top = 1, right = 0, bottom = 0;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.uv.x);
        top = std::min(top, vertex.uv.y);
        right = std::max(right, vertex.uv.x);
        bottom = std::max(bottom, vertex.uv.y);
    }
    const auto pixel = [](float uv, int side, float (*round)(float), int margin) {
        return std::clamp(static_cast<int>(round(uv * static_cast<float>(side))) + margin, 0, side);
    };
    const int x = pixel(left, size.x, std::floor, -kPartMargin);
    const int y = pixel(top, size.y, std::floor, -kPartMargin);
    return {x, y, std::max(pixel(right, size.x, std::ceil, kPartMargin) - x, 1),
            std::max(pixel(bottom, size.y, std::ceil, kPartMargin) - y, 1)};
}

// Adds a part, rounded out to the grain, joining it with those it overlaps.
void AddPart(std::vector<SDL_Rect>& parts, SDL_Rect part, SDL_Point size) {
    const auto down = [](int value) { return value / kPartGrain * kPartGrain; };
    const auto up = [](int value, int side) {
        return std::min((value + kPartGrain - 1) / kPartGrain * kPartGrain, side);
    };
    part = {down(part.x), down(part.y), up(part.x + part.w, size.x) - down(part.x),
            up(part.y + part.h, size.y) - down(part.y)};
    for (auto overlapping = parts.begin(); overlapping != parts.end();) {
        if (SDL_HasIntersection(&*overlapping, &part) == SDL_TRUE) {
            SDL_UnionRect(&*overlapping, &part, &part);
            parts.erase(overlapping);
            overlapping = parts.begin();
        } else {
            ++overlapping;
        }
    }
    parts.push_back(part);
}

Surface Halve(const SDL_Surface& source) {
    const int width = std::max(source.w / 2, 1);
    const int height = std::max(source.h / 2, 1);
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (half) SDL_SoftStretchLinear(const_cast<SDL_Surface*>(&source), nullptr, half.get(), nullptr);
    return half;
}

void PremultiplyRow(Uint8* pixel, int width) {
    for (int x = 0; x < width; ++x, pixel += kChannels) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<Uint8>(pixel[channel] * alpha / 255);
    }
}

void Premultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y)
        PremultiplyRow(static_cast<Uint8*>(surface.pixels) + y * surface.pitch, surface.w);
}

// One size of a picture streamed into its texture: rows gather into a band, and pairs of rows make the next size's.
struct StreamedLevel {
    // The full size goes straight into its texture; a smaller one is gathered whole, to be cut into the parts drawn.
    // Neither, for a size only passed through on the way to a smaller one.
    SDL_Texture* texture = nullptr;
    Surface whole{nullptr, SDL_FreeSurface};
    int width = 0;
    int height = 0;
    std::vector<Uint8> band;
    int bandRows = 0;
    int top = 0;               // of the band
    std::vector<Uint8> above;  // the first row of a pair
    bool hasAbove = false;
    std::vector<Uint8> made;  // a row made from two of the larger size
    int rowsMade = 0;
};

}  // namespace

Color Picture::At(int x, int y) const {
    const auto channel = [&](int offset) {
        return static_cast<float>(rgb.at(static_cast<std::size_t>((y * width + x) * kPictureChannels + offset))) / 255;
    };
    return {channel(0), channel(1), channel(2), 1};
}

void Picture::SavePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb.data()), width, height, 24,
                                                             width * kPictureChannels, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot save " + path + ": " + SDL_GetError());
    }
}

Renderer::Renderer(SDL_Window* window, bool waitForDisplay) {
    // Pictures come and go with the scenes. Left to itself the allocator soon keeps such large blocks in its heap,
    // which then only grows. So would the heaps that it gives each thread that decodes pictures, so they share two.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, kHeaps);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    // The software renderer, the last resort, knows only the stock blend modes.
    premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) == 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        finishDrawing_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

Renderer::~Renderer() {
    for (const auto& upload : uploads_) upload->valid = false;
    SDL_DestroyRenderer(renderer_);
}

void Renderer::Begin(Vec2 topLeft, Vec2 size, std::optional<double> seconds) {
    if (seconds) now_ = *seconds;
    DestroyUnwantedTextures();
    batchCount_ = 0;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect clip{whole(topLeft.x), whole(topLeft.y), whole(size.x), whole(size.y)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices,
                    std::span<const Vertex> whole) {
    if (indices.size() < 3) return;
    std::size_t level = 0;
    if (texture) {
        const auto corner = [&](std::size_t i) { return vertices[static_cast<std::size_t>(indices[i])]; };
        level = !texture->read_ ? 0 : LevelFor(*texture, corner(0), corner(1), corner(2));
        const auto& upload = texture->uploads_[level];
        if (upload && upload->valid && !upload->texture) return;  // it could not be decoded
    }
    Bounds bounds;
    for (const Vertex& vertex : vertices) {
        bounds.Add({vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y});
    }
    const bool adds = blend == Blend::Additive;
    Batch& batch = BatchFor(texture, level, adds && !premultiplied_, bounds);
    batch.whole.Add(bounds);
    batch.pieces.push_back(bounds);

    const int first = static_cast<int>(batch.vertices.size());
    if (batch.level > 0) {
        batch.regions.push_back({batch.vertices.size(), batch.vertices.size() + vertices.size(),
                                 PartFor(LevelSize(*texture, batch.level), whole.empty() ? vertices : whole)});
    }
    for (const int index : indices) batch.indices.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        const Color& color = vertex.color;
        const float weight = premultiplied_ ? std::min(color.a, 1.0f) : 1;
        const SDL_Color packed{ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight),
                               ToByte(adds && premultiplied_ ? 0 : color.a)};
        batch.vertices.push_back({{vertex.position.x, vertex.position.y}, packed, {vertex.uv.x, vertex.uv.y}});
    }
}

Renderer::Batch& Renderer::BatchFor(const Texture* texture, std::size_t level, bool adds, const Bounds& bounds) {
    for (std::size_t back = 1; back <= std::min(batchCount_, kBatchesSearched); ++back) {
        Batch& batch = batches_[batchCount_ - back];
        // A piece drawn small joins the full size of its picture where that is bound already: a smaller copy would
        // cost a call of its own.
        const bool sized = batch.level == level || batch.level == 0;
        if (batch.source == texture && sized && batch.adds == adds) return batch;
        if (batch.Overlaps(bounds)) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.source = texture;
    batch.level = level;
    batch.adds = adds;
    batch.vertices.clear();
    batch.indices.clear();
    batch.pieces.clear();
    batch.regions.clear();
    batch.whole = {};
    return batch;
}

void Renderer::End(bool releaseUnused) {
    const std::span<const Batch> batches = std::span(batches_).first(batchCount_);
    // A frame that brings in many pictures at once shows a new screen even within a scene, as when the hall opens
    // behind the sign-in: what it doesn't draw goes, as from a new scene's first frame.
    if (releaseUnused || BytesToUpload(batches) >= kNewScreenBytes) {
        // Before the new pictures come in, so that a screen's and its successor's never take memory together.
        ForgetUse();
        for (const Batch& batch : batches) {
            if (!batch.source) continue;
            if (const auto& upload = batch.source->uploads_[batch.level]; upload && upload->valid) upload->used = true;
        }
        for (const auto& upload : uploads_) upload->valid = upload->used;
        DestroyUnwantedTextures();
    }
    // And what has gone undrawn for a while goes before them too.
    for (const Batch& batch : batches) {
        if (!batch.source) continue;
        if (const auto& upload = batch.source->uploads_[batch.level]; upload && upload->valid) upload->drawnAt = now_;
    }
    LetGoOfUndrawn();
    DestroyUnwantedTextures();
    GatherParts(batches);
    UploadNewPictures(batches);
    wantedParts_.clear();
    GatherRowsDrawn(batches);
    for (Batch& batch : std::span(batches_).first(batchCount_)) {
        SDL_Texture* texture = batch.source ? Uploaded(*batch.source, batch.level) : nullptr;
        if (batch.source && !texture) continue;
        if (batch.source) FitToRowsHeld(batch);
        if (batch.source) FitToParts(batch);
        const SDL_BlendMode stock = batch.adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        const SDL_BlendMode mode = premultiplied_ ? PremultipliedBlend() : stock;
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        SDL_RenderGeometry(renderer_, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
    rowsDrawn_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::LetGoOfUndrawn() {
    for (const auto& upload : uploads_) {
        if (!upload->readAgain || !upload->valid || now_ - upload->drawnAt <= kSecondsUndrawn) continue;
        int width = 0, height = 0;
        if (!upload->texture || SDL_QueryTexture(upload->texture, nullptr, nullptr, &width, &height) != 0) continue;
        const bool quick =
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels <= kQuicklyDecodedBytes;
        if (quick || now_ - upload->drawnAt > kSecondsUndrawnLarge) upload->valid = false;
    }
}

Picture Renderer::ReadPicture() {
    Picture picture;
    SDL_GetRendererOutputSize(renderer_, &picture.width, &picture.height);
    const int pitch = picture.width * kPictureChannels;
    picture.rgb.resize(static_cast<std::size_t>(pitch * picture.height));
    // A band at a time: the renderer reads into a copy of its own before it converts, and a whole frame's would
    // take as much memory again as the picture.
    for (int top = 0; top < picture.height; top += kRowsReadTogether) {
        const SDL_Rect band{0, top, picture.width, std::min(kRowsReadTogether, picture.height - top)};
        if (SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_RGB24, picture.rgb.data() + top * pitch, pitch) !=
            0) {
            throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
        }
    }
    return picture;
}

void Renderer::DestroyUnwantedTextures() {
    const std::size_t before = uploads_.size();
    std::erase_if(uploads_, [](const auto& upload) {
        const bool unwanted = upload.use_count() == 1 || !upload->valid;

        if (unwanted && upload->texture) SDL_DestroyTexture(upload->texture);
        return unwanted;
    });
    // A driver may hold a deleted texture's memory until the work queued before is done. The last frame is out already,
    // so this costs next to nothing, and the memory is back before any new picture comes in.
    if (uploads_.size() < before && finishDrawing_) {
        SDL_RenderFlush(renderer_);
        finishDrawing_();
    }
}

void Renderer::ForgetUse() {
    for (const auto& upload : uploads_) upload->used = false;
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_);
}

std::optional<std::string> Renderer::FileOf(const Texture& texture) {
    return texture.read_ ? texture.read_() : std::nullopt;
}

SDL_Texture* Renderer::Uploaded(const Texture& texture, std::size_t level, Surface decoded) {
    std::shared_ptr<Texture::Upload>& upload = texture.uploads_[level];
    const int rowsDrawn = RowsDrawn(texture);
    if (!texture.read_ && upload && upload->valid && upload->texture &&
        RowsToHold(texture, upload.get(), rowsDrawn) > upload->rows) {
        // Written or drawn below the rows that its texture holds: a taller one takes every patch again.
        SDL_DestroyTexture(upload->texture);
        upload->texture = nullptr;
        upload->valid = false;
    }
    if (!upload || !upload->valid) {
        if (!decoded && texture.read_) decoded = std::move(Decode(FileOf(texture), 1u << level).at(level));
        if (!decoded && !texture.read_) {
            decoded = Surface(SDL_CreateRGBSurfaceWithFormat(0, texture.width_, RowsToHold(texture, nullptr, rowsDrawn),
                                                             32, SDL_PIXELFORMAT_RGBA32),
                              SDL_FreeSurface);
        }
        const bool inParts = level > 0 && texture.read_ && decoded;
        Texture::Upload made;
        SDL_Texture* uploaded = inParts ? ToPartsTexture(texture, level, *decoded, made) : ToTexture(decoded.get());
        if (!uploaded) LogError("A picture cannot be drawn: {}", SDL_GetError());
        Adopt(texture, level, uploaded);
        upload->rows = decoded ? decoded->h : 0;
        upload->parts = std::move(made.parts);
        upload->size = made.size;
    }
    upload->used = true;
    upload->drawnAt = now_;
    if (upload->texture) ApplyPatches(texture, *upload);
    return upload->texture;
}

int Renderer::RowsToHold(const Texture& texture, const Texture::Upload* held, int rowsDrawn) {
    int lowest = rowsDrawn;
    for (std::size_t patch = held ? held->patchesApplied : 0; patch < texture.patches_.size(); ++patch) {
        lowest = std::max(lowest, texture.patches_[patch].y + texture.patches_[patch].height);
    }
    if (held && lowest <= held->rows) return held->rows;
    const int rounded = (lowest + kRowsGrownTogether - 1) / kRowsGrownTogether * kRowsGrownTogether;
    return std::min(texture.height_, std::max(rounded, kRowsGrownTogether));
}

void Renderer::GatherRowsDrawn(std::span<const Batch> batches) {
    rowsDrawn_.clear();
    for (const Batch& batch : batches) {
        if (!batch.source || batch.source->read_) continue;
        float lowest = 0;
        for (const SDL_Vertex& vertex : batch.vertices) lowest = std::max(lowest, vertex.tex_coord.y);
        const int height = batch.source->height_;
        const int rows = std::clamp(static_cast<int>(std::ceil(lowest * static_cast<float>(height))), 0, height);
        const auto entry = std::ranges::find(rowsDrawn_, batch.source, &std::pair<const Texture*, int>::first);
        if (entry == rowsDrawn_.end()) {
            rowsDrawn_.emplace_back(batch.source, rows);
        } else {
            entry->second = std::max(entry->second, rows);
        }
    }
}

int Renderer::RowsDrawn(const Texture& texture) const {
    const auto entry = std::ranges::find(rowsDrawn_, &texture, &std::pair<const Texture*, int>::first);
    return entry == rowsDrawn_.end() ? 0 : entry->second;
}

void Renderer::FitToRowsHeld(Batch& batch) {
    const Texture& source = *batch.source;
    const int rows = source.uploads_[batch.level]->rows;
    if (source.read_ || rows == source.height_) return;
    const float stretch = static_cast<float>(source.height_) / static_cast<float>(rows);
    // The rows held reach the lowest drawn, so only rounding takes a coordinate past the last; a single one past it
    // would leave out the whole batch.
    for (SDL_Vertex& vertex : batch.vertices) vertex.tex_coord.y = std::min(vertex.tex_coord.y * stretch, 1.0f);
}

void Renderer::GatherParts(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        for (const Batch::Region& region : batch.regions) {
            const auto& upload = batch.source->uploads_[batch.level];
            const bool held = upload && upload->valid;
            if (held &&
                std::ranges::any_of(upload->parts, [&](const auto& part) { return Holds(part.from, region.part); }))
                continue;
            auto wanted = std::ranges::find_if(wantedParts_, [&](const WantedParts& entry) {
                return entry.source == batch.source && entry.level == batch.level;
            });
            if (wanted == wantedParts_.end()) {
                wanted = wantedParts_.insert(wantedParts_.end(), {batch.source, batch.level, {}, held});
            }
            AddPart(wanted->parts, region.part, LevelSize(*batch.source, batch.level));
        }
    }
    for (WantedParts& wanted : wantedParts_) {
        const SDL_Point size = LevelSize(*wanted.source, wanted.level);
        int area = 0;
        for (const SDL_Rect& part : wanted.parts) area += AreaOf(part);
        if (wanted.held || static_cast<float>(area) > kMostPartShare * static_cast<float>(size.x * size.y)) {
            wanted.parts = {{0, 0, size.x, size.y}};
        }
        // The parts held go before the picture is decoded again.
        if (const auto& upload = wanted.source->uploads_[wanted.level]; upload && upload->valid) {
            if (upload->texture) SDL_DestroyTexture(upload->texture);
            upload->texture = nullptr;
            upload->valid = false;
        }
    }
}

SDL_Texture* Renderer::ToPartsTexture(const Texture& texture, std::size_t level, const SDL_Surface& decoded,
                                      Texture::Upload& made) {
    const SDL_Point size{decoded.w, decoded.h};
    const auto wanted = std::ranges::find_if(
        wantedParts_, [&](const WantedParts& entry) { return entry.source == &texture && entry.level == level; });
    std::vector<SDL_Rect> parts = {{0, 0, size.x, size.y}};
    if (wanted != wantedParts_.end()) parts = wanted->parts;
    if (parts.size() == 1 && parts.front().w == size.x && parts.front().h == size.y) {
        made.parts = {{parts.front(), {0, 0}}};
        made.size = size;
        return ToTexture(const_cast<SDL_Surface*>(&decoded));
    }
    // In rows, tallest first.
    std::ranges::sort(parts, std::greater{}, &SDL_Rect::h);
    SDL_Point at{0, 0};
    int rowHeight = 0;
    for (const SDL_Rect& part : parts) {
        if (at.x + part.w > size.x) at = {0, at.y + std::exchange(rowHeight, 0)};
        made.parts.push_back({part, at});
        made.size = {std::max(made.size.x, at.x + part.w), std::max(made.size.y, at.y + part.h)};
        at.x += part.w;
        rowHeight = std::max(rowHeight, part.h);
    }
    const Surface side(SDL_CreateRGBSurfaceWithFormat(0, made.size.x, made.size.y, 32, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    if (!side) return nullptr;
    for (const auto& [from, to] : made.parts) {
        for (int row = 0; row < from.h; ++row) {
            std::copy_n(static_cast<const Uint8*>(decoded.pixels) + (from.y + row) * decoded.pitch + from.x * kChannels,
                        from.w * kChannels,
                        static_cast<Uint8*>(side->pixels) + (to.y + row) * side->pitch + to.x * kChannels);
        }
    }
    return ToTexture(side.get());
}

void Renderer::FitToParts(Batch& batch) {
    if (batch.regions.empty()) return;
    const Texture::Upload& upload = *batch.source->uploads_[batch.level];
    const SDL_Point size = LevelSize(*batch.source, batch.level);
    if (upload.parts.size() == 1 && upload.parts.front().from.w == size.x && upload.parts.front().from.h == size.y) {
        return;  // held whole
    }
    for (const Batch::Region& region : batch.regions) {
        const auto part =
            std::ranges::find_if(upload.parts, [&](const auto& held) { return Holds(held.from, region.part); });
        if (part == upload.parts.end()) continue;
        for (std::size_t vertex = region.first; vertex < region.end; ++vertex) {
            SDL_FPoint& uv = batch.vertices[vertex].tex_coord;
            uv.x = (uv.x * static_cast<float>(size.x) - static_cast<float>(part->from.x - part->at.x)) /
                   static_cast<float>(upload.size.x);
            uv.y = (uv.y * static_cast<float>(size.y) - static_cast<float>(part->from.y - part->at.y)) /
                   static_cast<float>(upload.size.y);
        }
    }
}

std::size_t Renderer::BytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& upload : uploads_) {
        int width = 0, height = 0;
        if (upload->valid && upload->texture &&
            SDL_QueryTexture(upload->texture, nullptr, nullptr, &width, &height) == 0) {
            bytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
        }
    }
    return bytes;
}

void Renderer::Adopt(const Texture& texture, std::size_t level, SDL_Texture* uploaded) {
    std::shared_ptr<Texture::Upload>& upload = texture.uploads_[level];
    upload = std::make_shared<Texture::Upload>();
    upload->texture = uploaded;
    upload->used = true;
    upload->readAgain = static_cast<bool>(texture.read_);
    upload->drawnAt = now_;
    uploads_.push_back(upload);
}

bool Renderer::Stream(const Texture& texture, const std::string& file, unsigned levelBits) {
    const PngSize size = RowByRowSize(file);
    if (size.width == 0 || size.height == 0 || levelBits == 0) return false;
    std::array<StreamedLevel, std::tuple_size_v<Levels>> levels;
    std::size_t count = 0;
    for (int width = size.width, height = size.height; count < levels.size() && (levelBits >> count) != 0; ++count) {
        StreamedLevel& level = levels[count];
        level.width = width;
        level.height = height;
        if ((levelBits & (1u << count)) != 0 && count > 0) {
            level.whole.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        } else if ((levelBits & (1u << count)) != 0) {
            level.texture =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
            level.band.resize(static_cast<std::size_t>(width) * kChannels * kRowsUploadedTogether);
        }
        level.above.resize(static_cast<std::size_t>(width) * kChannels);
        level.made.resize(static_cast<std::size_t>(width) * kChannels);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    const auto release = [&] {
        for (const StreamedLevel& level : levels) {
            if (level.texture) SDL_DestroyTexture(level.texture);
        }
    };
    const auto lacking = [&](std::size_t index) {
        return (levelBits & (1u << index)) != 0 && !levels[index].texture && !levels[index].whole;
    };
    if (std::ranges::any_of(std::views::iota(std::size_t{0}, count), lacking)) {
        release();
        return false;
    }

    const auto flush = [](StreamedLevel& level) {
        if (level.bandRows == 0) return;
        const SDL_Rect rect{0, level.top, level.width, level.bandRows};
        SDL_UpdateTexture(level.texture, &rect, level.band.data(), level.width * kChannels);
        level.top += level.bandRows;
        level.bandRows = 0;
    };
    // A pixel of the half size is the mean of the four it covers, as a bilinear halving gives it.
    const auto halve = [](const Uint8* upper, const Uint8* lower, int sourceWidth, std::span<Uint8> into) {
        for (std::size_t x = 0; x < into.size() / kChannels; ++x) {
            const std::size_t left = 2 * x * kChannels;
            const std::size_t right =
                std::min<std::size_t>(2 * x + 1, static_cast<std::size_t>(sourceWidth) - 1) * kChannels;
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                into[x * kChannels + channel] =
                    static_cast<Uint8>((upper[left + channel] + upper[right + channel] + lower[left + channel] +
                                        lower[right + channel] + 2) /
                                       4);
            }
        }
    };
    const std::function<void(std::size_t, const Uint8*)> take = [&](std::size_t index, const Uint8* row) {
        StreamedLevel& level = levels[index];
        if (level.rowsMade == level.height) return;
        ++level.rowsMade;
        const std::size_t rowBytes = static_cast<std::size_t>(level.width) * kChannels;
        if (level.texture) {
            std::copy_n(row, rowBytes, level.band.begin() + static_cast<std::ptrdiff_t>(level.bandRows * rowBytes));
            if (++level.bandRows == kRowsUploadedTogether) flush(level);
        } else if (level.whole) {
            std::copy_n(row, rowBytes,
                        static_cast<Uint8*>(level.whole->pixels) + (level.rowsMade - 1) * level.whole->pitch);
        }
        if (index + 1 == count) return;
        if (!level.hasAbove && level.rowsMade < level.height) {
            std::copy_n(row, rowBytes, level.above.begin());
            level.hasAbove = true;
            return;
        }
        const Uint8* upper = level.hasAbove ? level.above.data() : row;
        level.hasAbove = false;
        halve(upper, row, level.width, levels[index + 1].made);
        take(index + 1, levels[index + 1].made.data());
    };
    const bool read = ReadRows(file, [&](std::span<std::uint8_t> row) {
        if (premultiplied_) PremultiplyRow(row.data(), size.width);
        take(0, row.data());
    });
    if (!read) {
        release();
        return false;
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (levels[index].whole) Uploaded(texture, index, std::move(levels[index].whole));
        if (!levels[index].texture) continue;
        flush(levels[index]);
        Adopt(texture, index, levels[index].texture);
    }
    return true;
}

std::size_t Renderer::BytesToUpload(std::span<const Batch> batches) {
    std::size_t bytes = 0;
    std::vector<const Texture*> counted;
    for (const Batch& batch : batches) {
        if (!batch.source || !batch.source->read_) continue;
        const auto& upload = batch.source->uploads_[batch.level];
        if ((upload && upload->valid) || std::ranges::count(counted, batch.source) > 0) continue;
        counted.push_back(batch.source);
        bytes += BytesOf(*batch.source);
    }
    return bytes;
}

// Decoding is most of the time that a new scene takes to appear, so the pictures that a frame lacks are decoded side
// by side, each once for all the sizes it is drawn at. This thread streams the largest into their textures, which
// takes no memory beside them, while workers decode the smallest whole, as many at once as the bound on what they
// hold allows.
void Renderer::UploadNewPictures(std::span<const Batch> batches) {
    std::vector<std::pair<const Texture*, unsigned>> wanted;  // and a bit for each level
    for (const Batch& batch : batches) {
        if (!batch.source || !batch.source->read_) continue;
        const auto& upload = batch.source->uploads_[batch.level];
        if (upload && upload->valid) continue;
        auto entry = std::ranges::find(wanted, batch.source, &std::pair<const Texture*, unsigned>::first);
        if (entry == wanted.end()) entry = wanted.insert(entry, {batch.source, 0});
        entry->second |= 1u << batch.level;
    }
    if (wanted.empty()) return;
    // What the heap holds freed goes back before the new pictures come in: the scene just read, or a screen's worth of
    // nodes and letters that went since, would otherwise stand beside them.
    malloc_trim(0);
    std::ranges::stable_sort(wanted, std::greater{}, [](const auto& entry) { return BytesOf(*entry.first); });
    const auto upload = [this](const Texture& texture, Levels levels) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            if (levels[level]) Uploaded(texture, level, std::move(levels[level]));
        }
    };
    struct Decoding {
        std::size_t index;
        std::size_t bytes;
        std::future<Levels> levels;
    };
    std::vector<Decoding> decoding;
    std::size_t held = 0;
    const auto finish = [&](bool wait) {
        std::erase_if(decoding, [&](Decoding& entry) {
            if (!wait && entry.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            wait = false;
            upload(*wanted[entry.index].first, entry.levels.get());
            held -= entry.bytes;
            return true;
        });
    };
    // Not yet begun: from `front`, the largest, to `back`, the smallest. The largest is always streamed here, even when
    // it is the only one: a worker would hold it decoded whole beside its texture while this thread waits anyway.
    for (std::size_t front = 0, back = wanted.size(); front < back || !decoding.empty();) {
        while (front + 1 < back && decoding.size() < kWorkers &&
               held + BytesOf(*wanted[back - 1].first) <= kBytesDecoded) {
            --back;
            const auto& [texture, levelBits] = wanted[back];
            held += BytesOf(*texture);
            decoding.push_back({back, BytesOf(*texture),
                                std::async(std::launch::async, &Renderer::Decode, this, FileOf(*texture), levelBits)});
        }
        if (front < back) {
            const auto& [texture, levelBits] = wanted[front++];
            if (auto file = FileOf(*texture); !file || !Stream(*texture, *file, levelBits)) {
                upload(*texture, Decode(std::move(file), levelBits));
            }
        }
        finish(front == back);
    }
    // The decoded pictures are gone; hand their pages back rather than keep them for the next scene's.
    malloc_trim(0);
}

Renderer::Levels Renderer::Decode(std::optional<std::string> file, unsigned levelBits) const {
    Levels levels{Surface(nullptr, SDL_FreeSurface), Surface(nullptr, SDL_FreeSurface),
                  Surface(nullptr, SDL_FreeSurface)};
    Surface surface(nullptr, SDL_FreeSurface);
    if (file) {
        surface.reset(IMG_Load_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1));
        if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        if (surface && premultiplied_) Premultiply(*surface);
    }
    for (std::size_t level = 0; surface && level < levels.size(); ++level) {
        const bool wanted = (levelBits & (1u << level)) != 0;
        if ((levelBits >> (level + 1)) == 0) {
            if (wanted) levels[level] = std::move(surface);
            break;
        }
        Surface half = Halve(*surface);
        if (wanted) levels[level] = std::move(surface);
        surface = std::move(half);
    }
    return levels;
}

SDL_Texture* Renderer::ToTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (uploaded) SDL_UpdateTexture(uploaded, nullptr, surface->pixels, surface->pitch);
    return uploaded;
}

void Renderer::ApplyPatches(const Texture& texture, Texture::Upload& upload) {
    for (; upload.patchesApplied < texture.patches_.size(); ++upload.patchesApplied) {
        const Texture::Patch& patch = texture.patches_[upload.patchesApplied];
        std::vector<Uint8> pixels;
        pixels.reserve(patch.coverage.size() * kChannels);
        for (const Uint8 alpha : patch.coverage) {
            const Uint8 white = premultiplied_ ? alpha : 255;
            pixels.insert(pixels.end(), {white, white, white, alpha});
        }
        const SDL_Rect rect{patch.x, patch.y, patch.width, patch.height};
        SDL_UpdateTexture(upload.texture, &rect, pixels.data(), patch.width * kChannels);
    }
}

}  // namespace gh
