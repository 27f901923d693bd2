/*
 * Builds the parts of the level menu as small trees of game objects with their components attached
 * and wired. LevelButtonTemplate returns a closure that builds one level's cell once it is given a
 * parent; the other public functions build at once and return what they made. Motion comes from
 * animator controllers that are created on first use and then shared, while the sky and the hills
 * are painted into pixel buffers and turned into sprites. What depends on the state of a level is
 * left to MyMenuLevel, which receives the sprites, the pulse controller and references to the
 * objects.
 */
#include "app/templates/MenuTemplates.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/templates/PopupTemplates.h"
#include "app/templates/StretchedRect.h"
#include "app/templates/TileSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"
#include "game/scenes/LoadLevel.h"
#include "game/scenes/MyMenuLevel.h"
#include "game/spelling/CatMeow.h"
#include "game/spelling/MyTweenButton.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct LevelButtonLook {
    float iconShare;     // the level picture's side, share of the button
    float iconRaise;     // its centre above the button's centre, share of the button
    float lockShare;     // the lock's height, share of the button
    float shineShare;    // the shine's side, share of the button
    float pulse;         // scale swing of the level to play next
    float pulseSeconds;  // one swing
    int pulses;          // swings after the menu opens; then it rests (and the screen with it)
    float shineSeconds;  // the shine turns this long after the menu opens, slowing down,
    float shineDegrees;  // by this much, and then rests
    // Scale of the face while it is held: 0.92 of 270 units is about 248.
    float pressedScale;
    // Handed on to MyMenuLevel, because the template itself does not know whether the level is
    // locked.
    float lockedIconAlpha;
};
constexpr LevelButtonLook kLevel{
    .iconShare = 0.62f,
    .iconRaise = 0.07f,
    .lockShare = 0.40f,
    .shineShare = 1.55f,
    .pulse = 0.05f,
    .pulseSeconds = 1.3f,
    .pulses = 5,
    .shineSeconds = 10,
    .shineDegrees = 150,
    .pressedScale = 0.92f,
    .lockedIconAlpha = 0.5f,
};

struct SkyLook {
    engine::Color top, bottom;          // the sky's gradient
    engine::Color hillFront, hillBack;  // the two hills at the bottom
    float hillsHeight;                  // canvas units
};
constexpr SkyLook kSky{
    .top = {0.46f, 0.74f, 0.97f, 1},
    .bottom = {0.86f, 0.95f, 1.0f, 1},
    .hillFront = {0.49f, 0.80f, 0.36f, 1},
    .hillBack = {0.66f, 0.88f, 0.50f, 1},
    .hillsHeight = 230,
};

struct CatLook {
    engine::Vector2 size;
    float pressedScale;
    float meowSeconds;  // the jump of one meow
};
constexpr CatLook kCat{.size = {286, 256}, .pressedScale = 0.9f, .meowSeconds = 0.45f};

engine::RectTransform* Rect(engine::GameObject* go) {
    return go->rectTransform();
}

// Makes a decorative image that ignores touches, so a press over an icon or a lock reaches what
// lies beneath it. The sprite may be null, as it is for the level icon, and be set later. With the
// aspect preserved, the size given to the picture is a box it is fitted into.
engine::Image* Picture(const char* name, engine::Transform* parent,
                       std::shared_ptr<engine::Sprite> sprite) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

std::shared_ptr<engine::Sprite> SpriteAt(const char* path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

// The level to play next breathes a few times when the menu opens, and the shine behind it
// turns a while: a menu left alone comes to rest and costs no frames.
std::shared_ptr<engine::AnimatorController> LevelPulse() {
    // The first call fills the static and later calls get the same controller. The sample function
    // receives the object to scale as an argument and captures none, so one controller can serve
    // many buttons.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Pulse", {.length = kLevel.pulseSeconds * kLevel.pulses,
                              .loop = false,
                              .sample = [](engine::GameObject& go, float t) {
                                  // t runs from 0 to 1 over the whole state, so the sine makes
                                  // five full turns in 6.5 seconds and the scale moves between
                                  // 0.95 and 1.05. The number of swings must stay whole: the last
                                  // value is then sin(10 pi), about 0, and the button rests at
                                  // scale 1.
                                  const float swing = std::sin(t * kLevel.pulses * 2 * 3.14159265f);
                                  const float s = 1 + kLevel.pulse * swing;
                                  go.transform()->SetLocalScale({s, s, 1});
                              }});
        return c;
    }();
    return controller;
}

std::shared_ptr<engine::AnimatorController> ShineTurn() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState(
            "Turn",
            engine::AnimationClip::Curve(
                kLevel.shineSeconds, engine::Ease::OutQuad, [](engine::GameObject& go, float t) {
                    // With OutQuad, t is already 0.75 at half time: 112.5 of the 150 degrees are
                    // turned in the first 5 seconds and the rest in the last 5.
                    go.transform()->SetLocalEulerAngles({0, 0, -kLevel.shineDegrees * t});
                }));
        return c;
    }();
    return controller;
}

std::shared_ptr<engine::AnimatorController> CatAnimations() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        auto pose = [](float s) {
            // The scale is captured by value because the clip calls this long after pose() has
            // returned.
            return [s](engine::GameObject& go) { go.transform()->SetLocalScale({s, s, 1}); };
        };
        c->AddParameter("Pressed", engine::AnimatorParameterType::Bool)
            .AddParameter("Meow", engine::AnimatorParameterType::Trigger)
            .AddState("Idle", engine::AnimationClip::Pose(pose(1)))
            .AddState("Meow", engine::AnimationClip::Curve(
                                  kCat.meowSeconds, engine::Ease::Linear,
                                  [](engine::GameObject& go, float t) {
                                      // A squash, then a hop with a tilt of the head.
                                      const float hop = std::sin(t * 3.14159265f);
                                      // One half sine drives the whole meow. Halfway through, hop
                                      // is 1 and the cat is 1.12 wide, 0.88 high and tilted by 8
                                      // degrees; width and height always add up to 2. At the end
                                      // hop is back at about 0, which matters for the tilt, since
                                      // the Idle pose resets only the scale.
                                      const float s = 1 + 0.12f * hop;
                                      go.transform()->SetLocalScale({s, 2 - s, 1});
                                      go.transform()->SetLocalEulerAngles({0, 0, 8 * hop});
                                  }));
        c->AddTransition(
            {.from = "", .to = "Meow", .conditions = {engine::AnimatorCondition::If("Meow")}});
        // No condition is needed to return: an exit time of 1 lets the meow play to its end first.
        c->AddTransition(
            {.from = "Meow", .to = "Idle", .conditions = {}, .hasExitTime = true, .exitTime = 1});
        return c;
    }();
    return controller;
}

// A vertical gradient (1 x n pixels) stretched over the sky.
std::shared_ptr<engine::Sprite> SkySprite() {
    constexpr int n = 128;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(n * 4);
    for (int y = 0; y < n; ++y) {
        // Dividing by n - 1 makes the last row exactly 1, so both end colours appear in full; row
        // 64 gets about 0.504.
        const float t = static_cast<float>(y) / (n - 1);  // 0 at the top
        const engine::Color c = engine::Color::Lerp(kSky.top, kSky.bottom, t);
        // The cast cuts off the fraction (0.46 gives 117) and needs channels between 0 and 1,
        // since a larger value would not fit in a byte.
        for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<std::uint8_t>(v * 255));
    }
    return engine::Sprite::Create(engine::Texture::FromPixels(1, n, rgba));
}

// Two soft hills along the bottom, drawn once.
std::shared_ptr<engine::Sprite> HillsSprite() {
    constexpr int w = 512, h = 128;
    // Starts fully transparent, so pixels above both hills can be skipped and let the sky show
    // through.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    // A bell curve: `top` at the centre, about 37% of it one `width` away, and never quite 0.
    // Positions and heights are shares of the texture.
    auto hill = [](float x, float centre, float width, float top) {
        const float d = (x - centre) / width;
        return top * std::exp(-d * d);
    };
    for (int y = 0; y < h; ++y) {
        // Row 0 is the top of the texture, so the height is counted backwards: 1 in the first row,
        // 0 in the last.
        const float fromBottom = static_cast<float>(h - 1 - y) / (h - 1);
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / (w - 1);
            // Each outline is a base height plus two bells. The back one peaks near u = 0.78 at
            // 0.55 + 0.45, the full height of the texture; the front one peaks near u = 0.25 at
            // 0.30 + 0.45 = 0.75.
            const float back = 0.55f + hill(u, 0.78f, 0.35f, 0.45f) + hill(u, 0.1f, 0.25f, 0.25f);
            const float front = 0.30f + hill(u, 0.25f, 0.30f, 0.45f) + hill(u, 1.0f, 0.2f, 0.2f);
            // The front hill is tested first, so it covers the back one wherever they overlap.
            const engine::Color* c = fromBottom <= front  ? &kSky.hillFront
                                     : fromBottom <= back ? &kSky.hillBack
                                                          : nullptr;
            if (c == nullptr) continue;
            std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(c->r * 255);
            p[1] = static_cast<std::uint8_t>(c->g * 255);
            p[2] = static_cast<std::uint8_t>(c->b * 255);
            p[3] = 255;
        }
    }
    return engine::Sprite::Create(engine::Texture::FromPixels(w, h, rgba));
}

}  // namespace

// `level` counts from 0 and is captured by value, so the closure can be kept and run later; level
// 0 becomes the object "Level 1". The root is switched on again only after the last field is set,
// so a step added here belongs before that call.
engine::Template LevelButtonTemplate(int level) {
    return [level](engine::Transform* parent) {
        auto* root = engine::GameObject::Create<engine::RectTransform>(
            "Level " + std::to_string(level + 1), parent);
        Rect(root)->SetSizeDelta({kLevelButtonSize, kLevelButtonSize});
        root->SetActive(false);  // wired before it wakes
        auto* menuLevel = root->AddComponent<MyMenuLevel>();
        menuLevel->LevelNumber = level;
        menuLevel->animators = {LevelPulse()};
        // Index s holds the background for s stars and index 4 the locked one. The temporary path
        // string lives until the call ends, so passing its c_str() is fine.
        for (int s = 0; s <= 3; ++s)
            menuLevel->backgrounds[static_cast<size_t>(s)] =
                SpriteAt(("Sprites/level_stars_" + std::to_string(s)).c_str());
        menuLevel->backgrounds[4] = SpriteAt("Sprites/level_locked");

        // The shine turns behind the button of the level to play next.
        engine::Image* shine = Picture("Shine", root->transform(), SpriteAt("Sprites/shine"));
        // 270 * 1.55 is 418.5 units, so the shine sticks out about 74 units on each side of the
        // button. It is created before the button and therefore lies behind it.
        Rect(shine->gameObject())
            ->SetSizeDelta(
                {kLevelButtonSize * kLevel.shineShare, kLevelButtonSize * kLevel.shineShare});
        shine->gameObject()->AddComponent<engine::Animator>()->SetController(ShineTurn());
        menuLevel->ShineAnimation = engine::Ref<engine::GameObject>(shine->gameObject());

        // The button: its own animator breathes, LoadLevel opens the level.
        engine::RectTransform* button = StretchedRect("Button", root->transform());
        // Gets no controller here; the pulse is handed to MyMenuLevel through `animators`. The
        // pulse scales this object and the press scales the face below it, so the two scales
        // multiply instead of overwriting each other.
        button->gameObject()->AddComponent<engine::Animator>();
        auto* load = button->gameObject()->AddComponent<LoadLevel>();
        load->scene = AppScenes::Scene_Play;
        load->popupLevelLocked = LockedLevelPopupTemplate;
        menuLevel->levelButton = engine::Ref<engine::GameObject>(button->gameObject());

        // Its face takes the press: it shrinks while held and opens the level once the
        // press has played.
        engine::RectTransform* face = StretchedRect("Face", button);
        auto* tween = face->gameObject()->AddComponent<engine::UITween>();
        tween->openScale = {kLevel.pressedScale, kLevel.pressedScale, 1};
        tween->introDuration = 0.08f;
        tween->exitDuration = 0.18f;
        tween->exitEase = engine::Ease::OutBack;
        face->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* press = face->gameObject()->AddComponent<MyTweenButton>();
        press->clickSound = engine::Resources::Load<engine::AudioClip>("Effects/click");
        // The callback holds a Ref and tests it, so a click that comes after the LoadLevel is gone
        // does nothing.
        engine::Ref<LoadLevel> loadRef(load);
        press->onClick()
            .Subscribe([loadRef] {
                if (loadRef) loadRef->PerformTransition();
            })
            .Release();

        // The one image of the button whose raycast target is not switched off, so presses land
        // here. It has no sprite yet: MyMenuLevel holds both the candidates and the reference to
        // this object.
        auto* background =
            StretchedRect("Background", face)->gameObject()->AddComponent<engine::Image>();
        menuLevel->buttonBackground = engine::Ref<engine::GameObject>(background->gameObject());
        engine::Image* icon = Picture("Icon", face, nullptr);
        Rect(icon->gameObject())
            ->SetSizeDelta(
                {kLevelButtonSize * kLevel.iconShare, kLevelButtonSize * kLevel.iconShare});
        Rect(icon->gameObject())->SetAnchoredPosition({0, kLevelButtonSize * kLevel.iconRaise});
        menuLevel->buttonIcon = engine::Ref<engine::GameObject>(icon->gameObject());
        engine::Image* lock = Picture("Lock", face, SpriteAt("Sprites/lock"));
        const float lockH = kLevelButtonSize * kLevel.lockShare;
        // lockH is a float and comes first, which keeps the division from being done in whole
        // numbers, where 78 / 112 would be 0. The lock becomes about 75 by 108 units and sits to
        // the lower right.
        Rect(lock->gameObject())->SetSizeDelta({lockH * 78 / 112, lockH});
        Rect(lock->gameObject())
            ->SetAnchoredPosition({kLevelButtonSize * 0.30f, -kLevelButtonSize * 0.26f});
        menuLevel->buttonLockImage = engine::Ref<engine::GameObject>(lock->gameObject());
        menuLevel->lockedIconAlpha = kLevel.lockedIconAlpha;
        root->SetActive(true);
        return root;
    };
}

// The click is left unwired and the position unset; both are up to the caller.
MyTweenButton* PageArrow(const char* name, engine::Transform* parent, bool next) {
    return IconButton(name, parent, SpriteAt(next ? "Sprites/button_next" : "Sprites/button_prev"),
                      150);
}

// Does not use Picture, because that would switch off the raycast target and the cat could not be
// touched.
engine::GameObject* MenuCat(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Cat", parent);
    Rect(go)->SetSizeDelta(kCat.size);
    Rect(go)->SetPivot({0.5f, 0});  // squashes and hops from its feet
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(SpriteAt("Sprites/cat"));
    image->SetPreserveAspect(true);
    go->AddComponent<engine::Animator>()->SetController(CatAnimations());
    go->AddComponent<CatMeow>();
    return go;
}

engine::GameObject* MenuBackground(engine::Transform* parent) {
    engine::RectTransform* sky = StretchedRect("Sky", parent);
    auto* image = sky->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(SkySprite());
    image->SetRaycastTarget(false);
    engine::RectTransform* hills = StretchedRect("Hills", sky);
    // Replaces the full stretch by a strip along the bottom edge: the anchors span the width, so a
    // width delta of 0 means as wide as the sky, and the pivot at the bottom makes the 230 units
    // grow upwards.
    hills->SetAnchors({0, 0}, {1, 0});
    hills->SetPivot({0.5f, 0});
    hills->SetSizeDelta({0, kSky.hillsHeight});
    auto* hillsImage = hills->gameObject()->AddComponent<engine::Image>();
    hillsImage->SetSprite(HillsSprite());
    hillsImage->SetRaycastTarget(false);
    return sky->gameObject();
}

}  // namespace grovekeep
