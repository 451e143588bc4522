/*
 * Shows one piece on the CustomizationForgewrightModel found on the animator's own object, then
 * waits 0.1 s. The piece is picked by three enum values that LoadFields reads as numbers.
 */
#include "tools/AnimViewerForgewrightEquip.h"

#include "data/EQUIPMENT_LEVEL.h"
#include "hub/CustomizationForgewrightModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Tools {

void AnimViewerForgewrightEquip::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    // The enum is cast to int for the default and back for the result, so an absent field keeps
    // the current slot; the next two work alike.
    slot = static_cast<Hub::SLOT>(fields.GetInt("slot", static_cast<int>(slot)));
    slotItem = static_cast<Hub::SLOT_ITEM>(fields.GetInt("slotItem", static_cast<int>(slotItem)));
    equipment = static_cast<Hub::EQUIPMENT>(fields.GetInt("equipment", static_cast<int>(equipment)));
}

std::vector<std::string> AnimViewerForgewrightEquip::GetNames() const
{
    return {};
}

Brasswick::Engine::Routine AnimViewerForgewrightEquip::PlayEvent(Dungeon::Entities::Node*, Brasswick::Engine::Animator* animator)
{
    auto* model = animator ? animator->GetGameObject()->GetComponent<Hub::CustomizationForgewrightModel>() : nullptr;
    // A null animator and an object without the model both end here, with a warning and without
    // the wait.
    if (!model) {
        Brasswick::Engine::Log::Warning("Forgewright Model Not Found");
        co_return;
    }
    // Level and material aren't fields: the piece is shown at LVL_1 with an empty material
    // pointer.
    model->Show(slot, slotItem, equipment, Dungeon::Data::EQUIPMENT_LEVEL::LVL_1, std::shared_ptr<Brasswick::Engine::Material>());
    Brasswick::Engine::WaitForSeconds settle(0.1f);
    co_yield settle;
}

} // namespace Cindral::Tools
