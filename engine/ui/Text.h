#pragma once
// A text label (UTF-8) in its rectangle, drawn with a TrueType font at the screen's pixel
// size so it stays crisp at any canvas scale. The rendered texture is kept until the text,
// font, size, style, wrap width or alignment change; colour is a tint and costs nothing.

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    // nullptr uses the bundled default font.
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    // Canvas units (one unit is scaleFactor pixels).
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    // Shrinks (down to resizeTextMinSize) or grows (up to resizeTextMaxSize) to fit.
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value) { bestFit_ = value; }
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // The best-fit size for the text and rectangle now (fontSize without best fit); the
    // fit is redone only when what it depends on changed.
    int FittedFontSize();
    // With best fit, the text is drawn no larger than this (0: no cap); a TextSizeGroup
    // sets it so that its members share one size.
    void SetFontSizeCap(int cap) { fontSizeCap_ = cap; }
    int fontSizeCap() const { return fontSizeCap_; }

    // Size of the text laid out at fontSize without wrapping, in canvas units.
    float preferredWidth();
    float preferredHeight();
    // The size actually used at the last draw (differs from fontSize with best fit).
    int cachedFontSize() const { return cachedKey_.fontSize; }
    // How many times the texture was rendered (tests of the cache).
    int renderCount() const { return renderCount_; }

    void Draw(float alpha) override;

private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        int pixelSize = 0;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        int wrapWidth = 0;
        HorizontalAlign align = HorizontalAlign::Left;
        bool operator==(const Key&) const = default;
    };
    Font* ResolvedFont();
    float PixelsPerUnit() const;
    HorizontalAlign HorizontalPart() const;
    int FitSize(Font& font, float pixelsPerUnit, float width, float height, int wrapWidth);
    int WrapWidth(float width, float pixelsPerUnit) const;
    // What the last best fit was made for.
    struct FitInputs {
        Key key;  // without sizes
        Vector2 rect{0, 0};
        float ppu = 0;
        int minSize = 0, maxSize = 0;
        bool operator==(const FitInputs&) const = default;
    };

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    bool bestFit_ = false;

    Key cachedKey_;
    FitInputs fitInputs_;
    int fitted_ = 0;
    int fontSizeCap_ = 0;
    std::shared_ptr<Texture> cached_;
    int renderCount_ = 0;
};

}  // namespace engine
