#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodeRenderer3DModelSarcophagus;
}

namespace Cindral::Dungeon::Timelines {

// Opens a sarcophagus's coffin when it plays, and is done once the coffin reports it open (at once
// when the coffin has gone).
class StepNodeSarcuophagusOpen : public Blackbox::Steps::Step {
public:
    explicit StepNodeSarcuophagusOpen(Entities::NodeRenderer3DModelSarcophagus* model);

    Entities::NodeRenderer3DModelSarcophagus* GetModel() const { return model.Get(); }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeRenderer3DModelSarcophagus> model;
    std::shared_ptr<bool> opened = std::make_shared<bool>(false);
};

} // namespace Cindral::Dungeon::Timelines
