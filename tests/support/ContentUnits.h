#pragma once

// Units of the content set in a test's battle, made the way the mission makes them. The units'
// controllers read their behaviour trees from the content folder while LoadBehaviourTrees is in
// force; Clear drops the units and the trees and must run before the application goes.

#include "platform/scene/SceneTestSupport.h"

#include "ai/AiTypes.h"
#include "entities/IEntity.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "grid/GridNode.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ContentUnits {
public:
    using IEntity = Cindral::Dungeon::Entities::IEntity;
    using INode = Cindral::Dungeon::Entities::INode;
    using GridNode = Cindral::Dungeon::Grids::GridNode;
    using NodeControllableData = Cindral::Dungeon::Entities::NodeControllableData;

    // The registries know the game's AI node types, as the game's own do: the units' trees are
    // built from them.
    ContentUnits() { Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds); }
    ContentUnits(const ContentUnits&) = delete;
    ContentUnits& operator=(const ContentUnits&) = delete;
    ~ContentUnits() { Clear(); }

    void LoadBehaviourTrees()
    {
        NodeControllableData::SetBehaviourTrees(
            NodeControllableData::ContentBehaviourTrees(SceneTests::ContentDir(), nodes, kinds));
    }
    void Clear()
    {
        units.clear();
        NodeControllableData::SetBehaviourTrees({});
    }

    // An entity of `definition` spawned (the application ticked until its spawn ends), its object
    // named and initialised with a behaviour tree, placed on `cell`, given its side and awake in
    // the room (bodies collide from here on). Kept alive until Clear.
    template <class E, class D, class P>
    auto* Spawn(Brasswick::Engine::Application& app, const std::shared_ptr<D>& definition, const std::string& name,
                GridNode* cell, const std::shared_ptr<P>& side)
    {
        auto entity = std::make_shared<E>();
        entity->RefData(definition);
        EXPECT_NE(entity->RefData(), nullptr) << name << ": no definition";
        auto routine = static_cast<IEntity&>(*entity).Spawn();
        while (routine.MoveNext()) app.Tick();
        units.push_back(entity);
        auto* unit = entity->GetNodeComponent();
        if (!unit) {
            ADD_FAILURE() << name << ": the spawn made no node";
            return unit;
        }
        Brasswick::Engine::GameObject* object = unit->GetGameObject();
        object->SetName(name);
        // A unit's tree runs when its turn enables it, never on its own.
        object->template AddComponent<Brasswick::Engine::BehaviourTree>()->Settings().startWhenEnabled = false;
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        SCOPED_TRACE(name);
        Place(*unit, cell);
        unit->SetPlayer(side);
        object->SetActive(true);
        app.Tick();
        return unit;
    }
    // Puts the node on the cell: its cell, its position and its object's. A null cell fails the
    // test and moves nothing.
    static void Place(INode& node, GridNode* cell)
    {
        if (!cell) {
            ADD_FAILURE() << "no cell to place the unit on";
            return;
        }
        node.SetGridNode(cell);
        node.SetPosition(cell->Position());
        node.Get()->GetGameObject()->GetTransform().SetPosition(cell->Position());
    }
    // Keeps an entity a test spawned by itself alive until Clear.
    void Keep(std::shared_ptr<IEntity> entity) { units.push_back(std::move(entity)); }
    // The registries the units' trees are read with, for tests that add node types and kinds
    // before LoadBehaviourTrees.
    Brasswick::Engine::BehaviourNodeRegistry& Nodes() { return nodes; }
    Brasswick::Engine::SharedVariableKinds& Kinds() { return kinds; }

private:
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    std::vector<std::shared_ptr<IEntity>> units;
};
