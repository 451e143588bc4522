#pragma once

#include "framework/Delegates/Event.h"
#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Data {
class Skill;
}

namespace Cindral::Dungeon::Entities {
template <class T>
class LiveSequence;
}

namespace Cindral::Hub {

class Blueprint;
class SkillTreeBranch;
class SkillTreeData;
class SkillTreeNode;

// A commander's tree of skills: seven disciplines, each a branch of nodes bought in order.
// Every commander holds its own copy of the library's tree bound to its saved progress; only
// the progress is saved, the copy and its bindings are rebuilt after a load.
class SkillTree : public Brasswick::Engine::ContentAsset {
public:
    enum class TYPE : std::int32_t {
        FARWENDER = 0,
        BASTIMER = 1,
        ORVANDEL = 2,
        QUILLMOND = 3,
        TALLOWAIN = 4,
        ARDELION = 5,
        KYRATHI = 6
    };

    SkillTree();
    ~SkillTree() override;

    // The index of a branch is the index of its record.
    std::vector<std::shared_ptr<SkillTreeBranch>> branches;
    // The bound progress, owned by the commander record.
    std::shared_ptr<SkillTreeData> data;
    // Not saved.
    int slotPoints = 0;
    // Raised after any branch changed.
    Brasswick::Delegates::Event<> OnUpdated;

    // Drops the listeners, binds the record and every branch to its record by index, and
    // points each branch's OnUpdated at StateUpdated.
    void Initialize(std::shared_ptr<SkillTreeData> record);
    // The bound record; an empty one is bound first when there is none.
    const std::shared_ptr<SkillTreeData>& GetData();
    void Listen(Brasswick::Delegates::Delegate<> action) { OnUpdated.Add(std::move(action)); }
    void ClearListener() { OnUpdated.Clear(); }
    // Clears every branch's OnUpdated.
    void Close();
    void StateUpdated() { OnUpdated.Invoke(); }

    // The branches the campaign offers, in list order, as they are at each pass.
    Dungeon::Entities::LiveSequence<std::shared_ptr<SkillTreeBranch>> GetAvailableBranches() const;
    // Every offered branch is full (true with none).
    bool IsFullUnlocked() const;
    // The random mode's next node: the first unbought node of the first branch, in a shuffled
    // list of the offered ones, that is not full; null when everything offered is full. The
    // discipline option is not consulted.
    std::shared_ptr<SkillTreeNode> GetRandomSkillTreeNodeToUnlock() const;
    // Every branch's, offered or not, in branch order.
    std::vector<std::shared_ptr<Dungeon::Data::Skill>> GetUnlockedSkills() const;
    std::vector<std::shared_ptr<Blueprint>> GetUnlockedEquipments() const;
    // Points over every branch plus `slotPoints`.
    int TotalPointSpent() const;
    // One more slot point below the gameplay configuration's maximum augment capacity.
    bool AddSlotPoint();
    SkillTreeBranch& operator[](std::size_t index) const { return *branches.at(index); }

    std::string_view TypeName() const override { return "SkillTree"; }
    // "branches".
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A branch naming a skill or blueprint that is not loaded would give less than it shows.
    bool RequiresResolvedReferences() const override { return true; }
};

} // namespace Cindral::Hub
