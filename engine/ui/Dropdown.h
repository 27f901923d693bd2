#pragma once
// A drop-down list: shows the chosen option (text and picture) in captionText and
// captionImage; a click opens a list of all options below it on the root canvas, a click
// on an option chooses it (onValueChanged with its index), a click elsewhere or the back key
// closes it (the open list answers the back key before whatever lies under it).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/BackKey.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"  // the Ref members need the complete types
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    // Index of the chosen option (0 with no options).
    int value() const { return value_; }
    // Chooses an option (clamped to the list) and raises onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Event<int>& onValueChanged() { return onValueChanged_; }
    // Writes the chosen option into the caption text and image.
    void RefreshShownValue();

    Text* captionText() const { return captionText_.get(); }
    void SetCaptionText(Text* text) { captionText_ = Ref<Text>(text); }
    Image* captionImage() const { return captionImage_.get(); }
    void SetCaptionImage(Image* image) { captionImage_ = Ref<Image>(image); }

    // Opens and closes the list; IsExpanded tells whether it is open.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's option objects, in order (tests and scripted play).
    std::vector<GameObject*> listItems() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    Event<int> onValueChanged_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    BackKey::Handle back_;  // while the list is open
};

}  // namespace engine
