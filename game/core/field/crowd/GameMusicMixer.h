#pragma once

#include "engine/audio/AudioPlayHandle.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "framework/RoutineHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The game music: four looping players of which one plays at a time for LOOPS_PER_CLIP lengths of
// its clip before another, drawn at random, takes over. Slots whose "Music" player was not free
// stay empty and are passed over; with one player it keeps playing that one, with none it waits.
class GameMusicMixer final : public Engine::Component {
public:
    static constexpr int LOOPS_PER_CLIP = 2;
    static constexpr int LOOP_PLAYER_COUNT = 4;
    static constexpr std::string_view MUSIC_CLIP = "Audio/Music/Dec18_Game_LOOP_1";
    static constexpr std::string_view MUSIC_CHANNEL = "Music";

    // Starts the music routine unless it runs.
    void Play();
    // Stops the routine and every loop player.
    void Stop();
    // Makes the loop players afresh and starts the music.
    void BufferAndStartMusic();
    // Takes the music clip out of the audio manager's cache and caches the default loop again;
    // the other cached clips stay.
    void ResetMusicClips();
    // Offers a theme's clips (resource paths) to the cache under the music clip's name and
    // restarts the music.
    void LoadMusicClips(const std::vector<std::string>& clips);

    // The loop slots; a slot without a free player is an empty handle.
    const std::vector<Engine::AudioPlayHandle>& LoopPlayers() const { return _loopPlayers; }
    int ActiveLoopIndex() const { return _activeLoopIndex; }
    bool IsPlaying() const { return _routineRunner && _routineRunner->IsRunningRoutine(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine MusicRoutine();
    void StopLoopPlayers() const;
    int PlayableSlotCount() const;

    std::vector<Engine::AudioPlayHandle> _loopPlayers;
    int _activeLoopIndex = -1;
    std::unique_ptr<Tandrel::RoutineHandler> _routineRunner;
};

} // namespace Zorvex::Project
