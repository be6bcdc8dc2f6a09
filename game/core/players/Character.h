#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Renderer;
class SkinnedMeshRenderer;
class Texture2D;
}

namespace Zorvex::Project {

// Base of every animated football figure: its side, its look (jersey, helmet and skin textures on
// the three materials of its skinned mesh, in that order) and its animation state, mirrored into
// the animator's integer parameter "AnimState".
class Character : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    enum class PlayerTeam { Home = 0, Visitor = 1 };
    enum class CharacterSkin { White = 0, Brown = 1, Black = 2 };
    enum class AnimState {
        None = 0,
        Idle = 1,
        Run = 2,
        Fall = 3,
        Tackle = 4,
        Celebrate = 5,
        Kick = 6,
        Throw = 7,
        Scrum = 8,
        Spin = 9,
        Zapped = 10,
        Channelling = 11,
        TakeOff = 12,
        Fly = 13,
        Hover = 14,
        Land = 15,
        GetUp = 16,
        CelebrateSequence = 17,
        Shove = 18,
    };
    static constexpr int AnimStateCount = 19;

    static constexpr std::string_view ANIMATOR_STATE = "AnimState";
    static constexpr std::string_view POWERUP_ANIMATOR_STATE = "Powerup";
    static constexpr std::string_view TeamTexturePath = "Teams/Players/img_dif_player_{0}";
    static constexpr std::string_view SkinTexturePath = "Teams/Players/img_dif_skin{0}";
    static constexpr std::string_view BizarroTeamTexturePath = "Teams/Players/Bizarro/img_dif_player_bizarro_{0}";
    static constexpr std::string_view BizarroSkinTexturePath = "Teams/Players/Bizarro/img_dif_player_bizarro_skin_{0}";
    // The named random stream of the figures' draws (skins, tackles, dodges, grades).
    static constexpr std::string_view RANDOM_STREAM = "Players";
    // Seconds each state shows in CycleAnimations.
    static constexpr float CycleSeconds = 3.0f;

    Character();
    ~Character() override;

    // Set on the figure in its template or scene.
    PlayerTeam teamAffiliation = PlayerTeam::Home;

    const std::string& TeamAbbreviation() const { return _teamAbbreviation; }
    void SetTeamAbbreviation(std::string abbreviation) { _teamAbbreviation = std::move(abbreviation); }
    // Reads or stores the state without touching the animator.
    AnimState animState() const { return _animState; }
    void SetAnimState(AnimState state) { _animState = state; }
    // The names of the skins in declaration order ("White", "Brown", "Black").
    const std::array<std::string_view, 3>& SkinNames() const { return _skinNames; }
    Engine::Animator* GetAnimator() const;

    // Takes the figure's own animator and switches root motion on.
    virtual void StartInit();
    // The first skinned mesh among the figure and its children with at least three materials: the
    // main textures of materials 0, 1 and 2 become jersey, helmet and skin; a null one is skipped.
    virtual void SetupCharacter(const std::shared_ptr<Engine::Texture2D>& helmetTexture,
                                const std::shared_ptr<Engine::Texture2D>& jerseyTexture,
                                const std::shared_ptr<Engine::Texture2D>& skinTexture);
    // Dresses the figure in a team's textures (the alternate set when `loadBizarroVersion`).
    virtual void SetupCharacter(std::string_view teamAbbreviation, bool useTeamTextureForHelmet, bool loadBizarroVersion);
    // Stores and writes a state that differs from the stored one.
    virtual void SetAnimationState(AnimState state);
    virtual void LocalReset() {}
    virtual void ANIM_KickingBall();
    virtual void ANIM_ThrowingBall();

    // Idle, then LocalReset: how the logics restore a figure between plays.
    void Reset();

    // For each figure its first skinned mesh renderer among itself and its children, else its first
    // mesh renderer; figures with neither are skipped. Null in, null out.
    static std::optional<std::vector<Engine::Renderer*>> GetRenderersInArray(const std::vector<Character*>* characters);

    // Cycles the animator through every state for inspecting a figure (no game code starts it).
    Engine::Routine CycleAnimations();

    void OnStart() override;
    // The kick and throw animations' events.
    bool OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& e) override;

protected:
    // The first skinned mesh renderer among the figure and its children, or none.
    Engine::SkinnedMeshRenderer* FindSkinnedMesh() const;
    // Writes `value` into the animator's integer parameter "AnimState" when there is an animator.
    void WriteAnimatorState(int value);
    void FetchAnimator();

    Engine::Ref<Engine::Animator> _animator;

private:
    std::array<std::string_view, 3> _skinNames;
    std::string _teamAbbreviation;
    AnimState _animState = AnimState::None;
};

} // namespace Zorvex::Project
