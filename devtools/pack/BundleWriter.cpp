/*
 * Packs a game's content into one zip archive, with a JSON index that says where each named thing
 * is, and draws a sheet of the pictures for people to look at. Pictures are made once per key,
 * laid out on pages, and only then entered in the index, since the layout decides their page and
 * place. Sounds and data follow, and the index is written out last because each step adds to it.
 * Work on an asset runs under Problems::Guard, together with the asset's origin.
 */
#include "devtools/pack/BundleWriter.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <tuple>

#include "base/Strings.h"
#include "devtools/pack/art/Image.h"
#include "devtools/pack/art/Picture.h"
#include "devtools/pack/sound/Sounds.h"
#include "engine/BundleFormat.h"
#include "platform/Zip.h"

namespace gh::pack {
namespace {

// The limit for shared pages only; a picture that doesn't fit gets a page of its own size, which
// may be larger.
constexpr int kPageSide = 2048;
// Edge pixels are repeated this far round each picture, so that none bleeds into another at a quarter of its size.
constexpr int kGutter = 4;
// A page is decoded whole for any one of its pictures, so larger pictures get a page of their own, decoded only if
// they are shown. Below this, the draw calls that more pages would cost outweigh the memory.
constexpr int kLargestSharedArea = 100'000;

struct Picture {
    std::string png;
    PixelSize size;
    std::string language;  // of a translated picture, "en" included; empty for one shown in every language
    std::string group;     // pictures of different groups never share a page
    // LayOut sets the page, an index into its result. x and y stay 0 for a picture alone on its
    // page; on a shared one they are at least kGutter, which is how Page::Png tells the two apart.
    size_t page = 0;
    int x = 0;
    int y = 0;
};

// Adds a gutter on both sides and rounds up to a multiple of kGutter: 10 becomes 18, then 20.
// Pictures thus start at multiples of 4, so at a quarter of the size no pixel mixes two of them.
int WithGutters(int side) {
    return (side + 3 * kGutter - 1) / kGutter * kGutter;
}

// Fills rows from left to right, with pictures that come tallest first.
struct Page {
    std::vector<Picture*> pictures;
    PixelSize size;
    int rowTop = 0;
    int rowEnd = 0;

    // Returns false, with the page unchanged, when a new row would not fit. A 100 by 50 picture
    // takes 108 by 60: the first is put at 4, 4 and the next slot starts at 108.
    bool Place(Picture& picture) {
        const int width = WithGutters(picture.size.width);
        const int height = WithGutters(picture.size.height);
        if (rowEnd + width > kPageSide) {
            // Height is checked only when a row begins. Later pictures in the row are no taller
            // than its first, so they fit as well; without the sorting this would not hold.
            if (size.height + height > kPageSide) return false;
            rowTop = size.height;
            rowEnd = 0;
        }
        picture.x = rowEnd + kGutter;
        picture.y = rowTop + kGutter;
        rowEnd += width;
        size = {std::max(size.width, rowEnd), std::max(size.height, rowTop + height)};
        pictures.push_back(&picture);
        return true;
    }

    std::string Png() const {
        // A picture alone on its page keeps its bytes as they are, without gutters and without
        // being decoded and encoded again.
        if (pictures.front()->x == 0) return pictures.front()->png;
        Image page(size.width, size.height);
        for (const Picture* picture : pictures) {
            const Image image = DecodePng(picture->png);
            for (int y = -kGutter; y < image.height + kGutter; ++y) {
                for (int x = -kGutter; x < image.width + kGutter; ++x) {
                    // Clamping repeats the nearest edge pixel in the gutter: columns -4 to -1 all
                    // take column 0.
                    page.At(picture->x + x, picture->y + y) =
                        image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
                }
            }
        }
        return EncodePng(page);
    }
};

// Each language's pictures share pages only with each other, so that a player never loads another's; so do the
// pictures of a group, such as those that a screen shows alone, so that they are decoded without the others.
std::vector<Page> LayOut(std::vector<Picture*> pictures) {
    // Heights are compared the other way round, which puts the tallest first within a language and
    // group. The stable sort keeps ties in the order they came.
    std::ranges::stable_sort(pictures, [](const Picture* a, const Picture* b) {
        return std::tie(a->language, a->group, b->size.height) < std::tie(b->language, b->group, a->size.height);
    });
    std::vector<Page> pages;
    // An index and not a pointer, since the vector may move its pages as it grows.
    std::optional<size_t> shared;
    for (Picture* picture : pictures) {
        const Picture& sharing = shared ? *pages[*shared].pictures.front() : *picture;
        if (sharing.language != picture->language || sharing.group != picture->group) shared.reset();
        const auto [width, height] = picture->size;
        // 400 by 250 is exactly the limit and still shares; 400 by 251 doesn't. The second test
        // catches long, thin pictures: a side of 2040 takes 2048 with gutters and fits, one of
        // 2041 takes 2052. The shared page stays open meanwhile, for the smaller pictures that
        // follow.
        if (width * height > kLargestSharedArea || WithGutters(std::max(width, height)) > kPageSide) {
            picture->page = pages.size();
            pages.push_back({{picture}, picture->size});
            continue;
        }
        // Only the latest shared page is tried; once it is full, earlier ones are not looked at
        // again. A new page takes the picture for certain, as the test above has ruled out those
        // too large.
        if (!shared || !pages[*shared].Place(*picture)) {
            shared = pages.size();
            pages.emplace_back().Place(*picture);
        }
        picture->page = *shared;
    }
    return pages;
}

// The language after the last mark in the name wins. Without a mark, a translated recipe is taken
// to be the English one.
std::string LanguageOf(const std::string& name, const Asset& asset) {
    if (const auto mark = name.rfind(kLanguageMark); mark != std::string::npos) return name.substr(mark + 1);
    return IsTranslated(asset.recipe) ? "en" : "";
}

void AddPictures(const Content& content, Studio& studio, Problems& problems, Json& index,
                 std::vector<ZipEntry>& files) {
    // A map, because its values stay where they are as it grows: LayOut gets pointers to them and
    // writes the page and place through these.
    std::map<std::string, Picture> byKey;
    std::vector<Picture*> distinct;
    for (const auto& [name, asset] : content.pictures) {
        // Names with the same key share one picture, which takes its language and group from the
        // first of them.
        if (byKey.contains(asset.key)) continue;
        problems.Guard(asset.origin, [&] {
            const std::string png = studio.Bytes(asset);
            distinct.push_back(&(byKey[asset.key] = {png, PngSize(png), LanguageOf(name, asset), asset.page}));
        });
    }
    for (const Page& page : LayOut(distinct)) {
        // Pages are added in LayOut's order, so that Picture::page is also the position in the
        // index.
        files.push_back({fmt::format("page{}.png", index["pages"].size()), page.Png(), false});
        index["pages"].push_back(
            {{"file", files.back().name}, {"width", page.size.width}, {"height", page.size.height}});
    }
    for (const auto& [name, asset] : content.pictures) {
        // The picture's bytes could not be made in the first loop, so its names get no sprite.
        if (!byKey.contains(asset.key)) continue;
        problems.Guard(asset.origin, [&] {
            const Picture& picture = byKey.at(asset.key);
            const PictureLayout layout = LayoutOf(asset.recipe);
            Json& sprite = index["sprites"][name];
            // "rect" is in the page's pixels while "size" comes from the recipe's layout, so the
            // two may differ.
            sprite = {{"page", picture.page},
                      {"rect", {picture.x, picture.y, picture.size.width, picture.size.height}},
                      {"size", {layout.width, layout.height}}};
            if (layout.border != PictureLayout().border) sprite["border"] = layout.border;
        });
    }
}

void AddSounds(const Content& content, Studio& studio, Problems& problems, Json& index, std::vector<ZipEntry>& files) {
    std::map<std::string, Json> byKey;
    for (const auto& [name, asset] : content.sounds) {
        problems.Guard(asset.origin, [&] {
            // Names with the same key share one file. The number comes from the map's size, so a
            // sound that can't be made leaves no gap.
            if (!byKey.contains(asset.key)) {
                ZipEntry file{fmt::format("sound{}.ogg", byKey.size()), studio.Bytes(asset), false};
                // The name and length are taken before the entry is moved away.
                byKey[asset.key] = {{"file", file.name}, {"length", OggLength(file.bytes)}};
                files.push_back(std::move(file));
            }
            index["sounds"][name] = byKey.at(asset.key);
        });
    }
}

std::string Base64(const std::string& bytes) {
    // Room for four characters per whole group of three bytes, four more for a partial group, and
    // the zero that EVP_EncodeBlock adds. Four bytes give 9, of which 8 are text; the returned
    // length leaves out the zero, so resize() drops it.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

}  // namespace

std::string WriteBundle(const Content& content, Studio& studio, Problems& problems) {
    // The empty lists are set here so that their keys are in the index even when the content has
    // nothing for them.
    Json index = {{"format", kBundleFormat},   {"scenes", content.scenes}, {"pages", Json::array()},
                  {"sprites", Json::object()}, {"sounds", Json::object()}, {"texts", content.texts},
                  {"data", Json::object()}};
    std::vector<ZipEntry> files;
    AddPictures(content, studio, problems, index, files);
    AddSounds(content, studio, problems, index, files);
    for (const auto& [name, bytes] : content.data) {
        // Numbered by the entries so far: data0, data1 and so on. The content's own name is used
        // only as a key in the index.
        files.push_back({fmt::format("data{}", index["data"].size()), bytes});
        index["data"][name] = files.back().name;
    }
    // The index can be written only now that it is complete, but it goes to the front of the
    // archive.
    files.insert(files.begin(), {kBundleIndexFile, index.dump()});
    return WriteZip(files);
}

// Builds one SVG with the pictures embedded as base64 and turns it into a PNG. Unlike in the
// bundle, each name gets its own cell, even where several share a picture.
std::string WriteContactSheet(const Content& content, Studio& studio, Problems& problems) {
    constexpr float kWidth = 1600;
    constexpr float kTallest = 216;
    constexpr float kWidest = 480;
    constexpr float kNarrowest = 84;
    constexpr float kGap = 10;
    constexpr float kCaption = 16;

    std::vector<std::pair<std::string, const Asset*>> pictures;
    for (const auto& [name, asset] : content.pictures) pictures.emplace_back(name, &asset);
    studio.Prepare({&content}, problems);
    // Tallest first, so that neighbours in a row are of similar height and little space is lost.
    std::ranges::stable_sort(pictures, std::greater(),
                             [](const auto& entry) { return LayoutOf(entry.second->recipe).height; });

    std::string elements;
    // x is where the next cell starts, y the top of the row, and h the height of its tallest cell
    // so far.
    Box row{kGap, kGap, 0, 0};
    for (const auto& [name, asset] : pictures) {
        problems.Guard(asset->origin, [&] {
            const PictureLayout layout = LayoutOf(asset->recipe);
            // Shrinks but never enlarges: 1600 by 800 gets the scale 0.27, from the height, and is
            // drawn at 432 by 216.
            const float scale = std::min({1.0f, kTallest / layout.height, kWidest / layout.width});
            // A narrow picture still gets a cell of 84, to leave some room for its caption.
            const float cell = std::max(layout.width * scale, kNarrowest);
            if (row.x + cell > kWidth) row = {kGap, row.Bottom() + kGap, 0, 0};
            elements +=
                fmt::format(R"(<text x="{0}" y="{1}" font-size="11" font-family="Noto Sans" fill="#ccc">{2}</text>)"
                            R"(<image x="{0}" y="{3}" width="{4}" height="{5}" href="data:image/png;base64,{6}"/>)",
                            row.x, row.y + kCaption - 4, Replace(name, "&", "&amp;"), row.y + kCaption,
                            layout.width * scale, layout.height * scale, Base64(studio.Bytes(*asset)));
            // Moves on only after the picture's bytes were fetched, so one that fails leaves no
            // hole in the row.
            row = {row.x + cell + kGap, row.y, 0, std::max(row.h, layout.height * scale + kCaption)};
        });
    }
    const PixelSize size{static_cast<int>(kWidth), static_cast<int>(row.Bottom() + kGap)};
    return EncodePng(Rasterize(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                           R"(<rect width="100%" height="100%" fill="#2b2342"/>{}</svg>)",
                                           size.width, size.height, elements),
                               size));
}

}  // namespace gh::pack
