/*
 * Keeps SDL_ttf handles open per font, keyed by pixel size and style, and turns text into textures
 * through them. Measuring and rendering both get their handle from AtSize, which opens it on first
 * request, stamps it with a rising use count and closes the least recently stamped one when the
 * map is full. Default walks its candidate paths again on each call, so a change made through the
 * two path setters takes effect on the next one.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Product.h"

namespace engine {
namespace {

bool EnsureTtf() {
    // TTF_Init is counted, so calling it again while the library runs would raise the count that
    // TTF_Quit has to undo.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error("Font: SDL_ttf cannot start: {}", TTF_GetError());
        return false;
    }
    return true;
}

// A function-local static exists from its first use, so the setter works even during another
// file's static initialisation.
std::filesystem::path& SearchPath() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path& SystemFontFile() {
    static std::filesystem::path path;  // empty: the product's
    return path;
}

int TtfStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}
}  // namespace

std::shared_ptr<Font> Font::LoadFile(const std::filesystem::path& file) {
    if (!EnsureTtf()) return nullptr;
    TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 16);
    if (!probe) {
        Log::Warning("Font: cannot open {}: {}", file.string(), TTF_GetError());
        return nullptr;
    }
    auto font = std::shared_ptr<Font>(new Font(file));
    font->SetName(file.stem().string());
    // The handle opened to test the file becomes the 16 px Normal entry, so the destructor closes
    // it like the others.
    font->sizes_[{16, FontStyle::Normal}] = {probe, ++font->uses_};
    return font;
}

void Font::SetDefaultSearchPath(std::filesystem::path fontsFolder) {
    SearchPath() = std::move(fontsFolder);
}

void Font::SetSystemFontFile(std::filesystem::path file) {
    SystemFontFile() = std::move(file);
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> cached;
    static std::filesystem::path cachedFrom;
    static std::vector<std::filesystem::path> reportedMissing;
    std::vector<std::filesystem::path> candidates;
    const ProductIdentity& product = Product::identity();
    if (!product.defaultFontFile.empty()) {
        if (!SearchPath().empty()) candidates.push_back(SearchPath() / product.defaultFontFile);
        if (!Resources::root().empty())
            candidates.push_back(Resources::root() / "Fonts" / product.defaultFontFile);
    }
    const std::filesystem::path system =
        SystemFontFile().empty() ? product.systemFontFile : SystemFontFile();
    if (!system.empty()) candidates.push_back(system);
    for (const auto& candidate : candidates) {
        std::error_code ec;
        // With the error_code overload a path that cannot be examined counts as missing instead of
        // throwing.
        if (!std::filesystem::exists(candidate, ec)) continue;
        // The cached font is reused only while its path is the first candidate that exists and
        // opens. If a file appears earlier in the list, it replaces the cache; holders of the old
        // font keep theirs.
        if (cached && cachedFrom == candidate) return cached;
        if (auto font = LoadFile(candidate)) {
            cached = font;
            cachedFrom = candidate;
            reportedMissing.clear();
            return cached;
        }
    }
    if (candidates != reportedMissing) {
        Log::Error("Font: no default font found ({}); texts are not drawn",
                   product.defaultFontFile.empty() ? "none set" : product.defaultFontFile);
        reportedMissing = candidates;
    }
    return nullptr;
}

Font::~Font() {
    // The font cached in Default() is static and may outlive SDL_ttf, after which its handles must
    // not be closed.
    if (!TTF_WasInit()) return;
    for (auto& [key, open] : sizes_) TTF_CloseFont(open.font);
}

TTF_Font* Font::AtSize(int pixelSize, FontStyle style) {
    // Clamped before the key is built, so sizes 0 and -3 share the entry of size 1.
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(pixelSize, style);
    if (auto it = sizes_.find(key); it != sizes_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    if (!EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file_.string().c_str(), pixelSize);
    if (!font) {
        Log::Warning("Font: cannot open {} at {} px: {}", file_.string(), pixelSize,
                     TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, TtfStyle(style));
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Evicting after the open succeeded means a failed open costs no kept size, and doing it
    // before the insert means the new handle cannot be the victim. With 24 open, a 25th size
    // closes the one with the lowest lastUse, leaving 23, then joins as the 24th.
    if (static_cast<int>(sizes_.size()) >= kMaxOpenSizes) {
        auto oldest = std::min_element(
            sizes_.begin(), sizes_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        sizes_.erase(oldest);
    }
    sizes_[key] = {font, ++uses_};
    return font;
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* font = AtSize(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

std::shared_ptr<Texture> Font::Render(std::string_view utf8, int pixelSize, FontStyle style,
                                      int wrapWidth, HorizontalAlign align) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = AtSize(pixelSize, style);
    if (!font) return nullptr;
    // Alignment is stored in the shared handle, so it is set for each text; otherwise the previous
    // text's alignment would carry over.
    switch (align) {
        case HorizontalAlign::Left:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_LEFT);
            break;
        case HorizontalAlign::Center:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
            break;
        case HorizontalAlign::Right:
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_RIGHT);
            break;
    }
    // A string_view need not end in a zero byte, which the C call below relies on. A negative
    // wrapWidth is raised to 0 there, since the unsigned cast would make it a huge width.
    std::string text(utf8);
    // wrapLength 0 still breaks at '\n'.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface) {
        Log::Warning("Font: cannot render \"{}\": {}", text, TTF_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(surface);
    if (texture) texture->SetName("Text " + text.substr(0, 24));
    return texture;
}

}  // namespace engine
