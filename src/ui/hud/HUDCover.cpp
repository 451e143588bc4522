/*
 * Marks the covered sides of a cell by switching four child icons on and off. One index from 0 to
 * 3 ties together field name, path, icon and grid direction, and both showing and hiding walk the
 * icons by it.
 */
#include "ui/hud/HUDCover.h"

#include "grid/GridConfigSquare.h"
#include "grid/IGridNodeDirection.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDRequiredPart.h"


namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {
// The order must match the Side enum and the directions in Show: index 1 is "imgLeft", LEFT and
// GridConfigSquare::left.
constexpr const char* kFields[4] = {"imgTop", "imgLeft", "imgBottom", "imgRight"};
}

void HUDCover::LoadFields(const FieldReader& fields)
{
    for (int i = 0; i < 4; ++i) paths[i] = fields.GetString(kFields[i], paths[i]);
}

void HUDCover::CheckFieldPaths(const FieldReader& fields) const
{
    for (int i = 0; i < 4; ++i) RequireObject(fields, *GetGameObject(), kFields[i], paths[i]);
}

void HUDCover::Awake() { Find(); }

void HUDCover::Find()
{
    for (int i = 0; i < 4; ++i) {
        // Just the empty slots are looked up, so a later call fills in what an earlier one missed.
        if (!icons[i]) icons[i] = ChildPath::FindObject(*GetGameObject(), paths[i]);
    }
}

void HUDCover::Show(glm::vec3 position, const std::vector<const Grids::IGridNodeDirection*>& directions)
{
    Find();
    GetGameObject()->GetTransform().SetPosition(position);
    // Sides lit by an earlier Show go dark before the new ones are lit.
    for (const auto& icon : icons) {
        if (GameObject* held = icon.Get()) held->SetActive(false);
    }
    const Grids::IGridNodeDirection* sides[4] = {&Grids::GridConfigSquare::top, &Grids::GridConfigSquare::left,
                                                 &Grids::GridConfigSquare::bottom, &Grids::GridConfigSquare::right};
    for (const Grids::IGridNodeDirection* direction : directions) {
        for (int i = 0; i < 4; ++i) {
            // Compared by address: only the grid configuration's own four direction objects match,
            // not an equal copy.
            if (direction != sides[i]) continue;
            if (GameObject* held = icons[i].Get()) held->SetActive(true);
        }
    }
    GetGameObject()->SetActive(true);
}

void HUDCover::Hide()
{
    GetGameObject()->SetActive(false);
    for (const auto& icon : icons) {
        if (GameObject* held = icon.Get()) held->SetActive(false);
    }
}

} // namespace Cindral::Dungeon::UI
