/*
 * Builds three pieces of the exam screen in code: a picture card, a row of three stars and a
 * rabbit for the finale. Each function creates its objects under the given parent, wires their
 * components together and returns the root object. The card is left active, while the stars and
 * the rabbit come back inactive, and the caller activates them when their moment comes. That
 * activation runs OnEnable in the two small behaviours here, which play the entrance tweens. Sizes
 * and timings come from one shared constant layout.
 */
#include "app/templates/ExamTemplates.h"

#include <string>

#include "app/templates/StretchedRect.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/exam/ExamCardView.h"
#include "game/exam/ExamSetStarCount.h"
#include "game/exam/RabbitPlaySoundAndExit.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "game/spelling/WordCardView.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct ExamTemplateLayout {
    float pictureMargin;  // canvas units around each picture at full size (half that shown)
    engine::Vector2 starSize;
    float starSpacing;
    float starsHeight;  // of the row's centre above the middle
    float starPop;      // seconds of a star's pop
    float starStagger;  // seconds between two stars
    engine::Vector2 rabbitSize;
    float rabbitInset;  // from the lower edge once in
    float rabbitHop;    // seconds of the hop in
};
// Designated initialisers must keep the order in which the struct declares its fields, so a
// reordered field has to move here too.
constexpr ExamTemplateLayout kLayout{
    .pictureMargin = 80,
    .starSize = {260, 246},
    .starSpacing = 40,
    .starsHeight = 220,
    .starPop = 0.35f,
    .starStagger = 0.25f,
    .rabbitSize = {324, 400},
    .rabbitInset = 10,
    .rabbitHop = 0.6f,
};

// Meant for objects created with a RectTransform, as both callers here do.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go->rectTransform();
}

// Pops its stars in one after another each time the display is shown.
class StarsPop : public engine::Behaviour {
public:
    // Child order sets the rhythm: with three stars the delays are 0, 0.25 and 0.5 s, so the last
    // one settles at 0.85 s.
    void OnEnable() override {
        for (int i = 0; i < transform()->childCount(); ++i) {
            engine::Transform* star = transform()->GetChild(i);
            // Shrunk at once, before the delayed tween begins; otherwise the later stars would
            // stand at full size while waiting their turn.
            star->SetLocalScale({0, 0, 1});
            engine::DOScale(star, engine::Vector3{1, 1, 1}, kLayout.starPop)
                .SetDelay(kLayout.starStagger * static_cast<float>(i))
                .SetEase(engine::Ease::OutBack);
        }
    }
};

// Hops the rabbit in from below the lower edge when shown.
class RabbitHop : public engine::Behaviour {
public:
    void OnEnable() override {
        auto* rt = rectTransform();
        // Starts one full rabbit height down. With the bottom pivot and anchors set in
        // RabbitTemplate, y = -400 puts its top exactly at the parent's lower edge, and the hop
        // ends at y = 10.
        rt->SetAnchoredPosition({0, -kLayout.rabbitSize.y});
        engine::DOAnchorPos(rt, {0, kLayout.rabbitInset}, kLayout.rabbitHop)
            .SetEase(engine::Ease::OutBack);
    }
};

}  // namespace

engine::GameObject* ExamCardTemplate(engine::Transform* parent) {
    engine::RectTransform* root = StretchedRect("ExamCard", parent);
    // The negative delta takes 80 units off the stretched width and height in total, not off each
    // side.
    root->SetSizeDelta({-kLayout.pictureMargin, -kLayout.pictureMargin});
    auto* view = root->gameObject()->AddComponent<ExamCardView>();

    engine::RectTransform* pictureRt = StretchedRect("Picture", root);
    engine::GameObject* picture = pictureRt->gameObject();
    picture->AddComponent<engine::RawImage>();
    // The whole animal inside its quarter: four cropped pictures would overlap.
    picture->AddComponent<MyAspectRatioFitter>()->SetAspectMode(
        MyAspectRatioFitter::AspectMode::FitInParent);
    auto* card = picture->AddComponent<WordCardView>();
    card->shader = engine::Shader::Create("Shaders/Frost");
    card->frostAmount = 0;
    // The two components sit on different objects, so the root's view gets its link to the
    // picture's card here.
    view->wordCardView = card;
    return root->gameObject();
}

engine::GameObject* ExamStarsTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Stars", parent);
    // Switched off before any component is added, so that OnEnable waits until the sprites and all
    // three stars are in place.
    go->SetActive(false);  // colours and pops its stars when shown
    auto* rt = Rect(go);
    // Three stars and the two gaps between them: 260 * 3 + 40 * 2 = 860.
    const float width = kLayout.starSize.x * 3 + kLayout.starSpacing * 2;
    rt->SetSizeDelta({width, kLayout.starSize.y});
    rt->SetAnchoredPosition({0, kLayout.starsHeight});
    auto* display = go->AddComponent<ExamSetStarCount>();
    display->starYellow = engine::Resources::Load<engine::Sprite>("Sprites/star_won");
    display->starBlue = engine::Resources::Load<engine::Sprite>("Sprites/star_missed");
    for (int i = 0; i < 3; ++i) {
        auto* star = engine::GameObject::Create<engine::RectTransform>(
            "Star " + std::to_string(i + 1), go->transform());
        auto* srt = Rect(star);
        srt->SetSizeDelta(kLayout.starSize);
        // Centres fall at x = -300, 0 and 300; the outer stars reach 430 either way, which fills
        // the 860 width exactly.
        srt->SetAnchoredPosition(
            {(static_cast<float>(i) - 1) * (kLayout.starSize.x + kLayout.starSpacing), 0});
        auto* image = star->AddComponent<engine::Image>();
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        // Slots run left to right, the same order in which StarsPop walks the children.
        display->stars[static_cast<size_t>(i)] = image;
    }
    go->AddComponent<StarsPop>();
    return go;
}

engine::GameObject* RabbitTemplate(engine::Transform* parent, AppScenes scene) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Rabbit", parent);
    go->SetActive(false);  // the finale starts when the rabbit is shown
    auto* rt = Rect(go);
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Pivot and anchors both lie on the lower edge, so the anchored y is the gap below the rabbit;
    // RabbitHop relies on this.
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta(kLayout.rabbitSize);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::Load<engine::Sprite>("Sprites/rabbit"));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    go->AddComponent<RabbitHop>();
    auto* finale = go->AddComponent<RabbitPlaySoundAndExit>();
    finale->audioclip = engine::Resources::Load<engine::AudioClip>("Effects/rabbit");
    finale->music = engine::Resources::Load<engine::AudioClip>("Music/finale");
    finale->scene = scene;
    return go;
}

}  // namespace grovekeep
