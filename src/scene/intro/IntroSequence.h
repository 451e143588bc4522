#pragma once

#include "scene/Sequence.h"

#include <string>

namespace Cindral::Scene {

class SequenceClipIntroSequence;

// The introduction a new game plays before the hub: its clips one after the other, then the
// hub; the hold-to-skip gesture reports the skip and launches the tutorial mission at once.
// Scene fields (paths below the object or from a root of its scene): "grimvaleText",
// "timePassingFirstTime", "dialogTollemarVashten", "timePassing", "dialogIntroduiceCharacters",
// "travelWarp", "leaveWarp".
class IntroSequence : public Sequence {
public:
    enum CLIP {
        GRIMVALE_TEXT,
        TIME_PASSING_FIRST_TIME,
        DIALOG_TOLLEMAR_VASHTEN,
        TIME_PASSING,
        DIALOG_INTRODUICE_CHARACTERS,
        TRAVEL_WARP,
        LEAVE_WARP,
        CLIP_COUNT
    };

    SequenceClipIntroSequence* clips[CLIP_COUNT] = {};

    void End() override;
    void EndSkip() override;

    void GrimvaleTextEnded();
    void DialogTollemarVashtenEnded();
    void TimePassingEnded();
    void DialogIntroduiceCharactersEnded();
    void TravelWarpEnded();
    void LeaveWarpEnded();

    // How often each end was reached (tests and bug reports read them).
    int endCount = 0;
    int endSkipCount = 0;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    Brasswick::Engine::Routine StartSequence();
    // Begins the clip with its end callback; a missing clip is passed over, its callback run.
    void BeginClip(CLIP clip, void (IntroSequence::*ended)());

    std::string paths[CLIP_COUNT];
    bool ended = false;
};

} // namespace Cindral::Scene
