#pragma once

#include "entities/VexilProps.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilProps.h"

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy prop; placed without a definition, it takes a random one from
// the mission. One that names a definition the content does not hold (reported with the room as it
// loads) takes none: the decoration stays as scenery.
class VexilPropsDataMb : public EntityDataMb<NodeVexilProps, VexilProps> {
protected:
    void OnSetup() override;
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;

private:
    bool namesMissingDefinition = false;
};

} // namespace Cindral::Dungeon::Entities
