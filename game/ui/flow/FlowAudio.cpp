/*
 * Forwards a clip path to the game controller's audio manager, and drops the request when either
 * is absent.
 */
#include "game/ui/flow/FlowAudio.h"

#include "framework/AudioManager.h"
#include "game/shell/GameController.h"

namespace Zorvex::Project::UI {

void FlowAudio::Play(std::string_view path) {
    const GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) audio->Play(path, "SFX", false, 1.0f);
}

} // namespace Zorvex::Project::UI
