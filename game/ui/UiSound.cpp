/*
 * Looks the audio manager up anew for each sound, so a call without a game controller or an audio
 * manager stays silent.
 */
#include "game/ui/UiSound.h"

#include "framework/AudioManager.h"
#include "game/shell/GameController.h"

namespace Zorvex::Project::UI {

void UiSound::Play(std::string_view path) {
    const GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) (void)audio->Play(path, "SFX");
}

} // namespace Zorvex::Project::UI
