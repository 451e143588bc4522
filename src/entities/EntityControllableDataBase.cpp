/*
 * Loads and saves a unit definition, turns the assets it refers to into instances, and works out
 * two mission figures from the current save. Serialize, AddEquipment and AddSkills fill the asset
 * lists; OnCreated then builds the instance lists from them, so an asset added later has no
 * instance until OnCreated runs again. The getters hand out views over both kinds of list that
 * read this object's members, so they must not outlive it. The mission figures are computed on
 * each call and fall back to the unmodified values when no save state is present.
 */
#include "entities/EntityControllableDataBase.h"

#include "data/Equipment.h"
#include "data/IEquipmentInfo.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

using namespace Cindral::Dungeon::Data;

namespace {

// Content may leave no null in a list: a missing asset is a load error, not an empty slot.
template <class T>
void RequireNoNull(Brasswick::Engine::Archive& archive, const std::vector<std::shared_ptr<T>>& list, const char* field)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) archive.Fail(std::string(field) + "[" + std::to_string(i) + "]: no asset");
    }
}

// The entries that name no asset are left out, each with an error naming the definition (an
// unknown GUID is named by the load as well).
template <class T>
void LeaveOutNull(const EntityControllableDataBase& owner, std::vector<std::shared_ptr<T>>& list, const char* field)
{
    // Logging runs in full before anything is erased, so each index in a message is the position
    // in the list as it was read.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            Brasswick::Engine::Log::Error(std::string(owner.TypeName()) + " '" + owner.name + "': " + field + "[" +
                                          std::to_string(i) + "] names no asset; it is left out");
        }
    }
    std::erase(list, nullptr);
}

// One life figure of a unit definition held to [low, high], warning with the field when it moves.
void Hold(Brasswick::Engine::Archive& archive, int& value, int low, int high, const char* field)
{
    // std::clamp needs low <= high, so a caller passing a computed upper bound must have put that
    // bound in range first.
    const int held = std::clamp(value, low, high);
    if (held == value) return;
    archive.Warn(std::string("life.") + field + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                 ".." + std::to_string(high) + ", held at " + std::to_string(held));
    value = held;
}

// Rounds to int with halves going to the even neighbour (2.5 gives 2, 3.5 gives 4) and saturates
// at the int limits, because casting an out-of-range double to int is undefined.
int RoundHalfEven(double value)
{
    const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
    // Written as a negated comparison so that NaN, which fails every ordered comparison, also ends
    // here and never reaches the cast.
    if (!(rounded >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

// Null when there is no current save state or it has no starhold, so callers need a fallback. The
// pointer is borrowed from the save state and should be fetched anew for each use.
Saves::SaveDataStarhold* CurrentStarhold()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

} // namespace

EntityControllableDataBase::EntityControllableDataBase() = default;
EntityControllableDataBase::~EntityControllableDataBase() = default;

// Instances already present stay at the front and new ones are appended: loose equipment first,
// then slot equipment, then skills in their own list. An entry without an asset throws
// std::invalid_argument naming the definition and the entry.
void EntityControllableDataBase::OnCreated()
{
    // Built aside and put in place at the end, so a failure part way leaves the lists as they
    // were and the next Create does not duplicate what was made before it.
    std::vector<std::shared_ptr<IEquipment>> newEquipments = equipmentInstances;
    std::vector<std::shared_ptr<ISkill>> newSkills = skillInstances;
    auto makeEquipment = [&](const std::shared_ptr<Equipment>& asset, const std::string& where) {
        if (!asset) throw std::invalid_argument(Describe() + ": " + where + " has no equipment");
        return std::make_shared<EquipmentInstance>(asset, false);
    };
    for (std::size_t i = 0; i < equipments.size(); ++i) {
        newEquipments.push_back(makeEquipment(equipments[i], "equipments[" + std::to_string(i) + "]"));
    }
    for (const auto& [slot, asset] : slotEquipments) {
        auto item = makeEquipment(asset, "slotEquipments[" + std::to_string(static_cast<int>(slot)) + "]");
        // The slot is the map key, not part of the asset, so it has to be written to the instance
        // here; loose equipment gets no slot from this method.
        item->GetInfo().Slot(slot);
        newEquipments.push_back(std::move(item));
    }
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (!skills[i]) throw std::invalid_argument(Describe() + ": skills[" + std::to_string(i) + "] has no skill");
        newSkills.push_back(std::make_shared<SkillInstance>(skills[i], false));
    }
    // The move skill is optional: without an asset the present instance is kept, and with one it
    // is replaced rather than added to.
    std::shared_ptr<ISkill> newMove = skillMoveInstance;
    if (skillMove) newMove = std::make_shared<SkillInstance>(skillMove, false);

    // Only moves from here on, with nothing left that can throw, so the three members change
    // together or not at all.
    equipmentInstances = std::move(newEquipments);
    skillInstances = std::move(newSkills);
    skillMoveInstance = std::move(newMove);
}

// A slot holds one item, so a second call for the same slot replaces the first. Null is accepted
// here but makes OnCreated throw.
void EntityControllableDataBase::AddEquipment(Hub::SLOT slot, std::shared_ptr<Equipment> equipment)
{
    slotEquipments.insert_or_assign(slot, std::move(equipment));
}

// Appends without looking for duplicates, so a skill added twice gets two instances in OnCreated.
void EntityControllableDataBase::AddSkills(const std::vector<std::shared_ptr<Skill>>& assets)
{
    skills.insert(skills.end(), assets.begin(), assets.end());
}

// The lambda returns the vector by value, so whoever reads the result works on a copy and cannot
// alter the definition's list.
LiveSequence<std::shared_ptr<Equipment>> EntityControllableDataBase::GetRefEquipments() const
{
    return LiveSequence<std::shared_ptr<Equipment>>([this] { return equipments; });
}

LiveSequence<std::shared_ptr<IEquipment>> EntityControllableDataBase::GetEquipments() const
{
    return LiveSequence<std::shared_ptr<IEquipment>>([this] { return equipmentInstances; });
}

LiveSequence<std::shared_ptr<Skill>> EntityControllableDataBase::GetRefSkills() const
{
    return LiveSequence<std::shared_ptr<Skill>>([this] { return skills; });
}

// The move skill is kept apart from skillInstances and put last here, when there is one; the list
// is therefore assembled on a copy.
LiveSequence<std::shared_ptr<ISkill>> EntityControllableDataBase::GetSkills() const
{
    return LiveSequence<std::shared_ptr<ISkill>>([this] {
        std::vector<std::shared_ptr<ISkill>> all = skillInstances;
        if (skillMoveInstance) all.push_back(skillMoveInstance);
        return all;
    });
}

int EntityControllableDataBase::GetMissionDeploymentCost() const
{
    const Saves::SaveDataStarhold* starhold = CurrentStarhold();
    const double reduction = starhold && starhold->tech ? starhold->tech->reduceTroopDeploymentCost : 0.0;
    // Multiplied before the division, so that a true half (10 at 95 % is 0.5) stays exactly a
    // half and rounds to even; 1 - 0.95 is a hair above 0.05 and would round it up.
    return RoundHalfEven(missionDeploymentCost * (100.0 - reduction) / 100.0);
}

int EntityControllableDataBase::GetResourceEndMissionScore() const
{
    Saves::SaveDataStarhold* starhold = CurrentStarhold();
    const int modifier = starhold ? starhold->Settings().NoctrineModifier() : 0;
    // The modifier counts in whole hundreds after rounding: 150 gives 1.5, so k is 2 and a score
    // of 40 becomes 120, while 50 gives 0.5, so k is 0 and the score stays as it is.
    const long long k = RoundHalfEven(modifier / 100.0);
    // Computed in long long because the product can exceed int; the result is then held to the int
    // range.
    const long long score = resourceEndMissionScore + static_cast<long long>(resourceEndMissionScore) * k;
    if (score > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (score < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(score);
}

void EntityControllableDataBase::HoldContentLife(Brasswick::Engine::Archive& archive)
{
    Hold(archive, life.hpMax, 1, kMaxContentHp, "hpMax");
    // Must follow the hpMax line, whose result is the upper bound here. With hpMax 0 and hp 5,
    // hpMax first becomes 1 and hp is then held at 1.
    Hold(archive, life.hp, 1, life.hpMax, "hp");
}

void EntityControllableDataBase::Serialize(Brasswick::Engine::Archive& archive)
{
    // The base goes first because life is not among the fields below, and the hold that follows
    // needs it already read.
    EntityDataBase::Serialize(archive);
    // A definition without a life takes its health from elsewhere (a troop from its blueprint).
    if (archive.ReadsContentFile() && archive.Names("life")) HoldContentLife(archive);
    archive.Field("damage", damage);
    archive.Field("dodgeRate", dodgeRate);
    archive.Field("criticalRate", criticalRate);
    archive.Field("criticalDamage", criticalDamage);
    archive.Field("piercing", piercing);
    archive.Field("initiative", initiative);
    archive.Field("skillMove", skillMove);
    archive.Field("movementRangeMax", movementRangeMax);
    archive.Field("movementSpeed", movementSpeed);
    archive.Field("cognitionPointCollect", cognitionPointCollect);
    archive.Field("lumivellRadius", lumivellRadius);
    archive.Field("deploymentCost", deploymentCost);
    archive.Field("size", size);
    archive.Field("reviveable", reviveable);
    archive.Field("isMetalic", isMetalic);
    archive.Field("hasBlood", hasBlood);
    archive.Field("aiNbActionMax", aiNbActionMax);
    archive.Field("randomHpDamage", randomHpDamage);
    archive.Field("armorMin", armorMin);
    archive.Field("armorMax", armorMax);
    archive.Field("armorType", armorType);
    archive.Field("slotEquipments", slotEquipments);
    archive.Field("equipments", equipments);
    archive.Field("skills", skills);
    archive.Field("behaviors", behaviors);
    archive.Field("sprAvatar", sprAvatar);
    archive.Field("sprAvatarDisabled", sprAvatarDisabled);
    archive.Field("matAvatar", matAvatar);
    archive.Field("missionDeploymentCost", missionDeploymentCost);
    archive.Field("resourceEndMissionScore", resourceEndMissionScore);
    archive.Field("sfxSelectionHub", sfxSelectionHub);
    archive.Field("sfxSelection", sfxSelection);
    // The checks below concern freshly read references only; writing ends here.
    if (!archive.IsReading()) return;
    // Missing assets are handled in one of two ways: dropped with a logged error when references
    // need not resolve, or reported as a failure of the archive when they must. A missing
    // skillMove passes in both, since OnCreated accepts a unit without one.
    if (!RequiresResolvedReferences()) {
        LeaveOutNull(*this, equipments, "equipments");
        LeaveOutNull(*this, skills, "skills");
        std::erase_if(slotEquipments, [this](const auto& entry) {
            if (entry.second) return false;
            Brasswick::Engine::Log::Error(std::string(TypeName()) + " '" + name + "': slotEquipments[" +
                                          std::to_string(static_cast<int>(entry.first)) + "] names no asset; it is left out");
            return true;
        });
        return;
    }
    RequireNoNull(archive, equipments, "equipments");
    RequireNoNull(archive, skills, "skills");
    for (const auto& [slot, asset] : slotEquipments) {
        if (!asset) archive.Fail("slotEquipments[" + std::to_string(static_cast<int>(slot)) + "]: no asset");
    }
}

} // namespace Cindral::Dungeon::Entities
