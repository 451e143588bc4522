#pragma once

#include "data/IndexedWalk.h"
#include "helpers/SearchCast.h"

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

class Buff;

// The buffs a holder carries, in the order they were added: each add stores a clone under the
// next instance number. Buffs compare by GUID, so every clone of one template is "the same
// buff"; the instance number tells them apart.
class BuffContainer {
public:
    using Buffs = std::vector<std::shared_ptr<Buff>>;

    BuffContainer();
    ~BuffContainer();
    BuffContainer(const BuffContainer&);
    BuffContainer& operator=(const BuffContainer&);

    // Stores a clone under the next number and returns it; null gives null. A singleton kind
    // first evicts the held buffs of its class and its ancestor classes (no remove trigger).
    std::shared_ptr<Buff> Add(const std::shared_ptr<Buff>& buff);
    // With a number: the newest GUID-equal entry with that number. Without: the oldest
    // GUID-equal entry. Nothing when there is none.
    void Remove(const std::shared_ptr<Buff>& buff, std::optional<int> instanceNumber = std::nullopt);
    bool Has(const std::shared_ptr<Buff>& buff, std::optional<int> instanceNumber = std::nullopt) const;
    template <class T>
    bool Has() const
    {
        return Get<T>() != nullptr;
    }

    // The oldest held buff that is a T (subclasses count), or null. The cast is remembered per
    // buff class: the move preview asks every unit it walks for its marker buffs.
    template <class T>
    std::shared_ptr<T> Get() const
    {
        for (const auto& held : buffs) {
            if (T* typed = Config::SearchCast<T>(held.get())) return std::shared_ptr<T>(held, typed);
        }
        return nullptr;
    }
    // The oldest held buff of that class or a class derived from it, or null.
    std::shared_ptr<Buff> Get(const std::type_info& kind) const;
    // The oldest held buff equal to `buff` (same GUID), as T; null when none or not a T.
    template <class T>
    std::shared_ptr<T> Get(const std::shared_ptr<Buff>& buff) const
    {
        return std::dynamic_pointer_cast<T>(FindOldestEqual(buff));
    }

    // Every held buff, newest first. Lazy, by index from the end: the caller may remove the
    // buff it was given and the walk goes on with the one before.
    auto Gets() const
    {
        return WalkNewestFirst(buffs, [](const std::shared_ptr<Buff>& held) { return held; });
    }
    // The held buffs of the same kind as `buff` (it is an instance of their class), newest first.
    auto Gets(const std::shared_ptr<Buff>& buff) const
    {
        return WalkNewestFirst(buffs, [buff](const std::shared_ptr<Buff>& held) {
            return SameKind(buff, held) ? held : nullptr;
        });
    }
    // The held buffs that are a T, newest first.
    template <class T>
    auto Gets() const
    {
        return WalkNewestFirst(buffs, [](const std::shared_ptr<Buff>& held) { return std::dynamic_pointer_cast<T>(held); });
    }

    static bool IsSingleton(const Buff& buff);
    // The list as stored, oldest first.
    const Buffs& GetList() const { return buffs; }
    int GetBuffIndex() const { return buffIndex; }

    // "buffs" and "buffIndex". A `buffIndex` not above every held number is raised past the
    // highest, with a warning.
    void Serialize(Brasswick::Engine::Archive& archive);

private:
    // `buff` is an instance of the held buff's class.
    static bool SameKind(const std::shared_ptr<Buff>& buff, const std::shared_ptr<Buff>& held);
    std::shared_ptr<Buff> FindOldestEqual(const std::shared_ptr<Buff>& buff) const;

    Buffs buffs;
    int buffIndex = 0;
};

} // namespace Cindral::Dungeon::Data
