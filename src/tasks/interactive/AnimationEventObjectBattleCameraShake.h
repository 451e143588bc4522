#pragma once

#include "framework/rendering/IAnimationEventObject.h"
#include "platform/content/ContentAsset.h"

#include <string_view>

namespace Cindral::Dungeon::Interactive {

// What an animation event plays to shake the battle camera: the trauma handed to the battle's
// camera rig. Outside a battle (no rig) it does nothing.
class AnimationEventObjectBattleCameraShake : public Brasswick::Engine::ContentAsset,
                                              public Brasswick::Rendering::IAnimationEventObject {
public:
    float trauma = 0.0f;

    std::string_view TypeName() const override { return "AnimationEventObjectBattleCameraShake"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    void Play() override;
};

} // namespace Cindral::Dungeon::Interactive
