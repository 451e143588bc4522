#pragma once

// Laser barriers closing one cell each, as a test places them: a node on the cell, the barrier
// with a node-only entity behind it, registered. A unit may cross such a cell but not stop on it.
// The entities live as long as this holder; the objects belong to the scene.

#include "support/NodeOnlyEntity.h"

#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <memory>
#include <vector>

class OneCellBarriers {
public:
    void Close(Brasswick::Engine::Scene& scene, Cindral::Dungeon::Grids::GridNode* cell)
    {
        Brasswick::Engine::GameObject* object = scene.CreateGameObject("Barrier");
        auto* node = object->AddComponent<Cindral::Dungeon::Entities::Node>();
        node->size = 1;
        node->Initialize();
        node->SetGridNode(cell);
        auto* barrier = object->AddComponent<Cindral::Dungeon::Entities::NodeBarrier>();
        entities.push_back(std::make_unique<NodeOnlyEntity>(node));
        barrier->GetNodeBarrierData()->entity = entities.back().get();
        barrier->GetNodeBarrierData()->space = 1;
        Cindral::Config::Search::NodeBarriers.Add(barrier);
    }
    void Clear() { entities.clear(); }

private:
    std::vector<std::unique_ptr<NodeOnlyEntity>> entities;
};
