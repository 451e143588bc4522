#include "hub/HubContent.h"

#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/CanticleUnlockObjectiveCompleteMission.h"
#include "hub/ForgewrightInfo.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionLibrary.h"
#include "hub/MissionRequirementFenwyra.h"
#include "hub/ShipSkill.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/ShipSkillAddForgewright.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/ShipSkillReduceTroopDeploymentCost.h"
#include "hub/TroopBlueprint.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/Character.h"

namespace Cindral::Hub {

bool HubContent::Register(Brasswick::Engine::ContentRegistry& registry)
{
    bool ok = registry.RegisterType<Mission>("Mission");
    ok = registry.RegisterType<UI::Character>("Character") && ok;
    ok = registry.RegisterType<Blueprint>("Blueprint") && ok;
    ok = registry.RegisterType<TroopBlueprint>("TroopBlueprint") && ok;
    ok = registry.RegisterType<MissionConfig>("MissionConfig") && ok;
    ok = registry.RegisterType<Canticle>("Canticle") && ok;
    ok = registry.RegisterType<CanticleConfig>("CanticleConfig") && ok;
    ok = registry.RegisterType<ForgewrightInfo>("ForgewrightInfo") && ok;
    // Canticle unlock objectives, embedded in canticle definitions.
    ok = registry.RegisterRecordType<CanticleUnlockObjectiveCompleteMission>("CanticleUnlockObjectiveCompleteMission") && ok;
    // Mission offer
    ok = registry.RegisterType<MissionRequirementFenwyra>("MissionRequirementFenwyra") && ok;
    // Ship upgrades, one type per kind of effect
    ok = registry.RegisterType<ShipSkillAddDeploymentPoints>("ShipSkillAddDeploymentPoints") && ok;
    ok = registry.RegisterType<ShipSkillAddForgewright>("ShipSkillAddForgewright") && ok;
    ok = registry.RegisterType<ShipSkillAugmentCognitionGauge>("ShipSkillAugmentCognitionGauge") && ok;
    ok = registry.RegisterType<ShipSkillReduceTroopDeploymentCost>("ShipSkillReduceTroopDeploymentCost") && ok;
    return ok;
}

bool HubContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    return components.Register<MissionLibrary>("MissionLibrary");
}

} // namespace Cindral::Hub
