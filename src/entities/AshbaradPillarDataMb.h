#pragma once

#include "entities/AshbaradPillar.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeAshbaradPillar.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

// The placement component of the lord Ashbarad's pillar. Entity field, beside the shared ones:
// "nodeInterractives", paths of the interactive objects the lord's pillar effect runs once this
// pillar is destroyed (below this object, or from the top of its hierarchy when a path starts
// with "/"). A path naming nothing fails the load; an object there without an interactive part
// is left out with a warning naming the placement.
class AshbaradPillarDataMb : public EntityDataMb<NodeAshbaradPillar, AshbaradPillar> {
public:
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;
    // The named objects' interactive parts, given to the entity before the pillar is set up.
    void OnSetup() override;

private:
    Brasswick::Engine::GameObject* FindObject(const std::string& path) const;

    std::vector<std::string> interactivePaths;
};

} // namespace Cindral::Dungeon::Entities
