/*
 * Supplies do-nothing units for tests that need an object of a given interface but not a working
 * unit. ControllableStandIn covers INodeControllable alone; UnitStandIn derives from it and adds
 * INodeDestroyable and INodeBuffable, so a dynamic_cast to either of those succeeds on the second
 * and fails on the first. Neither class has a data member: setters drop their argument and getters
 * build their answer anew on each call. Operations that return a reference throw instead. A test
 * can override the few operations its rule reads and inherit the rest.
 */
#pragma once

#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "grid/GridManager.h"
#include "platform/util/Guid.h"

#include <stdexcept>

namespace EntityTests {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
namespace Saves = Cindral::Saves;

// A unit with only the unit capability, every operation answering empty: neither destroyable
// nor buffable.
class ControllableStandIn : public virtual INodeControllable {
public:
    // An empty brace return value-initialises the declared return type, so one spelling serves
    // nearly the whole class: a null pointer here, false for bool, 0 for int, an empty vector or
    // shared_ptr further down. A subclass that overrides only some operations leaves its callers
    // to meet null from the others.
    Node* Get() override { return {}; }
    std::shared_ptr<Saves::ISavedInjectable> Data() const override { return {}; }
    void Data(std::shared_ptr<Saves::ISavedInjectable> /*value*/) override {}
    Brasswick::Engine::GameObject* GetPivot() const override { return {}; }
    Grids::GridNode* GetGridNode() const override { return {}; }
    void SetGridNode(Grids::GridNode* /*gridNode*/) override {}
    std::vector<Grids::GridNode*> GetGridNodes() const override { return {}; }
    std::vector<Grids::GridNode*> GetGridNodes(Grids::GridNode* /*gridNode*/) const override { return {}; }
    // The origin is also a valid position, so code under test can't tell this answer from a unit
    // that really stands at (0, 0, 0).
    glm::vec3 GetPosition() const override { return {}; }
    void SetPosition(const glm::vec3& /*position*/) override {}
    int GetSize() const override { return {}; }
    Brasswick::Rendering::NodeRenderer3D* GetNodeRenderer() const override { return {}; }
    void RefreshSearch() override {}
    void Despawn() override {}
    Brasswick::Engine::GameObject* GetPoint(const std::string& /*name*/) const override { return {}; }
    glm::vec3 GetCenterPosition() const override { return {}; }
    NodePlayer* GetNodePlayer() const override { return {}; }
    std::shared_ptr<Player> GetPlayer() const override { return {}; }
    // A reference has to name an existing object and the class holds no container, so the call
    // throws; a rule that reaches it fails loudly. The member functions named Data don't hide the
    // Data:: scope here, because lookup of a name before :: ignores functions.
    Data::EquipmentContainer& GetEquipments() override { throw std::logic_error("not held by this stand-in"); }
    Brasswick::Engine::GameObject* GetDefaultSearchPoint() const override { return {}; }
    std::vector<Brasswick::Engine::GameObject*> GetSearchPoints() const override { return {}; }
    bool CanDoAction() const override { return {}; }
    bool CanUseTacticalPoint() const override { return {}; }
    // For an enumeration the braces give the value 0, whichever enumerator has it, which need not
    // mean "none". The same goes for GetAwakeLevel and GetArmorTypeWhenInit.
    Grids::GridManager::GRID GetGrid() const override { return {}; }
    Brasswick::Engine::Seeker* GetSeeker() const override { return {}; }
    NodeTraversalProvider* GetTraversalProvider() const override { return {}; }
    bool GetInMainLumivellRange() const override { return {}; }
    // The value is dropped: after SetInMainLumivellRange(true) the getter above still answers
    // false. A test that needs the flag to stick has to override both.
    void SetInMainLumivellRange(bool /*value*/) override {}
    bool GetInWeakLumivellRange() const override { return {}; }
    void SetInWeakLumivellRange(bool /*value*/) override {}
    bool GetHasBeenInMainLumivell() const override { return {}; }
    void SetHasBeenInMainLumivell(bool /*value*/) override {}
    bool GetHasBeenInWeakLumivell() const override { return {}; }
    void SetHasBeenInWeakLumivell(bool /*value*/) override {}
    bool IsActive() const override { return {}; }
    IEntity* GetEntity() const override { return {}; }
    std::shared_ptr<Blackbox::Tasks::ITaskSaveData> GetSaveTask() override { return {}; }
    std::shared_ptr<Blackbox::Tasks::ITaskInjectData> GetInjectTask() override { return {}; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override { return {}; }
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTaskPostAScan() override { return {}; }
    void SetEndedTurn(bool /*value*/) override {}
    void SetAiActivated(bool /*value*/) override {}
    void SetActive(bool /*value*/) override {}
    bool AiActivated() const override { return {}; }
    bool HasEndedTurn() const override { return {}; }
    void DoAction() override {}
    void ResetAction() override {}
    int GetNbAction() const override { return {}; }
    // An empty brace return would bind this reference to a temporary shared_ptr that dies as the
    // call returns. An override must return a shared_ptr that outlives the call, such as a member.
    const std::shared_ptr<GridNodeSet>& GetMainLumivellRange() const override { throw std::logic_error("not held by this stand-in"); }
    const std::shared_ptr<GridNodeSet>& GetWeakLumivellRange() const override { throw std::logic_error("not held by this stand-in"); }
    void SetLumivellRange(std::shared_ptr<GridNodeSet> /*mainNodes*/, std::shared_ptr<GridNodeSet> /*weakNodes*/) override {}
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return {}; }
    Brasswick::Engine::Sprite* GetAvatarNormal() const override { return {}; }
    Brasswick::Engine::Sprite* GetAvatarDisable() const override { return {}; }
    Brasswick::Engine::Material* GetAvatarMaterial() const override { return {}; }
    std::vector<std::shared_ptr<Battle::TurnEntityControllable>> GetTurnEntityControllables() override { return {}; }
    Brasswick::Engine::Guid GetEntityDataGuid() const override { return {}; }
    Data::AttributeModifierContainer& GetAttributes() override { throw std::logic_error("not held by this stand-in"); }
    Data::SkillContainer& GetSkills() override { throw std::logic_error("not held by this stand-in"); }
    std::vector<std::shared_ptr<Data::IEquipment>> GetEquipedEquipments() const override { return {}; }
    std::vector<std::shared_ptr<Data::ISkill>> GetEquipedSkills() const override { return {}; }
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override { return {}; }
    // Injected data isn't kept, so Data() stays null and GetData() stays empty afterwards.
    void Inject(int /*index*/, std::shared_ptr<Saves::ISavedInjectable> /*data*/) override {}
    bool IsSaveable() const override { return {}; }
};

// A unit with the three capabilities most rules use, every operation answering empty.
class UnitStandIn : public ControllableStandIn, public virtual INodeDestroyable, public virtual INodeBuffable {
public:
    // Being buffable is a matter of type only: the cast to INodeBuffable succeeds, yet asking for
    // the container throws, so a rule that reads buffs needs an override.
    Data::BuffContainer& GetBuffs() override { throw std::logic_error("not held by this stand-in"); }
    std::string GetName() const override { return {}; }
    EntityLife* GetLife() override { return {}; }
    int GetRandomHpDamageWhenInit() const override { return {}; }
    int GetArmorWhenInit() override { return {}; }
    EntityControllableDataBase::ARMOR_TYPE GetArmorTypeWhenInit() const override { return {}; }
    // Answers false although the class is an INodeDestroyable, so a rule that asks this question
    // and a rule that casts draw different conclusions from the same object.
    bool IsDestroyable() const override { return {}; }
    bool IsReviveable() const override { return {}; }
    bool IsMetalic() const override { return {}; }
    bool HasBlood() const override { return {}; }
    int GetRevivedTimes() const override { return {}; }
    int GetReviveCountdown() const override { return {}; }
    void SetReviveCountdown(int /*value*/) override {}
    void Revive() override {}
    // Dying and reviving leave no trace: GetRevivedTimes stays 0 after Revive, and GetLife is null
    // before and after Die.
    void Die() override {}
    bool CanDespawn() const override { return {}; }
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override { return {}; }
    Brasswick::Engine::GameObject* GetDefaultHitPoint() const override { return {}; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeDestroyable> GetTaskDisintegrated() override { return {}; }
    std::shared_ptr<Actions::ActionINodeDestroyableKilled> GetActionKill() override { return {}; }
    std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> GetActionDisintegrate() override { return {}; }
};

} // namespace EntityTests
