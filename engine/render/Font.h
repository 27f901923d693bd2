#pragma once
// A TrueType font (SDL2_ttf) opened at the pixel sizes asked for. Text is rendered white
// into a texture and tinted when drawn, so colour changes cost nothing.

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalAlign { Left, Center, Right };

class Font : public Asset {
public:
    // Opens a .ttf/.otf file; nullptr (after a warning log) when it is not a usable font.
    static std::shared_ptr<Font> LoadFile(const std::filesystem::path& file);
    // The product's default font (Product::identity().defaultFontFile): that file in the
    // search path, else in "Fonts/" of the Resources root, else the system's copy; nullptr
    // when none exists, with an error logged once for the same places searched (texts ask
    // every frame).
    static std::shared_ptr<Font> Default();
    // Where Default() looks first (the assets root's "Fonts" folder is set by the app).
    static void SetDefaultSearchPath(std::filesystem::path fontsFolder);
    // The system's copy Default() falls back to instead of the product's (tests point it
    // elsewhere; empty: the product's).
    static void SetSystemFontFile(std::filesystem::path file);

    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font at a pixel size (>= 1) and style; nullptr when it cannot be opened. The
    // kMaxOpenSizes sizes used last stay open (each holds its glyph cache; best-fit texts
    // try many sizes while a window is resized): use the pointer before asking again.
    TTF_Font* AtSize(int pixelSize, FontStyle style = FontStyle::Normal);
    static constexpr int kMaxOpenSizes = 24;
    // Sizes open now (tests).
    int openSizes() const { return static_cast<int>(sizes_.size()); }
    // Height of one line in pixels at that size.
    int LineHeight(int pixelSize);
    // Renders UTF-8 text in white; lines break at '\n' and, when wrapWidth > 0, at the
    // last space before wrapWidth pixels. nullptr for empty text or on failure.
    std::shared_ptr<Texture> Render(std::string_view utf8, int pixelSize, FontStyle style,
                                    int wrapWidth, HorizontalAlign align);
    const std::filesystem::path& file() const { return file_; }

private:
    explicit Font(std::filesystem::path file) : file_(std::move(file)) {}

    std::filesystem::path file_;
    struct OpenSize {
        TTF_Font* font = nullptr;
        unsigned long lastUse = 0;
    };
    std::map<std::pair<int, FontStyle>, OpenSize> sizes_;
    unsigned long uses_ = 0;
};

}  // namespace engine
