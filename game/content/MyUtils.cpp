/*
 * Plays sounds, looks up picture aspects and offers small timing, screen and hierarchy helpers.
 * Sound takes one of two paths: PlayClip builds a throwaway object for each call, so sounds can
 * overlap, while PlaySound reuses one source on the scene's listener and scales by the stored
 * volume. The listener, the volume, the aspect table and the names of sounds already reported
 * missing sit in one process-wide State, filled on first use and cleared together by a reset
 * entry. The remaining helpers keep nothing between calls; where a previous value matters, the
 * caller holds it and passes it by reference.
 */
#include "game/content/MyUtils.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/DictionaryReader.h"

namespace grovekeep {

namespace {

// Everything here must be rebuildable from a default-constructed value, because a reset simply
// assigns State{}.
struct State {
    engine::Ref<engine::AudioListener> mListener;  // of the shared player, found on first use
    bool mLoaded = false;                          // mGlobalVolume was read from the store
    float mGlobalVolume = 1.0f;
    // Unset means not tried yet; an empty map means tried without usable entries, and is not
    // loaded again.
    std::optional<std::unordered_map<std::string, float>> imageAspectTable;
    std::set<std::string, std::less<>> missingSounds;  // told once each (a path or a folder/)
};

// A function-local static is built on first call, so it is ready even if another static
// initialiser gets here first.
State& Raw() {
    static State state;
    return state;
}
// After a reset the volume and the table are read again, and missing sounds may be reported once
// more.
const engine::ProcessStateEntry kReset{"MyUtils", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

// The table, read from its resource the first time; a missing table stays empty.
const std::unordered_map<std::string, float>& AspectTable() {
    State& s = Raw();
    if (!s.imageAspectTable) {
        const auto asset =
            engine::Resources::Load<engine::TextAsset>(MyUtils::ImageAspects::kTableResourceName);
        if (asset) {
            s.imageAspectTable = DictionaryReader(asset.get()).ReadDictionaryFloat();
            // Unloading is fine here: the reader copied the bytes, and the map owns its keys.
            engine::Resources::Unload(asset);  // read once per process
            engine::Log::Info("* Loaded imageAspectTable. Count:{}", s.imageAspectTable->size());
        } else {
            // Storing an empty table keeps later lookups from retrying the load and logging this
            // error each time.
            s.imageAspectTable.emplace();
            engine::Log::Error("* ERROR: Can't load imageAspectTable: {}",
                               MyUtils::ImageAspects::kTableResourceName);
        }
    }
    return *s.imageAspectTable;
}

// The scene's listener, or one added to the main (else any) camera; empty when none.
engine::AudioListener* FindOrAddListener() {
    if (auto* listener = engine::FindObjectOfType<engine::AudioListener>()) return listener;
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) camera = engine::FindObjectOfType<engine::Camera>();
    return camera != nullptr ? camera->gameObject()->AddComponent<engine::AudioListener>()
                             : nullptr;
}

}  // namespace

// Returns the length of one pass even when looping, so a caller can wait for it.
float MyUtils::PlayClip(const std::shared_ptr<engine::AudioClip>& ac, bool loop) {
    if (!ac) return 0.0f;
    engine::Log::Info("* PlayClip {0} sec.", ac->length());
    PlayClip(ac, 1.0f, 1.0f, loop);
    return ac->length();
}

// The object's life is timed from the clip length, so the returned ref is lasting only for a
// looping sound.
engine::Ref<engine::AudioSource> MyUtils::PlayClip(const std::shared_ptr<engine::AudioClip>& clip,
                                                   float volume, float pitch, bool loop) {
    if (!clip) return {};
    engine::GameObject* player = engine::GameObject::Create("PlayClip: " + clip->name());
    player->transform()->SetPosition(engine::Vector3(0.0f));
    auto* source = player->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);  // started here, not again at its first frame
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetSpatialBlend(0.0f);
    source->Play();
    // A looping player stays until its scene is unloaded.
    if (!loop) engine::Destroy(player, clip->length());
    return source;
}

namespace {

// A sound the content pack lacks changes what the child hears: it is said once, for its
// folder when the whole folder is gone (not once for each of its sounds), else for the file.
void ReportMissingSound(std::string_view resPath) {
    State& s = Raw();
    const std::string path(resPath);
    const size_t slash = path.rfind('/');
    // "Sounds/en/cat" gives the folder "Sounds/en"; a path without a slash gives an empty folder
    // and goes straight to the file report.
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    const std::filesystem::path root = engine::Resources::root();
    std::error_code ec;
    // With the error code passed in, a failing directory query does not throw; it returns false
    // and counts as a missing folder.
    if (!folder.empty() && !std::filesystem::is_directory(root / folder, ec)) {
        // The trailing slash keeps a folder's entry apart from a file of the same path in the
        // shared set.
        if (s.missingSounds.insert(folder + "/").second)
            engine::Log::Warning(
                "Play sound: the folder '{}' is missing from '{}'; its sounds stay "
                "silent",
                folder, root.string());
        return;
    }
    if (s.missingSounds.insert(path).second)
        engine::Log::Warning("Play sound: no sound file '{}.ogg' in '{}'; it stays silent", path,
                             root.string());
}

}  // namespace

float MyUtils::PlayClipFromResource(std::string_view resPath) {
    // Checking existence first sends a missing file to the once-only report instead of a load
    // attempt.
    if (!engine::Resources::Exists<engine::AudioClip>(resPath)) {
        ReportMissingSound(resPath);
        return 0.0f;
    }
    const auto clip = engine::Resources::Load<engine::AudioClip>(resPath);
    if (!clip) return 0.0f;
    engine::Log::Info("Play sound {0} sec., path: {1}", clip->length(), resPath);
    PlayClip(clip, 1.0f, 1.0f, false);
    return clip->length();
}

// Unlike PlayClipFromResource, this logs on every failed call.
std::shared_ptr<engine::AudioClip> MyUtils::LoadAudioClipFromRes(std::string_view path) {
    auto clip = engine::Resources::Exists<engine::AudioClip>(path)
                    ? engine::Resources::Load<engine::AudioClip>(path)
                    : nullptr;
    if (!clip) engine::Log::Error("# ERROR Utils.LoadAudioFromRes() , path:{}", path);
    return clip;
}

// Once read, the value is kept until the state is reset, so a later change to the stored "Sound"
// is not picked up.
float MyUtils::soundVolume() {
    State& s = Raw();
    if (!s.mLoaded) {
        s.mGlobalVolume = engine::PlayerPrefs::GetFloat("Sound", 1.0f);
        s.mLoaded = true;
    }
    return s.mGlobalVolume;
}

engine::Ref<engine::AudioSource> MyUtils::PlaySound(
    const std::shared_ptr<engine::AudioClip>& clip) {
    return PlaySound(clip, 1.0f, 1.0f, nullptr);
}

engine::Ref<engine::AudioSource> MyUtils::PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                                                    float volume, float pitch,
                                                    engine::Ref<engine::AudioSource> audioSource) {
    const float globalVolume = soundVolume();
    // The product decides: global 0.5 with volume 0.5 plays at 0.25, while a global volume of 0
    // stops here, before any listener is sought or the running clip is cut off.
    if (!clip || globalVolume * volume <= 0.01f) return {};
    State& s = Raw();
    // A listener destroyed with its scene counts as missing.
    if (!s.mListener) s.mListener = FindOrAddListener();
    if (!s.mListener) return {};
    engine::AudioSource* source = audioSource.get();
    if (source == nullptr) {
        // The source is looked up on each call rather than cached, so one already on the
        // listener's object is reused.
        source = s.mListener->GetComponent<engine::AudioSource>();
        if (source == nullptr) {
            source = s.mListener->gameObject()->AddComponent<engine::AudioSource>();
            source->SetPlayOnAwake(false);
        }
    }
    // These settings overwrite those of a source passed in by the caller too.
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->SetVolume(globalVolume * volume);
    source->SetSpatialBlend(0.0f);
    source->Play();
    return source;
}

float MyUtils::ImageAspects::Get(std::string_view imageName) {
    const auto& table = AspectTable();
    // The map has no string_view lookup, hence the temporary string.
    if (const auto it = table.find(std::string(imageName)); it != table.end()) return it->second;
    engine::Log::Warning("ERROR: Can't find aspect for: {}", imageName);
    return 1.0f;
}

// The limit itself does not count: from 10 with a timeout of 2, 12.0 gives false, 12.5 gives true
// and moves the start to 12.5, so lateness carries into the next period.
bool MyUtils::IsTimeoutReached(float& startTime, float TimeoutSecs) {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - startTime > TimeoutSecs) {
        startTime = now;
        return true;
    }
    return false;
}

int MyUtils::MS(float startTime) {
    // Subtracting in double avoids a second rounding to float before the conversion to
    // milliseconds.
    return RoundToMs(static_cast<double>(engine::Time::realtimeSinceStartup()) - startTime);
}

// 0.0625 s is 62.5 ms and gives 62; 0.1875 s is 187.5 ms and gives 188. This relies on the default
// floating-point rounding mode.
int MyUtils::RoundToMs(double seconds) {
    // Halves go to the even neighbour, as the log readers expect.
    return static_cast<int>(std::nearbyint(seconds * 1000.0));
}

// Starting from a zero vector, the first call reports a change for any non-zero screen size.
bool MyUtils::IsScreenResolutionChanged(engine::Vector2& savedResolution) {
    const engine::Vector2 current(static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()));
    if (savedResolution == current) return false;
    savedResolution = current;
    return true;
}

void MyUtils::DestroyAllChilds(engine::GameObject* o) {
    if (o != nullptr) DestroyAllChilds(o->transform());
}

void MyUtils::DestroyAllChilds(engine::Transform* o) {
    if (o == nullptr) return;
    // Counting down keeps the remaining indices valid even if a child leaves the list during the
    // loop.
    for (int i = o->childCount() - 1; i >= 0; --i) engine::Destroy(o->GetChild(i)->gameObject());
}

float MyUtils::GetParentCanvasScaleFactor(engine::GameObject* go) {
    const engine::Canvas* canvas = FindInParents<engine::Canvas>(go);
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

// Callers that divide by the width or height must allow for the zero rectangle.
engine::Rect MyUtils::GetParentCanvasRect(engine::GameObject* go) {
    const engine::Canvas* canvas = FindInParents<engine::Canvas>(go);
    return canvas != nullptr ? canvas->rectTransform()->rect()
                             : engine::Rect{0.0f, 0.0f, 0.0f, 0.0f};
}

// Only the camera component is switched; the object and its other components stay as they are.
void MyUtils::EnableCamera(engine::GameObject* cam, bool mEnable) {
    if (cam == nullptr) return;
    if (auto* camera = cam->GetComponent<engine::Camera>()) camera->SetEnabled(mEnable);
}

// Switches the whole object, so the other components on it and its children are affected too.
void MyUtils::SetActiveObj(engine::Component* comp, bool mEnable) {
    if (comp != nullptr) comp->gameObject()->SetActive(mEnable);
}

}  // namespace grovekeep
