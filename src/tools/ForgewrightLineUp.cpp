/*
 * Dresses a row of models so that each place in the row shows its own equipment variant. Awake
 * turns the stored paths into model pointers, and Start initialises each model before it puts
 * anything on it, so the paths must be loaded before Awake runs.
 */
#include "tools/ForgewrightLineUp.h"

#include "data/EQUIPMENT_LEVEL.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/ScenePath.h"

namespace Cindral::Tools {

using Hub::SLOT;
using Hub::SLOT_ITEM;

void ForgewrightLineUp::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    paths = fields.GetStringList("forgewrights");
}

void ForgewrightLineUp::Awake()
{
    forgewrights.clear();
    for (const std::string& path : paths) {
        auto* model = Scene::ScenePath::FindPart<Hub::CustomizationForgewrightModel>(*GetGameObject(), path);
        // A path without a model leaves no gap. If the second of three paths fails, the third
        // model moves to index 1 and wears variant 1.
        if (model) forgewrights.push_back(model);
        else Scene::ScenePath::ReportMissing(*GetGameObject(), "forgewrights", path);
    }
}

void ForgewrightLineUp::Start()
{
    for (std::size_t i = 0; i < forgewrights.size(); ++i) {
        Hub::CustomizationForgewrightModel& model = *forgewrights[i];
        model.Initialize();
        if (i >= static_cast<std::size_t>(kDressed)) continue;
        const auto item = static_cast<SLOT_ITEM>(i);
        for (const SLOT slot : {SLOT::HEAD, SLOT::ARMS, SLOT::TORSO, SLOT::LEGS}) {
            const SLOT_ITEM worn = slot == SLOT::LEGS && i == 6 ? SLOT_ITEM::A : item;
            model.Show(slot, worn, Hub::EQUIPMENT::NONE, Dungeon::Data::EQUIPMENT_LEVEL::LVL_1, nullptr);
        }
    }
}

} // namespace Cindral::Tools
