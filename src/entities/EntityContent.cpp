#include "entities/EntityContent.h"

#include "data/Equipment.h"
#include "data/Skill.h"
#include "entities/CindralLibrary.h"
#include "entities/CindralLibraryTest.h"
#include "entities/EntityConfig.h"
#include "entities/EntityDataGroup.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/GridTile.h"
#include "entities/Node.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/Player.h"
#include "entities/RagdollConfig.h"
#include "entities/SectorConfig.h"
#include "entities/StoryLibrary.h"
#include "entities/VexilMite.h"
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
    ok = content.RegisterType<Data::Equipment>("Equipment") && ok;
    ok = content.RegisterType<EntityConfig>("EntityConfig") && ok;
    ok = content.RegisterType<VexilWarriorDataBase>("VexilWarriorDataBase") && ok;
    ok = content.RegisterType<VexilMiteDataBase>("VexilMiteDataBase") && ok;
    ok = content.RegisterType<ForgewrightDataBase>("ForgewrightDataBase") && ok;
    ok = content.RegisterType<Player>("Player") && ok;
    ok = content.RegisterType<VexilUnitOrderConfig>("VexilUnitOrderConfig") && ok;
    ok = content.RegisterType<RagdollConfig>("RagdollConfig") && ok;
    ok = content.RegisterType<SectorConfig>("SectorConfig") && ok;
    Saves::SavedEntity::RegisterEntityClass<VexilWarrior>("VexilWarrior");
    Saves::SavedEntity::RegisterEntityClass<VexilMite>("VexilMite");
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
    ok = components.Register<GridTile>("GridTile") && ok;
    ok = components.Register<EntityDataGroup>("EntityDataGroup") && ok;
    ok = components.Register<StoryLibrary>("StoryLibrary") && ok;
    ok = components.Register<CindralLibrary>("CindralLibrary") && ok;
    ok = components.Register<CindralLibraryTest>("CindralLibraryTest") && ok;
    ok = components.Register<Brasswick::Rendering::NodeRenderer3D>("NodeRenderer3D") && ok;
    ok = components.Register<Brasswick::Rendering::NodeRenderer3DModel>("NodeRenderer3DModel") && ok;
    return ok;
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
