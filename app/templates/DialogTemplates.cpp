/*
 * Assembles the settings, about, rating, feedback, privacy and like-question windows. A template
 * makes its window under the given parent, adds the components that hold the logic, places labels,
 * pictures and keys from a constexpr layout struct, and wires the keys to those components or to
 * closing the window. Dialogs reach each other as template functions: the like question leads to
 * the rating or feedback dialog, the about window is given the privacy policy. Windows built
 * around About or RateItNow also get the link gate and a label for an address that could not be
 * opened.
 */
#include "app/templates/DialogTemplates.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/templates/PopupTemplates.h"
#include "app/templates/StretchedRect.h"
#include "app/templates/TileSprites.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/gate/About.h"
#include "game/gate/AppInfo.h"
#include "game/gate/DislikeDialog.h"
#include "game/gate/DoYouLikeQuestion.h"
#include "game/gate/LanguageDropdownHandler.h"
#include "game/gate/LinkFallback.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/gate/PrivacyPolicy.h"
#include "game/gate/RateItNow.h"
#include "game/localization/LocalizeText.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/spelling/MyTweenButton.h"
#include "game/state/FullscreenSwitch.h"
#include "game/state/PlayCheckboxSound.h"
#include "game/state/SettingsCheckboxesHandler.h"
#include "game/state/SoundSettingsRow.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct SettingsLayout {
    float width;
    float titleY;
    float firstRowY, rowStep;  // rows from the top, one under the other
    float rowWidth, rowHeight;
    float box;             // side of a checkbox
    float labelFont;       // checkbox and list labels
    float listLabelWidth;  // the language name's label left of its list
    engine::Vector2 list;  // a language list's control
    engine::Vector2 flag;  // the flag in it
    float bottomMargin;    // under the OK key
    engine::Vector2 ok;
    float soundSwitchWidth;  // the sound switch's box and label, left of the slider
    float sliderTrack;       // the volume slider's track height
    float sliderHandle;      // its handle's side
    engine::Color sliderFill;
    float fullscreenGap;  // between the fullscreen checkbox and the OK key
};
// Rows are placed by their centres, 122 apart and 104 high, which leaves 18 units between them.
// The row width of 1060 in a window of 1300 leaves 120 on each side. SettingsDialog derives the
// window's height from these numbers, so a change of step or margin carries through by itself.
constexpr SettingsLayout kSettings{
    .width = 1300,
    .titleY = -90,
    .firstRowY = -210,
    .rowStep = 122,
    .rowWidth = 1060,
    .rowHeight = 104,
    .box = 96,
    .labelFont = 50,
    .listLabelWidth = 460,
    .list = {560, 104},
    .flag = {84, 56},
    .bottomMargin = 90,
    .ok = {320, 115},
    .soundSwitchWidth = 440,
    .sliderTrack = 30,
    .sliderHandle = 84,
    .sliderFill = {0.25f, 0.55f, 0.9f, 1},
    .fullscreenGap = 40,
};

constexpr float kLinkAddressInset = 42;  // from a window's lower edge to the address's centre

struct AboutLayout {
    engine::Vector2 window;
    float nameY, catY, versionY;
    engine::Vector2 cat;
    engine::Vector2 link;  // a link key
    float linkGapX, linksY, linkRowStep;
    engine::Vector2 rate;
    float rateY, rateStar;
};
// Heights count from the window's centre, up being positive, so a 960-unit window reaches from 480
// to -480. Three links in a row take 3 * 380 + 2 * 28 = 1196 of the 1320 units. Two rows of links
// fit, at -20 and -144; a third would be centred at -268, which is the upper edge of the rate key
// (-330 + 62).
constexpr AboutLayout kAbout{
    .window = {1320, 960},
    .nameY = 375,
    .catY = 230,
    .versionY = 112,
    .cat = {180, 160},
    .link = {380, 100},
    .linkGapX = 28,
    .linksY = -20,
    .linkRowStep = 124,
    .rate = {480, 124},
    .rateY = -330,
    .rateStar = 96,
};

struct PrivacyLayout {
    engine::Vector2 window;
    float titleY;
    engine::Vector2 text;
    float textY;
    int textFont;
    engine::Vector2 ok;
    float okY;
};
// The parts are stacked with little to spare: the text covers 330 down to -310, the OK key begins
// at -332.5 and the 90-unit title ends at 355. A taller text needs a taller window or smaller
// neighbours.
constexpr PrivacyLayout kPrivacy{
    .window = {1500, 1000},
    .titleY = 400,
    .text = {1340, 640},
    .textY = 10,
    .textFont = 38,
    .ok = {320, 115},
    .okY = -390,
};

struct RateLayout {
    engine::Vector2 window;
    float starsY, star, starGap;
    float textY;
    engine::Vector2 text;
    engine::Vector2 rateNow;
    float rateNowY;
    engine::Vector2 later, doNotAsk;
    float laterX, doNotAskX, lowerKeysY;
};
// The two lower keys differ in width, so their centres are not symmetrical: "later" covers -480 to
// -120 and "do not ask" -90 to 470, which leaves 30 units between them.
constexpr RateLayout kRate{
    .window = {1240, 840},
    .starsY = 255,
    .star = 112,
    .starGap = 18,
    .textY = 80,
    .text = {1000, 170},
    .rateNow = {560, 130},
    .rateNowY = -110,
    .later = {360, 100},
    .doNotAsk = {560, 100},
    .laterX = -300,
    .doNotAskX = 190,
    .lowerKeysY = -280,
};

// Shared by the two dialogs made of a picture, a text and two keys. keyX is the distance of each
// key's centre from the middle: 210 with keys 330 wide leaves a gap of 2 * (210 - 165) = 90.
struct QuestionLayout {
    engine::Vector2 window;
    float pictureY;
    engine::Vector2 picture;
    float textY;
    engine::Vector2 text;
    engine::Vector2 key;
    float keyX, keysY;
};
constexpr QuestionLayout kLike{
    .window = {1040, 660},
    .pictureY = 170,
    .picture = {230, 205},
    .textY = -20,
    .text = {900, 120},
    .key = {330, 125},
    .keyX = 210,
    .keysY = -210,
};
constexpr QuestionLayout kFeedback{
    .window = {1140, 700},
    .pictureY = 190,
    .picture = {200, 180},
    .textY = -15,
    .text = {960, 170},
    .key = {400, 115},
    .keyX = 230,
    .keysY = -225,
};

const TileDrawing kListDrawing{.fill = {1, 1, 1, 1}, .border = {0.45f, 0.62f, 0.85f, 1}};
const TileDrawing kSliderHandleDrawing{.border = {1, 1, 1, 1}, .round = true};
// Border and fill are the same colour, so a row's plate shows no outline, unlike the language
// lists.
const TileDrawing kRowDrawing{.fill = {1, 0.93f, 0.8f, 1}, .border = {1, 0.93f, 0.8f, 1}};

engine::RectTransform* Rect(engine::GameObject* go) {
    return go->rectTransform();
}

// The position counts from the rectangle's anchors, so the same numbers mean another place once
// the anchors are moved: callers that place something from an edge set its anchors as well.
engine::RectTransform* At(engine::GameObject* go, engine::Vector2 at) {
    Rect(go)->SetAnchoredPosition(at);
    return Rect(go);
}

std::shared_ptr<engine::Sprite> SpriteAt(const char* path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

// A small triangle pointing down: the mark that a control opens a list.
std::shared_ptr<engine::Sprite> ListArrowSprite() {
    // Drawn once, on first use, and shared by the language lists; the colour is the key text
    // colour of that moment.
    static std::shared_ptr<engine::Sprite> sprite = [] {
        constexpr int w = 48, h = 32;
        // Four bytes a pixel, all zero at first: what the loops skip stays fully transparent.
        std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
        const engine::Color c = PopupTextColours().keyText;
        for (int y = 0; y < h; ++y) {
            // Half the triangle's width in this row: 24 at y = 0, where the row is full, down to 0
            // at y = 31, where no pixel is set.
            const float half = (w / 2.0f) * (1 - static_cast<float>(y) / (h - 1));
            for (int x = 0; x < w; ++x) {
                // Pixels are judged by their centres, hence the 0.5, which keeps the shape
                // symmetrical. At y = 16 half is about 11.6, so the centres from 12.4 to 35.6
                // count: x = 12 to 35, 24 pixels.
                if (x + 0.5f < w / 2.0f - half || x + 0.5f > w / 2.0f + half) continue;
                std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                // The colour's parts are taken to lie in 0 to 1; there is no clamping before they
                // become bytes.
                p[0] = static_cast<std::uint8_t>(c.r * 255);
                p[1] = static_cast<std::uint8_t>(c.g * 255);
                p[2] = static_cast<std::uint8_t>(c.b * 255);
                p[3] = 255;
            }
        }
        return engine::Sprite::Create(engine::Texture::FromPixels(w, h, rgba));
    }();
    return sprite;
}

// Wires a key's press to `action`.
void OnPress(MyTweenButton* button, std::function<void()> action) {
    // The subscription's handle is released at once, because nobody here keeps it and the wiring
    // has to last after this function has returned.
    button->onClick().Subscribe(std::move(action)).Release();
}

// A component's operation behind a key, safe once the component is gone.
template <class T>
void OnPress(MyTweenButton* button, T* component, void (T::*operation)()) {
    // A Ref is captured instead of the raw pointer and tested at each press, so a late press does
    // nothing.
    engine::Ref<T> ref(component);
    OnPress(button, [ref, operation] {
        if (ref) (ref.get()->*operation)();
    });
}

// Sits under the dialog's root so its links can wait behind the gate.
ParentalGateOpenURL* AddLinkGate(engine::GameObject* window) {
    // The gate belongs on the window itself, beside the component that opens the links. It is
    // given the popup's template, not a finished popup.
    auto* gate = window->AddComponent<ParentalGateOpenURL>();
    gate->parentalGateTemplate = ParentalGatePopupTemplate;
    return gate;
}

// A link nothing could open keeps the window, with its address along the lower edge (hidden
// until then) to be copied.
void AddLinkFallback(engine::GameObject* window, engine::Vector2 windowSize) {
    // The label leaves 60 units free on either side and its centre lies 42 above the lower edge:
    // -480 + 42 = -438 in the about window. Being 56 high, it covers 14 to 70 from the edge, which
    // keeps it below the settings dialog's OK key, whose lower side is at 90.
    engine::Text* address =
        PopupLabel("LinkAddress", window->transform(), "", 34, PopupTextColours().keyText,
                   {windowSize.x - 120, 56}, {0, -windowSize.y * 0.5f + kLinkAddressInset});
    // Addresses differ in length: a long one shrinks from 34 down to 18 to fit the label.
    address->SetResizeTextForBestFit(true);
    address->resizeTextMinSize = 18;
    address->resizeTextMaxSize = 34;
    window->AddComponent<LinkFallback>()->labelAddress = engine::Ref<engine::Text>(address);
}

// `y` is the row's centre measured from the parent's upper edge, so it is negative: -210 gives a
// row from -158 to -262.
engine::RectTransform* Row(const char* name, engine::Transform* parent, float y) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rt = Rect(go);
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetSizeDelta({kSettings.rowWidth, kSettings.rowHeight});
    rt->SetAnchoredPosition({0, y});
    return rt;
}

// A checkbox's box (left, showing the state) and its label (the rest) on a row-high control.
struct CheckBoxImages {
    engine::Image* box;    // the empty box
    engine::Image* check;  // the check over it, shown while on
};
// Returns both images because the callers wire them differently: the check is the toggle's mark,
// while the box may serve as its target graphic. With a box of 96 the box covers 14 to 110 from
// the left and the label starts at 140. `labelRight` is the space kept free at the label's right
// end.
CheckBoxImages BoxAndLabel(engine::Transform* control, const char* token, float labelRight) {
    auto* box = engine::GameObject::Create<engine::RectTransform>("Box", control);
    Rect(box)->SetAnchors({0, 0.5f}, {0, 0.5f});
    Rect(box)->SetSizeDelta({kSettings.box, kSettings.box});
    At(box, {kSettings.box * 0.5f + 14, 0});
    auto* off = box->AddComponent<engine::Image>();
    off->SetSprite(SpriteAt("Sprites/checkbox_off"));
    // Neither the box nor the check may catch the pointer, or a tap on them would miss the control
    // underneath.
    off->SetRaycastTarget(false);
    // The check fills the box, so it hides the empty box's picture while it is shown.
    engine::RectTransform* check = StretchedRect("Check", box->transform());
    auto* on = check->gameObject()->AddComponent<engine::Image>();
    on->SetSprite(SpriteAt("Sprites/checkbox_on"));
    on->SetRaycastTarget(false);

    engine::Text* label = PopupLabel("Label", control, "", static_cast<int>(kSettings.labelFont),
                                     PopupTextColours().text, {0, 0}, {0, 0});
    Rect(label->gameObject())->SetAnchors({0, 0}, {1, 1});
    Rect(label->gameObject())->SetOffsetMin({kSettings.box + 44, 0});
    Rect(label->gameObject())->SetOffsetMax({-labelRight, 0});
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetResizeTextForBestFit(true);
    label->resizeTextMinSize = 30;
    label->resizeTextMaxSize = static_cast<int>(kSettings.labelFont);
    // The label is created empty and gets its words through this component, from the token.
    label->gameObject()->AddComponent<LocalizeText>(token);
    return {off, on};
}

// A checkbox row: the whole row takes the tap, the box shows the state, the label names it.
void CheckboxRow(engine::Transform* parent, float y, const char* token,
                 SettingsCheckboxesHandler::SettingsValues setting, const char* soundOn,
                 const char* soundOff) {
    // The token does double duty, as the row object's name and as the label's text key.
    engine::RectTransform* row = Row(token, parent, y);
    auto* plate = row->gameObject()->AddComponent<engine::Image>();
    plate->SetSprite(TileSprite("", kRowDrawing));
    plate->SetType(engine::Image::Type::Sliced);
    const CheckBoxImages images = BoxAndLabel(row, token, 20);

    auto* toggle = row->gameObject()->AddComponent<engine::Toggle>();
    // The plate is as large as the row and sits on the toggle's own object, which is what makes
    // the whole row answer.
    toggle->SetTargetGraphic(plate);
    toggle->SetGraphic(images.check);
    // Unlike the sound and fullscreen controls, these two get no reference to the toggle; they sit
    // on its object instead. The handler is told which setting the row stands for.
    row->gameObject()->AddComponent<SettingsCheckboxesHandler>(setting);
    row->gameObject()->AddComponent<PlayCheckboxSound>(soundOn, soundOff);
}

// A language row: its label on the left, the list control (flag, name, arrow) on the right.
void LanguageRow(engine::Transform* parent, float y, const char* token, bool interfaceList) {
    engine::RectTransform* row = Row(token, parent, y);
    engine::Text* label =
        LocalizedLabel("Label", row, token, static_cast<int>(kSettings.labelFont),
                       PopupTextColours().text, {kSettings.listLabelWidth, 0}, {0, 0});
    // Tied to the row's left edge and stretched over its height, hence the 0 as height. The label
    // covers 10 to 470 of the 1060 units and the list begins at 500, so a long translation has to
    // shrink rather than spread.
    Rect(label->gameObject())->SetAnchors({0, 0}, {0, 1});
    Rect(label->gameObject())->SetPivot({0, 0.5f});
    At(label->gameObject(), {10, 0});
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetResizeTextForBestFit(true);
    label->resizeTextMinSize = 30;
    label->resizeTextMaxSize = static_cast<int>(kSettings.labelFont);

    auto* list = engine::GameObject::Create<engine::RectTransform>(
        interfaceList ? "InterfaceLanguageList" : "LearningLanguageList", row);
    Rect(list)->SetAnchors({1, 0.5f}, {1, 0.5f});
    Rect(list)->SetPivot({1, 0.5f});
    Rect(list)->SetSizeDelta(kSettings.list);
    // The face is the part of the list that takes the tap; the flag is kept out of the pointer's
    // way below.
    auto* face = list->AddComponent<engine::Image>();
    face->SetSprite(TileSprite("Sprites/button_key", kListDrawing));
    face->SetType(engine::Image::Type::Sliced);

    auto* flag = engine::GameObject::Create<engine::RectTransform>("Flag", list->transform());
    Rect(flag)->SetAnchors({0, 0.5f}, {0, 0.5f});
    Rect(flag)->SetSizeDelta(kSettings.flag);
    // From the left, the flag covers 22 to 106 and the caption starts at 84 + 40 = 124. The
    // caption stops 70 short of the right edge, where the arrow covers the stretch from 60 to 20.
    At(flag, {kSettings.flag.x * 0.5f + 22, 4});
    auto* flagImage = flag->AddComponent<engine::Image>();
    // A flag of other proportions than 84 by 56 is fitted into the frame, not stretched.
    flagImage->SetPreserveAspect(true);
    flagImage->SetRaycastTarget(false);

    engine::Text* caption = PopupLabel("Caption", list->transform(), "", 46,
                                       PopupTextColours().keyText, {0, 0}, {0, 0});
    Rect(caption->gameObject())->SetAnchors({0, 0}, {1, 1});
    Rect(caption->gameObject())->SetOffsetMin({kSettings.flag.x + 40, 8});
    Rect(caption->gameObject())->SetOffsetMax({-70, 0});
    caption->SetAlignment(engine::TextAnchor::MiddleLeft);
    caption->SetFontStyle(engine::FontStyle::Bold);

    engine::Image* arrow =
        PopupPicture("Arrow", list->transform(), ListArrowSprite(), {40, 27}, {0, 0});
    Rect(arrow->gameObject())->SetAnchors({1, 0.5f}, {1, 0.5f});
    At(arrow->gameObject(), {-40, 2});

    // The caption and the flag are left empty above because the dropdown is given both, to show
    // the chosen entry in them.
    auto* dropdown = list->AddComponent<engine::Dropdown>();
    dropdown->SetTargetGraphic(face);
    dropdown->SetCaptionText(caption);
    dropdown->SetCaptionImage(flagImage);
    // The same flag that picked the object's name tells the handler whether it serves the
    // interface or the learning language.
    list->AddComponent<LanguageDropdownHandler>(interfaceList);
}

// The sound row: a switch on the left (box and label take the tap), the volume slider on
// the right.
void SoundRow(engine::Transform* parent, float y) {
    // The plate is only a background here: the toggle sits on a child 440 units wide, so that
    // using the slider on the same row does not flip the switch.
    engine::RectTransform* row = Row("Sound", parent, y);
    auto* plate = row->gameObject()->AddComponent<engine::Image>();
    plate->SetSprite(TileSprite("", kRowDrawing));
    plate->SetType(engine::Image::Type::Sliced);

    auto* switchGo = engine::GameObject::Create<engine::RectTransform>("Switch", row);
    Rect(switchGo)->SetAnchors({0, 0}, {0, 1});
    Rect(switchGo)->SetPivot({0, 0.5f});
    Rect(switchGo)->SetSizeDelta({kSettings.soundSwitchWidth, 0});
    auto* switchFace = switchGo->AddComponent<engine::Image>();
    switchFace->SetColor({1, 1, 1, 0});  // the row's plate shows; this only takes the tap
    const CheckBoxImages images = BoxAndLabel(switchGo->transform(), "Sound", 10);
    auto* toggle = switchGo->AddComponent<engine::Toggle>();
    // The switch's own face is transparent and could show no change of state, so the box is the
    // target graphic.
    toggle->SetTargetGraphic(images.box);
    toggle->SetGraphic(images.check);
    // Turned on, it says so (heard, the sound being on again); turned off, the silence says it.
    switchGo->AddComponent<PlayCheckboxSound>("soundOn", "");

    // The slider: a rounded track, its filled part and a round handle; the whole control
    // (taller than the track) takes presses and drags.
    auto* sliderGo = engine::GameObject::Create<engine::RectTransform>("Volume", row);
    Rect(sliderGo)->SetAnchors({1, 0.5f}, {1, 0.5f});
    Rect(sliderGo)->SetPivot({1, 0.5f});
    // Half a handle hangs over at each end of the range, so the control is a handle narrower than
    // a language list: 560 - 84 = 476. Moved in by 42 + 10 = 52, it covers 532 to 1008 of the row,
    // and the handle reaches from 490 to 1050, clear of the switch that ends at 440.
    Rect(sliderGo)->SetSizeDelta({kSettings.list.x - kSettings.sliderHandle, kSettings.rowHeight});
    At(sliderGo, {-kSettings.sliderHandle * 0.5f - 10, 0});
    // Transparent but as high as the row: 104 units to hit instead of the track's 30.
    auto* hit = sliderGo->AddComponent<engine::Image>();
    hit->SetColor({1, 1, 1, 0});
    engine::RectTransform* track = StretchedRect("Track", sliderGo->transform());
    // The stretched rectangle is narrowed to a band along the middle: full width, with the height
    // now coming from the size delta.
    track->SetAnchors({0, 0.5f}, {1, 0.5f});
    track->SetSizeDelta({0, kSettings.sliderTrack});
    auto* trackImage = track->gameObject()->AddComponent<engine::Image>();
    trackImage->SetSprite(TileSprite("Sprites/button_key", kListDrawing));
    trackImage->SetType(engine::Image::Type::Sliced);
    trackImage->SetRaycastTarget(false);
    // Left without a size, as the filled part is handed to the slider below. It is a child of the
    // track, so its extent is relative to the track.
    auto* fill = engine::GameObject::Create<engine::RectTransform>("Fill", track);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(kSettings.sliderFill);
    fillImage->SetRaycastTarget(false);
    auto* handle =
        engine::GameObject::Create<engine::RectTransform>("Handle", sliderGo->transform());
    Rect(handle)->SetSizeDelta({kSettings.sliderHandle, kSettings.sliderHandle});
    auto* handleImage = handle->AddComponent<engine::Image>();
    handleImage->SetSprite(TileSprite("", kSliderHandleDrawing));
    // The handle's picture has a white border and takes its colour from this tint, the same as the
    // filled part.
    handleImage->SetColor(kSettings.sliderFill);
    handleImage->SetRaycastTarget(false);
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(handleImage);
    slider->SetFillRect(Rect(fill));
    slider->SetHandleRect(Rect(handle));

    // Both references must be set before Bind is called, since they are how the component gets to
    // know its controls.
    auto* binding = row->gameObject()->AddComponent<SoundSettingsRow>();
    binding->soundSwitch = engine::Ref<engine::Toggle>(toggle);
    binding->volume = engine::Ref<engine::Slider>(slider);
    binding->Bind();
}

// The fullscreen checkbox, left of the OK key on the bottom row (a row of its own would make
// the dialog taller than a 16:9 screen).
void FullscreenCheckbox(engine::Transform* parent, float width, float centreY) {
    // Anchored to the window's lower edge, with `centreY` counting upwards from it. The x puts the
    // left side in line with the rows: for a width of 700 the centre is -530 + 350 = -180, so the
    // plate covers -530 to 170.
    auto* go = engine::GameObject::Create<engine::RectTransform>("Fullscreen", parent);
    Rect(go)->SetAnchors({0.5f, 0}, {0.5f, 0});
    Rect(go)->SetSizeDelta({width, kSettings.rowHeight});
    At(go, {-kSettings.rowWidth * 0.5f + width * 0.5f, centreY});
    auto* plate = go->AddComponent<engine::Image>();
    plate->SetSprite(TileSprite("", kRowDrawing));
    plate->SetType(engine::Image::Type::Sliced);
    const CheckBoxImages images = BoxAndLabel(go->transform(), "Fullscreen", 20);
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(plate);
    toggle->SetGraphic(images.check);
    auto* binding = go->AddComponent<FullscreenSwitch>();
    binding->checkbox = engine::Ref<engine::Toggle>(toggle);
    binding->Bind();
}

// What sets one checkbox row apart from another; a new row needs only such an entry in a
// template's list, and the window grows with it.
struct CheckboxSetting {
    const char* token;
    SettingsCheckboxesHandler::SettingsValues value;
    const char* soundOn;
    const char* soundOff;
};

engine::GameObject* SettingsDialog(const char* name, engine::Transform* parent,
                                   const std::vector<CheckboxSetting>& checkboxes) {
    // The 3 stands for the two language rows and the sound row, which every settings dialog has.
    // Adding another fixed row below means raising it, or the last row runs into the OK key.
    const int rows = static_cast<int>(checkboxes.size()) + 3;
    // From the top: down to the last row's centre, half a row, a gap of 40, the OK key and the
    // margin. With two checkboxes there are 5 rows: 210 + 4 * 122 + 52 + 40 + 115 + 90 = 995. A
    // third checkbox adds one step, 1117.
    const float height = -kSettings.firstRowY + (rows - 1) * kSettings.rowStep +
                         kSettings.rowHeight * 0.5f + 40 + kSettings.ok.y + kSettings.bottomMargin;
    engine::GameObject* window = PopupWindow(name, parent, {kSettings.width, height});
    CloseButton(window, PopupCloser(window));
    // The learning list's English entry opens the English edition's store page through
    // this, behind the gate.
    AddLinkGate(window);
    // This About is here for its link alone: it is given no name or version label.
    window->AddComponent<About>()->useParentalGate = true;
    AddLinkFallback(window, {kSettings.width, height});

    engine::Text* title = LocalizedLabel("Title", window->transform(), "Settings", 72,
                                         PopupTextColours().title, {900, 110}, {0, 0});
    Rect(title->gameObject())->SetAnchors({0.5f, 1}, {0.5f, 1});
    At(title->gameObject(), {0, kSettings.titleY});
    title->SetFontStyle(engine::FontStyle::Bold);

    // Walks down the window one step per row. With two checkboxes the rows are centred at -210,
    // -332, -454, -576 and -698.
    float y = kSettings.firstRowY;
    for (const CheckboxSetting& c : checkboxes) {
        CheckboxRow(window->transform(), y, c.token, c.value, c.soundOn, c.soundOff);
        y -= kSettings.rowStep;
    }
    LanguageRow(window->transform(), y, "InterfaceLanguage", true);
    y -= kSettings.rowStep;
    LanguageRow(window->transform(), y, "LearningLanguage", false);
    y -= kSettings.rowStep;
    SoundRow(window->transform(), y);

    MyTweenButton* ok =
        LocalizedTextButton("OK", window->transform(), "OK", kSettings.ok.x, kSettings.ok.y, 52);
    Rect(ok->gameObject())->SetAnchors({0.5f, 0}, {0.5f, 0});
    // One height for both parts of the bottom row: 90 + 57.5 = 147.5 above the lower edge.
    const float bottomY = kSettings.bottomMargin + kSettings.ok.y * 0.5f;
    // The OK key ends where the rows end: centred at (1060 - 320) / 2 = 370, it covers 210 to 530.
    // The fullscreen checkbox gets the rest less the gap, 1060 - 320 - 40 = 700 units, and ends at
    // 170.
    At(ok->gameObject(), {(kSettings.rowWidth - kSettings.ok.x) * 0.5f, bottomY});
    OnPress(ok, PopupCloser(window));
    FullscreenCheckbox(window->transform(),
                       kSettings.rowWidth - kSettings.ok.x - kSettings.fullscreenGap, bottomY);
    return window;
}

const CheckboxSetting kPhonics{"UsePhonics", SettingsCheckboxesHandler::SettingsValues::Phonics,
                               "phonicsOn", "phonicsOff"};
const CheckboxSetting kSeries{"AssembleLettersInSeries",
                              SettingsCheckboxesHandler::SettingsValues::assembleLettersInSeries,
                              "inSeriesOn", "inSeriesOff"};
const CheckboxSetting kAmericanZ{"UseAmericanZ",
                                 SettingsCheckboxesHandler::SettingsValues::UseAmericanZ,
                                 "checkboxOn", "checkboxOff"};

// A picture, a question or message, and two answers.
struct TwoKeys {
    // The texts are tokens for the localization; `left` and `right` also name the key objects.
    const char* name;
    const char* text;
    std::shared_ptr<engine::Sprite> picture;
    const char* left;
    const char* right;
};
// Hands the two keys back through `left` and `right`, which must not be null, without any action
// on them. The caller wires both and adds the close button, as the two dialogs treat closing
// differently.
engine::GameObject* TwoKeyDialog(engine::Transform* parent, const QuestionLayout& layout,
                                 const TwoKeys& look, MyTweenButton** left, MyTweenButton** right) {
    engine::GameObject* window = PopupWindow(look.name, parent, layout.window);
    PopupPicture("Picture", window->transform(), look.picture, layout.picture,
                 {0, layout.pictureY});
    engine::Text* text = LocalizedLabel("Message", window->transform(), look.text, 56,
                                        PopupTextColours().title, layout.text, {0, layout.textY});
    text->SetResizeTextForBestFit(true);
    text->resizeTextMinSize = 30;
    text->resizeTextMaxSize = 56;
    text->SetFontStyle(engine::FontStyle::Bold);
    *left = LocalizedTextButton(look.left, window->transform(), look.left, layout.key.x,
                                layout.key.y, 52);
    At((*left)->gameObject(), {-layout.keyX, layout.keysY});
    *right = LocalizedTextButton(look.right, window->transform(), look.right, layout.key.x,
                                 layout.key.y, 52);
    At((*right)->gameObject(), {layout.keyX, layout.keysY});
    return window;
}

}  // namespace

engine::GameObject* SettingsDialogTemplate(engine::Transform* parent) {
    return SettingsDialog("SettingsDialog", parent, {kPhonics, kSeries});
}

// The same dialog with one more checkbox. The window's name is the same in both editions, so
// whatever looks it up by name need not know which one is open.
engine::GameObject* EnglishEditionSettingsDialogTemplate(engine::Transform* parent) {
    return SettingsDialog("SettingsDialog", parent, {kPhonics, kSeries, kAmericanZ});
}

engine::GameObject* AboutDialogTemplate(engine::Transform* parent) {
    engine::GameObject* window = PopupWindow("AboutDialog", parent, kAbout.window);
    CloseButton(window, PopupCloser(window));
    AddLinkGate(window);
    auto* about = window->AddComponent<About>();
    about->useParentalGate = true;  // every link leaves the game

    engine::Text* name = PopupLabel("AppName", window->transform(), "", 64,
                                    PopupTextColours().title, {1100, 100}, {0, kAbout.nameY});
    name->SetFontStyle(engine::FontStyle::Bold);
    name->SetResizeTextForBestFit(true);
    name->resizeTextMinSize = 36;
    name->resizeTextMaxSize = 64;
    // Name and version are created empty; About is given references to the labels and so can fill
    // them in.
    about->labelAppName = engine::Ref<engine::Text>(name);
    PopupPicture("Cat", window->transform(), SpriteAt("Sprites/cat"), kAbout.cat, {0, kAbout.catY});
    engine::Text* version = PopupLabel("Version", window->transform(), "", 42,
                                       PopupTextColours().text, {1100, 70}, {0, kAbout.versionY});
    about->labelVersion = engine::Ref<engine::Text>(version);

    // The keys of links that have an address (the privacy policy always: it can be shown
    // here), in rows of three, each row centred.
    const AppInfo::Settings& to = AppInfo::settings();
    struct Link {
        const char* token;
        void (About::*open)();
        bool shown;
    };
    std::vector<Link> links;
    // The order here is the order on screen. A link without an address is dropped before the
    // places are worked out, so the others close up and leave no hole.
    for (const Link& link :
         {Link{"Website", &About::OnWebsiteClick, !to.website.empty()},
          Link{"PrivacyPolicy", &About::OnPrivacyPolicyClick, true},
          Link{"AllApps", &About::OnAllApplicationsClick, !to.developerPage.empty()},
          Link{"VKontakte", &About::OnVKontakteClick, !to.vkontakte.empty()},
          Link{"BetaTest", &About::OnVKontakteBetaTestClick, !to.vkontakteBetaTest.empty()},
          Link{"Email", &About::OnEmailClick, !to.supportEmail.empty()}})
        if (link.shown) links.push_back(link);
    const float stepX = kAbout.link.x + kAbout.linkGapX;
    const int count = static_cast<int>(links.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / 3;
        // How many keys this row holds, which centres a short last row. Of 5 links the second row
        // has min(3, 5 - 3) = 2, placed at -0.5 and +0.5 steps of 408, that is -204 and 204; a
        // full row stands at -408, 0 and 408.
        const int inRow = std::min(3, count - row * 3);
        MyTweenButton* key = LocalizedTextButton(links[i].token, window->transform(),
                                                 links[i].token, kAbout.link.x, kAbout.link.y, 40);
        At(key->gameObject(), {(static_cast<float>(i % 3) - (inRow - 1) * 0.5f) * stepX,
                               kAbout.linksY - static_cast<float>(row) * kAbout.linkRowStep});
        OnPress(key, about, links[i].open);
    }
    about->privacyPolicyDialog = PrivacyPolicyDialogTemplate;
    AddLinkFallback(window, kAbout.window);

    MyTweenButton* rate =
        LocalizedTextButton("Rate", window->transform(), "Rate", kAbout.rate.x, kAbout.rate.y, 56);
    At(rate->gameObject(), {0, kAbout.rateY});
    OnPress(rate, about, &About::OnRateClick);
    // One star on each side of the rate key: 240 + 96 * 0.7 = 307.2 from the middle, which leaves
    // about 19 units between star and key.
    for (float side : {-1.0f, 1.0f}) {
        PopupPicture(side < 0 ? "StarLeft" : "StarRight", window->transform(),
                     SpriteAt("Sprites/star_won"), {kAbout.rateStar, kAbout.rateStar},
                     {side * (kAbout.rate.x * 0.5f + kAbout.rateStar * 0.7f), kAbout.rateY});
    }
    return window;
}

engine::GameObject* RateDialogTemplate(engine::Transform* parent) {
    engine::GameObject* window = PopupWindow("RateDialog", parent, kRate.window);
    CloseButton(window, PopupCloser(window));
    AddLinkGate(window);
    AddLinkFallback(window, kRate.window);
    auto* rate = window->AddComponent<RateItNow>();

    const float step = kRate.star + kRate.starGap;
    // Five stars around the middle one, 112 + 18 = 130 apart, so at -260, -130, 0, 130 and 260.
    // The third is raised by 14 units to give the row a slight peak.
    for (int i = 0; i < 5; ++i)
        PopupPicture(("Star" + std::to_string(i + 1)).c_str(), window->transform(),
                     SpriteAt("Sprites/star_won"), {kRate.star, kRate.star},
                     {(i - 2) * step, kRate.starsY + (i == 2 ? 14.0f : 0.0f)});
    engine::Text* text = LocalizedLabel("Message", window->transform(), "RateTitle", 54,
                                        PopupTextColours().text, kRate.text, {0, kRate.textY});
    text->SetResizeTextForBestFit(true);
    text->resizeTextMinSize = 30;
    text->resizeTextMaxSize = 54;

    MyTweenButton* now = LocalizedTextButton("RateNow", window->transform(), "RateNow",
                                             kRate.rateNow.x, kRate.rateNow.y, 58);
    At(now->gameObject(), {0, kRate.rateNowY});
    OnPress(now, rate, &RateItNow::OnRateClick);
    MyTweenButton* later = LocalizedTextButton("Later", window->transform(), "Later", kRate.later.x,
                                               kRate.later.y, 42);
    At(later->gameObject(), {kRate.laterX, kRate.lowerKeysY});
    // "Later" only closes the window; it tells RateItNow nothing, in contrast to the key beside
    // it.
    OnPress(later, PopupCloser(window));
    MyTweenButton* never =
        LocalizedTextButton("DoNotAskAgain", window->transform(), "DoNotAskAgain", kRate.doNotAsk.x,
                            kRate.doNotAsk.y, 42);
    At(never->gameObject(), {kRate.doNotAskX, kRate.lowerKeysY});
    // This key does two things, so it is wired by hand. The component sits on the window that is
    // about to close, so it is told the answer first. The window closes even if the component is
    // already gone.
    engine::Ref<RateItNow> rateRef(rate);
    std::function<void()> close = PopupCloser(window);
    OnPress(never, [rateRef, close] {
        if (rateRef) rateRef->OnDoNotAskAgainClicked();
        close();  // the answer is given: nothing is left to do here
    });
    return window;
}

engine::GameObject* FeedbackDialogTemplate(engine::Transform* parent) {
    MyTweenButton* write = nullptr;
    MyTweenButton* cancel = nullptr;
    engine::GameObject* window = TwoKeyDialog(parent, kFeedback,
                                              {.name = "FeedbackDialog",
                                               .text = "DislikeText",
                                               .picture = SpriteAt("Sprites/cat"),
                                               .left = "WriteUs",
                                               .right = "Cancel"},
                                              &write, &cancel);
    auto* dislike = window->AddComponent<DislikeDialog>();
    // The mail key is hidden rather than left out, so the wiring below holds in both cases and
    // needs no test for a missing key.
    if (AppInfo::settings().supportEmail.empty()) {
        // No address to write to: no mail key, the other one in the middle.
        write->gameObject()->SetActive(false);
        At(cancel->gameObject(), {0, kFeedback.keysY});
    }
    OnPress(write, dislike, &DislikeDialog::OnEmailClick);
    OnPress(cancel, dislike, &DislikeDialog::OnCancelClick);
    // The corner button is built with an empty action and then wired like the cancel key: closing
    // the window that way counts as a cancel and does not bypass DislikeDialog.
    OnPress(CloseButton(window, [] {}), dislike, &DislikeDialog::OnCancelClick);
    return window;
}

engine::GameObject* PrivacyPolicyDialogTemplate(engine::Transform* parent) {
    engine::GameObject* window = PopupWindow("PrivacyPolicyDialog", parent, kPrivacy.window);
    CloseButton(window, PopupCloser(window));
    engine::Text* title =
        LocalizedLabel("Title", window->transform(), "PrivacyPolicy", 60, PopupTextColours().title,
                       {kPrivacy.window.x - 240, 90}, {0, kPrivacy.titleY});
    title->SetFontStyle(engine::FontStyle::Bold);
    engine::Text* body = PopupLabel("Text", window->transform(), "", kPrivacy.textFont,
                                    PopupTextColours().text, kPrivacy.text, {0, kPrivacy.textY});
    body->SetAlignment(engine::TextAnchor::MiddleLeft);
    body->SetResizeTextForBestFit(true);
    body->resizeTextMinSize = 20;
    body->resizeTextMaxSize = kPrivacy.textFont;
    // The body starts empty; the component on the label's own object supplies the policy's text.
    // The best fit set above lets a long text shrink from 38 to 20.
    body->gameObject()->AddComponent<PrivacyPolicyText>();
    MyTweenButton* ok =
        LocalizedTextButton("OK", window->transform(), "OK", kPrivacy.ok.x, kPrivacy.ok.y, 52);
    At(ok->gameObject(), {0, kPrivacy.okY});
    OnPress(ok, PopupCloser(window));
    return window;
}

engine::GameObject* LikeQuestionPopupTemplate(engine::Transform* parent) {
    MyTweenButton* yes = nullptr;
    MyTweenButton* no = nullptr;
    engine::GameObject* window = TwoKeyDialog(parent, kLike,
                                              {.name = "LikeQuestion",
                                               .text = "DoYouLikeThisGame",
                                               .picture = SpriteAt("Sprites/cat"),
                                               .left = "Yes",
                                               .right = "No"},
                                              &yes, &no);
    window->AddComponent<DoYouLikeQuestion>();
    // Closing by the corner button gives no answer, so neither of the follow-up dialogs opens.
    CloseButton(window, PopupCloser(window));
    // Each answer goes on in its own dialog; the question makes way for it.
    auto answer = [window](engine::GameObject* (*dialog)(engine::Transform*)) {
        // Called once for each key, so the window carries two openers, each with its own dialog;
        // one shared opener could hold only the last template set.
        auto* opener = window->AddComponent<MyPopupOpener>();
        opener->popupTemplate = dialog;
        engine::Ref<MyPopupOpener> ref(opener);
        std::function<void()> close = PopupCloser(window);
        return [ref, close] {
            // The opener is tested before the window closes, then used after it. It sits on that
            // same window, so the closing must not destroy it on the spot: it has to last until
            // OpenPopup has been called.
            if (!ref) return;
            close();
            ref->OpenPopup();
        };
    };
    OnPress(yes, answer(RateDialogTemplate));
    OnPress(no, answer(FeedbackDialogTemplate));
    return window;
}

}  // namespace grovekeep
