#include "game/content/WordCard.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCardList.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

namespace {

struct State {
    std::unordered_map<std::string, int> registeredAssets;
};

State& Registry() {
    static State state;
    return state;
}
const engine::ProcessStateEntry kReset{"WordCard", engine::ProcessLayer::Game,
                                       [] { Registry() = State{}; }};

// A string member, "" when absent or null; throws on any other type.
std::string ReadString(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->get<std::string>();
}

// A number member, 0 when absent; throws on any other type and on a number that is no
// finite float (an overflowed literal reads as inf; a double past float range won't convert).
float ReadNumber(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0.0f;
    if (!it->is_number())
        throw nlohmann::json::type_error::create(302, std::string(key) + " is not a number", &*it);
    const double value = it->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw nlohmann::json::out_of_range::create(
            406, std::string(key) + " is out of range: " + it->dump(), &*it);
    return static_cast<float>(value);
}

engine::Vector3 ReadVector(const nlohmann::json& root, const char* key) {
    const auto it = root.find(key);
    if (it == root.end()) return {0.0f, 0.0f, 0.0f};
    if (!it->is_object())
        throw nlohmann::json::type_error::create(302, std::string(key) + " is not an object", &*it);
    return {ReadNumber(*it, "x"), ReadNumber(*it, "y"), ReadNumber(*it, "z")};
}

}  // namespace

WordCard::WordCard(std::shared_ptr<const WordCardInfo> info)
    : cardInfo(std::move(info)), mode(cardInfo->mode) {}

std::string WordCard::LocalizedName() const {
    return Utf8::ToUpper(cardInfo->name);
}

void WordCard::SetStatus(WordCardStatus value) {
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
    return lockCount_ <= 0;
}

bool WordCard::Load() {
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

    if (engine::Resources::Exists<engine::TextAsset>(imagePath)) {
        if (const auto metadata = engine::Resources::Load<engine::TextAsset>(imagePath)) {
            if (!metadata->text().empty()) ReadImageMetadata(metadata->text());
            engine::Resources::Unload(metadata);
        }
    }

    if (!image) {
        engine::Log::Error("*L* ERROR LOADING: {}", resName);
        image = engine::Texture::white();
        return false;
    }
    engine::Log::Info("*L* OK, loadTime={} ms", MyUtils::MS(startTime));
    isLoaded_ = true;
    return true;
}

void WordCard::UnLoad() {
    if (!isLoaded_) return;
    const int count = registerAssetUnload(cardInfo->resName());
    if (count == 0) {
        engine::Log::Info("#L# Unloading WordCard, res:{}", cardInfo->ImageResourceName());
        isLoaded_ = false;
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
    const std::string_view license = Utf8::Trim(imageCopyright.license);
    return !license.empty() && license != "CC0";
}

bool WordCard::ReadImageMetadata(std::string_view jsonText) {
    CopyrightInfo copyright;
    engine::Vector3 center{0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{0.0f, 0.0f, 0.0f};
    try {
        const nlohmann::json root = nlohmann::json::parse(jsonText);
        if (!root.is_object())
            throw nlohmann::json::type_error::create(302, "metadata is not an object", &root);
        if (const auto it = root.find("imageCopyright"); it != root.end() && !it->is_null()) {
            if (!it->is_object())
                throw nlohmann::json::type_error::create(302, "imageCopyright is not an object",
                                                         &*it);
            copyright.imageName = ReadString(*it, "imageName");
            copyright.author = ReadString(*it, "author");
            copyright.license = ReadString(*it, "license");
            copyright.url = ReadString(*it, "url");
        }
        center = ReadVector(root, "imageCenter");
        scale = ReadVector(root, "scaleFactor");
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Warning("*L* ERROR: bad picture metadata, res:{0}: {1}",
                             cardInfo->ImageResourceName(), e.what());
        return false;
    }
    imageCopyright = std::move(copyright);
    imageCenter = center;
    scaleFactor = scale;
    return true;
}

const std::unordered_map<std::string, int>& WordCard::registeredAssets() {
    return Registry().registeredAssets;
}

int WordCard::registerAssetLoad(const std::string& resPath) {
    return ++Registry().registeredAssets[resPath];
}

int WordCard::registerAssetUnload(const std::string& resPath) {
    int& count = Registry().registeredAssets[resPath];  // an unknown name enters with 0
    if (count > 0) --count;
    return count;
}

}  // namespace grovekeep
