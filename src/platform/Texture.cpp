#include "platform/Texture.h"

#include <string_view>
#include <tuple>
#include <utility>

namespace gh {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kHeaderSize = 24;

int ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

// A JPEG is a chain of segments: 0xFF, a kind, and a 16-bit length. The first "start of frame" holds the size.
std::pair<int, int> ReadJpegSize(std::string_view bytes) {
    constexpr std::string_view kFrameKinds = "\xC0\xC1\xC2";
    constexpr std::size_t kFrameHeaderSize = 9;
    for (std::size_t at = kJpegSignature.size(); at + kFrameHeaderSize <= bytes.size() && bytes[at] == '\xFF';
         at += 2 + ReadBigEndian(bytes.substr(at + 2, 2))) {
        if (kFrameKinds.find(bytes[at + 1]) != std::string_view::npos) {
            return {ReadBigEndian(bytes.substr(at + 7, 2)), ReadBigEndian(bytes.substr(at + 5, 2))};
        }
    }
    return {0, 0};
}

}  // namespace

Texture::Texture(std::string png) {
    const std::string_view bytes = png;
    if (bytes.starts_with(kJpegSignature)) std::tie(width_, height_) = ReadJpegSize(bytes);
    if (bytes.size() >= kHeaderSize && bytes.starts_with(kPngSignature)) {
        width_ = ReadBigEndian(bytes.substr(kWidthOffset));
        height_ = ReadBigEndian(bytes.substr(kHeightOffset));
    }
    if (!png.empty()) read_ = [file = std::make_shared<const std::string>(std::move(png))] { return *file; };
}

Texture::Texture(Reader read, int width, int height) : read_(std::move(read)), width_(width), height_(height) {}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    patches_.push_back({x, y, width, height, {coverage.begin(), coverage.end()}});
}

}  // namespace gh
