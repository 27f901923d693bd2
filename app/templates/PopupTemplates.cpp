/*
 * Builds the game's popup windows and the buttons, labels and pictures they are made of.
 * PopupWindow gives a window its frame, open and close animation, fit to the screen, sounds and
 * back key handling; the notices, the play-or-view dialog and the parental gate start from it and
 * add their contents. Clicks run through handlers that hold Refs to the window's components and
 * test them first, so a late event does nothing. A window that needs more than a plain close
 * clears the back key handler set by PopupWindow before subscribing its own. Text buttons must be
 * created under an existing window to join its shared caption size.
 */
#include "app/templates/PopupTemplates.h"

#include <algorithm>
#include <string>

#include "app/templates/StretchedRect.h"
#include "app/templates/TileSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFitParent.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/UITween.h"
#include "game/gate/ParentalGate.h"
#include "game/gate/ParentalGateDigit.h"
#include "game/localization/LocalizeText.h"
#include "game/scenes/AppScenes.h"
#include "game/scenes/BackKeyEvent.h"
#include "game/scenes/LoadLevel.h"
#include "game/scenes/MyPopup.h"
#include "game/spelling/MyTweenButton.h"
#include "game/study/PlayViewDialogButtonPressed.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct PopupLook {
    engine::Color text;     // body text
    engine::Color title;    // titles and digit names
    engine::Color keyText;  // captions of the keys
    float openSeconds;      // the window grows in
    float closeSeconds;     // and shrinks away
    float closeButton;      // side of the close button
    float pressedScale;     // buttons while held
    float screenMargin;     // kept free around a window shrunk to fit the screen
};
constexpr PopupLook kLook{
    .text = {0.30f, 0.22f, 0.16f, 1},
    .title = {0.85f, 0.42f, 0.10f, 1},
    .keyText = {0.18f, 0.32f, 0.55f, 1},
    .openSeconds = 0.35f,
    .closeSeconds = 0.25f,
    .closeButton = 110,
    .pressedScale = 0.9f,
    .screenMargin = 24,
};

// The Y values are centres measured from the middle of the window, up being positive, so in a
// window 980 high they have to stay between -490 and 490.
struct GateLayout {
    engine::Vector2 window;
    float titleY, promptY, namesY, fieldY;
    engine::Vector2 field;
    float key, keyGap, keysY;  // two rows of five keys, the upper row's centre at keysY
    engine::Vector2 cancel;
    float cancelY;
};
// With keys of 150 and gaps of 24 a row is 5 * 150 + 4 * 24 = 846 wide, inside the 1100 of the
// window. The upper row is centred at -50 and the lower at -224, whose bottom edge at -299 leaves
// 26 above the cancel button's top at -325.
constexpr GateLayout kGate{
    .window = {1100, 980},
    .titleY = 400,
    .promptY = 318,
    .namesY = 232,
    .fieldY = 112,
    .field = {420, 120},
    .key = 150,
    .keyGap = 24,
    .keysY = -50,
    .cancel = {380, 110},
    .cancelY = -380,
};

struct PlayViewLayout {
    engine::Vector2 window;
    float button;   // side of each choice's picture
    float spacing;  // between the choices' centres
};
// The centres lie at -340, 0 and 340. The outer pictures reach 440 from the middle, inside the
// half width of 600, and captions 300 wide keep 40 between them.
constexpr PlayViewLayout kPlayView{.window = {1200, 700}, .button = 200, .spacing = 340};

const TileDrawing kFrameDrawing{.fill = {1, 0.97f, 0.9f, 1}, .border = {1, 0.7f, 0.3f, 1}};
const TileDrawing kKeyDrawing{.fill = {0.92f, 0.96f, 1, 1}, .border = {0.45f, 0.62f, 0.85f, 1}};
const TileDrawing kToastDrawing{.fill = {1, 1, 1, 1}, .border = {1, 1, 1, 1}, .cornerRadius = 0.5f};

engine::RectTransform* Rect(engine::GameObject* go) {
    return go->rectTransform();
}

// Sets size and position only. Anchors and pivot stay as they were created, so anything that
// belongs in a corner or has to stretch must set them itself.
engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 size, engine::Vector2 at) {
    auto* rt = Rect(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text,
                    int fontSize, engine::Color colour, engine::Vector2 size, engine::Vector2 at) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    Place(go, size, at);
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels lie over windows and fields; out of raycasts, they never take a tap from what is
    // behind them.
    label->SetRaycastTarget(false);
    return label;
}

// One controller, built on first use and shared by the popup windows. It has two states but no
// parameters or transitions, so Close has to be played by name and nothing here leads to it on its
// own.
std::shared_ptr<engine::AnimatorController> PopupAnimations() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        auto scale = [](float from, float to) {
            return [from, to](engine::GameObject& go, float t) {
                // Not clamped, so an ease that overshoots shows: opening with t at 1.1 gives 1.1,
                // and closing with t at -0.1 also gives 1.1, a small swell before the window
                // shrinks.
                const float s = from + (to - from) * t;
                // ScaleToFitParent already scales the window to the screen. Writing the local
                // scale directly would fight with that, so the animation passes its factor to the
                // component; objects without it are scaled as usual.
                if (auto* fit = go.GetComponent<engine::ScaleToFitParent>())
                    fit->SetGrow(s);  // on top of the fit to the screen
                else
                    go.transform()->SetLocalScale({s, s, 1});
            };
        };
        c->AddState("Open", engine::AnimationClip::Curve(kLook.openSeconds, engine::Ease::OutBack,
                                                         scale(0, 1)))
            .AddState("Close", engine::AnimationClip::Curve(kLook.closeSeconds,
                                                            engine::Ease::InBack, scale(1, 0)));
        return c;
    }();
    return controller;
}

}  // namespace

// The caller adds the contents afterwards, with the returned window as parent. By default the back
// key closes the window straight away; a template with its own closing steps must clear that event
// first, or both handlers run.
engine::GameObject* PopupWindow(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    Rect(go)->SetSizeDelta(size);
    auto* frame = go->AddComponent<engine::Image>();
    frame->SetSprite(TileSprite("Sprites/popup_frame", kFrameDrawing));
    // Sliced, so that the frame's corners keep their shape at whatever size a window has.
    frame->SetType(engine::Image::Type::Sliced);
    go->AddComponent<engine::Animator>()->SetController(PopupAnimations());
    // The window's keys of one design size share one caption size (TextButton joins them).
    go->AddComponent<engine::TextSizeGroup>();
    // Laid out for a landscape screen: on a tall or very wide one it shrinks as a whole to
    // stay on the screen, close button included.
    go->AddComponent<engine::ScaleToFitParent>()->margin = kLook.screenMargin;
    auto* popup = go->AddComponent<MyPopup>();
    popup->openSound = engine::Resources::Load<engine::AudioClip>("Effects/popupOpen");
    popup->closeSound = engine::Resources::Load<engine::AudioClip>("Effects/popupClose");
    // The handler is stored on the window itself, so it holds a Ref and checks it instead of
    // keeping a bare pointer to the popup.
    engine::Ref<MyPopup> self(popup);
    go->AddComponent<BackKeyEvent>()
        ->backKeyEvent
        .Subscribe([self] {
            if (self) self->Close();
        })
        .Release();
    return go;
}

// `onClose` is all that a click does: the button doesn't close the window by itself, so pass
// PopupCloser or a handler that ends in closing.
MyTweenButton* CloseButton(engine::GameObject* window, std::function<void()> onClose) {
    MyTweenButton* close = IconButton(
        "Close", window->transform(),
        engine::Resources::Load<engine::Sprite>("Sprites/button_close"), kLook.closeButton);
    auto* rt = Rect(close->gameObject());
    rt->SetAnchors({1, 1}, {1, 1});
    // 110 * 0.35 puts the centre 38.5 inside the corner, so the button, with its half side of 55,
    // sticks out 16.5 beyond the frame. The screen margin of 24 has to stay larger than that to
    // keep it on the screen.
    rt->SetAnchoredPosition({-kLook.closeButton * 0.35f, -kLook.closeButton * 0.35f});
    close->onClick().Subscribe(std::move(onClose)).Release();
    // The popup learns of its close button here. A window without MyPopup still gets a working
    // button.
    if (auto* popup = window->GetComponent<MyPopup>())
        popup->closeButton = engine::Ref<engine::GameObject>(close->gameObject());
    return close;
}

// The returned function can be stored, copied and called late or more than once: it looks at the
// Ref each time and does nothing if the popup is gone or the window never had one.
std::function<void()> PopupCloser(engine::GameObject* window) {
    engine::Ref<MyPopup> popup(window->GetComponent<MyPopup>());
    return [popup] {
        if (popup) popup->Close();
    };
}

// Makes the file's own Label available to other templates under a public name.
engine::Text* PopupLabel(const char* name, engine::Transform* parent, const std::string& text,
                         int fontSize, engine::Color colour, engine::Vector2 size,
                         engine::Vector2 at) {
    return Label(name, parent, text, fontSize, colour, size, at);
}

// The text starts empty, because what it shows comes from LocalizeText and the token, not from the
// caller.
engine::Text* LocalizedLabel(const char* name, engine::Transform* parent, const std::string& token,
                             int fontSize, engine::Color colour, engine::Vector2 size,
                             engine::Vector2 at) {
    engine::Text* label = Label(name, parent, "", fontSize, colour, size, at);
    label->gameObject()->AddComponent<LocalizeText>(token);
    return label;
}

MyTweenButton* LocalizedTextButton(const char* name, engine::Transform* parent,
                                   const std::string& token, float width, float height,
                                   int fontSize) {
    MyTweenButton* button = TextButton(name, parent, "", width, height, fontSize);
    // Depends on TextButton naming its text child "Caption". The result of Find is used directly,
    // so a rename there must be made here too.
    button->transform()->Find("Caption")->gameObject()->AddComponent<LocalizeText>(token);
    return button;
}

// `size` is a box, not the final size: the picture keeps its proportions inside it. It takes no
// taps, so it can lie over a button or window.
engine::Image* PopupPicture(const char* name, engine::Transform* parent,
                            std::shared_ptr<engine::Sprite> sprite, engine::Vector2 size,
                            engine::Vector2 at) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    Place(go, size, at);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Hands out the colours of kLook so that popups built elsewhere match these. The object is static,
// so the reference stays valid.
const PopupColours& PopupTextColours() {
    static const PopupColours colours{
        .text = kLook.text, .title = kLook.title, .keyText = kLook.keyText};
    return colours;
}

namespace {

// A notice: a picture, a text and an OK button.
engine::GameObject* NoticePopup(const char* name, engine::Transform* parent, const char* token,
                                std::shared_ptr<engine::Sprite> picture,
                                engine::Vector2 pictureSize) {
    // The token does double duty, naming both the message to show and the voice to play, so a new
    // notice needs both under the same name. The close button, OK and the back key all just close
    // the window.
    engine::GameObject* window = PopupWindow(name, parent, {1040, 640});
    window->GetComponent<MyPopup>()->voiceRes = token;  // said aloud: the child may not read yet
    CloseButton(window, PopupCloser(window));
    PopupPicture("Picture", window->transform(), std::move(picture), pictureSize, {0, 190});
    engine::Text* text =
        LocalizedLabel("Message", window->transform(), token, 50, kLook.text, {860, 200}, {0, -10});
    // Translations differ in length, so the message shrinks from 50 down to 30 to fit its box of
    // 860 by 200. The box ends at -110, clear of the OK button, whose top is at -160.
    text->SetResizeTextForBestFit(true);
    text->resizeTextMinSize = 30;
    text->resizeTextMaxSize = 50;
    MyTweenButton* ok = LocalizedTextButton("OK", window->transform(), "OK", 300, 110, 50);
    Rect(ok->gameObject())->SetAnchoredPosition({0, -215});
    ok->onClick().Subscribe(PopupCloser(window)).Release();
    return window;
}

}  // namespace

std::shared_ptr<engine::Sprite> ToastBackgroundSprite() {
    return TileSprite("", kToastDrawing);
}

// The base of the buttons in these popups, text keys included, so its press animation, timing and
// click sound apply to them all. It subscribes nothing: the caller adds the action through
// onClick.
MyTweenButton* IconButton(const char* name, engine::Transform* parent,
                          std::shared_ptr<engine::Sprite> sprite, float size) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    Rect(go)->SetSizeDelta({size, size});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    auto* tween = go->AddComponent<engine::UITween>();
    // While held, a button of 200 shrinks to 180; the short times make it answer within 0.08
    // seconds and spring back in 0.15.
    tween->openScale = {kLook.pressedScale, kLook.pressedScale, 1};
    tween->introDuration = 0.08f;
    tween->exitDuration = 0.15f;
    tween->exitEase = engine::Ease::OutBack;
    go->AddComponent<engine::CanvasGroup>();
    auto* button = go->AddComponent<MyTweenButton>();
    button->pressEventDelay = MyTweenButton::PressEventDelay::invokeImmediately;
    button->nextPressDelay = 0;
    button->clickSound = engine::Resources::Load<engine::AudioClip>("Effects/click");
    return button;
}

// Starts as a square icon button as high as the key and is then widened. `parent` must not be
// null, as the size group is looked up from it.
MyTweenButton* TextButton(const char* name, engine::Transform* parent, const std::string& text,
                          float width, float height, int fontSize) {
    MyTweenButton* button =
        IconButton(name, parent, TileSprite("Sprites/button_key", kKeyDrawing), height);
    auto* image = button->GetComponent<engine::Image>();
    // Undoes the setting from IconButton: with its proportions kept, the key's picture couldn't
    // fill a wide button. Slicing then keeps the rounded corners from being stretched.
    image->SetPreserveAspect(false);
    image->SetType(engine::Image::Type::Sliced);
    Rect(button->gameObject())->SetSizeDelta({width, height});
    auto* caption = StretchedRect("Caption", button->transform());
    // On a key of 150 by 150 the caption gets 122 by 142, and its middle sits 4 above the key's.
    caption->SetOffsetMin({14, 8});  // above the key's lower edge, clear of its rounded sides
    caption->SetOffsetMax({-14, 0});
    auto* label = caption->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetColor(kLook.keyText);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A long word on a short key shrinks on one line rather than breaking in two.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetResizeTextForBestFit(true);
    label->resizeTextMaxSize = fontSize;
    // Half the design size, but at least 10: 76 may shrink to 38 and 50 to 25, while 16 stops at
    // 10 rather than 8.
    label->resizeTextMinSize = std::max(10, fontSize / 2);
    label->SetRaycastTarget(false);
    // The search starts at the parent, so a key placed straight in a window finds the group that
    // PopupWindow added. Without a group above it, the caption simply sizes itself.
    if (auto* group = parent->GetComponentInParent<engine::TextSizeGroup>(true)) group->Add(label);
    return button;
}

engine::GameObject* LockedLevelPopupTemplate(engine::Transform* parent) {
    return NoticePopup("LockedLevelPopup", parent, "LevelLocked",
                       engine::Resources::Load<engine::Sprite>("Sprites/lock"), {110, 158});
}

engine::GameObject* WelcomePopupTemplate(engine::Transform* parent) {
    return NoticePopup("WelcomePopup", parent, "Welcome",
                       engine::Resources::Load<engine::Sprite>("Sprites/cat"), {190, 170});
}

// The three choices, the close button and the back key all end in methods of
// PlayViewDialogButtonPressed on the window, which decides what happens next; nothing here closes
// the dialog directly.
engine::GameObject* PlayViewDialogTemplate(engine::Transform* parent) {
    engine::GameObject* window = PopupWindow("PlayViewDialog", parent, kPlayView.window);
    constexpr const char* kQuestion = "PlayOrView";         // its title's token
    window->GetComponent<MyPopup>()->voiceRes = kQuestion;  // the question, said aloud
    auto* buttons = window->AddComponent<PlayViewDialogButtonPressed>();
    // Only the target is set here. The Exam choice calls ButtonExamPressed on the handler, not
    // this component.
    auto* exam = window->AddComponent<LoadLevel>();
    exam->scene = AppScenes::Scene_Exam;
    exam->level = -1;  // the current level stays selected
    engine::Ref<PlayViewDialogButtonPressed> handler(buttons);
    // Connects a button to one of the handler's methods. The inner lambda copies both the Ref and
    // the method pointer, so it stays valid after this function and its table of choices are gone.
    auto bind = [handler](MyTweenButton* button, void (PlayViewDialogButtonPressed::*press)()) {
        button->onClick()
            .Subscribe([handler, press] {
                if (handler) (handler.get()->*press)();
            })
            .Release();
    };
    // The back key closes the dialog like its close button.
    window->GetComponent<BackKeyEvent>()->backKeyEvent.Clear();
    // Takes the place of the handler set by PopupWindow, which would close the window without the
    // dialog's own handling of it.
    window->GetComponent<BackKeyEvent>()
        ->backKeyEvent
        .Subscribe([handler] {
            if (handler) handler->ButtonClosePressed();
        })
        .Release();
    CloseButton(window, [handler] {
        if (handler) handler->ButtonClosePressed();
    });
    engine::Text* title = LocalizedLabel("Title", window->transform(), kQuestion, 56, kLook.title,
                                         {1000, 170}, {0, 210});
    title->SetResizeTextForBestFit(true);
    title->resizeTextMinSize = 36;
    title->resizeTextMaxSize = 56;
    // One row per choice: object name, picture, caption token, action and x of the centre. The
    // caption's object is named after the choice with "Label" added, as in "PlayLabel".
    struct Choice {
        const char* name;
        const char* sprite;
        const char* token;
        void (PlayViewDialogButtonPressed::*press)();
        float x;
    };
    for (const Choice& c :
         {Choice{"Play", "Sprites/button_play", "Play",
                 &PlayViewDialogButtonPressed::ButtonPlayPressed, -kPlayView.spacing},
          Choice{"View", "Sprites/button_view", "View",
                 &PlayViewDialogButtonPressed::ButtonViewPressed, 0},
          Choice{"Exam", "Sprites/button_exam", "Exam",
                 &PlayViewDialogButtonPressed::ButtonExamPressed, kPlayView.spacing}}) {
        MyTweenButton* button =
            IconButton(c.name, window->transform(),
                       engine::Resources::Load<engine::Sprite>(c.sprite), kPlayView.button);
        // The picture spans 60 to -140 and its caption, centred at -190 and 70 high, starts at
        // -155, which leaves 15 between them.
        Rect(button->gameObject())->SetAnchoredPosition({c.x, -40});
        bind(button, c.press);
        LocalizedLabel((std::string(c.name) + "Label").c_str(), window->transform(), c.token, 44,
                       kLook.text, {300, 70}, {c.x, -190});
    }
    return window;
}

// ParentalGate holds the logic and gets its text fields, sound and sparks from here; the keys
// report to it one digit at a time.
engine::GameObject* ParentalGatePopupTemplate(engine::Transform* parent) {
    engine::GameObject* window = PopupWindow("ParentalGatePopup", parent, kGate.window);
    auto* gate = window->AddComponent<ParentalGate>();
    gate->errorSound = engine::Resources::Load<engine::AudioClip>("Effects/error");
    engine::Ref<ParentalGate> gateRef(gate);
    engine::Ref<MyPopup> popup(window->GetComponent<MyPopup>());
    // Cancel (the button, the close button and the back key) tells the opener, then closes.
    auto cancel = [gateRef, popup] {
        if (gateRef) gateRef->Cancel();
        if (popup) popup->Close();
    };
    // Without this the handler from PopupWindow would stay subscribed, and the back key would also
    // run a close that doesn't go through Cancel.
    window->GetComponent<BackKeyEvent>()->backKeyEvent.Clear();
    window->GetComponent<BackKeyEvent>()->backKeyEvent.Subscribe(cancel).Release();
    CloseButton(window, cancel);

    LocalizedLabel("Title", window->transform(), "ParentalGateTitle", 66, kLook.title, {900, 100},
                   {0, kGate.titleY});
    LocalizedLabel("Prompt", window->transform(), "ParentalGateEnterDigits", 46, kLook.text,
                   {900, 70}, {0, kGate.promptY});
    // Created empty, for the gate to fill through its digitsToEnter reference.
    engine::Text* names = Label("DigitsToEnter", window->transform(), "", 76, kLook.keyText,
                                {960, 110}, {0, kGate.namesY});
    names->SetFontStyle(engine::FontStyle::Bold);
    gate->digitsToEnter = engine::Ref<engine::Text>(names);

    auto* field = engine::GameObject::Create<engine::RectTransform>("Field", window->transform());
    Place(field, kGate.field, {0, kGate.fieldY});
    auto* fieldImage = field->AddComponent<engine::Image>();
    fieldImage->SetSprite(TileSprite("Sprites/button_key", kKeyDrawing));
    fieldImage->SetType(engine::Image::Type::Sliced);
    fieldImage->SetColor({1, 1, 1, 1});
    fieldImage->SetRaycastTarget(false);
    // A child of the field with the same size, raised by 6, so the digits move along with the
    // field if its place changes.
    engine::Text* entered =
        Label("DigitsEntered", field->transform(), "", 80, kLook.text, kGate.field, {0, 6});
    entered->SetFontStyle(engine::FontStyle::Bold);
    gate->digitsEntered = engine::Ref<engine::Text>(entered);

    auto* sparks =
        engine::GameObject::Create<engine::RectTransform>("ErrorEffect", field->transform());
    auto* ps = sparks->AddComponent<engine::ParticleSystem>();
    // The sparks wait to be played through the gate. With a rate of 0 and no looping, each play is
    // a single burst of 24 at the start.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 24}};
    ps->startLifetime = {0.35f, 0.6f};
    ps->startSpeed = {250, 520};
    ps->startSize = {14, 28};
    ps->spreadAngle = 360;
    // Spread over the whole field of 420 by 120 and flying in all directions, so the burst comes
    // from the field itself and not from one point. The end colour has no alpha, so the sparks
    // fade out.
    ps->shapeScale = {kGate.field.x, kGate.field.y, 1};
    ps->startColor = {1, 0.35f, 0.25f, 1};
    ps->endColor = {1, 0.6f, 0.2f, 0};
    gate->particleSystem = engine::Ref<engine::ParticleSystem>(ps);

    // The keypad: 1 2 3 4 5 over 6 7 8 9 0.
    const float step = kGate.key + kGate.keyGap;
    for (int i = 0; i < 10; ++i) {
        // Shifts the digits so that 0 comes last: i = 0 gives 1, i = 8 gives 9 and i = 9 gives 10
        // % 10 = 0.
        const std::string digit = std::to_string((i + 1) % 10);
        MyTweenButton* key = TextButton(("Key" + digit).c_str(), window->transform(), digit,
                                        kGate.key, kGate.key, 76);
        // Column i % 5 is counted from the middle one and row i / 5 goes downwards, in steps of
        // 174. The first key lies at (-348, -50); i = 7, the digit 8, has column 2 and row 1 and
        // so lies at (0, -224).
        Rect(key->gameObject())
            ->SetAnchoredPosition({(i % 5 - 2) * step, kGate.keysY - (i / 5) * step});
        auto* keyDigit = key->gameObject()->AddComponent<ParentalGateDigit>();
        // The digit and the gate are set before the click is subscribed, so a key never reports
        // without them.
        keyDigit->digit = digit;
        keyDigit->parentalGate = gateRef;
        engine::Ref<ParentalGateDigit> keyRef(keyDigit);
        key->onClick()
            .Subscribe([keyRef] {
                if (keyRef) keyRef->OnButtonPressed();
            })
            .Release();
    }

    // Does the same as the close button, but as a large captioned key below the keypad.
    MyTweenButton* cancelButton = LocalizedTextButton("Cancel", window->transform(), "Cancel",
                                                      kGate.cancel.x, kGate.cancel.y, 50);
    Rect(cancelButton->gameObject())->SetAnchoredPosition({0, kGate.cancelY});
    cancelButton->onClick().Subscribe(cancel).Release();
    return window;
}

}  // namespace grovekeep
