/*
 * Builds the two armour buffs lent to a commander and keeps them in file-level slots, so clones
 * give out the same objects as their source. Each getter fills its slot at the first request, and
 * both take their GUID from LentGuid. The library must be loaded before that request for its GUID
 * to be used. Copies and saves carry the two armour numbers, not the lent buffs.
 */
#include "data/BuffOrbdroneRepair.h"

#include "data/BuffLibrary.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Guid.h"

#include <optional>

namespace Cindral::Dungeon::Data {

namespace {

// Class-wide for the run.
std::shared_ptr<BuffUpdateArmorEnergicalMax> lentEnergetic;
std::shared_ptr<BuffUpdateArmorPhysicalMax> lentPhysical;
std::optional<Brasswick::Engine::Guid> lentGuid;

const Brasswick::Engine::Guid& LentGuid()
{
    if (!lentGuid) {
        const auto* library = Brasswick::Libraries::BuffLibrary::Instance();
        Brasswick::Engine::Guid parsed;
        if (library && Brasswick::Engine::Guid::TryParse(library->buffOrbdroneRepairGuid, parsed) &&
            !parsed.IsEmpty()) {
            lentGuid = parsed;
        } else {
            Brasswick::Engine::Log::Error(
                "BuffOrbdroneRepair: no usable buffOrbdroneRepairGuid in the buff library; the lent armour buffs "
                "take a fresh GUID");
            // Storing the fallback matters: otherwise the two buffs would take different GUIDs and
            // the error would be logged for each.
            lentGuid = Brasswick::Engine::Guid::New();
        }
    }
    return *lentGuid;
}

} // namespace

const std::shared_ptr<BuffUpdateArmorEnergicalMax>& BuffOrbdroneRepair::GetBuffArmorEnergetic() const
{
    // Each slot has its own first asker. If one buff with nbArmorEner 2 asks here and another with
    // nbArmorPhys 5 asks for the physical one, the lent pair is 2 and 5.
    if (!lentEnergetic) {
        auto made = std::make_shared<BuffUpdateArmorEnergicalMax>();
        made->armorEnergical = nbArmorEner;
        made->nbTurn = -1;
        made->guid = LentGuid();
        lentEnergetic = std::move(made);
    }
    return lentEnergetic;
}

// The reference is to the slot itself, so it reads null after a reset; copy the pointer to keep
// the buff.
const std::shared_ptr<BuffUpdateArmorPhysicalMax>& BuffOrbdroneRepair::GetBuffArmorPhysic() const
{
    if (!lentPhysical) {
        auto made = std::make_shared<BuffUpdateArmorPhysicalMax>();
        made->armorMelee = nbArmorPhys;
        made->nbTurn = -1;
        made->guid = LentGuid();
        lentPhysical = std::move(made);
    }
    return lentPhysical;
}

void BuffOrbdroneRepair::ResetClassWideForTests()
{
    lentEnergetic.reset();
    lentPhysical.reset();
    // Cleared with the buffs, so the next request reads the library again.
    lentGuid.reset();
}

std::shared_ptr<Buff> BuffOrbdroneRepair::Clone() const
{
    auto copy = std::static_pointer_cast<BuffOrbdroneRepair>(Buff::Clone());
    copy->nbArmorPhys = nbArmorPhys;
    copy->nbArmorEner = nbArmorEner;
    return copy;
}

void BuffOrbdroneRepair::Serialize(Brasswick::Engine::Archive& archive)
{
    Buff::Serialize(archive);
    archive.Field("nbArmorPhys", nbArmorPhys);
    archive.Field("nbArmorEner", nbArmorEner);
}

} // namespace Cindral::Dungeon::Data
