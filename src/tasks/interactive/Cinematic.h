#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Interactive {

class CinematicData;

// The scripted cinematic of a mission or a battle room. Here its saved state; the steps and
// their triggers come with the cinematics work.
class Cinematic : public Brasswick::Engine::Component {
public:
    Cinematic();
    ~Cinematic() override;

    std::shared_ptr<CinematicData> data;
};

} // namespace Cindral::Dungeon::Interactive
