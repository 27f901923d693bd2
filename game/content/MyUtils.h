#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vectors.h"

namespace engine {
class AudioClip;
class AudioSource;
class Component;
class Transform;
}  // namespace engine

namespace grovekeep {

// Small services nearly every component uses: two sound players, sound loading, real-time
// timing, a screen-size watch, shuffling, hierarchy searches and the picture aspect table.
class MyUtils {
public:
    // True aspect ratios (width / height) of pictures stored as square textures, by picture
    // resource path; read once from the key-value text resource "jpg_aspects".
    class ImageAspects {
    public:
        static constexpr std::string_view kTableResourceName = "jpg_aspects";

        // The table's aspect for `imageName` ("Images/cat"); 1 with a warning when absent.
        static float Get(std::string_view imageName);
    };

    // --- sound ---

    // Plays `ac` on a player of its own (PlayClip(ac, 1, 1, loop)); the clip length in
    // seconds, 0 for a missing clip.
    static float PlayClip(const std::shared_ptr<engine::AudioClip>& ac, bool loop);
    // A new object "PlayClip: <clip name>" at the origin plays `clip` as 2D sound at
    // `volume` and `pitch`, ignoring the global volume; it destroys itself after the clip
    // unless `loop`. The source, or an empty ref for a missing clip.
    static engine::Ref<engine::AudioSource> PlayClip(const std::shared_ptr<engine::AudioClip>& clip,
                                                     float volume, float pitch, bool loop);
    // Loads and plays the clip at `resPath` on its own player; its length, 0 when missing
    // (a warning once per missing file, or once per folder when the folder is gone).
    static float PlayClipFromResource(std::string_view resPath);
    // The clip at `path`, or nullptr after an error log.
    static std::shared_ptr<engine::AudioClip> LoadAudioClipFromRes(std::string_view path);
    // Global volume of the shared player: the float stored under "Sound" (default 1), read once.
    static float soundVolume();
    // PlaySound(clip, 1, 1, none).
    static engine::Ref<engine::AudioSource> PlaySound(
        const std::shared_ptr<engine::AudioClip>& clip);
    // Plays `clip` on the shared player (the source on the scene's listener, or
    // `audioSource`) at soundVolume() * `volume`; a new clip cuts the previous one off.
    // Empty ref when nothing plays (missing clip, volume not above 0.01, no listener).
    static engine::Ref<engine::AudioSource> PlaySound(
        const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch,
        engine::Ref<engine::AudioSource> audioSource);

    // --- timing, in real time since start-up (seconds) ---

    // True when more than `TimeoutSecs` passed since `startTime`; then startTime = now.
    static bool IsTimeoutReached(float& startTime, float TimeoutSecs);
    // Milliseconds since `startTime`, rounded to nearest with halves to even.
    static int MS(float startTime);
    // Milliseconds in `seconds`, rounded to nearest with halves to even.
    static int RoundToMs(double seconds);

    // --- screen and hierarchy ---

    // False when `savedResolution` equals the screen size in pixels; else stores it, true.
    static bool IsScreenResolutionChanged(engine::Vector2& savedResolution);
    // Destroys (deferred) every child of `o`, from the last to the first.
    static void DestroyAllChilds(engine::GameObject* o);
    static void DestroyAllChilds(engine::Transform* o);

    // The first T on `go` or, going up, on its parents; nullptr when none or no `go`.
    template <class T>
    static T* FindInParents(engine::GameObject* go);

    // Scale factor of the nearest canvas up from `go`; 1 when there is none.
    static float GetParentCanvasScaleFactor(engine::GameObject* go);
    // Rectangle of the nearest canvas up from `go`; the zero rectangle when there is none.
    static engine::Rect GetParentCanvasRect(engine::GameObject* go);

    // Destroys every T on `go`.
    template <class T>
    static void RemoveComponents(engine::GameObject* go);

    // Enables or disables the camera of object `cam`, when both exist.
    static void EnableCamera(engine::GameObject* cam, bool mEnable);
    // Activates or deactivates the object of `comp`, when it exists.
    static void SetActiveObj(engine::Component* comp, bool mEnable);

    // --- lists ---

    // Fisher-Yates from the back with the engine's random integers.
    template <class T>
    static void Shuffle(std::vector<T>& list);
};

template <class T>
T* MyUtils::FindInParents(engine::GameObject* go) {
    // Inactive ancestors count too: a letter built under a hidden canvas still finds it.
    return go != nullptr ? go->GetComponentInParent<T>(true) : nullptr;
}

template <class T>
void MyUtils::RemoveComponents(engine::GameObject* go) {
    if (go == nullptr) return;
    for (T* component : go->GetComponents<T>()) engine::Destroy(component);
}

template <class T>
void MyUtils::Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = engine::Random::Range(0, n);
        --n;
        if (k != n) std::swap(list[k], list[n]);
    }
}

}  // namespace grovekeep
