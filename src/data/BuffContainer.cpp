/*
 * Keeps a holder's buffs as numbered clones, appended so that the list runs from oldest to newest.
 * Lookups match by equality or by class and depend on that order, so adding and removing must not
 * disturb it. Removal never lowers the counter that supplies the numbers, and loading checks it
 * against the held ones.
 */
#include "data/BuffContainer.h"

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <algorithm>
#include <string>

namespace Cindral::Dungeon::Data {

BuffContainer::BuffContainer() = default;
BuffContainer::~BuffContainer() = default;
// Copies the pointers, not the buffs: both containers then hold the same Buff objects, so a change
// to one shows in the other.
BuffContainer::BuffContainer(const BuffContainer&) = default;
BuffContainer& BuffContainer::operator=(const BuffContainer&) = default;

bool BuffContainer::IsSingleton(const Buff& buff)
{
    return dynamic_cast<const IBuffSingleton*>(&buff) != nullptr;
}

bool BuffContainer::SameKind(const std::shared_ptr<Buff>& buff, const std::shared_ptr<Buff>& held)
{
    // Holds when the added buff's class is the held one's or derives from it; adding a base kind
    // leaves a held subclass alone.
    return buff && held && held->IsClassOf(*buff);
}

std::shared_ptr<Buff> BuffContainer::Add(const std::shared_ptr<Buff>& buff)
{
    if (!buff) return nullptr;
    // A template built in code has no GUID until asked: give it one now, or its clones would
    // equal every other template without one.
    buff->GetGuid();
    std::shared_ptr<Buff> clone = buff->Clone();
    clone->instanceNumber = buffIndex;
    // Three adds give 0, 1 and 2; if buff 1 is then removed, the next add still gets 3.
    ++buffIndex;
    if (IsSingleton(*clone)) {
        // Runs before the push, since the clone matches its own kind and would be evicted too.
        for (const auto& held : Gets(clone)) Remove(held);
    }
    buffs.push_back(clone);
    return clone;
}

void BuffContainer::Remove(const std::shared_ptr<Buff>& buff, std::optional<int> instanceNumber)
{
    if (!buff) return;
    if (instanceNumber) {
        for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) {
            if (*it && (*it)->Equals(*buff) && (*it)->instanceNumber == *instanceNumber) {
                // A reverse iterator's base is one past its element, so it is stepped on first: at
                // index 2 of 3, it.base() is index 3 and next(it).base() is index 2.
                buffs.erase(std::next(it).base());
                return;
            }
        }
        // A number that matches nothing removes nothing; there is no fallback to the oldest equal
        // entry.
        return;
    }
    const auto found = std::find_if(buffs.begin(), buffs.end(), [&](const auto& held) { return held && held->Equals(*buff); });
    if (found != buffs.end()) buffs.erase(found);
}

bool BuffContainer::Has(const std::shared_ptr<Buff>& buff, std::optional<int> instanceNumber) const
{
    if (!buff) return false;
    return std::any_of(buffs.begin(), buffs.end(), [&](const auto& held) {
        return held && held->Equals(*buff) && (!instanceNumber || held->instanceNumber == *instanceNumber);
    });
}

std::shared_ptr<Buff> BuffContainer::Get(const std::type_info& kind) const
{
    for (const auto& held : buffs) {
        if (held && held->IsInstanceOf(kind)) return held;
    }
    return nullptr;
}

std::shared_ptr<Buff> BuffContainer::FindOldestEqual(const std::shared_ptr<Buff>& buff) const
{
    if (!buff) return nullptr;
    for (const auto& held : buffs) {
        if (held && held->Equals(*buff)) return held;
    }
    return nullptr;
}

void BuffContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "buffs", buffs);
    archive.Field("buffIndex", buffIndex);
    if (!archive.IsReading()) return;
    // Starting at -1 lets an empty list keep a counter of 0. With 1 and 4 held and a saved counter
    // of 2, the counter becomes 5, so the next add repeats no held number.
    int highest = -1;
    for (const auto& held : buffs) highest = std::max(highest, held->instanceNumber);
    if (buffIndex <= highest) {
        Brasswick::Engine::Log::Warning("[BuffContainer] saved buffIndex " + std::to_string(buffIndex) +
                                        " is not above the held instance number " + std::to_string(highest) +
                                        "; raised to " + std::to_string(highest + 1));
        buffIndex = highest + 1;
    }
}

} // namespace Cindral::Dungeon::Data
