#include "platform/core/Log.h"

int main()
{
    Brasswick::Engine::Log::Info("cindral");
    return 0;
}
