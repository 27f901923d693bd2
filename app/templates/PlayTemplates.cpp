/*
 * Builds the page arrows, credit button, home button, drag circle and exam invitation as trees of
 * game objects, and returns the root of each for the caller to keep or place. Each template
 * creates a rect, sets anchors and size from the constants at the top, adds the graphics, and then
 * hands the finished pieces to a game component that runs them afterwards. The home button starts
 * from the popup templates' IconButton, and the credit button gets the parental gate popup as a
 * template function to open later. The page arrows share one animator controller. The credit panel
 * and the exam invitation leave here inactive, so something else has to switch them on.
 */
#include "app/templates/PlayTemplates.h"

#include <memory>

#include "app/templates/PopupTemplates.h"
#include "app/templates/TileSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICircle.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/scenes/HomeButton.h"
#include "game/spelling/MyTweenButton.h"
#include "game/spelling/PortraitAnchors.h"
#include "game/study/CopyrightButton.h"
#include "game/study/ExamButton.h"
#include "game/study/MySnowButton.h"

namespace grovekeep {

namespace {

// --- tuning (canvas units of the 1920x1080 reference) ---
struct PageButtonLook {
    engine::Vector2 size;
    float edgeInset;       // from the screen edge to the button's centre
    float portraitHeight;  // on a portrait screen: the centre's height, share of the screen's
    float showSeconds, hideSeconds;
};
// The two times differ on purpose of feel only: they are the lengths of the Show and Hide clips,
// so changing them needs no change in the transitions.
constexpr PageButtonLook kPageButton{.size = {170, 170},
                                     .edgeInset = 130,
                                     .portraitHeight = 0.3f,  // over the ground, above the letters
                                     .showSeconds = 0.35f,
                                     .hideSeconds = 0.2f};
const TileDrawing kPageButtonDrawing{
    .fill = {0.55f, 0.82f, 0.98f, 1}, .border = {0.16f, 0.45f, 0.75f, 1}, .round = true};

struct CreditLook {
    engine::Vector2 buttonSize;
    engine::Vector2 buttonInset;  // from the top-right corner to the button's centre
    engine::Vector2 panelSize;
    int fontSize;
    engine::Color panel;
    engine::Color text;
};
constexpr CreditLook kCredit{.buttonSize = {90, 90},
                             .buttonInset = {70, 70},
                             .panelSize = {1300, 220},
                             .fontSize = 34,
                             .panel = {0, 0, 0, 0.65f},
                             .text = {1, 1, 1, 1}};
const TileDrawing kCreditDrawing{
    .fill = {1, 1, 1, 0.85f}, .border = {0.4f, 0.4f, 0.4f, 1}, .round = true};

struct HomeLook {
    float side, inset;  // parts of the screen's short side
};
// Shares rather than canvas units: on a short side of 1080, 0.13 comes to about 140 and 0.035 to
// about 38.
constexpr HomeLook kHome{.side = 0.13f, .inset = 0.035f};
const TileDrawing kHomeDrawing{
    .fill = {0.13f, 0.64f, 0.63f, 1}, .border = {0.05f, 0.4f, 0.4f, 1}, .round = true};

struct IndicatorLook {
    float diameter;
    float thickness;
    engine::Color color;
};
constexpr IndicatorLook kIndicator{.diameter = 120, .thickness = 10, .color = {1, 1, 1, 0.6f}};

struct ExamButtonLook {
    engine::Vector2 size;
    engine::Vector2 offset;  // from the page's centre
};
constexpr ExamButtonLook kExamButton{.size = {420, 420}, .offset = {0, 60}};
const TileDrawing kExamDrawing{
    .fill = {1.0f, 0.78f, 0.3f, 1}, .border = {0.8f, 0.4f, 0.1f, 1}, .round = true};

engine::RectTransform* Rect(engine::GameObject* go) {
    return go->rectTransform();
}

// The controller is built on the first call and then shared by the page buttons, so a change to a
// state or transition here reaches both arrows.
std::shared_ptr<engine::AnimatorController> PageButtonAnimations() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto scaleTo = [](float from, float to) {
            // The ends are captured by value because the clip outlives this builder. The result
            // isn't clamped: going from 0 to 1, a t of 1.1 gives a scale of 1.1, which lets an
            // overshooting ease swell the button past full size.
            return [from, to](engine::GameObject& go, float t) {
                const float s = from + (to - from) * t;
                go.transform()->SetLocalScale({s, s, 1});
            };
        };
        auto c = std::make_shared<engine::AnimatorController>();
        // Both transitions test this one bool, with opposite conditions, so setting it is enough
        // to hide the button and clearing it brings the button back. The name comes from
        // MySnowButton so that the component and the controller can't drift apart.
        c->AddParameter(MySnowButton::kHideButton, engine::AnimatorParameterType::Bool)
            .AddState("Show", engine::AnimationClip::Curve(kPageButton.showSeconds,
                                                           engine::Ease::OutBack, scaleTo(0, 1)))
            .AddState("Hide", engine::AnimationClip::Curve(kPageButton.hideSeconds,
                                                           engine::Ease::InQuad, scaleTo(1, 0)));
        c->AddTransition(
            {.from = "Show",
             .to = "Hide",
             .conditions = {engine::AnimatorCondition::If(MySnowButton::kHideButton)}});
        c->AddTransition(
            {.from = "Hide",
             .to = "Show",
             .conditions = {engine::AnimatorCondition::IfNot(MySnowButton::kHideButton)}});
        return c;
    }();
    return controller;
}

}  // namespace

// Two objects on purpose: the holder carries the position and MySnowButton, while the child
// carries the picture, the click and the animator. The Show and Hide clips scale the child down to
// 0 without touching the holder or its anchors.
engine::GameObject* SnowButtonTemplate(engine::Transform* parent, bool next) {
    auto* holder = engine::GameObject::Create<engine::RectTransform>(
        next ? "NextButton" : "PrevButton", parent);
    auto* rt = Rect(holder);
    // For the next button side is 1 and x is -130, which puts the centre 130 units inside the
    // right edge. For the previous one they are 0 and +130, the mirror image.
    const float side = next ? 1.f : 0.f;
    const float x = next ? -kPageButton.edgeInset : kPageButton.edgeInset;
    rt->SetAnchors({side, 0.5f}, {side, 0.5f});
    rt->SetAnchoredPosition({x, 0});
    rt->SetSizeDelta(kPageButton.size);
    // Mid-height at the edges of a landscape screen; on a tall one the middle is the animal's.
    auto* place = holder->AddComponent<PortraitAnchors>();
    // The same anchor and position as set on the rect above; keep the two in step, or the button's
    // place will depend on whether PortraitAnchors has run yet.
    place->landscape = {.anchor = {side, 0.5f}, .position = {x, 0}};
    place->portrait = {.anchor = {side, kPageButton.portraitHeight}, .position = {x, 0}};
    auto* buttonGo = engine::GameObject::Create<engine::RectTransform>("Button", rt);
    auto* buttonRt = Rect(buttonGo);
    // Anchored to all four corners with no extra size, the child takes the holder's 170 by 170 and
    // follows it if that changes.
    buttonRt->SetAnchors({0, 0}, {1, 1});
    buttonRt->SetSizeDelta({0, 0});
    auto* image = buttonGo->AddComponent<engine::Image>();
    image->SetSprite(
        TileSprite(next ? "Sprites/button_next" : "Sprites/button_prev", kPageButtonDrawing));
    image->SetPreserveAspect(true);
    buttonGo->AddComponent<engine::Button>();
    buttonGo->AddComponent<engine::Animator>()->SetController(PageButtonAnimations());
    auto* snow = holder->AddComponent<MySnowButton>();
    // MySnowButton sits on the holder and reaches the animated child through this pointer.
    snow->buttonObj = buttonGo;
    return holder;
}

engine::GameObject* CopyrightButtonTemplate(engine::Transform* parent) {
    // The panel is a sibling: it stays up while the button is hidden by a turn only until
    // the button hides it.
    auto* panel = engine::GameObject::Create<engine::RectTransform>("CopyrightInfo", parent);
    auto* panelRt = Rect(panel);
    panelRt->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With pivot and anchor both at the top middle, the panel hangs 20 below the parent's top edge
    // and, being 220 high, ends 240 below it.
    panelRt->SetPivot({0.5f, 1});
    panelRt->SetAnchoredPosition({0, -20});
    panelRt->SetSizeDelta(kCredit.panelSize);
    panel->AddComponent<engine::Image>()->SetColor(kCredit.panel);
    // The link button covers the whole panel, not only the text. The label is taken out of
    // raycasts further down so that a tap on the words reaches this button.
    auto* link = panel->AddComponent<engine::Button>();
    auto* labelGo = engine::GameObject::Create<engine::RectTransform>("Text", panelRt);
    auto* labelRt = Rect(labelGo);
    labelRt->SetAnchors({0, 0}, {1, 1});
    // Relative to the stretched anchors: the text area is 40 narrower and 20 lower than the panel,
    // so 1260 by 200, with margins of 20 at the sides and 10 above and below.
    labelRt->SetSizeDelta({-40, -20});
    auto* label = labelGo->AddComponent<engine::Text>();
    label->SetFontSize(kCredit.fontSize);
    label->SetColor(kCredit.text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    panel->SetActive(false);

    auto* go = engine::GameObject::Create<engine::RectTransform>("CopyrightButton", parent);
    auto* rt = Rect(go);
    rt->SetAnchors({1, 1}, {1, 1});
    // The insets are positive distances inward, so both signs flip when measured from the
    // top-right corner.
    rt->SetAnchoredPosition({-kCredit.buttonInset.x, -kCredit.buttonInset.y});
    rt->SetSizeDelta(kCredit.buttonSize);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(TileSprite("Sprites/button_copyright", kCreditDrawing));
    image->SetPreserveAspect(true);
    go->AddComponent<engine::Button>();
    // The credit's link leaves the game: behind the parental gate.
    go->AddComponent<ParentalGateOpenURL>()->parentalGateTemplate = ParentalGatePopupTemplate;
    auto* credit = go->AddComponent<CopyrightButton>();
    credit->copirightInfo = panel;
    credit->infoText = label;
    credit->linkButton = link;
    return go;
}

// `keepClear` may be null, as it is by default. The click goes from the MyTweenButton to
// HomeButton::Press, which does the actual work.
engine::GameObject* HomeButtonTemplate(engine::Transform* parent,
                                       engine::RectTransform* keepClear) {
    MyTweenButton* button =
        IconButton("HomeButton", parent, TileSprite("Sprites/button_home", kHomeDrawing), 1);
    auto* home = button->gameObject()->AddComponent<HomeButton>();
    // Size and place are given to HomeButton as shares of the screen, unlike the other controls
    // here, which are set in canvas units.
    home->side = kHome.side;
    home->inset = kHome.inset;
    home->corner = {0, 1};  // the arrows sit at the sides' middles, the credit top-right
    home->keepClear = engine::Ref<engine::RectTransform>(keepClear);
    // The handler holds a Ref and tests it before the call, so a click that arrives after the
    // component is gone does nothing.
    engine::Ref<HomeButton> ref(home);
    button->onClick()
        .Subscribe([ref] {
            if (ref) ref->Press();
        })
        .Release();
    return button->gameObject();
}

engine::GameObject* DragIndicatorTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("DragIndicator", parent);
    Rect(go)->SetSizeDelta({kIndicator.diameter, kIndicator.diameter});
    auto* circle = go->AddComponent<engine::UICircle>();
    circle->thickness = kIndicator.thickness;
    circle->SetColor(kIndicator.color);
    // The circle lies under the finger, so as a raycast target it could catch the touch that is
    // meant for what is below it.
    circle->SetRaycastTarget(false);
    return go;
}

// Centred 60 above the page's middle and 420 high, the button spans from 150 below the middle to
// 270 above it.
engine::GameObject* ExamButtonTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("ExamButton", parent);
    auto* rt = Rect(go);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(kExamButton.offset);
    rt->SetSizeDelta(kExamButton.size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(TileSprite("Sprites/button_exam", kExamDrawing));
    image->SetPreserveAspect(true);
    go->AddComponent<ExamButton>()->image = image;
    // Switched off last, once the sprite is set and ExamButton has its image.
    go->SetActive(false);
    return go;
}

}  // namespace grovekeep
