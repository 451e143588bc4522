/*
 * Answers for a spawn zone out of a replaceable AreaSpawnData record, while its position lives in
 * the Node beside it. Prepare looks that Node up, so until it has run the position falls back to
 * the transform and the zone is not saveable. A restore goes through Inject, whose indices match
 * the order of GetData.
 */
#include "entities/AreaSpawn.h"

#include "blackbox/BlackboxText.h"
#include "entities/AreaSpawnData.h"
#include "entities/AreaSpawnInfo.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Entities {

AreaSpawn::AreaSpawn() : data(std::make_shared<AreaSpawnData>()) {}
AreaSpawn::~AreaSpawn() = default;

std::string AreaSpawn::Describe() const
{
    const auto* object = GetGameObject();
    return "Spawn zone " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

std::vector<glm::vec3> AreaSpawn::GetCoordinates() const
{
    return data->gridNodeCoordinates;
}

// The reference points into the current record, so it must not be kept across an Inject at index
// 0, which replaces that record.
std::vector<Grids::GridNode*>& AreaSpawn::GetGridNodes()
{
    return data->gridNodes;
}

glm::vec3 AreaSpawn::GetPosition() const
{
    if (const Node* live = GetNode(); live && live->GetNodeData()) return live->GetNodeData()->GetPosition();
    return GetGameObject()->GetTransform().Position();
}

void AreaSpawn::SetPosition(const glm::vec3& value)
{
    // Makes the same choice as GetPosition, so a written position is read back from the same
    // place; with a Node record the transform is not touched here.
    if (const Node* live = GetNode(); live && live->GetNodeData()) {
        live->GetNodeData()->SetPosition(value);
        return;
    }
    GetGameObject()->GetTransform().SetPosition(value);
}

glm::vec3 AreaSpawn::BasePosition() const
{
    return data->basePosition;
}

Interactive::AreaSpawnInfo* AreaSpawn::GetInfo() const
{
    return data->info.get();
}

bool AreaSpawn::IsForReinforcement() const
{
    return data->forReinforcement;
}

void AreaSpawn::Prepare()
{
    node = GetGameObject() ? GetGameObject()->GetComponent<Node>() : nullptr;
    Config::Search::IAreaSpawns.Add(this);
}

void AreaSpawn::Initialize() { data->Init(); }

void AreaSpawn::OnDestroy() { Config::Search::IAreaSpawns.Remove(this); }

std::vector<std::shared_ptr<Saves::ISavedInjectable>> AreaSpawn::GetData() const
{
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> records{data};
    if (const Node* live = GetNode()) records.push_back(live->Data());
    return records;
}

void AreaSpawn::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value) return;
    if (index == 0) {
        auto loaded = std::dynamic_pointer_cast<AreaSpawnData>(value);
        if (!loaded) {
            Brasswick::Engine::Log::Error(Describe() + ": a saved record of class " +
                                          Blackbox::BlackboxText::TypeName(typeid(*value)) +
                                          " cannot replace its AreaSpawnData; the current record stays");
            return;
        }
        // Must come before the move: it takes the live cells and info out of the record that the
        // next line lets go.
        loaded->Inject(data.get(), loaded.get());
        data = std::move(loaded);
    } else if (index == 1) {
        Node* live = GetNode();
        // Without a Node there is nothing to restore into, so the record is dropped.
        if (!live) return;
        value->Inject(live->Data().get(), value.get());
        live->Data(std::move(value));
    }
}

} // namespace Cindral::Dungeon::Entities
