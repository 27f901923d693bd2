/*
 * Takes one card from view to play to unload. Start hands the card to the player and leaves the
 * first Play to a routine that resumes a frame later; OnDestroy undoes both, stopping the play
 * before the card is unloaded. The back-key registration is held by a handle from OnEnable until
 * OnDisable resets it.
 */
#include "game/autoplay/CardSceneDirector.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Autoplay.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardList.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/WordCardPlayer.h"

namespace grovekeep {

void CardSceneDirector::OnEnable() {
    back_ = engine::BackKey::Register([] {
        engine::Log::Info("Card scene: back key, quitting");
        engine::Engine::RequestQuit();
    });
}

void CardSceneDirector::OnDisable() {
    back_.Reset();
}

void CardSceneDirector::Start() {
    if (!player) return;
    player->InitView(card);
    StartRoutine(Begin());
}

engine::Routine CardSceneDirector::Begin() {
    co_await engine::NextFrame();
    // The player may have gone during the frame waited for, so the reference is tested again.
    if (player) player->Play();
}

void CardSceneDirector::Update() {
    // The interval is tested before the modulo, so 0 turns the log off instead of dividing by
    // zero; at 30 it runs on frames 30, 60, 90.
    if (debugPositions && debugEveryFrames > 0 &&
        engine::Time::frameCount() % debugEveryFrames == 0)
        LogPositions();
}

void CardSceneDirector::OnDestroy() {
    if (player) {
        player->Stop();
        player->Unload();
    }
}

void CardSceneDirector::LogPositions() {
    if (!player || !player->dock || !player->dock->DragLettersParent) return;
    DockLetterController& dock = *player->dock;
    // Screen points count y upwards, the log downwards: at a height of 720 a point at y 700 is
    // written as 20.
    const float h = static_cast<float>(engine::Screen::height());
    engine::Transform* parent = dock.DragLettersParent.get();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* letter = parent->GetChild(i)->GetComponent<DragLetterHandler>();
        if (!letter || !letter->enabled()) continue;
        DockLetter* slot = Autoplay::TargetSlotFor(dock, *letter);
        if (!slot) continue;
        engine::Vector2 a = Autoplay::ScreenPoint(camera.get(), letter->transform()->position());
        engine::Vector2 b = Autoplay::ScreenPoint(camera.get(), slot->transform()->position());
        // Window pixels from the top-left, as X tools count them.
        engine::Log::Info("card-debug: letter={} still={} from={:.0f},{:.0f} to={:.0f},{:.0f}",
                          letter->gameObject()->name(), Autoplay::LiesStill(*letter) ? 1 : 0, a.x,
                          h - a.y, b.x, h - b.y);
    }
}

}  // namespace grovekeep
