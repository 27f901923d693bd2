/*
 * Lays a word out as a row of slots, hands out draggable copies of its letters and tracks how many
 * are back in place. The slots must be built first, because CreateDragLetters() copies from them
 * and ImpulceDragLetters() then pushes those copies. LetterDocked() turns the share of undocked
 * letters into the card's frost and completes the card when it reaches 0. UpdateDockSizeAndScale()
 * fits the slots into one row or wraps them, and the rows_ it leaves decides how the spell button
 * makes room for itself.
 */
#include "game/spelling/DockLetterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/content/MyUtils.h"
#include "game/content/ScreenResolutionChangeAlert.h"
#include "game/localization/Utf8.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/MakeImpulse.h"
#include "game/spelling/MyAnimatedButton.h"

namespace grovekeep {

using Statuses = LetterView::Statuses;
using Highlights = LetterView::HighlightStatuses;

void DockLetterController::Start() {
    // The grid has to be found before the first sizing, which returns at once without it.
    gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    UpdateDockSizeAndScale();
    engine::Ref<DockLetterController> self(this);
    resolutionListener_ = ScreenResolutionChangeAlert::AddListener([self] {
        if (self) self->UpdateDockSizeAndScale();
    });
}

void DockLetterController::OnDestroy() {
    ScreenResolutionChangeAlert::RemoveListener(resolutionListener_);
}

void DockLetterController::Update() {
    // The two flags work as one-shot switches: each is cleared before its action, so setting it
    // once runs the action once.
    if (doFinishCard) {
        doFinishCard = false;
        DebugFinishCard();
    }
    if (doShowSpellBtn) {
        doShowSpellBtn = false;
        ShowHideSpellButton(!IsSpellButtonVisible());
    }
}

// --- building ---

void DockLetterController::BuildDock(std::shared_ptr<WordCard> wc, bool makeVisible) {
    // The card is stored before the slots are built, because DoBuildDock() reads its status and
    // its frost.
    wordCard = std::move(wc);
    if (wordCard) {
        DoBuildDock(wordCard->LocalizedName(), makeVisible, wordCard->cardInfo->phonemes);
    } else {
        DoBuildDock("", makeVisible, std::nullopt);
    }
}

void DockLetterController::DoBuildDock(const std::string& word, bool makeVisible,
                                       std::optional<Phonemas> aPhonemas) {
    phonemas = std::move(aPhonemas);
    // The dock is hidden while its slots are replaced, and stays hidden unless makeVisible is set.
    MakeVisible(false, 0);
    Clear();
    std::vector<std::string> chars = Utf8::Characters(word);
    dockLetters.assign(chars.size(), nullptr);
    // A card that is already complete shows its letters as docked tiles; otherwise they look like
    // loose letters until CreateDragLetters() empties the slots.
    const bool complete = wordCard && wordCard->Status() == WordCard::WordCardStatus::Complete;
    for (size_t i = 0; i < chars.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(dockLetterTemplate, transform());
        auto* slot = go->GetComponent<DockLetter>();
        assert(slot && "dockLetterTemplate must carry a DockLetter");
        slot->parentDock = this;
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition({0, 0, 0});
        slot->isDocked = true;
        slot->phonemeIdx = GetPhonemaIndex(static_cast<int>(i));
        LetterView* view = slot->Letter();
        view->SetStatuses(complete ? Statuses::DockFull : Statuses::Dragging, Highlights::None);
        view->SetCharacter(chars[i]);
        // Status presentation depends on the character (blank tiles lose their background).
        view->SetStatuses(view->Status(), Highlights::None);
        go->SetName("DockLetter - " + chars[i]);
        dockLetters[i] = slot;
    }
    if (makeVisible) MakeVisible(true, 0);
    if (wordCard && wordCard->FrostProgress() != 0) SetFrostAmount(0);
    engine::Ref<DockLetterController> self(this);
    // The sizing is deferred through Invoke and not run here; self is checked because the dock may
    // be gone by then.
    Invoke(kUpdateDockSizeAndScale, 0, [self] {
        if (self) self->UpdateDockSizeAndScale();
    });
}

// Adds up the phoneme lengths in characters until the sum passes letterIndex. For "sh", "i", "p"
// the sums are 2, 3 and 4, so letters 0 and 1 give 0, letter 2 gives 1 and letter 3 gives 2.
// Without phonemes, or past their end, the result is -1.
int DockLetterController::GetPhonemaIndex(int letterIndex) const {
    if (!phonemas) return -1;
    size_t sum = 0;
    for (size_t i = 0; i < phonemas->size(); ++i) {
        sum += Utf8::Length((*phonemas)[i].Name);
        if (sum > static_cast<size_t>(letterIndex)) return static_cast<int>(i);
    }
    return -1;
}

void DockLetterController::Clear() {
    if (DragLettersParent) MyUtils::DestroyAllChilds(DragLettersParent.get());
    MyUtils::DestroyAllChilds(transform());
    dockLetters.clear();
}

// Replaces any earlier draggable letters with one for each slot that has a visible character.
// Blank slots are passed over and stay docked, so they never wait for a letter. The loop walks the
// children, so it must skip slots that Clear() has destroyed but that are still attached, and a
// spell button, which has no DockLetter.
void DockLetterController::CreateDragLetters() {
    if (!DragLettersParent) return;
    MyUtils::DestroyAllChilds(DragLettersParent.get());
    engine::Transform* dock = transform();
    for (int i = 0; i < dock->childCount(); ++i) {
        engine::Transform* child = dock->GetChild(i);
        if (child->gameObject()->IsDestroying()) continue;
        auto* slot = child->GetComponent<DockLetter>();
        LetterView* slotView = slot ? slot->Letter() : nullptr;
        if (!slotView || slotView->IsLetterEmpty()) continue;
        engine::GameObject* go = engine::Instantiate(dragLetterTemplate, DragLettersParent.get());
        go->transform()->SetPosition(child->position());
        go->transform()->SetLocalScale({1, 1, 1});
        auto* drag = go->GetComponent<DragLetterHandler>();
        assert(drag && "dragLetterTemplate must carry a DragLetterHandler");
        drag->parentDock = this;
        // A long word's dock is wider than the play area: its end letters start at the edge.
        drag->ClampToParent();
        LetterView* view = drag->Letter();
        // The character is copied before the slot's own tile is switched to its empty look.
        view->SetCharacter(slotView->Character());
        view->SetStatuses(Statuses::Dragging, Highlights::None);
        slotView->SetStatuses(Statuses::DockEmpty, Highlights::None);
        go->SetName("DragLetter - " + view->Character());
        slot->isDocked = false;
        engine::Log::Info("Created{}", go->name());
    }
    // Every letter is out now, so the frost starts at its full value of 1.
    if (wordCard) SetFrostAmount(1);
}

void DockLetterController::ImpulceDragLetters() {
    if (DragLettersParent) {
        engine::Transform* parent = DragLettersParent.get();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* go = parent->GetChild(i)->gameObject();
            if (go->IsDestroying()) continue;
            // Each letter gets its own delay of up to 0.3 seconds, so they do not all jump at the
            // same moment.
            float delay = engine::Random::Range(0.0f, 0.3f);
            if (auto* impulse = go->GetComponent<MakeImpulse>()) impulse->Impulse(delay);
        }
    }
    if (wordCard) wordCard->SetStatus(WordCard::WordCardStatus::Playing);
}

// Builds a dock for a bare word without phonemes, so each slot gets phonemeIdx -1. New slots start
// at local position zero and the draggable letters copy slot positions, so a frame passes first
// for the grid to place them.
engine::Routine DockLetterController::MakeWordAndImpulce(std::string word) {
    DoBuildDock(word, true, std::nullopt);
    co_await engine::NextFrame();
    CreateDragLetters();
    co_await engine::NextFrame();
    ImpulceDragLetters();
}

// --- docking and progress ---

float DockLetterController::GetUndockedLetterPercents() const {
    // Despite the method's name the result is a fraction from 0 to 1: four letters with one still
    // out give 0.25. Blanks are left out of both counts, and a dock with nothing to count gives 0.
    int total = 0;
    int undocked = 0;
    for (const auto& slot : dockLetters) {
        if (!slot) continue;
        // Letter() looks up and caches the tile, so it is not const and needs the cast here.
        auto* self = const_cast<DockLetter*>(slot.get());
        if (self->Letter() && self->Letter()->IsLetterEmpty()) continue;
        ++total;
        if (!slot->isDocked) ++undocked;
    }
    return total == 0 ? 0.0f : static_cast<float>(undocked) / static_cast<float>(total);
}

// Recounts all slots and ignores which one was filled, so the slot's isDocked must be set before
// the call. A four-letter word goes through 0.75, 0.5 and 0.25 to 0, and at 0 the card becomes
// Complete, unless it already is.
void DockLetterController::LetterDocked(DockLetter*) {
    float f = GetUndockedLetterPercents();
    if (!wordCard) return;
    SetFrostAmount(f);
    if (wordCard->FrostProgress() == 0 &&
        wordCard->Status() != WordCard::WordCardStatus::Complete) {
        wordCard->SetStatus(WordCard::WordCardStatus::Complete);
    }
}

// The first slot has nothing before it and always passes; any later one needs its left neighbour
// to exist and be docked.
bool DockLetterController::IsPrevLetterDocked(DockLetter* dl) {
    for (size_t i = 0; i < dockLetters.size(); ++i) {
        if (dockLetters[i].get() != dl) continue;
        if (i == 0) return true;
        return dockLetters[i - 1] && dockLetters[i - 1]->isDocked;
    }
    engine::Log::Error("IsPrevLetterDocked() == false, Letter:{}",
                       dl ? dl->gameObject()->name() : std::string("null"));
    return true;
}

float DockLetterController::FrostAmount() const {
    return wordCard ? wordCard->FrostProgress() : 0.0f;
}

void DockLetterController::SetFrostAmount(float value) {
    // The card stores and raises only on change.
    if (wordCard) wordCard->SetFrostProgress(value);
}

void DockLetterController::Stop() {
    StopAllRoutines();
    isSpelling = false;
    // Routines that were stopped midway leave no half-done state behind.
    isSpellButtonCreating = false;
    // The picture may be caught in the middle of a scale tween: the tween is killed first, so it
    // cannot overwrite the reset to full size.
    if (scaledPicture_) {
        engine::Tweens::Kill(scaledPicture_.get());
        scaledPicture_->SetLocalScale({1, 1, 1});
        scaledPicture_.Reset();
    }
    // Raised on every Stop(), even when no spelling was running, so listeners must accept it at
    // any time.
    OnSpellFinished.Raise();
}

// Docks the slots one by one through LetterDocked(), so the card sees the same falling frost and
// final completion as in play.
void DockLetterController::DebugFinishCard() {
    if (DragLettersParent) MyUtils::DestroyAllChilds(DragLettersParent.get());
    for (const auto& slot : dockLetters) {
        if (!slot) continue;
        slot->isDocked = true;
        slot->Letter()->SetStatuses(Statuses::DockFull, Highlights::None);
        LetterDocked(slot.get());
    }
    Stop();
}

// --- placement and visibility ---

float DockLetterController::CellPitchX() const {
    if (!gridLayoutGroup) return 0;
    return gridLayoutGroup->cellSize().x + gridLayoutGroup->spacing().x;
}

void DockLetterController::UpdateDockSizeAndScale() {
    engine::Log::Info("DockLetterController.UpdateDockSizeAndScale()");
    auto* rt = rectTransform();
    auto* parent = rt && rt->parent() ? rt->parent()->rectTransform() : nullptr;
    if (!rt || !parent || !gridLayoutGroup) return;
    float w = parent->rect().width;  // the canvas width when the dock fills a page
    // Children destroyed by the last Clear() are still attached until the frame ends.
    int children = 0;
    for (int i = 0; i < rt->childCount(); ++i)
        children += rt->GetChild(i)->gameObject()->IsDestroying() ? 0 : 1;
    // Room is kept for at least maxLettersInDock cells, so short words share one tile size, plus
    // one cell of margin. With a pitch of 100, a width of 900 and n 11, the scale is 900 / 1200 =
    // 0.75.
    int n = std::max(maxLettersInDock, children + 1);
    float scale = std::min(1.0f, w / (CellPitchX() * static_cast<float>(n + 1)));
    if (scale <= 0) return;
    engine::Vector2 cell = gridLayoutGroup->cellSize();
    engine::Vector2 spacing = gridLayoutGroup->spacing();
    rows_ = 1;
    const float shortSide = std::min(w, parent->rect().height);
    const float floorScale =
        cell.y > 0 ? std::min(1.0f, minCellShareOfShortSide * shortSide / cell.y) : 0;
    int columns = 0;
    if (scale < floorScale) {
        // Too narrow for one row at a size a finger can take: the word wraps.
        scale = floorScale;
        const int cells = static_cast<int>(dockLetters.size()) + 1;  // and the spell button
        const int perRow = std::max(1, static_cast<int>(w / (CellPitchX() * scale)));
        // Both divisions round up. With 12 cells and 5 fitting in a row there are (12 + 4) / 5 = 3
        // rows, and the cells are then spread evenly as (12 + 2) / 3 = 4 columns, which avoids a
        // nearly empty last row.
        rows_ = (cells + perRow - 1) / perRow;
        columns = (cells + rows_ - 1) / rows_;
    }
    if (rows_ > 1) {
        gridLayoutGroup->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        gridLayoutGroup->constraintCount = columns;
    } else {
        gridLayoutGroup->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        gridLayoutGroup->constraintCount = 1;
    }
    const float rowsHeight = static_cast<float>(rows_) * cell.y +
                             static_cast<float>(rows_ - 1) * spacing.y + 2 * spacing.y;
    // The width is divided by the scale that is applied next, so the scaled dock still spans w:
    // 900 / 0.75 = 1200 units shown at 0.75.
    rt->SetSizeDelta({w / scale, rowsHeight});
    rt->SetLocalScale({scale, scale, 1});
    // The draggable letters share the dock's scale, so they keep the size of the slots they belong
    // in.
    if (DragLettersParent) DragLettersParent->SetLocalScale(rt->localScale());
    MoveDock(dockPositionBottom, 0);
}

void DockLetterController::MoveDock(bool toBottom, float duration) {
    dockPositionBottom = toBottom;
    auto* rt = rectTransform();
    if (!rt) return;
    float y = 0;
    if (toBottom) {
        engine::Rect canvasRect = MyUtils::GetParentCanvasRect(gameObject());
        // Measured from the canvas centre: with padding 10, a scaled height of 200 and a canvas
        // height of 1000, y is 10 + 100 - 500 = -390.
        y = bottomDockPadding + rt->rect().height * rt->localScale().y * 0.5f -
            canvasRect.height * 0.5f;
    }
    engine::Vector2 target{0, y};
    if (duration > 0.01f) {
        engine::DOAnchorPos(rt, target, duration);
    } else {
        rt->SetAnchoredPosition(target);
    }
}

engine::CanvasGroup* DockLetterController::Group() {
    return GetComponent<engine::CanvasGroup>();
}

void DockLetterController::MakeVisible(bool makeVisible, float duration) {
    engine::CanvasGroup* group = Group();
    if (!group) return;
    float alpha = makeVisible ? 1.0f : 0.0f;
    if (duration > 0.01f) {
        engine::DOFade(group, alpha, duration);
    } else {
        group->SetAlpha(alpha);
    }
    // Input switches at once even when the alpha fades, so a dock that is fading out no longer
    // takes touches.
    group->SetBlocksRaycasts(makeVisible);
}

// --- spell button ---

bool DockLetterController::IsSpellButtonVisible() const {
    // Stays true while the button is going away, until doHideSpellButton() resets the reference.
    return static_cast<bool>(_spellButton);
}

// The delay counts only for the animated way; the other creates the button immediately.
void DockLetterController::ShowSpellButton(bool animated, float delay) {
    if (animated) {
        StartRoutine(doShowSpellButton(delay));
    } else if (spellButtonTemplate && !_spellButton) {
        CreateSpellButton();
    }
}

engine::Routine DockLetterController::doShowSpellButton(float delay) {
    if (!spellButtonTemplate || _spellButton || isSpellButtonCreating) co_return;
    // Set before the first wait, so a second request during the delay or the slide does not create
    // another button.
    isSpellButtonCreating = true;
    if (delay > 0.01f) co_await engine::Seconds(delay);
    auto* rt = rectTransform();
    engine::Vector2 p = rt->anchoredPosition();
    // One row makes room by sliding half a cell; rows of a wrapped word kept a cell for it.
    if (rows_ == 1) {
        engine::DOAnchorPos(rt, {p.x - CellPitchX() * 0.5f, p.y}, 0.2f);
        co_await engine::Seconds(0.2f);
        engine::Tweens::Kill(rt);
        // The new cell would shift a centred row left by half a cell. The slide has already shown
        // that shift, so going back to p in the same step as the button appears keeps the letters
        // where they are.
        rt->SetAnchoredPosition(p);
    }
    CreateSpellButton();
    isSpellButtonCreating = false;
}

void DockLetterController::CreateSpellButton() {
    engine::GameObject* go = engine::Instantiate(spellButtonTemplate, transform());
    go->transform()->SetAsLastSibling();
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    _spellButton = go->GetComponent<MyAnimatedButton>();
    assert(_spellButton && "spellButtonTemplate must carry a MyAnimatedButton");
    engine::Ref<DockLetterController> self(this);
    _spellButton->onClick()
        .Subscribe([self] {
            if (self) self->SpellNow();
        })
        .Release();
}

void DockLetterController::HideSpellButton() {
    if (!_spellButton) return;
    _spellButton->HideButton();
    StartRoutine(doHideSpellButton());
}

engine::Routine DockLetterController::doHideSpellButton() {
    co_await engine::Seconds(0.4f);
    // A second hide asked while the button was going away finds it gone: sliding the row
    // again would leave it off centre by half a cell.
    if (!_spellButton) co_return;
    engine::Destroy(_spellButton->gameObject());
    _spellButton.Reset();
    auto* rt = rectTransform();
    engine::Vector2 p = rt->anchoredPosition();
    // The reverse of the slide in doShowSpellButton(): without the button the letters would jump
    // right by half a cell, so the row starts that much to the left and glides back to p.
    rt->SetAnchoredPosition({p.x - CellPitchX() * 0.5f, p.y});
    engine::DOAnchorPos(rt, p, 0.2f);
}

void DockLetterController::ShowHideSpellButton(bool show) {
    if (show) {
        StartRoutine(doShowSpellButton(0));
    } else {
        HideSpellButton();
    }
}

void DockLetterController::SpellNow() {
    // A press while the word is being spelled is ignored, so two spellings never overlap from this
    // button.
    if (!isSpelling) SpellTheWord(0, nullptr, false);
}

}  // namespace grovekeep
