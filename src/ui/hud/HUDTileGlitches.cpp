#include "ui/hud/HUDTileGlitches.h"

#include "grid/GridNode.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDWorldObjects.h"

#include <string>

namespace Cindral::Dungeon::UI {

void HUDTileGlitches::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    tile = fields.GetString("tile", tile);
    fields.RequireTemplate("tile", tile);
}

void HUDTileGlitches::StartGlitches(const std::vector<Grids::GridNode*>& nodes)
{
    StopGlitches();
    for (Grids::GridNode* node : nodes) {
        if (!node) continue;
        Brasswick::Engine::GameObject* copy = HUDWorldObjects::Create("HUDTileGlitches", std::to_string(tiles.size()), tile);
        if (!copy) return;
        copy->GetTransform().SetPosition(node->Position());
        copy->SetActive(true);
        tiles.emplace_back(copy);
    }
}

void HUDTileGlitches::StopGlitches()
{
    for (const auto& held : tiles) {
        if (Brasswick::Engine::GameObject* live = held.Get()) Brasswick::Engine::GameObject::Destroy(live);
    }
    tiles.clear();
}

std::vector<Brasswick::Engine::GameObject*> HUDTileGlitches::GetTiles() const
{
    std::vector<Brasswick::Engine::GameObject*> live;
    for (const auto& held : tiles) {
        if (Brasswick::Engine::GameObject* object = held.Get(); object && !object->IsDestroyPending()) live.push_back(object);
    }
    return live;
}

void HUDTileGlitches::OnDestroy() { StopGlitches(); }

} // namespace Cindral::Dungeon::UI
