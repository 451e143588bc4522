#pragma once

// A content unit in a bench's battle, made as the battle makes one: spawned (the application
// ticked until its spawn ends), initialised, placed on a cell, given its side and awake in the
// room. The entity is kept in `units` so it lives as long as the bench's battle.

#include "entities/IEntity.h"
#include "grid/GridNode.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <memory>
#include <vector>

template <class E, class D, class P>
auto* SpawnOnCell(Brasswick::Engine::Application& app, std::vector<std::shared_ptr<Cindral::Dungeon::Entities::IEntity>>& units,
                  const std::shared_ptr<D>& definition, Cindral::Dungeon::Grids::GridNode* cell,
                  const std::shared_ptr<P>& side)
{
    auto entity = std::make_shared<E>();
    entity->RefData(definition);
    auto routine = static_cast<Cindral::Dungeon::Entities::IEntity&>(*entity).Spawn();
    while (routine.MoveNext()) app.Tick();
    units.push_back(entity);
    auto* unit = entity->GetNodeComponent();
    Brasswick::Engine::GameObject* object = unit->GetGameObject();
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    unit->SetGridNode(cell);
    unit->SetPosition(cell->Position());
    object->GetTransform().SetPosition(cell->Position());
    unit->SetPlayer(side);
    object->SetActive(true);
    app.Tick();
    return unit;
}
