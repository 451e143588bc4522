#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/serialization/Serializable.h"

#include <string>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The effect task a canticle runs when it is played, authored inside the canticle's definition.
// The definition's one object serves every play: each play resets it and gives it the canticle
// before running it. Here: the kinds are loadable and running one notes its class and changes
// nothing.
class TaskCanticleExecute : public Blackbox::Tasks::Task,
                            public Blackbox::Tasks::ITaskInstant,
                            public Brasswick::Engine::Serializable {
public:
    // The definition that owns this task: an observer, never an owner.
    TaskCanticleExecute& SetCanticle(const Hub::Canticle* value)
    {
        canticle = value;
        return *this;
    }
    const Hub::Canticle* GetCanticle() const { return canticle; }

    // Whether the play may go ahead; on a refusal `refusal` gets the localisation term that
    // says why and the canticle stays unplayed. Every play may go ahead here.
    virtual bool CanExecute(std::string& refusal) const;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Most kinds have no fields.
    void Serialize(Brasswick::Engine::Archive&) override {}

private:
    const Hub::Canticle* canticle = nullptr;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
