#pragma once

#include "engine/audio/AudioPlayHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/crowd/CrowdAnimation.h"
#include "game/core/field/crowd/CrowdSound.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class SceneObject;
}

namespace Zorvex::Project {

// The crowd in the stands: a few segments (parent objects of many members) bob in waves, two
// materials carry the team colours, and a base loop plays with short reactions cross-fading over
// it. Only whole segments move each frame. The players it plays on are pooled by the audio
// manager, so it keeps play handles: a player that has since been given to another sound is left
// alone when the crowd stops or fades its own.
class CrowdHandler final : public Engine::Component {
public:
    static constexpr float CROWD_MOTION_FREQUENCY_MODIFIER = 8.0f;
    static constexpr float SUPPLEMENTAL_SFX_CROSSFADE_TIMING = 0.5f;
    static constexpr std::string_view BASE_LOOP = "Audio/SFX/AMB_Crowd_Standard_LOOP";
    static constexpr std::string_view TEAM_COLOR = "_TeamColor";

    struct CrowdSegment {
        Engine::Ref<Engine::SceneObject> crowdParent;
        float amplitude = 0.0f;
        bool motionPositive = false;
    };

    // Template wiring: the segments' parent objects and the two crowd materials (shared by the
    // members' renderers).
    void SetCrowdParents(std::vector<Engine::SceneObject*> parents);
    void SetMaterials(std::shared_ptr<Engine::Material> primary, std::shared_ptr<Engine::Material> secondary);

    void SetCrowdAnimationAndSoundState(CrowdAnimation animationState, CrowdSound soundState);
    void SetCrowdAnimationState(CrowdAnimation state);
    void SetCrowdSoundState(CrowdSound state);
    // By team abbreviation: background colour on the primary material, accent on the secondary;
    // an unknown team changes nothing.
    void SetTeamColor(std::string_view teamAbbreviation);
    void SetTeamColor(const Engine::Color& primary, const Engine::Color& secondary);
    // Moves the member under a segment picked at random and gives it one of the two materials.
    void AddCrowdMember(Engine::SceneObject& member);
    // A demonstration cycle of the animation states (not started by the game).
    Engine::Routine TestCrowd();

    float baseCrowdSFXVolume() const { return _baseCrowdSFXVolume; }
    void setBaseCrowdSFXVolume(float volume);
    float baseCrowdSFXMultiplier() const { return _baseCrowdSFXMultiplier; }
    void setBaseCrowdSFXMultiplier(float multiplier);

    CrowdAnimation CurrentAnimationState() const { return _currentAnimationState; }
    CrowdSound CurrentSoundState() const { return _currentSoundState; }
    const std::vector<CrowdSegment>& Segments() const { return _crowdSegments; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& CrowdParents() const { return _crowdParents; }
    const std::shared_ptr<Engine::Material>& PrimaryMaterial() const { return _primaryMaterial; }
    const std::shared_ptr<Engine::Material>& SecondaryMaterial() const { return _secondaryMaterial; }
    float MotionVerticalMultiplier() const { return _motionVerticalMultiplier; }
    // The plays the crowd owns now (empty handles when none).
    const Engine::AudioPlayHandle& BaseLoop() const { return _baseCrowdLoop; }
    const Engine::AudioPlayHandle& ReactionPlayer() const { return _reactionPlayer; }
    const Engine::AudioPlayHandle& PreviousReactionPlayer() const { return _previousReactionPlayer; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine ReactionRoutine(std::string_view clip);
    Engine::Routine CrossFadeRoutine();
    void ApplyBaseVolume() const;
    static std::optional<std::string_view> ReactionClip(CrowdSound sound);

    std::vector<Engine::Ref<Engine::SceneObject>> _crowdParents;
    std::vector<CrowdSegment> _crowdSegments;
    std::shared_ptr<Engine::Material> _primaryMaterial;
    std::shared_ptr<Engine::Material> _secondaryMaterial;
    float _motionVerticalMultiplier = 1.0f;
    float _motionFrequencyMultiplier = 1.0f;
    CrowdAnimation _currentAnimationState = CrowdAnimation::Idle;
    CrowdSound _currentSoundState = CrowdSound::Idle;
    float _baseCrowdSFXVolume = 1.0f;
    float _baseCrowdSFXMultiplier = 1.0f;
    Engine::AudioPlayHandle _baseCrowdLoop;
    Engine::AudioPlayHandle _reactionPlayer;
    Engine::AudioPlayHandle _previousReactionPlayer;
    std::unique_ptr<Tandrel::RoutineHandler> _reactionRoutineRunner;
    std::unique_ptr<Tandrel::RoutineHandler> _crossFadeRoutineRunner;
};

} // namespace Zorvex::Project
