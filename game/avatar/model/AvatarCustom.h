#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/constants/UserDefines.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class Renderer;
}

namespace Zorvex::Project {

class AvatarAnimatorEvents;
class AvatarPartShading;

// The player's 3D figure: the root component of "3D/Avatars/AvatarCustom". It holds a costume id
// ("<template>_Boy" / "<template>_Girl"), builds that costume's model as its child "Costume" and
// dresses it: team logo and colours, skin tone, hair colour, one of the 16 faces of the expression
// atlas, and the animator's state. Owners call, in this order: SetCostume, Rebuild("AvatarCreator"),
// SetTeam, SetExpression(0), SetSkinTone, SetHairColor. Every change goes to the renderers' own
// material copies, so avatars never share colour state. The costume stands with its feet at the
// avatar's origin, about 1.8 units tall, facing -z (towards a camera looking down +z).
class AvatarCustom : public Engine::Component {
public:
    static constexpr std::string_view TemplatePath = "3D/Avatars/AvatarCustom";
    // The costume's model: folder and file both carry the costume id.
    static constexpr std::string_view CostumePathFormat = "3D/Avatars/{0}/{0}";
    static constexpr std::string_view AnimatorControllerPath = "3D/Animators/AvatarController";
    static constexpr std::string_view ANIMATOR_STATE = "AnimState";
    static constexpr std::string_view ANIMATION_COMPLETE_EVENT = "OnAnimationCompleted";
    // The state of the controller that holds the 13 poses over its length.
    static constexpr std::string_view POSES_STATE = "Poses";
    // A flag of the controller: set while a still pose is held, so "AnimState" does not lead out of it.
    static constexpr std::string_view POSING_PARAMETER = "Posing";
    // The layer every avatar is drawn on, except the costume thumbnails.
    static constexpr std::string_view AVATAR_CREATOR_LAYER = "AvatarCreator";
    // "AvatarCreator" is the layer the engine's 3D-object-in-UI renderer sees by default.
    static constexpr int AVATAR_CREATOR_LAYER_INDEX = 5;
    static constexpr int FACE_RENDER_QUEUE = 2000;
    static constexpr int HAIR_RENDER_QUEUE = 2000;

    // The render layer of a name: "AvatarCreator", a name of the scene's layer table, or a layer
    // number written in decimal ("7"); 0 (logged) for anything else.
    static int LayerNamed(std::string_view name);
    // The model path of a costume id ("3D/Avatars/Generic_Boy/Generic_Boy").
    static std::string CostumePath(std::string_view costume);

    // The current costume's animator, or none.
    Engine::Animator* AvatarAnimator() const;
    // The current costume's events component, or none.
    AvatarAnimatorEvents* AnimatorEvents() const;

    const std::string& Costume() const { return _costume; }
    // Stores the id; nothing changes until Rebuild.
    void SetCostume(std::string_view costume);
    // Throws the costume model away and builds the stored one on the named layer.
    void Rebuild(std::string_view pLayer);
    void RebuildOnLayer(int layer);

    // The team's logo (unless the costume shows none) and avatar colours.
    void SetTeam(std::string_view teamAbbre);
    void SetHairColor(const Engine::Color& hairColor);
    void SetSkinTone(const Engine::Color& skinTone);
    // Shows face idx (0..15) of the atlas.
    void SetExpression(int32_t idx);
    // The atlas offset of cell idx in a grid of gridSize columns of cells of size scale, row 0 at
    // the top; a grid size of 0 puts every index in row 0.
    static glm::vec2 CalculateOffset(int32_t idx, int32_t gridSize, float scale);
    // Whether the costume shows the on-colour logo of that team.
    bool CheckForColorOnColor(std::string_view teamAbbr) const;

    // Sets "AnimState" to the animation; a negative expression keeps the face.
    void PlayAnimation(UserDefines::AvatarAnimation animation, int32_t expression = -1);
    // Freezes the figure in the "Poses" state at a normalised time (0..1); a negative expression
    // keeps the face.
    void SetPose(float time, int32_t expression = -1);
    // Makes sure every clip of the animator's controller ends with "OnAnimationCompleted".
    void AddAnimationCompleteEvents();
    // Nothing is kept by the avatar itself: the look lives in the preferences.
    void Save() {}

    const Engine::Color& SkinTone() const { return _skinTone; }
    const Engine::Color& HairColor() const { return _hairColor; }
    int32_t ExpressionIndex() const { return _expressionIdx; }
    Engine::Renderer* SkinRenderer() const;
    Engine::Renderer* HairRenderer() const;
    Engine::Renderer* OutfitRenderer() const;
    Engine::Renderer* FaceRenderer() const;

private:
    // Our renderers draw main colours and textures: the costume's pieces are told the new look.
    void RefreshShading();

    Engine::Color _skinTone{255 / 255.0f, 227 / 255.0f, 190 / 255.0f, 1.0f};
    Engine::Color _hairColor{115 / 255.0f, 68 / 255.0f, 42 / 255.0f, 1.0f};
    Engine::Ref<Engine::Renderer> _skinRenderer;
    Engine::Ref<Engine::Renderer> _outfitRenderer;
    Engine::Ref<Engine::Renderer> _faceRenderer;
    Engine::Ref<Engine::Renderer> _hairRenderer;
    int32_t _numExpressionColumns = 4;
    int32_t _expressionIdx = 0;
    // A bare template name until the owner sets a full id.
    std::string _costume = "Ninja";
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<AvatarAnimatorEvents> _animatorEvents;
    std::vector<AvatarPartShading*> _shadingBuffer;
};

} // namespace Zorvex::Project
