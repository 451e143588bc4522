#pragma once

#include "entities/VexilProps.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy prop; placed without a definition, it takes a random one from
// the mission. One that names a definition the content does not hold (reported with the room as it
// loads) takes none: the decoration stays as scenery.
// Entity field "nodeInteractivesToTrigger": paths of the objects set off when the decoration is
// scanned or destroyed, below this object, or from the top of its hierarchy when a path starts
// with "/"; a path that names no object is a load error.
class VexilPropsDataMb : public EntityDataMb<NodeVexilProps, VexilProps> {
public:
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnSetup() override;
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;

private:
    Brasswick::Engine::GameObject* FindLinked(const std::string& path) const;

    bool namesMissingDefinition = false;
    std::vector<std::string> linkedPaths;
};

} // namespace Cindral::Dungeon::Entities
