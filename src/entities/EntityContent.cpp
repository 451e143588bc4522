#include "entities/EntityContent.h"

#include "data/DataTypes.h"
#include "data/BuffLibrary.h"
#include "entities/EntityLibrary.h"
#include "data/Skill.h"
#include "entities/AreaSpawn.h"
#include "entities/AreaTrigger.h"
#include "entities/BrulgothDataBase.h"
#include "entities/CindralLibrary.h"
#include "entities/CindralLibraryTest.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EmergePlatform.h"
#include "entities/EntityConfig.h"
#include "entities/EntityDataGroup.h"
#include "entities/FlyingPlatform.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/GridTile.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/HalvanniRangerMeleeDataBase.h"
#include "entities/HalvanniVanguardDataBase.h"
#include "entities/HalvanniVanguardMeleeDataBase.h"
#include "entities/MorvaneInfiltratorDataBase.h"
#include "entities/MorvaneThrandelDataBase.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodePlayer.h"
#include "entities/Drudge.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeMites.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeThrone.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/OrbdroneDataBase.h"
#include "entities/Faction.h"
#include "entities/Player.h"
#include "entities/RagdollConfig.h"
#include "entities/SectorConfig.h"
#include "entities/StoryLibrary.h"
#include "entities/UlmarothRobotDataBase.h"
#include "entities/VexilMite.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilUnitOrderConfig.h"
#include "entities/VexilWarrior.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/content/ContentRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "saves/SavedEntity.h"

namespace Cindral::Dungeon::Entities {

bool EntityContent::Register(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = true;
    ok = content.RegisterType<Data::Skill>("Skill") && ok;
    ok = Data::DataTypes::RegisterContent(content) && ok;
    ok = content.RegisterType<EntityConfig>("EntityConfig") && ok;
    ok = content.RegisterType<VexilWarriorDataBase>("VexilWarriorDataBase") && ok;
    ok = content.RegisterType<VexilMiteDataBase>("VexilMiteDataBase") && ok;
    ok = content.RegisterType<VexilRaggantDataBase>("VexilRaggantDataBase") && ok;
    ok = content.RegisterType<ForgewrightDataBase>("ForgewrightDataBase") && ok;
    ok = content.RegisterType<OrbdroneDataBase>("OrbdroneDataBase") && ok;
    ok = content.RegisterType<Faction>("Faction") && ok;
    ok = content.RegisterType<Player>("Player") && ok;
    ok = content.RegisterType<VexilUnitOrderConfig>("VexilUnitOrderConfig") && ok;
    ok = content.RegisterType<RagdollConfig>("RagdollConfig") && ok;
    ok = content.RegisterType<SectorConfig>("SectorConfig") && ok;
    // Troop definitions the hub deploys
    ok = content.RegisterType<DrudgeDataBase>("DrudgeDataBase") && ok;
    ok = content.RegisterType<HalvanniRangerDataBase>("HalvanniRangerDataBase") && ok;
    ok = content.RegisterType<HalvanniRangerMeleeDataBase>("HalvanniRangerMeleeDataBase") && ok;
    ok = content.RegisterType<HalvanniVanguardDataBase>("HalvanniVanguardDataBase") && ok;
    ok = content.RegisterType<HalvanniVanguardMeleeDataBase>("HalvanniVanguardMeleeDataBase") && ok;
    ok = content.RegisterType<BrulgothDataBase>("BrulgothDataBase") && ok;
    ok = content.RegisterType<UlmarothRobotDataBase>("UlmarothRobotDataBase") && ok;
    ok = content.RegisterType<MorvaneInfiltratorDataBase>("MorvaneInfiltratorDataBase") && ok;
    ok = content.RegisterType<MorvaneThrandelDataBase>("MorvaneThrandelDataBase") && ok;
    Saves::SavedEntity::RegisterEntityClass<VexilWarrior>("VexilWarrior");
    Saves::SavedEntity::RegisterEntityClass<VexilMite>("VexilMite");
    Saves::SavedEntity::RegisterEntityClass<VexilRaggant>("VexilRaggant");
    Saves::SavedEntity::RegisterEntityClass<Drudge>("Drudge");
    Saves::SavedEntity::RegisterEntityClass<Forgewright>("Forgewright");
    registry = &content;
    return ok;
}

void EntityContent::Unregister(const Brasswick::Engine::ContentRegistry& content)
{
    if (registry == &content) registry = nullptr;
}

bool EntityContent::RegisterComponents(Brasswick::Engine::ComponentRegistry& components)
{
    bool ok = true;
    ok = components.Register<Node>("Node") && ok;
    ok = components.Register<NodeVexilWarrior>("NodeVexilWarrior") && ok;
    ok = components.Register<NodeMites>("NodeMites") && ok;
    ok = components.Register<NodeForgewright>("NodeForgewright") && ok;
    ok = components.Register<NodeDrudge>("NodeDrudge") && ok;
    ok = components.Register<NodeVexilRaggant>("NodeVexilRaggant") && ok;
    ok = components.Register<NodeVexilLord>("NodeVexilLord") && ok;
    ok = components.Register<NodeVexilLordSethnar>("NodeVexilLordSethnar") && ok;
    ok = components.Register<NodeVexilLordMorkhal>("NodeVexilLordMorkhal") && ok;
    ok = components.Register<NodeVexilLordTirzhel>("NodeVexilLordTirzhel") && ok;
    ok = components.Register<NodeVexilLordQuthran>("NodeVexilLordQuthran") && ok;
    ok = components.Register<NodeVexilLordAshbarad>("NodeVexilLordAshbarad") && ok;
    ok = components.Register<NodeVexilLordVelkhor>("NodeVexilLordVelkhor") && ok;
    ok = components.Register<NodeVexilOrrivax>("NodeVexilOrrivax") && ok;
    ok = components.Register<NodeVexilOrrivaxFireballMoveable>("NodeVexilOrrivaxFireballMoveable") && ok;
    ok = components.Register<NodeVexilOrrivaxFireballStatic>("NodeVexilOrrivaxFireballStatic") && ok;
    ok = components.Register<NodeKyrathiForgewright>("NodeKyrathiForgewright") && ok;
    ok = components.Register<NodeOrbdrone>("NodeOrbdrone") && ok;
    ok = components.Register<NodeBarrier>("NodeBarrier") && ok;
    ok = components.Register<NodeBarrierWall>("NodeBarrierWall") && ok;
    ok = components.Register<NodeVexilProps>("NodeVexilProps") && ok;
    ok = components.Register<AreaSpawn>("AreaSpawn") && ok;
    ok = components.Register<AreaTrigger>("AreaTrigger") && ok;
    ok = components.Register<EmergePlatform>("EmergePlatform") && ok;
    ok = components.Register<FlyingPlatform>("FlyingPlatform") && ok;
    ok = components.Register<NodePlayer>("NodePlayer") && ok;
    ok = components.Register<NodeThrone>("NodeThrone") && ok;
    ok = components.Register<NodeTacticalPointVexilArchive>("NodeTacticalPointVexilArchive") && ok;
    ok = components.Register<NodeTacticalPointVexilArchiveModel>("NodeTacticalPointVexilArchiveModel") && ok;
    ok = components.Register<NodeTraversalProvider>("NodeTraversalProvider") && ok;
    ok = components.Register<NodeOrbdronePoints>("NodeOrbdronePoints") && ok;
    ok = components.Register<GridTile>("GridTile") && ok;
    ok = components.Register<EntityDataGroup>("EntityDataGroup") && ok;
    ok = components.Register<StoryLibrary>("StoryLibrary") && ok;
    ok = components.Register<CindralLibrary>("CindralLibrary") && ok;
    ok = components.Register<CindralLibraryTest>("CindralLibraryTest") && ok;
    ok = components.Register<Brasswick::Libraries::BuffLibrary>("BuffLibrary") && ok;
    ok = components.Register<Brasswick::Libraries::EntityLibrary>("EntityLibrary") && ok;
    ok = components.Register<Brasswick::Rendering::NodeRenderer3D>("NodeRenderer3D") && ok;
    ok = components.Register<Brasswick::Rendering::NodeRenderer3DModel>("NodeRenderer3DModel") && ok;
    return ok;
}

const Brasswick::Engine::Serializer* EntityContent::GetSerializer()
{
    return registry ? &registry->GetSerializer() : nullptr;
}

std::shared_ptr<EntityDataBase> EntityContent::Copy(EntityDataBase& definition, std::string* error)
{
    if (!registry) {
        if (error) *error = "no content registry to copy definitions through";
        return nullptr;
    }
    return std::dynamic_pointer_cast<EntityDataBase>(definition.Clone(registry->GetSerializer(), error));
}

} // namespace Cindral::Dungeon::Entities
