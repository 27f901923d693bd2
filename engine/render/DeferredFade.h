#pragma once
// Render textures that hold one opaque picture, or one faded into another (a card picture
// under its frost), on SDL's software renderer. Such a texture keeps what it holds instead
// of its pixels: drawn at another size, the fade is mixed in one pass straight at the
// shown size from both pictures' copies at that size, where the pixels would cost a copy
// and a mix at the full size and a new stretch to the shown size every time the fade
// moves. Whatever needs the pixels otherwise (a draw into the texture, a read, a draw of
// it anywhere else) has them made first, so nothing outside sees the difference.
#include <cstddef>

struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Texture;
class RenderTexture;

class DeferredFade {
public:
    // `picture` was copied unscaled over the whole of `target`: true when it is kept as
    // the texture's content (nothing drawn yet), false when it must be drawn now.
    static bool KeepCopy(RenderTexture& target, Texture& picture);
    // `over` drawn unscaled over the whole of `target` at `alpha`: true when it joins the
    // kept copy as a fade, false when it must be drawn now (first `Resolve(target)`).
    static bool KeepFade(RenderTexture& target, Texture& over, float alpha);
    // Whether `texture` has a kept content waiting to be made.
    static bool Pending(const Texture& texture);
    // Makes the pixels of what `target` keeps (nothing when it keeps nothing).
    static void Resolve(RenderTexture& target);
    // Forgets what `target` keeps: its pixels are replaced or discarded.
    static void Drop(const RenderTexture& target);
    // Before `texture` changes: kept fades that read it are made.
    static void BeforeChange(const Texture& texture);
    // `texture` goes away: fades that read it are made, and its own and its copies go.
    static void Forget(const Texture& texture);

    // What `target` keeps at width x height, mixed from its pictures' copies at that size
    // (made smooth, kept while drawn) where `visible` (in the copy's pixels) shows it;
    // nullptr when it keeps no fade or the copy is not made (a size seen for the first
    // time that stays inside the target, a first draw into a render texture, or no room):
    // then the caller resolves it and draws as usual.
    static SDL_Texture* ShownCopy(RenderTexture& target, int width, int height,
                                  const SDL_Rect& visible, bool overhangs, bool intoTexture);

    // Starts a rendered frame: copies unused for a while go.
    static void BeginFrame();
    // Drops every copy and kept content (renderer change, process reset).
    static void Clear();
    // Bytes of the copies kept (benchmarks, tests).
    static std::size_t bytes();
};

}  // namespace engine
