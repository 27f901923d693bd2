/*
 * Plays the page whose card is the exam button. InitView binds the card and empties the dock, Play
 * shows the button and speaks the invitation, and a tap loads the exam scene. One flag links the
 * calls: Play clears it and Unload sets it again, so a page that is stopped and played again
 * without an unload stays silent.
 */
#include "game/study/ExamButtonPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/MyUtils.h"
#include "game/content/WordCard.h"
#include "game/localization/MyLang.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/WordCardView.h"
#include "game/study/ExamButton.h"

namespace grovekeep {

const char* ExamButtonPlayer::ExamQuestionPath() {
    return MyLang::LearningLanguage() == LangCode::UK ? "Sounds-UK/examQuestion"
                                                      : "Sounds/examQuestion";
}

void ExamButtonPlayer::Start() {
    if (examButton) {
        // The handler captures a Ref and tests it before use, so a click does nothing once the
        // player is gone.
        engine::Ref<ExamButtonPlayer> self(this);
        clickSub_ = examButton->OnClick.Subscribe([self] {
            if (self) self->OnButtonClick();
        });
    }
    examQuestion = MyUtils::LoadAudioClipFromRes(ExamQuestionPath());
}

void ExamButtonPlayer::InitView(std::shared_ptr<WordCard> wc) {
    wordCard = std::move(wc);
    if (dock) {
        dock->MakeVisible(false, 0);
        dock->Clear();
    }
    if (wordCardView) wordCardView->DisplayCard(wordCard, 0);
}

void ExamButtonPlayer::Play() {
    if (examButton) examButton->gameObject()->SetActive(true);
    if (playExamQuestion) {
        // Cleared by the first Play and restored only in Unload; Stop leaves it alone.
        playExamQuestion = false;
        MyUtils::PlayClip(examQuestion, false);
    }
}

void ExamButtonPlayer::Stop() {
    if (examButton) examButton->gameObject()->SetActive(false);
}

void ExamButtonPlayer::Unload() {
    playExamQuestion = true;
}

void ExamButtonPlayer::DebugPlay() {
    engine::Log::Warning("ExamButtonPlayer.DebugPlay(): not supported on this page");
}

void ExamButtonPlayer::OnButtonClick() {
    engine::Log::Info("ExamButtonPlayer.OnButtonClick()");
    AppSceneLoader::LoadScene(AppScenes::Scene_Exam);
}

}  // namespace grovekeep
