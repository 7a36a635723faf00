// Text in its node's rectangle, in any of the app's languages. A side of the rectangle that is 0 sets no limit.
// Changing the text is cheap: it is laid out only when it is drawn or measured.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Graphic.h"
#include "engine/widgets/TextStyle.h"

namespace gh {

struct TextLayout;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    TextStyle style;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) { text_ = text; }

    // The room the text takes at its full size: unwrapped, and wrapped at the node's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The size it is drawn at after shrinking.
    float FittedSize() const;

    void Draw(Painter& painter) override;

private:
    struct Cache;
    const TextLayout& LaidOutIn(Vec2 box) const;

    std::string text_;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace gh
