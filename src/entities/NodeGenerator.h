#pragma once

#include "entities/InteractiveActiveAnswers.h"
#include "entities/NodeInteractiveDestroyable.h"

#include <functional>
#include <memory>

namespace Cindral::Dungeon::Actions {
class ActionINodeDestroyableDisintegrate;
class ActionINodeDestroyableKilled;
} // namespace Cindral::Dungeon::Actions

namespace Cindral::Dungeon::Entities {

class NodeGeneratorData;
class NodeGeneratorModel;
class Generator;

// The enemy's shield generator, beside its Node: an awakable, interactive, destroyable map object
// with skills of its own. Once awake and enabled it hands armour buffs to the units around it at
// every full turn (its shield skill), and its explosion skill goes off through the
// generator-explosion buff.
// Saved with the battle (its record, then the Node's). Scene field: "player" (the side asset).
class NodeGenerator : public NodeInteractiveDestroyable<NodeGenerator, NodeGeneratorData, Generator, NodeGeneratorModel>,
                      public LumivellAlwaysActiveAnswer {
public:
    static constexpr const char* nodeName = "NodeGenerator";
    static constexpr const char* kindName = "Generator";

    NodeGenerator();
    ~NodeGenerator() override;

    std::shared_ptr<NodeGeneratorData> GetNodeGeneratorData() const { return data; }

    // INodeSkillable: the renderer's first "_SEARCH_" point, none without one.
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override;

    // INodeLumivellable: the record's four overlay flags (false without a record).
    bool GetInMainLumivellRange() const override;
    void SetInMainLumivellRange(bool value) override;
    bool GetInWeakLumivellRange() const override;
    void SetInWeakLumivellRange(bool value) override;
    bool GetHasBeenInMainLumivell() const override;
    void SetHasBeenInMainLumivell(bool value) override;
    bool GetHasBeenInWeakLumivell() const override;
    void SetHasBeenInWeakLumivell(bool value) override;

    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override;
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override;

    // INodeInteractive: it shields at every full turn; nothing to initialise.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override;
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override;
    // One predicate made once and shared by every generator of the kind; it always holds.
    std::function<bool(INodeInteractive*)> CanExecute() const override;
};

} // namespace Cindral::Dungeon::Entities
