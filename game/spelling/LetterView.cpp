/*
 * Keeps a tile's sprite, tint and visible label in step with its stored letter, role and
 * highlight. The setters store their value before drawing it, so Start and Update can re-apply
 * whatever the public fields hold. Blankness is checked only when a status or highlight is
 * applied, so the letter must be set first; changing it later leaves sprite and tint as they were
 * until the next apply. Sounds are looked up by the raw letter, while the labels get its
 * typographic form.
 */
#include "game/spelling/LetterView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCardInfo.h"
#include "game/localization/MyLang.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

void LetterView::SetCharacter(std::string value) {
    character = std::move(value);
    if (labelNormal) labelNormal->SetText(DisplayedCharacter());
    if (labelFrozen) labelFrozen->SetText(DisplayedCharacter());
}

std::string LetterView::DisplayedCharacter() const {
    return Utf8::TypographicApostrophes(character);
}

engine::Image* LetterView::Background() {
    // The background is normally taken at Start; a dock sets statuses right after making
    // the tile, so look it up on demand too.
    if (!image) image = GetComponent<engine::Image>();
    return image.get();
}

void LetterView::SetStatus(Statuses value) {
    status = value;
    engine::Image* bg = Background();
    // A blank tile still remembers its role but returns before SetTextLabel, so the choice of
    // label stays as it was.
    if (IsLetterEmpty()) {
        if (bg) bg->SetSprite(nullptr);
        return;
    }
    switch (value) {
        case Statuses::Idle:
        case Statuses::Dragging:
            if (bg) bg->SetSprite(dragImage);
            SetTextLabel(true);
            break;
        case Statuses::DockEmpty:
            if (bg) bg->SetSprite(dockEmptyImage);
            SetTextLabel(false);
            break;
        case Statuses::DockFull:
            if (bg) bg->SetSprite(dockFullImage);
            SetTextLabel(true);
            break;
    }
}

void LetterView::SetHighlightStatus(HighlightStatuses value) {
    highlightStatus = value;
    engine::Image* bg = Background();
    if (!bg) return;
    if (IsLetterEmpty()) {
        bg->SetColor(engine::Color{0, 0, 0, 0});
        return;
    }
    switch (value) {
        case HighlightStatuses::None:
            bg->SetColor(normalColor);
            break;
        case HighlightStatuses::Highlited:
            bg->SetColor(highlightColor);
            break;
        case HighlightStatuses::Error:
            bg->SetColor(errorColor);
            break;
    }
}

void LetterView::SetStatuses(Statuses s, HighlightStatuses h) {
    SetStatus(s);
    SetHighlightStatus(h);
}

bool LetterView::IsLetterEmpty() const {
    return Utf8::Trim(character).empty();
}

void LetterView::SetTextLabel(bool normal) {
    // Without a frozen label, false leaves `label` null: HighlightLetter and the text check in
    // Update then do nothing until a role with the normal label is set.
    label = normal ? labelNormal : labelFrozen;
    if (label) label->gameObject()->SetActive(true);
    if (labelFrozen) {
        engine::Ref<engine::Text> other = normal ? labelFrozen : labelNormal;
        if (other) other->gameObject()->SetActive(false);
    }
}

float LetterView::PlayLetterSound(bool highlightLetter) {
    float length = MyUtils::PlayClipFromResource(GetLetterResPath(character));
    if (highlightLetter) HighlightLetter(length);
    return length;
}

void LetterView::HighlightLetter(float duration) {
    if (duration <= 0.01f || !label) return;
    // Finish a pulse still running so the label starts from its resting colour.
    engine::Tweens::Kill(label.get(), true);
    // Two yoyo loops of half the duration fill it exactly: a 0.8 s sound gives 0.4 s to the
    // highlight colour and 0.4 s back.
    engine::DOColor(label.get(), charHighlightColor, duration * 0.5f)
        .SetLoops(2, engine::LoopType::Yoyo);
}

std::string LetterView::GetLetterResPath(std::string_view letter) {
    std::string folder = MyLang::LearningLanguage() == LangCode::UK ? "Letters-UK/" : "Letters/";
    return folder + WordCardInfo::Phonema::RemapLetter(letter);
}

void LetterView::Start() {
    image = GetComponent<engine::Image>();
    // Role before highlight, as in SetStatuses; this also draws values placed in the fields before
    // Start.
    SetStatus(status);
    SetHighlightStatus(highlightStatus);
}

void LetterView::Update() {
    if (updateStatuses) {
        updateStatuses = false;
        SetStatus(status);
        SetHighlightStatus(highlightStatus);
    }
    if (label) {
        const std::string shown = DisplayedCharacter();
        // Catches a letter written straight into `character`; comparing first avoids setting
        // unchanged text every frame. Only the label in use is refreshed here, the other once it
        // is switched in.
        if (label->text() != shown) label->SetText(shown);
    }
}

}  // namespace grovekeep
