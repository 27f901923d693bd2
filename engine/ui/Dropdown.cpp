/*
 * Holds the options and the chosen index, mirrors the choice into the caption, and builds the open
 * list from new objects each time it is shown. Both public setters go through Set, which keeps the
 * index within the options. Show adds a full-canvas catcher, then the list and its rows, under the
 * outermost enabled canvas. A row click runs SetValue and then Hide, while the catcher, the back
 * key and OnDisable go straight to Hide. The list_ reference doubles as the open flag.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Closes the open list when the pointer clicks anywhere outside it.
class DropdownBlocker : public Behaviour, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.get()) d->Hide();
    }
};

RectTransform* MakeRect(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    return go->rectTransform();
}
}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // The new options must be in place first, since the old index is clamped against them: index 4
    // with three new options becomes 2, and no event is raised.
    Set(value_, false);
    // Set returns early when the index still fits, yet the option at that index may now have
    // another text or picture.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly, so dropping the options raises no event even when the chosen index moves
    // to 0.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}
void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    // An empty list is handled apart because its upper bound would be -1, which std::clamp does
    // not allow. With five options, 9 becomes 4 and -1 becomes 0.
    int clamped =
        options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    // Compared after clamping, so asking for index 9 while the last of five options is chosen
    // changes nothing and raises nothing.
    if (clamped == value_) return;
    value_ = clamped;
    // The caption is brought up to date before listeners run, so they see the new choice in it.
    RefreshShownValue();
    if (notify) onValueChanged_.Raise(value_);
}

void Dropdown::RefreshShownValue() {
    // Indexing relies on value_ being below options_.size() whenever there are options; code that
    // changes either must keep that true.
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (Text* text = captionText_.get()) text->SetText(shown ? shown->text : "");
    if (Image* image = captionImage_.get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        // An enabled Image without a sprite would draw a plain rectangle, so the picture is
        // switched off when the option has none.
        image->SetEnabled(shown && shown->image);
    }
}

// Counts on Show parenting nothing but rows directly to the list; gives an empty vector while the
// list is closed.
std::vector<GameObject*> Dropdown::listItems() const {
    std::vector<GameObject*> items;
    if (GameObject* list = list_.get())
        for (int i = 0; i < list->transform()->childCount(); ++i)
            items.push_back(list->transform()->GetChild(i)->gameObject());
    return items;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    auto* self = rectTransform();
    Canvas* canvas = nullptr;
    // The walk goes on past the first match, so the outermost enabled canvas wins and the list is
    // not confined to a nested one.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>(); c && c->enabled()) canvas = c;
    if (!self || !canvas) return;
    Transform* root = canvas->transform();

    // A transparent full-canvas catcher under the list closes it on an outside click.
    RectTransform* blocker = MakeRect("Blocker", root);
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->SetAnchoredPosition({0, 0});
    // The image is invisible but still a raycast target, which is what lets the catcher receive
    // clicks.
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    blocker->gameObject()->AddComponent<DropdownBlocker>()->owner = Ref<Dropdown>(this);
    blocker_ = Ref<GameObject>(blocker->gameObject());

    // The list hangs below the control, one row per option, as wide as the control.
    const Rect r = self->rect();
    RectTransform* list = MakeRect("Dropdown List", root);
    list->SetPivot({0, 1});
    // A control 30 units high with four options gives a list 120 units high.
    list->SetSizeDelta({r.width, r.height * static_cast<float>(options_.size())});
    const auto corners = self->GetWorldCorners();  // bottom-left first
    // The list hangs under the root rather than the control, so the control's scale relative to
    // the root is applied here: 3 over 2 gives 1.5.
    list->SetLocalScale(self->lossyScale() / root->lossyScale());
    list->SetPosition(corners[0]);
    // A list that would leave the canvas at the bottom opens upwards instead.
    auto* rootRect = dynamic_cast<RectTransform*>(root);
    if (rootRect && list->GetWorldCorners()[0].y < rootRect->GetWorldCorners()[0].y) {
        // The pivot goes first, because changing it moves the rectangle; the position then puts
        // the list's bottom-left on the control's top-left.
        list->SetPivot({0, 0});
        list->SetPosition(corners[1]);
    }
    list->gameObject()->AddComponent<Image>();
    list_ = Ref<GameObject>(list->gameObject());
    Ref<Dropdown> backOwner(this);
    back_ = BackKey::Register([backOwner] {
        if (Dropdown* d = backOwner.get()) d->Hide();
    });

    const Text* caption = captionText_.get();
    for (size_t i = 0; i < options_.size(); ++i) {
        RectTransform* item = MakeRect("Item " + std::to_string(i) + ": " + options_[i].text, list);
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        item->SetSizeDelta({0, r.height});
        // Rows hang from the list's top edge and step down by one row height: at height 30, row 2
        // sits at -60.
        item->SetAnchoredPosition({0, -r.height * static_cast<float>(i)});
        auto* background = item->gameObject()->AddComponent<Image>();
        if (static_cast<int>(i) == value_) background->SetColor(Color{0.85f, 0.9f, 1, 1});
        float textLeft = 8;
        if (options_[i].image) {
            RectTransform* icon = MakeRect("Item Image", item);
            icon->SetAnchors({0, 0.5f}, {0, 0.5f});
            // With a row height of 30 the icon is 24 wide and centred at 15, so it spans 3 to 27
            // and the text starts at 30.
            icon->SetSizeDelta({r.height * 0.8f, r.height * 0.8f});
            icon->SetAnchoredPosition({r.height * 0.5f, 0});
            auto* iconImage = icon->gameObject()->AddComponent<Image>();
            iconImage->SetSprite(options_[i].image);
            iconImage->SetPreserveAspect(true);  // flags and icons keep their proportions
            iconImage->SetRaycastTarget(false);
            textLeft = r.height;
        }
        RectTransform* label = MakeRect("Item Label", item);
        label->SetAnchors({0, 0}, {1, 1});
        label->SetOffsetMin({textLeft, 0});
        label->SetOffsetMax({-8, 0});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetText(options_[i].text);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetFontSize(caption ? caption->fontSize() : static_cast<int>(r.height * 0.5f));
        if (caption) text->SetFont(caption->font());
        // Label and icon take no hits, so a click anywhere on the row lands on the background,
        // whose object carries the button.
        text->SetRaycastTarget(false);
        auto* button = item->gameObject()->AddComponent<Button>();
        const int index = static_cast<int>(i);
        Ref<Dropdown> owner(this);
        button->onClick()
            .Subscribe([owner, index] {
                if (Dropdown* d = owner.get()) {
                    // The choice is made before Hide destroys the list this button belongs to, so
                    // listeners run while IsExpanded is still true.
                    d->SetValue(index);
                    d->Hide();
                }
            })
            .Release();
    }
}

// Each reference is tested, so calling this with no list open destroys nothing.
void Dropdown::Hide() {
    if (GameObject* list = list_.get()) Destroy(list);
    if (GameObject* blocker = blocker_.get()) Destroy(blocker);
    // Cleared here so that IsExpanded answers false once Hide returns, whenever the objects really
    // go away.
    list_ = Ref<GameObject>();
    blocker_ = Ref<GameObject>();
    back_.Reset();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and the catcher live under the canvas, not under this object, so disabling the
    // control would otherwise leave them on screen.
    Hide();
}

}  // namespace engine
