/*
 * Decodes a PNG held in memory with libpng, one row at a time. A Reading checks the signature and
 * sets libpng up, Open reads the header and fixes the row format, and Rows, which needs a
 * successful Open, delivers the rows. The file's bytes are viewed, not copied, so they must
 * outlive the Reading.
 */
#include "platform/PngRows.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace gh {
namespace {

struct Source {
    std::string_view file;
    std::size_t at = 0;
};

void ReadFromSource(png_structp png, png_bytep into, png_size_t bytes) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    // `at` never passes the size, so the subtraction can't wrap. png_error doesn't return.
    if (bytes > source.file.size() - source.at) png_error(png, "the file ends too soon");
    std::memcpy(into, source.file.data() + source.at, bytes);
    source.at += bytes;
}

void Warned(png_structp, png_const_charp) {}

// libpng reports errors by a long jump, so what lives across it is plain data, held by the caller.
class Reading {
public:
    explicit Reading(std::string_view file) : source_{file} {
        constexpr std::size_t kSignatureSize = 8;
        if (file.size() < kSignatureSize || png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, 8) != 0) {
            return;
        }
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Warned);
        if (png_) info_ = png_create_info_struct(png_);
        // libpng keeps the address of source_, one reason why a Reading can't be copied.
        if (info_) png_set_read_fn(png_, &source_, ReadFromSource);
    }
    ~Reading() { png_destroy_read_struct(&png_, &info_, nullptr); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // Reads the header and sets the rows to come as 8-bit RGBA.
    PngSize Open() {
        // An error in the calls below comes back here with a non-zero setjmp, and gives 0 x 0.
        if (!info_ || setjmp(png_jmpbuf(png_))) return {};
        png_read_info(png_, info_);
        // Rows of an interlaced picture are complete only after several passes.
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return {};
        // Palettes and low bit depths become 8-bit, 16 bits are cut to 8, grey becomes RGB, and a
        // picture without alpha gets an opaque one.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        const auto width = png_get_image_width(png_, info_);
        const auto height = png_get_image_height(png_, info_);
        // Rows are written to a buffer of width x 4 bytes, so 100 pixels must come to exactly 400.
        if (png_get_rowbytes(png_, info_) != width * 4) return {};
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    bool Rows(std::vector<std::uint8_t>& row, int height, const std::function<void(std::span<std::uint8_t>)>& take) {
        // Set anew, since the jump point of Open died when that returned.
        if (setjmp(png_jmpbuf(png_))) return false;
        for (int y = 0; y < height; ++y) {
            png_read_row(png_, row.data(), nullptr);
            take(row);
        }
        return true;
    }

private:
    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

PngSize RowByRowSize(std::string_view file) {
    return Reading(file).Open();
}

bool ReadRows(std::string_view file, const std::function<void(std::span<std::uint8_t> row)>& take) {
    Reading reading(file);
    const PngSize size = reading.Open();
    if (size.width == 0 || size.height == 0) return false;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(size.width) * 4);
    return reading.Rows(row, size.height, take);
}

}  // namespace gh
