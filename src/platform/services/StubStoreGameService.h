#pragma once

#include "platform/services/IStoreGameService.h"

namespace Brasswick::Engine {

// What answers before the service has started: nobody can sign in, so every unlock is dropped.
class StubStoreGameService : public IStoreGameService {
public:
    void Authenticate(Done done) override
    {
        if (done) {
            done(false);
        }
    }
    bool IsAuthenticated() const override { return false; }
    std::string UserName() const override { return {}; }
    void ReportProgress(std::string_view, double, Done done) override
    {
        if (done) {
            done(false);
        }
    }
    void ShowAchievementsUI() override {}
};

} // namespace Brasswick::Engine
