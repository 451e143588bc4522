#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration {

// What the player must do: the mission's objective on the map, or one objective of a battle
// room. Authored inside its mission or room and found again by its GUID (saved rooms and
// battles keep only that).
//
// The base answers as an objective with nothing to say (no default name, in progress, not
// started): each kind gives its own answers.
class Objective : public Brasswick::Engine::Serializable, public std::enable_shared_from_this<Objective> {
public:
    // No objective ever fails: a battle or a mission is lost by its own rules.
    enum class STATE : std::int32_t {
        IN_PROGRESS = 0,
        SUCCESS = 1,
        FAIL = 2,
    };

    ~Objective() override;

    Brasswick::Engine::Guid guid;
    // Localisation term of the name; empty for the kind's default name.
    std::string objectiveName;

    // The GUID, made when still empty.
    const Brasswick::Engine::Guid& GetGuid();

    // The text shown for the objective; here its configured name.
    virtual std::string GetName();
    // The kind's default text when `objectiveName` is empty, else that term translated.
    std::string GetConfigName() const;
    virtual std::string GetDefaultTranslatedName() const;
    virtual STATE GetState();
    virtual bool IsStarted();

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // This objective as its own kind, for the tasks and actions it hands out: shared with its
    // owners when it is held by one, else a pointer that owns nothing.
    template <class T>
    std::shared_ptr<T> Self()
    {
        std::shared_ptr<Objective> self = weak_from_this().lock();
        if (!self) self = std::shared_ptr<Objective>(std::shared_ptr<Objective>(), this);
        return std::static_pointer_cast<T>(self);
    }
};

} // namespace Cindral::Dungeon::Exploration
