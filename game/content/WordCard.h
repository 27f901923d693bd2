#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/math/Vectors.h"
#include "game/content/CopyrightInfo.h"
#include "game/content/WordCardInfo.h"
#include "game/content/WordCardMode.h"

namespace engine {
class Texture;
class AudioClip;
}  // namespace engine

namespace grovekeep {

class WordCardList;

// A card in play: one shared WordCardInfo, its loaded picture, metadata and name recording,
// and its play state (status, frost) with change events. Loads are counted per resource
// name for the whole process, so a picture shown by several cards at once is released only
// when the last of them unloads it.
class WordCard {
public:
    using WordCardMode = grovekeep::WordCardMode;

    enum class WordCardStatus {
        NotStarted = 0,  // the word was not assembled in this visit
        Playing = 1,     // assembly under way
        Complete = 2,    // assembled (or counts as done)
    };

    // A not loaded card for `info` (shared, never changed by the card); mode = info->mode.
    explicit WordCard(std::shared_ptr<const WordCardInfo> info);
    WordCard(const WordCard&) = delete;
    WordCard& operator=(const WordCard&) = delete;

    // cardInfo->name upper-cased: the word the dock spells and shows.
    std::string LocalizedName() const;

    WordCardStatus Status() const { return status_; }
    // Stores a different value, then raises OnStatusChanged; the same value does nothing.
    void SetStatus(WordCardStatus value);

    // Share of the word's letters not yet in their slots: 1 (none placed) .. 0 (complete).
    float FrostProgress() const { return frostAmount_; }
    // Stores a different value, then raises OnFrostAmountChanged.
    void SetFrostProgress(float value);

    // True when the card belongs to a list and is that list's current card.
    bool IsCurrent() const;

    // Takes one hold (one per view showing the card); the new count.
    int Lock();
    // Releases one hold; true when none is left (then the holder unloads the card).
    bool Unlock();

    bool IsLoaded() const { return isLoaded_; }
    // Loads picture, metadata and name recording; false (with the white texture as picture)
    // when the picture is missing. Counts one load of resName unless already loaded.
    bool Load();
    // Undoes one load; the resources are released when no other load of resName is left.
    void UnLoad();

    // Width / height of the loaded picture; for a square texture the true aspect from the
    // aspect table (1 when the table has none).
    float GetAspectFactor() const;

    // True when the licence, trimmed, is neither empty nor "CC0".
    bool IsNeedToShowCopyrightInfo() const;

    // Reads picture metadata (JSON) into imageCopyright, imageCenter and scaleFactor; text
    // that is not such JSON is logged and leaves all three untouched (false).
    bool ReadImageMetadata(std::string_view jsonText);

    // Loads not yet undone, per resource name, for the whole process.
    static const std::unordered_map<std::string, int>& registeredAssets();

    engine::Event<WordCard&> OnStatusChanged;       // after Status changed
    engine::Event<WordCard&> OnFrostAmountChanged;  // after FrostProgress changed

    const std::shared_ptr<const WordCardInfo> cardInfo;
    WordCardList* wordCardList = nullptr;  // set by the list that owns the card
    WordCardMode mode;                     // a list may change it (the exam sets examCard)
    std::shared_ptr<engine::Texture> image;
    std::shared_ptr<engine::AudioClip> nameSound;
    engine::Vector3 scaleFactor{0.0f, 0.0f, 0.0f};
    // x, y: focal point of the picture; z: widest screen aspect it fills (<= 1: the default).
    engine::Vector3 imageCenter{0.0f, 0.0f, 0.0f};
    CopyrightInfo imageCopyright;

private:
    static int registerAssetLoad(const std::string& resPath);
    static int registerAssetUnload(const std::string& resPath);

    WordCardStatus status_ = WordCardStatus::NotStarted;
    float frostAmount_ = 0.0f;
    int lockCount_ = 0;
    bool isLoaded_ = false;
};

}  // namespace grovekeep
