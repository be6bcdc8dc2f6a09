#include "engine/core/Log.h"

int main() {
    Engine::Log::Info("starting");
    return 0;
}
