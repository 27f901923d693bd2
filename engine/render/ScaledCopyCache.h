#pragma once
// Copies of pictures at the size and in the colour they are drawn, for SDL's software
// renderer, where a scaled or tinted copy costs a stretch or a multiplication of every pixel
// each frame while a plain copy at the same size is a row copy. A copy is made the second frame a
// picture is drawn at the same size with the same pixels, so a picture that changes its size or its
// pixels every frame (a tween, a melting frost) is never copied for nothing; it is kept while it is
// drawn, shared by every draw of that picture at that size, and dropped after kKeepFrames
// frames without a draw, when its texture's pixels change, when the picture is kept at
// another size, or the oldest first when the copies pass maxBytes().
#include <cstddef>
#include <cstdint>

struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Texture;

class ScaledCopyCache {
public:
    static constexpr int kKeepFrames = 30;
    // Draws of fewer pixels are stretched each time: cheaper than making and keeping a copy
    // of every size a small thing passes through (a sparkle grows and fades each frame).
    static constexpr int kSmallestCopyPixels = 32 * 32;
    // Room for the copies: 16 MiB, or three screens' worth on a larger screen, so that the
    // pictures of two pages covering it (a page turn) fit together.
    static constexpr std::size_t kMinBytes = 16u << 20;
    static std::size_t maxBytes();

    // The copy of the `src` pixels of `texture` at width x height, tinted by the colour
    // (r, g, b in 0..255; white keeps the colours), or nullptr when it is not kept (yet).
    // Made on the current renderer; the current target is left bound.
    // `changing` (optional) tells whether the picture was drawn so the previous frame with
    // other pixels: it changes from frame to frame (a melting frost).
    // `overhangs`: the draw reaches past the target's edges. SDL stretches such a draw
    // through a scratch picture of its whole size every time, so a copy costs no more: it is
    // made on the first draw, and a picture that changes from frame to frame is stretched
    // again into its copy instead of into a new scratch picture. Those stretches take the
    // nearest texel (a third of the cost: the first frame of a page turn draws a whole new
    // page); the copy is made smooth the next frame the picture holds still and is drawn on
    // the screen. `intoTexture`: the draw goes into a render texture (a transition's
    // snapshot of a page, shown moving for a moment): a rough copy stays rough there.
    static SDL_Texture* Find(Texture& texture, const SDL_Rect& src, int width, int height,
                             std::uint32_t rgb = 0xffffff, bool* changing = nullptr,
                             bool overhangs = false, bool intoTexture = false);
    // Starts a rendered frame: copies unused for kKeepFrames frames go.
    static void BeginFrame();
    // Drops the copies of a texture that goes away.
    static void Forget(const Texture* texture);
    // Drops every copy (renderer change, process reset).
    static void Clear();
    // Bytes and number of copies kept (benchmarks, tests).
    static std::size_t bytes();
    // Bytes of the big copies no picture uses any more, kept for the next copy of their size.
    static std::size_t spareBytes();
    static int count();
    // Whether a copy drawn on the screen in the last frame is still to be made smooth: the
    // loop then draws one more frame before it rests.
    static bool SmoothingPending();
};

}  // namespace engine
