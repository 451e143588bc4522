#pragma once

#include "blackbox/Step.h"
#include "blackbox/StepWarnings.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Timelines {

// Base of the steps that call one renderer part of a unit when they start (its dead, revive or
// load look); done at once. Built with the part or none: without one, or once it is gone, the
// step does nothing but warn.
template <class Part>
class StepNodeRendererPartCall : public Blackbox::Steps::Step {
public:
    Part* GetPart() const { return part.Get(); }

protected:
    explicit StepNodeRendererPartCall(Part* part) : part(part) { SetInstant(); }

    virtual void Call(Part& target) = 0;

    void Start() override
    {
        if (Part* target = part.Get()) {
            Call(*target);
            return;
        }
        Blackbox::Steps::StepWarnings::Missing(*this, "renderer part");
    }
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Part> part;
};

} // namespace Cindral::Dungeon::Timelines
