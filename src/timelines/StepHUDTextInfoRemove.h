#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::UI {
class UIHudContainer;
}

namespace Cindral::Dungeon::Timelines {

// Removes the text label registered under the key; a null or unknown key does nothing.
class StepHUDTextInfoRemove : public Blackbox::Steps::Step {
public:
    StepHUDTextInfoRemove(Cindral::Dungeon::UI::UIHudContainer* hudContainer, const void* id);

    const void* GetId() const { return id; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::UIHudContainer> hudContainer;
    const void* id;
};

} // namespace Cindral::Dungeon::Timelines
