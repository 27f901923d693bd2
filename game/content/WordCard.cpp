/*
 * Carries a card through loading, play and release. Load fetches the recording, picture and
 * metadata and counts the load in a registry shared by all cards; UnLoad lowers that count and
 * frees the resources when it reaches zero. The hold count kept by Lock and Unlock is separate: it
 * belongs to one card and releases nothing itself, so the holder has to act on Unlock's result.
 * The status and frost setters store the new value before raising their event, so listeners can
 * read it from the card.
 */
#include "game/content/WordCard.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "game/content/MyUtils.h"
#include "game/content/PictureMetadata.h"
#include "game/content/WordCardList.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

namespace {

struct State {
    // Keyed by resName, so cards with different WordCardInfo objects but the same resource name
    // share one count.
    std::unordered_map<std::string, int> registeredAssets;
};

State& Registry() {
    static State state;
    return state;
}
const engine::ProcessStateEntry kReset{"WordCard", engine::ProcessLayer::Game,
                                       [] { Registry() = State{}; }};

}  // namespace

// `mode` is read through the cardInfo member because `info` has already been moved from. This
// relies on cardInfo being declared before `mode` in the class, and `info` must not be null.
WordCard::WordCard(std::shared_ptr<const WordCardInfo> info)
    : cardInfo(std::move(info)), mode(cardInfo->mode) {}

std::string WordCard::LocalizedName() const {
    return Utf8::ToUpper(cardInfo->name);
}

void WordCard::SetStatus(WordCardStatus value) {
    // Besides sparing listeners a needless call, this stops recursion when a listener sets the
    // same status again.
    if (value == status_) return;
    status_ = value;
    OnStatusChanged.Raise(*this);
}

void WordCard::SetFrostProgress(float value) {
    if (value == frostAmount_) return;
    frostAmount_ = value;
    OnFrostAmountChanged.Raise(*this);
}

bool WordCard::IsCurrent() const {
    // Compares addresses, so another card sharing the same WordCardInfo does not count as current.
    return wordCardList != nullptr && wordCardList->GetCurrent() == this;
}

int WordCard::Lock() {
    ++lockCount_;
    engine::Log::Info("#L# Lock:{0}, res:{1}", lockCount_, cardInfo->resName());
    return lockCount_;
}

bool WordCard::Unlock() {
    --lockCount_;
    engine::Log::Info("#L# Unlock:{0}, res:{1}", lockCount_, cardInfo->resName());
    if (lockCount_ < 0)
        engine::Log::Error("#L# lockCount == {0}, res:{1}", lockCount_, cardInfo->resName());
    // Holds of 2 give false on the first release and true on the second. A release without a
    // matching hold takes the count to -1, logs an error and also returns true.
    return lockCount_ <= 0;
}

bool WordCard::Load() {
    // Repeated calls on a loaded card stop here, before the registry is touched, so they do not
    // raise the count.
    if (isLoaded_) return true;
    const std::string& resName = cardInfo->resName();
    const std::string imagePath = cardInfo->ImageResourceName();
    const int count = registerAssetLoad(resName);
    engine::Log::Info("*L* Loading WordCard, n:{0} res:{1}", count, imagePath);
    const float startTime = engine::Time::realtimeSinceStartup();

    const std::string soundPath = cardInfo->NameSoundResourceName();
    nameSound = engine::Resources::Exists<engine::AudioClip>(soundPath)
                    ? engine::Resources::Load<engine::AudioClip>(soundPath)
                    : nullptr;
    // Only study cards speak their name; for the others a missing recording is normal.
    if (!nameSound && cardInfo->mode == WordCardMode::studyCard) {
        engine::Log::Error("# nameSound == null, respath={}", soundPath);
    }

    image = engine::Resources::Load<engine::Texture>(imagePath);

    // The metadata has the same resource path as the picture; the requested type tells them apart.
    // A picture without metadata is accepted silently.
    if (engine::Resources::Exists<engine::TextAsset>(imagePath)) {
        if (const auto metadata = engine::Resources::Load<engine::TextAsset>(imagePath)) {
            // The asset can be unloaded right after this call because the parsed values are stored
            // in the card's own members. Bad metadata is logged there and does not make the load
            // fail.
            if (!metadata->text().empty()) ReadImageMetadata(metadata->text());
            engine::Resources::Unload(metadata);
        }
    }

    if (!image) {
        engine::Log::Error("*L* ERROR LOADING: {}", resName);
        // The white texture gives views something to draw, and isLoaded_ stays false, so a later
        // Load tries the picture again.
        image = engine::Texture::white();
        return false;
    }
    engine::Log::Info("*L* OK, loadTime={} ms", MyUtils::MS(startTime));
    isLoaded_ = true;
    return true;
}

void WordCard::UnLoad() {
    // A card that is not loaded leaves before the registry is touched, so it cannot lower a count
    // that other cards rely on.
    if (!isLoaded_) return;
    const int count = registerAssetUnload(cardInfo->resName());
    if (count == 0) {
        engine::Log::Info("#L# Unloading WordCard, res:{}", cardInfo->ImageResourceName());
        isLoaded_ = false;
        // A card may be loaded without a recording, so the sound needs its own null check.
        if (nameSound) engine::Resources::Unload(nameSound);
        nameSound = nullptr;
        if (image) engine::Resources::Unload(image);
        image = nullptr;
    } else {
        engine::Log::Info("#L# registerAssetUnload, n:{0}, res:{1}", count,
                          cardInfo->ImageResourceName());
    }
}

float WordCard::GetAspectFactor() const {
    // The height test also prevents a division by zero below.
    if (!image || image->height() <= 0) {
        engine::Log::Error("GetAspectFactor() without a picture, res:{}", cardInfo->resName());
        return 1.0f;
    }
    const float aspect = static_cast<float>(image->width()) / static_cast<float>(image->height());
    // A square texture may hold a picture of another shape: the table knows its true aspect.
    if (aspect == 1.0f) return MyUtils::ImageAspects::Get(cardInfo->ImageResourceName());
    return aspect;
}

bool WordCard::IsNeedToShowCopyrightInfo() const {
    // The trimmed view points into imageCopyright.license, so it is valid only while that string
    // is unchanged. The comparison with "CC0" is case-sensitive.
    const std::string_view license = Utf8::Trim(imageCopyright.license);
    return !license.empty() && license != "CC0";
}

bool WordCard::ReadImageMetadata(std::string_view jsonText) {
    std::string error;
    std::optional<PictureMetadata> metadata = PictureMetadata::Parse(jsonText, error);
    if (!metadata) {
        engine::Log::Warning("*L* ERROR: bad picture metadata, res:{0}: {1}",
                             cardInfo->ImageResourceName(), error);
        return false;
    }
    // The members are assigned only after the whole text has parsed, so a failure cannot leave a
    // mix of old and new values.
    imageCopyright = std::move(metadata->imageCopyright);
    imageCenter = metadata->imageCenter;
    scaleFactor = metadata->scaleFactor;
    return true;
}

const std::unordered_map<std::string, int>& WordCard::registeredAssets() {
    return Registry().registeredAssets;
}

int WordCard::registerAssetLoad(const std::string& resPath) {
    // operator[] enters an unknown name with 0, so its first load returns 1.
    return ++Registry().registeredAssets[resPath];
}

int WordCard::registerAssetUnload(const std::string& resPath) {
    int& count = Registry().registeredAssets[resPath];  // an unknown name enters with 0
    // The count stops at 0 and the name stays in the map, so registeredAssets() can list names
    // with no loads left.
    if (count > 0) --count;
    return count;
}

}  // namespace grovekeep
