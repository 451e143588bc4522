#pragma once

#include "entities/VexilLordSethnar.h"
#include "entities/EntityDataMb.h"
#include "entities/NodeVexilLordSethnar.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

// The placement component of the enemy lord Sethnar. Entity fields, beside the shared ones:
// "nbSarcophagusToOpen", and "sarcophagusToOpen", the paths of the sarcophagus nodes the lord
// opens (below this object, or from the top of its hierarchy when a path starts with "/"). A
// path naming nothing, or an object without a sarcophagus node, fails the load.
class VexilLordSethnarDataMb : public EntityDataMb<NodeVexilLordSethnar, VexilLordSethnar> {
public:
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    // The awake level, then the kind's own authored fields.
    void LoadEntity(const Brasswick::Engine::FieldReader& authored) override;
    // The named sarcophagi, given to the entity before the lord is set up.
    void OnSetup() override;

private:
    Brasswick::Engine::GameObject* FindObject(const std::string& path) const;

    std::vector<std::string> sarcophagusPaths;
};

} // namespace Cindral::Dungeon::Entities
