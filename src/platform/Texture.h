// A picture that can be drawn. It costs nothing but its bytes, or nothing at all when it knows where to read them,
// until a renderer first draws it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gh {

class Texture {
public:
    // The bytes of a PNG or JPEG file; nullopt when they can't be had.
    using Reader = std::function<std::optional<std::string>()>;

    // From the bytes of a PNG or JPEG file. Only its header is read now; a file that is neither has the size 0 x 0.
    explicit Texture(std::string png);
    // Of a size known already: `read` is called on the drawing thread each time the picture is decoded, and nothing
    // of the file is held in between.
    Texture(Reader read, int width, int height);
    // A transparent picture to be filled with Write.
    Texture(int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Puts white with the given coverage (a byte per pixel, row by row) into a part of a picture made empty.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage);

private:
    friend class Renderer;
    struct Upload;
    struct Patch {
        int x, y, width, height;
        std::vector<std::uint8_t> coverage;
    };

    Reader read_;  // empty for a picture made by Write
    int width_ = 0;
    int height_ = 0;
    std::vector<Patch> patches_;
    mutable std::array<std::shared_ptr<Upload>, 3> uploads_;  // full, half and quarter size
};

}  // namespace gh
