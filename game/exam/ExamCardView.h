#pragma once
// One of the exam's four pictures: a WordCardView in one quarter of the screen. Its local
// position is its quarter's centre (a quarter of the canvas size from the middle) times its
// position shift: 0 in the middle of the screen, 1 in its quarter, 3 well outside. Shift
// moves are linear in the shift; a tap is passed to the exam player.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Types.h"

namespace engine {
class RectTransform;
}

namespace grovekeep {

class ExamCardPlayer;
class WordCard;
class WordCardView;

class ExamCardView : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    enum class ExamCardPositions { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    // Unit position of a quarter: (+-0.25, +-0.25); (0, 0) for any other value.
    static engine::Vector2 UnitPosition(ExamCardPositions ecc);
    // The quarter's centre in the nearest parent canvas: unit position x canvas size.
    engine::Vector2 GetExamCardPos(ExamCardPositions ecc);

    // Places the view at `newPosShift` now (posShift and realPosShift take it).
    void UpdatePosition(float newPosShift);
    // Replaces any running move by a linear move to `desiredPosShift` over `time` seconds
    // (posShiftChangeTime when negative; clamped to 0.01..100 s).
    void SetPosShift(float desiredPosShift, float time);

    // The card shown, or nullptr.
    std::shared_ptr<WordCard> card() const;
    // The frost of the picture now (0 without a view).
    float frost() const;

    void Start() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // --- tuning ---
    float posShift = 1;            // wanted shift (the player starts its views at 3)
    float posShiftChangeTime = 1;  // seconds of a move given a negative time
    int nexus7_fps_limit = 10;     // placements per second on a Nexus 7 (2012)
    bool showDebugLog = false;     // logs placements

    // --- wiring ---
    engine::Ref<WordCardView> wordCardView;  // draws the card and its frost
    ExamCardPositions examCardPosition = ExamCardPositions::TopLeft;
    engine::Ref<ExamCardPlayer> examCardPlayer;  // receives taps

    // --- state ---
    bool isNexus7_2012 = false;
    // The area whose quarters the pictures take: set by the player, else the nearest canvas.
    engine::Ref<engine::RectTransform> canvasRT;
    engine::Vector2 savedResolution{0, 0};  // last screen size seen
    float realPosShift = -1;                // shift of the last placement (-1: none)
    float timeoutNexus7 = 0;                // real time of the last throttled placement

private:
    engine::Routine doSetPosShift(float desired, float time);
    void DebugLog(std::string_view text) const;

    engine::Vector2 savedCanvasSize_{0, 0};
};

}  // namespace grovekeep
