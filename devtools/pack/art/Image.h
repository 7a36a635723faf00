// Pixels, and their ways in and out: SVG and PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gh::pack {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;  // not multiplied into the colour
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct Box {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static Box Around(float cx, float cy, float w, float h) { return {cx - w / 2, cy - h / 2, w, h}; }
    float CentreX() const { return x + w / 2; }
    float CentreY() const { return y + h / 2; }
    float Bottom() const { return y + h; }
    float Side() const { return w < h ? w : h; }
    Box Inset(float by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box Scaled(float factor) const { return Around(CentreX(), CentreY(), w * factor, h * factor); }
    Box Moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
    // The part given in shares of this box.
    Box Part(float left, float top, float width, float height) const {
        return {x + w * left, y + h * top, w * width, h * height};
    }
};

// All throw ContentError on input that they cannot read.
Image Rasterize(const std::string& svg, PixelSize size);
Box InkOf(const std::string& svgElements);
std::string EncodePng(const Image& image);
Image DecodePng(const std::string& png);
PixelSize PngSize(const std::string& png);

}  // namespace gh::pack
