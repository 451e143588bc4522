#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class NodeRenderer3DModelSarcophagus;
}

namespace Cindral::Dungeon::Timelines {

// Opens a sarcophagus's coffin when it plays, and holds its lane until the coffin reports it open.
// A coffin missing at the start, or destroyed before it reports, ends the step with a warning.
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
    bool isEnded = false;
};

} // namespace Cindral::Dungeon::Timelines
