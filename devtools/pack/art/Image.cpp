/*
 * Turns SVG text into pixels, measures it, and converts pixels to and from PNG. Rasterize parses,
 * lets librsvg draw through Cairo into a plain buffer, then changes that buffer to the
 * unmultiplied layout of Pixel, which EncodePng can pass to libpng row by row. Errors from librsvg
 * and from the PNG reader leave as ContentError.
 */
#include "devtools/pack/art/Image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "devtools/pack/Recipe.h"

namespace gh::pack {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of `error`, which may be null. The message is copied first because clearing the
// error frees it.
[[noreturn]] void Fail(GError* error) {
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw ContentError("bad SVG: " + message);
}

SvgHandle ParseSvg(const std::string& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) Fail(error);
    return {handle, g_object_unref};
}

// Cairo stores colour already multiplied by alpha, so this divides it out again, rounding to
// nearest. Alpha 128 with a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as
// there is nothing to divide by.
Pixel Unpremultiplied(std::uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255u, (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Gives clear pixels the colour of a painted neighbour, so that smooth scaling draws no dark fringe.
void BleedColour(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a != 0) continue;
            Pixel strongest;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, image.height - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, image.width - 1); ++nearX) {
                    // Only a neighbour with alpha above 0 can win. Pixels filled earlier in this
                    // pass keep alpha 0, so colour spreads by one pixel and no further, and
                    // working in place is harmless.
                    if (image.At(nearX, nearY).a > strongest.a) strongest = image.At(nearX, nearY);
                }
            }
            image.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

// Owns the state of libpng's simple reader, which has read the header when it is made.
struct PngReader {
    png_image header{};

    explicit PngReader(const std::string& png) {
        // libpng checks the version field, so it must be set before the read begins.
        header.version = PNG_IMAGE_VERSION;
        Check(png_image_begin_read_from_memory(&header, png.data(), png.size()));
    }
    ~PngReader() { png_image_free(&header); }

    void Check(int succeeded) const {
        if (!succeeded) throw ContentError(fmt::format("bad PNG: {}", header.message));
    }
};

}  // namespace

Image Rasterize(const std::string& svg, PixelSize size) {
    const SvgHandle handle = ParseSvg(svg);
    // Starts as zeros, which is a fully clear picture. Cairo draws straight into this memory, so
    // it has to outlive the surface.
    std::vector<std::uint32_t> argb(static_cast<size_t>(size.width) * size.height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, size.width, size.height, size.width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the error check, so that a throw leaks neither. Destroying the
    // surface also finishes any drawing still due before the pixels are read.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) Fail(error);

    Image image(size.width, size.height);
    std::ranges::transform(argb, image.pixels.begin(), Unpremultiplied);
    BleedColour(image);
    return image;
}

Box InkOf(const std::string& svgElements) {
    const SvgHandle handle = ParseSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><g id="ink">{}</g></svg>)", svgElements));
    // The viewport equals the document's size, so the result is in the elements' own units, with
    // no scaling.
    const RsvgRectangle viewport{0, 0, 100, 100};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), "#ink", &viewport, &ink, nullptr, &error)) Fail(error);
    return {static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
            static_cast<float>(ink.height)};
}

// Run-length coding of differences is several times quicker than full compression, and nearly as small on gradients.
std::string EncodePng(const Image& image) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp from, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(from))->append(reinterpret_cast<const char*>(data), size);
    };
    // The empty flush function is needed: given null, libpng uses its default, which would take
    // the pointer to `bytes` for a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Each byte becomes its difference from the pixel to the left. A row of one colour turns into
    // zeros after its first pixel, which run-length matching shrinks well.
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, &image.At(0, y).r);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Image DecodePng(const std::string& png) {
    PngReader reader(png);
    // The format is set between the two reading steps, so that libpng converts whatever the file
    // holds to four bytes a pixel, as in Pixel. A row stride of 0 below means tightly packed rows.
    reader.header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(reader.header.width), static_cast<int>(reader.header.height));
    reader.Check(png_image_finish_read(&reader.header, nullptr, image.pixels.data(), 0, nullptr));
    return image;
}

PixelSize PngSize(const std::string& png) {
    const PngReader reader(png);
    return {static_cast<int>(reader.header.width), static_cast<int>(reader.header.height)};
}

}  // namespace gh::pack
