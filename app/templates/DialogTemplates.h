#pragma once
// The grown-up dialogs: settings (spelling checkboxes and the two language lists), About
// (name, version line, links out and the rating button), rating, feedback, and the
// like-question whose answers lead to rating or feedback. Every text follows the interface
// language; links out pass the parental gate where the dialog uses it.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace grovekeep {

// This edition's settings: spelling by reading pieces, letters left to right, the interface
// language and the learning language (whose English entry leads to the English edition).
engine::GameObject* SettingsDialogTemplate(engine::Transform* parent);
// The English edition's settings: the same with the American "zee" checkbox, which only
// matters where English is taught.
engine::GameObject* EnglishEditionSettingsDialogTemplate(engine::Transform* parent);
engine::GameObject* AboutDialogTemplate(engine::Transform* parent);
// The privacy policy shown in the game (About opens it when no page is configured).
engine::GameObject* PrivacyPolicyDialogTemplate(engine::Transform* parent);
engine::GameObject* RateDialogTemplate(engine::Transform* parent);
engine::GameObject* FeedbackDialogTemplate(engine::Transform* parent);
// Marked with DoYouLikeQuestion; Yes closes it and opens the rating dialog, No the feedback
// dialog.
engine::GameObject* LikeQuestionPopupTemplate(engine::Transform* parent);

}  // namespace grovekeep
