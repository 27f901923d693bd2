/*
 * Brings a card's picture and name recording into memory and releases them again. Load() registers
 * the resource name, fetches both assets and reads the picture's metadata; UnLoad() takes the
 * registration back and frees the assets when the count reaches zero. GetAspectFactor() needs the
 * picture, so it belongs between the two.
 */
#include "game/content/WordCard.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

bool WordCard::Load() {
  // A card already loaded is not registered twice.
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

  // The metadata is a text asset under the same path as the picture; the asset type tells them
  // apart.
  if (engine::Resources::Exists<engine::TextAsset>(imagePath)) {
    if (const auto metadata = engine::Resources::Load<engine::TextAsset>(imagePath)) {
      if (!metadata->text().empty()) ReadImageMetadata(metadata->text());
      // Unloaded after the reading, because the text belongs to the asset.
      engine::Resources::Unload(metadata);
    }
  }

  if (!image) {
    engine::Log::Error("*L* ERROR LOADING: {}", resName);
    // The white texture gives views something to draw. isLoaded_ stays false, so a later Load()
    // tries again.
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
  // A count above zero means the resource name is still registered elsewhere, so the assets must
  // stay.
  if (count == 0) {
    engine::Log::Info("#L# Unloading WordCard, res:{}", cardInfo->ImageResourceName());
    isLoaded_ = false;
    if (nameSound) engine::Resources::Unload(nameSound);
    nameSound = nullptr;
    if (image) engine::Resources::Unload(image);
    image = nullptr;
  } else {
    engine::Log::Info("#L# registerAssetUnload, n:{0}, res:{1}", count, cardInfo->ImageResourceName());
  }
}

float WordCard::GetAspectFactor() const {
  if (!image || image->height() <= 0) {
    engine::Log::Error("GetAspectFactor() without a picture, res:{}", cardInfo->resName());
    return 1.0f;
  }
  // Without the casts 800 / 600 would be the integer 1 and would wrongly pass for a square below.
  // Equal sides divide to exactly 1, so the exact comparison works.
  const float aspect = static_cast<float>(image->width()) / static_cast<float>(image->height());
  // A square texture may hold a picture of another shape: the table knows its true aspect.
  if (aspect == 1.0f) return MyUtils::ImageAspects::Get(cardInfo->ImageResourceName());
  return aspect;
}

}  // namespace grovekeep
