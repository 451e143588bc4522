#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::Hub {

class MissionData;

// The landing ship's lighter beside the mission hologram: its own transform grows in when shown
// and shrinks away when hidden; at rest (start and every enable) it is scaled to 0 with its
// scaler off. Shown and hidden by scene events only.
// Scene field: "scaler" (child path of the part shown with it).
class HUDStarholdMissionDorsalinLighter : public Brasswick::Engine::Component {
public:
    static constexpr float kShowSeconds = 0.75f;
    static constexpr float kShowDelay = 0.25f;
    static constexpr float kHideSeconds = 0.5f;

    // The mission is not read.
    void Show(const std::shared_ptr<MissionData>& data);
    // Instant sets the scale to 0 at once; both shrink to 0 over 0.5 s.
    void Hide(bool instant);
    void ResetState();

    Brasswick::Engine::GameObject* Scaler() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnEnable() override { ResetState(); }
    void Start() override { ResetState(); }

private:
    std::string scaler;
};

} // namespace Cindral::Hub
