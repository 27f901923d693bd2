#include "app/templates/StudyCardTemplate.h"

#include "app/SceneKit.h"
#include "app/templates/CardTemplates.h"
#include "app/templates/LetterTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "game/spelling/PlayArea.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/spelling/WordCardView.h"

namespace grovekeep {

namespace {

// The picture under frost, filling the page; the player of the card sits on it.
WordCardPlayer* BuildPicture(engine::Transform* parent) {
    engine::GameObject* picture = StretchedRect("Picture", parent)->gameObject();
    picture->AddComponent<engine::RawImage>();
    picture->AddComponent<MyAspectRatioFitter>();
    auto* view = picture->AddComponent<WordCardView>();
    view->shader = engine::Shader::Create("Shaders/Frost");
    view->defaultTexture = engine::Resources::Load<engine::Texture>("Images/landscape");
    view->shineParticles = SparklesTemplate(parent);
    auto* player = picture->AddComponent<WordCardPlayer>();
    player->applausesSound = engine::Resources::Load<engine::AudioClip>("Effects/applause");
    return player;
}

// Sparkles for a card opened without being played burst along the dock's row.
engine::ParticleSystem* BuildDockBurst(engine::Transform* parent, const StudyCardLayout& layout) {
    auto* burst = DockSparkleBurstTemplate(parent)->rectTransform();
    burst->SetAnchors({0.5f, 0}, {0.5f, 0});
    burst->SetAnchoredPosition({0, layout.bottomDockPadding + layout.cellSize.y * 0.5f});
    return burst->GetComponent<engine::ParticleSystem>();
}

}  // namespace

StudyCard BuildStudyCard(const PageRig& page, const StudyCardLayout& layout) {
    engine::Transform* content = page.content.get();
    StudyCard card;
    card.player = BuildPicture(content);
    // The dock: one row of slots at the bottom of the page, scaled to its width.
    card.dock =
        BuildLetterDock(content, layout.cellSize, layout.cellSpacing, layout.bottomDockPadding);
    card.dock->DragLettersParent = page.letters;
    card.player->dock = card.dock;
    card.player->ps = BuildDockBurst(content, layout);
    if (page.playArea) page.playArea->dock = card.dock->rectTransform();
    return card;
}

}  // namespace grovekeep
