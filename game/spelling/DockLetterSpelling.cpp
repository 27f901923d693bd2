// Spelling and highlighting operations of DockLetterController: the word spelled by letter
// names (ABC) or by its reading pieces (phonics), then pronounced with a running light.

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/content/MyUtils.h"
#include "game/localization/MyLang.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/LetterView.h"
#include "game/state/AppSettings.h"

namespace grovekeep {

namespace {
// Seconds of silence after each reading piece; phonics uses it where ABC spelling uses
// letterDelay().
constexpr float kPhonicsPause = 0.15f;

// True for a slot that is gone, holds no letter or holds an empty one. The tests run in this order
// so that nothing null is dereferenced.
bool IsBlank(const engine::Ref<DockLetter>& slot) {
    return !slot || !slot->Letter() || slot->Letter()->IsLetterEmpty();
}
}  // namespace

float DockLetterController::letterDelay() {
    return MyLang::CurrentLanguage() == LangCode::UK ? 0.15f : 0.05f;
}

// The flag goes up before the routine starts, so the initial delay already counts as spelling.
// Phonics needs both the setting and at least one reading piece; otherwise the word is spelled by
// letters.
void DockLetterController::SpellTheWord(float initialDelay,
                                        engine::Ref<engine::Transform> transformToScale,
                                        bool playTheWord) {
    isSpelling = true;
    if (AppSettings::UsePhonics() && phonemas && !phonemas->empty()) {
        StartRoutine(doSpellTheWordPhonics(initialDelay, transformToScale, playTheWord));
    } else {
        StartRoutine(doSpellTheWordABC(initialDelay, transformToScale, playTheWord));
    }
}

// Each letter takes its sound length plus the pause, and a blank takes spaceDelay plus the pause.
// With a pause of 0.05 s, a 0.4 s letter lasts 0.45 s and a blank 0.25 s by default.
engine::Routine DockLetterController::doSpellTheWordABC(
    float initialDelay, engine::Ref<engine::Transform> transformToScale, bool playTheWord) {
    const float pause = letterDelay();
    co_await engine::Seconds(initialDelay);
    // Slots are looked up by index: the dock may be rebuilt while the routine waits.
    for (size_t i = 0; i < dockLetters.size(); ++i) {
        engine::Ref<DockLetter> slot = dockLetters[i];
        if (IsBlank(slot)) {
            co_await engine::Seconds(spaceDelay);
        } else {
            float length = slot->Letter()->PlayLetterSound(true);
            if (length > 0) {
                co_await engine::Seconds(length);
            } else {
                co_await engine::NextFrame();
            }
        }
        co_await engine::Seconds(pause);
    }
    FinishSpelling(transformToScale, playTheWord);
}

// Walks the reading pieces, not the slots, so blank slots add no pause here. All letters of a
// piece pulse together while it sounds.
engine::Routine DockLetterController::doSpellTheWordPhonics(
    float initialDelay, engine::Ref<engine::Transform> transformToScale, bool playTheWord) {
    engine::Log::Info("doSpellTheWordPhonics()");
    co_await engine::Seconds(initialDelay);
    const size_t count = phonemas ? phonemas->size() : 0;
    // The list is tested again after every wait because it may be replaced meanwhile. If four
    // pieces become two while i is 1, the loop ends at i = 2.
    for (size_t i = 0; i < count && phonemas && i < phonemas->size(); ++i) {
        float d = (*phonemas)[i].PlaySound();
        HighlightLettersByPhoneme(static_cast<int>(i), d);
        if (d > 0) {
            co_await engine::Seconds(d);
        } else {
            co_await engine::NextFrame();
        }
        co_await engine::Seconds(kPhonicsPause);
    }
    FinishSpelling(transformToScale, playTheWord);
}

// With playTheWord the end is only handed on: isSpelling stays true through the 0.5 s gap, and the
// word routine raises OnSpellFinished.
void DockLetterController::FinishSpelling(engine::Ref<engine::Transform> transformToScale,
                                          bool playTheWord) {
    if (playTheWord) {
        isSpelling = true;
        StartRoutine(doPlayTheTheWordSoundAndHighlight(0.5f, transformToScale));
    } else {
        isSpelling = false;
        OnSpellFinished.Raise();
    }
}

void DockLetterController::PlayTheTheWordSoundAndHighlight(
    float initialDelay, engine::Ref<engine::Transform> transformToScale) {
    isSpelling = true;
    StartRoutine(doPlayTheTheWordSoundAndHighlight(initialDelay, transformToScale));
}

engine::Routine DockLetterController::doPlayTheTheWordSoundAndHighlight(
    float initialDelay, engine::Ref<engine::Transform> transformToScale) {
    // Without a sound the run still ends properly, flag cleared and event raised, so listeners are
    // not left waiting.
    if (!wordCard || !wordCard->nameSound) {
        engine::Log::Error(
            "ERROR: doPlayTheTheWordSoundAndHighlight(), wordCard.nameSound == null, {}",
            wordCard ? wordCard->cardInfo->NameSoundResourceName() : std::string());
        isSpelling = false;
        OnSpellFinished.Raise();
        co_return;
    }
    // Held from here on: the card may let go of its sound (unload) while we wait.
    std::shared_ptr<engine::AudioClip> sound = wordCard->nameSound;
    co_await engine::Seconds(initialDelay);
    if (transformToScale) {
        // Remembered so that Stop() can restore the scale if it ends this routine halfway.
        scaledPicture_ = transformToScale;
        engine::DOScale(transformToScale.get(),
                        engine::Vector3(scaleImageK, scaleImageK, scaleImageK), scaleImageDiration);
    }
    const float L = sound->length();
    const size_t n = dockLetters.size();
    // Dividing by n + 1 leaves one step after the last slot's. A 2 s sound over four letters gives
    // 0.4 s steps: pulses start at 0, 0.4, 0.8 and 1.2 s, and the loop ends at 1.6 s.
    const float a = n > 0 ? L / static_cast<float>(n + 1) : 0.05f;
    // At the default share of 1 a pulse lasts as long as the whole word, so neighbouring pulses
    // overlap.
    const float h = L * highlightTimePercent;
    MyUtils::PlaySound(sound);
    // Pulses keep step with the sound: each wait ends at its time from the start, so frame
    // rounding does not add up along the word.
    double due = engine::Time::timeAsDouble();
    for (size_t i = 0; i < dockLetters.size(); ++i) {
        engine::Ref<DockLetter> slot = dockLetters[i];
        if (IsBlank(slot)) {
            // A blank costs spaceDelay on top of the normal step, which shifts all later pulses by
            // that much.
            due += spaceDelay;
            co_await engine::UntilTime(due);
        } else {
            slot->Letter()->HighlightLetter(h);
        }
        due += a;
        co_await engine::UntilTime(due);
    }
    if (transformToScale) {
        engine::DOScale(transformToScale.get(), engine::Vector3(1, 1, 1), scaleImageDiration);
    }
    scaledPicture_.Reset();
    // Cleared before the event, so a listener that starts another spelling does not have its flag
    // wiped afterwards.
    isSpelling = false;
    OnSpellFinished.Raise();
}

// Stands apart from the spelling routines: isSpelling is untouched and no event is raised. A piece
// with no sound length gets no pulse.
void DockLetterController::PlayAndHighlightPhoneme(int phonemeIdx) {
    if (phonemas && phonemeIdx >= 0 && phonemeIdx < static_cast<int>(phonemas->size())) {
        float d = (*phonemas)[static_cast<size_t>(phonemeIdx)].PlaySound();
        if (d > 0) HighlightLettersByPhoneme(phonemeIdx, d);
        return;
    }
    engine::Log::Error("PlayAndHighlightPhoneme ERROR, name:{} phonemeIdx = {}",
                       wordCard ? wordCard->LocalizedName() : std::string(), phonemeIdx);
}

// Starts the pulses and returns at once; callers do their own waiting. An index that no slot
// carries pulses nothing.
void DockLetterController::HighlightLettersByPhoneme(int phonemeIdx, float duration) {
    for (const auto& slot : dockLetters) {
        if (slot && slot->phonemeIdx == phonemeIdx && slot->Letter())
            slot->Letter()->HighlightLetter(duration);
    }
}

}  // namespace grovekeep
