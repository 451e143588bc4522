#pragma once

#include "entities/EntityDataBase.h"
#include "platform/content/ContentAsset.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class INodeControllable;

// The order in which the enemy side's units act: some kinds first, some last, the rest in
// between as given.
class VexilUnitOrderConfig : public Brasswick::Engine::ContentAsset {
public:
    using TYPE = EntityDataBase::TYPE;

    // Kinds that act first, in this order.
    std::vector<TYPE> first;
    // Kinds that act last, in this order.
    std::vector<TYPE> last;

    std::string_view TypeName() const override { return "VexilUnitOrderConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The units in acting order. While some destroyable carries the Raggants' bleeding mark, the
    // Raggant units go behind the others, nearest to the mark first. `units` is the working
    // space and is empty afterwards.
    std::vector<INodeControllable*> Order(std::vector<INodeControllable*>& units) const;
};

} // namespace Cindral::Dungeon::Entities
