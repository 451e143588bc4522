#pragma once

#include "framework/Delegates/Event.h"
#include "platform/scene/Component.h"

namespace Cindral::Dungeon::Effects {

// An effect made of several effects played as one sequence of `duration` seconds (content
// field "duration"). While playing it raises OnUpdated each frame; when the sequence has
// finished it raises OnCompleted and then destroys its own object (an effect is made for one
// play).
class VFXContainer : public Brasswick::Engine::Component {
public:
    float duration = 1.0f;

    Brasswick::Delegates::Event<VFXContainer*> OnUpdated;
    Brasswick::Delegates::Event<VFXContainer*> OnCompleted;

    virtual void Play();
    bool IsPlaying() const { return playing; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Update() override;
    // Whether the sequence has finished; the elapsed seconds by default.
    virtual bool SequenceDone() const { return elapsed >= duration; }
    // Ends the play: OnCompleted, then the object goes.
    void Complete();

    bool playing = false;
    float elapsed = 0.0f;
};

} // namespace Cindral::Dungeon::Effects
