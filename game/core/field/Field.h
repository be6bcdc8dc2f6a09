#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "game/core/field/crowd/CrowdAnimation.h"
#include "game/core/field/crowd/CrowdSound.h"
#include "game/core/field/screen/JumbotronOverlayState.h"
#include "game/data/constants/Conference.h"

#include <glm/vec3.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Material;
class Renderer;
class SceneObject;
}

namespace Zorvex::Project {

class Billboard;
class CelebratoryParticleEffects;
class Character;
class CrowdHandler;
class FieldJumbotron;
class GameMusicMixer;
class JetFormationFlyby;
class Theme;

// The stadium at the root of "Games/Field": the coordinate system of every game (markers placed
// in the template give the full field, the inner field and the stadium bounds; world x runs across
// the field, z along it, "top" is the end zone being attacked at the larger z), the dressing
// (weather, theme, team colours, crowd, music, confetti) and the owner of the stadium screen and
// the fly-over, which it makes from the theme or the standard set pieces.
//
// Inner-field yard lines count from 0 at the top goal line to 100 at the bottom one; every
// conversion clamps to the field.
class Field final : public Engine::Component {
public:
    static constexpr float INNER_FIELD_LENGTH = 100.0f;
    static constexpr float FULL_FIELD_LENGTH = 120.0f;
    static constexpr float FIELD_WIDTH = 47.5f;
    // World units; the speed power mode keeps positions inside them.
    static constexpr float CLAMP_FIELD_WIDTH = 35.0f;
    static constexpr float CLAMP_FIELD_LENGTH = 90.0f;
    static constexpr float WORLD_UNITS_PER_YARD = 1.5f;
    static constexpr float INTRO_FLYBY_DELAY = 2.0f;
    static constexpr float INTRO_SECONDS = 4.0f;
    static constexpr float OUTRO_SECONDS = 6.0f;
    // The named random stream of the stadium's draws (theme skins, all-star helmets).
    static constexpr std::string_view RANDOM_STREAM = "Stadium";

    // What the template wires.
    struct Parts {
        Engine::SceneObject* fullFieldTopLeft = nullptr;
        Engine::SceneObject* fullFieldBottomRight = nullptr;
        Engine::SceneObject* innerFieldTopLeft = nullptr;
        Engine::SceneObject* innerFieldBottomRight = nullptr;
        Engine::SceneObject* stadiumBoundsTopLeft = nullptr;
        Engine::SceneObject* stadiumBoundsBottomRight = nullptr;
        Engine::SceneObject* cheerleaderParent = nullptr;
        Engine::SceneObject* billboardParent = nullptr;
        Engine::SceneObject* crowdParent = nullptr;
        CrowdHandler* crowd = nullptr;
        GameMusicMixer* musicMixer = nullptr;
        Engine::SceneObject* fieldBanners = nullptr;
        CelebratoryParticleEffects* celebrationEffects = nullptr;
        Engine::Renderer* fieldSurface = nullptr;
        Engine::Renderer* sidelines = nullptr;
        Engine::Renderer* fieldNumbers = nullptr;
        Engine::Renderer* fieldLines = nullptr;
        // Painted in the opponent's (top, attacked) and the player's (bottom) colours.
        Engine::Renderer* topEndZone = nullptr;
        Engine::Renderer* bottomEndZone = nullptr;
        std::vector<Engine::Renderer*> referees;
        std::vector<Engine::Renderer*> sidelineCharacters;
        Engine::TemplatePtr nightModeOverlayTemplate;
        Engine::TemplatePtr particleEmitterSnowTemplate;
        Engine::TemplatePtr particleEmitterRainTemplate;
        std::shared_ptr<Engine::Material> fieldNormalMaterial;
        std::shared_ptr<Engine::Material> fieldRainMaterial;
        std::shared_ptr<Engine::Material> fieldSnowMaterial;
        std::shared_ptr<Engine::Material> sidelineNormalMaterial;
        std::shared_ptr<Engine::Material> sidelineRainMaterial;
        std::shared_ptr<Engine::Material> sidelineSnowMaterial;
    };
    void SetParts(Parts parts);

    // ---- markers and geometry (world positions) ----
    glm::vec3 fullFieldTopLeft() const;
    glm::vec3 fullFieldBottomRight() const;
    glm::vec3 fullFieldTopRight() const;
    glm::vec3 fullFieldBottomLeft() const;
    glm::vec3 fullFieldTopMiddle() const;
    glm::vec3 fullFieldBottomMiddle() const;
    glm::vec3 fullFieldMiddle() const;
    float fullFieldTopEndzoneLinePosition() const;
    float fullFieldBottomEndzoneLinePosition() const;
    float fullFieldLeftEndzoneLinePosition() const;
    float fullFieldRightEndzoneLinePosition() const;
    float innerFieldTopEndzoneLinePosition() const;
    float innerFieldBottomEndzoneLinePosition() const;
    glm::vec3 topLeftStadiumBound() const;
    glm::vec3 bottomRightStadiumBound() const;
    // (full field width, depth of the top end zone).
    std::pair<float, float> TopEndzoneWorldDimensions() const;
    // Strictly inside the stadium bounds in x and z.
    bool IsWorldLocationWithinStadiumBounds(const glm::vec3& location) const;

    // ---- conversions (each clamps its fraction to 0..1) ----
    float InnerFieldToWorldLongitudePosition(float yards) const;
    float InnerFieldRelativeToWorldLongitudePosition(float fraction) const;
    float InnerWorldToFieldLongitudePosition(float worldZ) const;
    float InnerRelativeToWorldLongitudeDistance(float fraction) const;
    float WorldToFieldDistance(float worldLength) const;
    static float InnerFieldToRelativeLongitudePosition(float yards) { return yards / INNER_FIELD_LENGTH; }
    glm::vec3 InnerFieldRelativeToWorldPosition(float lateral, float longitudinal) const;
    glm::vec3 FullFieldToWorldPosition(float lateralYards, float longitudinalYards) const;
    float FullFieldToWorldLatitudalPosition(float lateralYards) const;
    float FullFieldToWorldLongitudePosition(float longitudinalYards) const;
    static float FullFieldToRelativeLongitudePosition(float yards) { return yards / FULL_FIELD_LENGTH; }
    static float FullFieldToRelativeLatitudalPosition(float yards) { return yards / FIELD_WIDTH; }
    float FullFieldRelativeToWorldLongitudePosition(float fraction) const;
    float FullRelativeToWorldLongitudeDistance(float fraction) const;
    glm::vec3 FullFieldRelativeToWorldPosition(float lateral, float longitudinal) const;

    // ---- set-up and dressing ----
    void SetTeams(std::string_view playerTeam, std::string_view opponentTeam);
    // The stadium screen and the fly-over (the theme's or the standard ones), the theme's sky as the
    // scene's, and the selected field's weather.
    void SetField();
    void SetWeatherConditions(bool isNightTime, bool isRaining, bool isSnowing);
    void SetThemeField();
    // Random theme skins on the sideline figures, referees, cheerleaders and the given players
    // (Home players the offence's, Visitor players the defence's). Takes any list of figures
    // (Player*, Character*, Ref<Player>...).
    template <class Players>
    void SetThemeCharacters(const Players& players) {
        if (!SetThemeStadiumCharacters()) return;
        for (const auto& player : players)
            if (player) SetThemePlayerSkin(&*player);
    }
    void SetThemeCharacters() { SetThemeStadiumCharacters(); }
    void SetupConferencePlayers(std::span<Character* const> players, Conference conference);
    // Cheerleaders celebrate with the crowd's Celebrate, otherwise idle.
    void SetCrowdState(CrowdAnimation animationState, CrowdSound soundState);
    void ToggleCelebratoryParticleEffects(bool desiredState);
    void DoConfettiBurst();
    void PlayMusic();
    void StopMusic();

    // ---- stadium screen and fly-over (each screen call does nothing without a screen) ----
    void StartIntro(Engine::Delegate<void()> onComplete = {});
    // Shows the outro after `startDelay` seconds of game time (at once for 0): a how-to-play
    // overlay still up is let go of first. `onComplete` runs when the outro's content ends.
    void StartOutro(bool successful, Engine::Delegate<void()> onComplete = {}, float startDelay = 0.0f);
    void ShowJumbotronAvatar(std::string_view eventName, JumbotronOverlayState overlayState, float exitTime);
    void ShowJumbotronVideo(std::string_view vidName, JumbotronOverlayState overlayState, float exitTime);
    void ShowJumbotronImage(std::string_view filePath, JumbotronOverlayState overlayState, float exitTime);
    void ShowJumbotronImageSequence(std::span<const std::string> files, JumbotronOverlayState overlayState, float exitTime);
    void ShowJumbotronImageSequence(std::span<const std::string_view> files, JumbotronOverlayState overlayState,
                                    float exitTime);
    void AttemptFlyby(float startDelay);

    // ---- state ----
    bool isNightTime() const { return _isNightTime; }
    void setIsNightTime(bool value) { _isNightTime = value; }
    bool isRaining() const { return _isRaining; }
    void setIsRaining(bool value) { _isRaining = value; }
    bool isSnowing() const { return _isSnowing; }
    void setIsSnowing(bool value) { _isSnowing = value; }
    const std::string& playerTeam() const { return _playerTeam; }
    const std::string& opponentTeam() const { return _opponentTeam; }
    FieldJumbotron* jumbotron() const;
    JetFormationFlyby* jetFlyby() const;
    CrowdHandler* Crowd() const;
    GameMusicMixer* MusicMixer() const;
    CelebratoryParticleEffects* CelebrationEffects() const;
    Engine::SceneObject* CrowdParent() const { return _parts.crowdParent; }
    Engine::SceneObject* WeatherParticles() const { return _weatherParticles.Get(); }
    Engine::SceneObject* NightOverlay() const { return _nightOverlay.Get(); }
    Engine::SceneObject* CameraOverlay() const { return _cameraOverlay.Get(); }
    Engine::SceneObject* FieldOverlay() const { return _fieldOverlay.Get(); }
    const std::vector<Engine::Ref<Billboard>>& Billboards() const { return _billboards; }
    const Parts& GetParts() const { return _parts; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void EnsureNavigation();
    glm::vec3 MarkerPosition(Engine::SceneObject* marker) const;
    const Theme* ActiveTheme() const;
    std::vector<Character*> Cheerleaders() const;
    void SetupCheerleaders();
    void PaintEndZones() const;
    void SetCheerleadersCelebrating(bool celebrating);
    bool SetThemeStadiumCharacters();
    void SetThemePlayerSkin(Character* player);
    Engine::Routine DelayedFlyby(float startDelay);
    Engine::SceneObject* InstantiateChild(std::string_view path);
    void DestroyOwned(Engine::Ref<Engine::SceneObject>& instance);

    Parts _parts;
    bool _isNightTime = false;
    bool _isRaining = false;
    bool _isSnowing = false;
    std::string _playerTeam;
    std::string _opponentTeam;
    std::vector<Engine::Ref<Character>> _cheerleaders;
    std::vector<Engine::Ref<Billboard>> _billboards;
    Engine::Ref<FieldJumbotron> _jumbotron;
    Engine::Ref<JetFormationFlyby> _jetFlyby;
    Engine::Ref<CrowdHandler> _crowd;
    Engine::Ref<GameMusicMixer> _musicMixer;
    Engine::Ref<CelebratoryParticleEffects> _celebrationEffects;
    Engine::Ref<Engine::SceneObject> _nightOverlay;
    Engine::Ref<Engine::SceneObject> _weatherParticles;
    Engine::Ref<Engine::SceneObject> _cameraOverlay;
    Engine::Ref<Engine::SceneObject> _fieldOverlay;
};

} // namespace Zorvex::Project
