#include "platform/Texture.h"

#include <string_view>
#include <utility>

namespace gh {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kHeaderSize = 24;

int ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

}  // namespace

Texture::Texture(std::string png) : png_(std::move(png)) {
    const std::string_view bytes = png_;
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kPngSignature)) return;
    width_ = ReadBigEndian(bytes.substr(kWidthOffset));
    height_ = ReadBigEndian(bytes.substr(kHeightOffset));
}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    patches_.push_back({x, y, width, height, {coverage.begin(), coverage.end()}});
}

}  // namespace gh
