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
// The loops play the default clip, or the theme's clips in its place (one after another over the
// four players).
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
    // Takes the music clips out of the audio manager's cache and caches the default loop again;
    // the other cached clips stay.
    void ResetMusicClips();
    // The first four of a theme's clips (resource paths) that exist replace the default loop, each
    // cached under its path; then the music starts again. None that exists keeps the default.
    void LoadMusicClips(const std::vector<std::string>& clips);
    // What the loop players play, by cache name.
    const std::vector<std::string>& MusicClips() const { return _musicClips; }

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

    void ForgetThemeClips();

    std::vector<std::string> _musicClips{std::string(MUSIC_CLIP)};
    // The theme clips this mixer put in the cache (taken out again when it goes).
    std::vector<std::string> _themeClips;
    std::vector<Engine::AudioPlayHandle> _loopPlayers;
    int _activeLoopIndex = -1;
    std::unique_ptr<Tandrel::RoutineHandler> _routineRunner;
};

} // namespace Zorvex::Project
