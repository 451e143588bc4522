#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Scene {

// Where an authoring tool lays light probes inside its box; in the game it only makes its box
// collider a trigger when enabled, so the volume never blocks anything.
class LightProbesVolumeSettings : public Brasswick::Engine::Component {
public:
    float horizontalSpacing = 2.0f;
    float verticalSpacing = 2.0f;
    float OffsetFomFloor = 0.5f;
    int numberOshredders = 2;
    bool FillVolume = false;
    bool FollowFloor = true;
    bool discardInsideGeometry = false;
    bool drawDebug = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
};

} // namespace Cindral::Scene
