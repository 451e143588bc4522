#pragma once

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class ContentAsset;
}

namespace Cindral::Dungeon::Entities {

// The sound relay of the sect commander's body: its animation sounds play in the variant of the
// sect commander above it. A commander's sound object gives the event of the unit's variant; any
// other sound object its own event; anything else, or no sect commander above, plays nothing.
class NodeKyrathiForgewrightSfx : public Brasswick::Engine::Component, public Brasswick::Engine::AnimationEventReceiver {
public:
    void TriggerSoundEvent(Brasswick::Engine::ContentAsset* object);

    // "TriggerSoundEvent" with the name of a sound asset of the current content.
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;
};

} // namespace Cindral::Dungeon::Entities
