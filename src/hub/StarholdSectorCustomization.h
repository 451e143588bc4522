#pragma once

#include "hub/StarholdSector.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Hub {

class CustomizationForgewrightModel;
class ForgewrightData;

// The ship's customization sector, paired with the customization screen (`UIStarholdWindowCustomization`):
// the commander chosen on that screen stands on the stand, and prays when it gains a level.
// Scene fields: "fmodAmbianceEvent", "forgewrightSlot" (child path of the stand),
// "prefabVfxLevelUp" (effect template).
class StarholdSectorCustomization : public StarholdSector {
public:
    static constexpr const char* kPrayingTrigger = "HUB_Praying";
    static constexpr const char* kLevelUpSound =
        "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_HUB_Discipline_Validation_Skill";
    static constexpr float kLevelUpEffectDelay = 1.0f;
    static constexpr float kModelYaw = 90.0f;

    std::string forgewrightSlot;
    std::string prefabVfxLevelUp;
    // The commander model on the stand; borrowed from the commander's record.
    Brasswick::Engine::ObjectRef<CustomizationForgewrightModel> model;

    IStarholdWindow* GetWindow() override;
    void Select() override;
    // The model prays, then the level-up effect rises from where it stands.
    Brasswick::Engine::Routine LevelUp();

    Brasswick::Engine::GameObject* Stand() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    Brasswick::Engine::Routine CrtPlaceOnStand(std::shared_ptr<ForgewrightData> forgewright,
                                               Brasswick::Engine::Transform* stand);
};

} // namespace Cindral::Hub
