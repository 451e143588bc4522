#pragma once

#include "data/SkillBehaviourTag.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodeSkillable;
class NodeVexilSorveth;
class NodeVexilTurretCrossData;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class BFSGridNode;
class GridNode;
class GridPath;
class IGridNodeDirection;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The rules the move aiming and its previews share: what a destination costs in tactical
// points, which cell a pointed cell stands for, what turret-like enemies and snipers threaten,
// which skills reach each enemy from a cell, and which sides of a cell are covered. A move use
// is as long as the unit's movement range; the move skill's data keeps the distance walked in
// the current use (`nbUse`) and the extra uses started this turn (`nbUseInTurn`).
class TaskINodeSkillableSkillMovePrepareUtils {
public:
    using GridNode = Grids::GridNode;
    using Cells = std::unordered_set<GridNode*>;

    // An enemy and the skills that reach it. Copies share one list of skills.
    struct TargetSkillables {
        explicit TargetSkillables(Entities::INodeDestroyable* target)
            : target(target), skills(std::make_shared<std::vector<Data::ISkill*>>())
        {
        }
        void AddSkill(Data::ISkill* skill) { skills->push_back(skill); }

        Entities::INodeDestroyable* target = nullptr;
        std::shared_ptr<std::vector<Data::ISkill*>> skills;
    };

    // The covered sides of a cell, cast again by every enumeration (the scene may change in
    // between): a ray of length 1 from 1.1 above the cell to the right, left, forward and back
    // against the obstacle layers from Obstacle2 upwards.
    class CoverNodes {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = const Grids::IGridNodeDirection*;
            using difference_type = std::ptrdiff_t;
            using pointer = const value_type*;
            using reference = value_type;

            iterator() = default;
            iterator(const GridNode* cell, int side) : cell(cell), side(side) { Seek(); }
            value_type operator*() const;
            iterator& operator++()
            {
                ++side;
                Seek();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(const iterator& other) const { return side == other.side; }

        private:
            void Seek();
            const GridNode* cell = nullptr;
            int side = 4;
        };

        explicit CoverNodes(const GridNode* cell) : cell(cell) {}
        iterator begin() const { return iterator(cell, 0); }
        iterator end() const { return iterator(); }

    private:
        const GridNode* cell = nullptr;
    };

    // The price of the very next step: 0 while at least one unit is left of the current use,
    // else the next extra use's price.
    static int GetBaseTacticalPointCost(Entities::INodeSkillable* unit, Data::ISkill* skill);
    // The price of a whole move to `destination`: the base price, plus each started stretch
    // of `moveRange` beyond `firstMoveRange` at the rising prices of the next extra uses when
    // the destination is beyond the first-use flood, or one extra use when the flood knows it
    // only as a footprint cell of another standing point.
    static int GetTacticalPointCost(Entities::INodeSkillable* unit, Data::ISkill* skill, GridNode* destination,
                                    float firstMoveRange, float moveRange, const Grids::BFSGridNode* firstFlood,
                                    float pathDistance);
    // The same for the path's last cell; the base price without a path.
    static int GetTacticalPointCost(Entities::INodeSkillable* unit, Data::ISkill* skill, const Grids::GridPath* path,
                                    float firstMoveRange, float moveRange, const Grids::BFSGridNode* firstFlood,
                                    float pathDistance);

    // The destination a pointed cell stands for: the cell for a unit that can pay; for one that
    // cannot, the standing point of the flood record, or the reached cell nearest in 3D.
    static GridNode* GridNodeWalkable(Entities::INodeSkillable* unit, GridNode* cell,
                                      const Grids::BFSGridNode* firstFlood);
    // The cell when the unit may stand on it and it is not the unit's own, else none.
    static GridNode* CheckGridNode(Entities::INodeSkillable* unit, GridNode* cell);

    // A live, skillable turret, cross turret or static fireball and the cells it fires on.
    static std::optional<std::pair<Entities::INode*, Cells>> CheckTurretData(Entities::INodeDestroyable* enemy);
    // The cells the turret's skill tagged `tag` covers when aimed one unit towards `offset`;
    // none when the turret has no such skill.
    static std::optional<Cells> GetTurretCrossTargetNodes(Entities::INodeSkillable* turret, Data::SkillBehaviourTag::TAG tag,
                                                          const glm::vec3& offset);
    // The union of a cross turret's active sides, right, bottom, left then top.
    static Cells GetTurretCrossSidesNodes(Entities::INodeSkillable* turret, const Entities::NodeVexilTurretCrossData& sides);
    // A sniper in overwatch and the cells its overwatch zone holds.
    static std::optional<std::pair<Entities::NodeVexilSorveth*, Cells>> CheckSorvethData(Entities::INodeDestroyable* enemy);

    // Every active enemy of the unit's side in order, each with the given skills, usable with
    // melee aggro ignored, that reach it from `origin`.
    static std::vector<TargetSkillables> GetTargetSkillables(Entities::INodeSkillable* unit,
                                                             const std::vector<Data::ISkill*>& skills, GridNode* origin);

    static CoverNodes GetCoverNodes(const GridNode* cell) { return CoverNodes(cell); }

    // The campaign's price of an extra move after `extraMovesDone` of them; the default option
    // without a loaded campaign.
    static int GetExtraMovementCost(int extraMovesDone);
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
