#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The store's game service as the game reaches it: sign-in of the local user, the user's
// name, achievement progress and the achievements window. Answers arrive through the
// callbacks, on the main thread; an empty callback is allowed.
class IStoreGameService {
public:
    using Done = std::function<void(bool success)>;

    virtual ~IStoreGameService() = default;

    virtual void Authenticate(Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserName() const = 0;
    // Progress in percent; 100 unlocks. Dropped (false) while the user is not signed in.
    virtual void ReportProgress(std::string_view achievementId, double progress, Done done) = 0;
    virtual void ShowAchievementsUI() = 0;
};

} // namespace Brasswick::Engine
