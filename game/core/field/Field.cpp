/*
 * Runs the stadium around a match: its geometry, its dressing for teams, weather and theme, and
 * the crowd, music, screen and jets. SetParts stores the pieces the other methods work on, so it
 * comes first; SetTeams keeps the team names that SetField later gives to the new screen, and
 * SetThemeField can replace crowd colours that SetTeams gave. Positions come from pairs of corner
 * markers read on each call, with x growing to the right and z falling from top to bottom.
 * Optional pieces are tested for null, so a stadium without one skips that step.
 */
#include "game/core/field/Field.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "game/core/field/Billboard.h"
#include "game/core/field/crowd/CelebratoryParticleEffects.h"
#include "game/core/field/crowd/CrowdHandler.h"
#include "game/core/field/crowd/GameMusicMixer.h"
#include "game/core/field/flyover/JetFormationFlyby.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/players/Character.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/data/services/Theme.h"
#include "game/data/services/ThemeManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>

namespace Zorvex::Project {

namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// The factor is clamped, so a result never leaves the stretch between a and b: Lerp(10, 20, 1.5)
// gives 20. The position conversions below rely on this to stop at the field's lines.
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// A null material leaves the renderer as it is, which is why SetWeatherConditions lays the normal
// materials first.
void PutMaterial(Engine::Renderer* renderer, const std::shared_ptr<Engine::Material>& material) {
    if (renderer && material) renderer->SetSharedMaterial(material);
}

// An empty path or a failed load keeps the present texture. The texture goes on the material the
// renderer holds at that moment, so a later PutMaterial swaps it out along with that material.
void PutTexture(Engine::Renderer* renderer, const std::string& path) {
    if (!renderer || path.empty()) return;
    const auto texture = Engine::Resources::Load<Engine::Texture2D>(path);
    if (!texture) return;
    if (const auto& material = renderer->GetMaterial()) material->SetMainTexture(texture);
}

bool NamedSkin(const std::string& name) {
    std::string lower(name);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII. With the lowering, "Body_SKIN_01" matches
    // as well as "skin".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("skin") != std::string::npos;
}

// Every material named for skin on the renderers gets a texture drawn from the list, a new draw
// for each material.
void GiveRandomSkins(const std::vector<Engine::Renderer*>& renderers, const std::vector<std::string>& textures,
                     Engine::Random& random) {
    // Without this an empty list would still be indexed below.
    if (textures.empty()) return;
    for (Engine::Renderer* renderer : renderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->GetMaterials()) {
            if (!material || !NamedSkin(material->Name())) continue;
            // The list size is passed as the upper bound, so the index is valid only as long as
            // Range leaves that bound out: three textures allow 0, 1 and 2. The draw comes before
            // the load, so a texture that fails to load still uses one up.
            const std::string& path = textures[static_cast<size_t>(random.Range(0, static_cast<int>(textures.size())))];
            if (const auto texture = Engine::Resources::Load<Engine::Texture2D>(path)) material->SetMainTexture(texture);
        }
    }
}

std::vector<Engine::Renderer*> RenderersOf(const std::vector<Character*>& characters) {
    // A null result becomes an empty list, so GiveRandomSkins can loop over it without a test.
    auto renderers = Character::GetRenderersInArray(&characters);
    return renderers ? *renderers : std::vector<Engine::Renderer*>{};
}

} // namespace

void Field::SetParts(Parts parts) {
    _parts = std::move(parts);
    // These refs are filled from _parts, not from the parameter, which has already been moved
    // from.
    _crowd = _parts.crowd;
    _musicMixer = _parts.musicMixer;
    _celebrationEffects = _parts.celebrationEffects;
}

// The figures' agents need the mesh as soon as the formations are placed on the field: the
// controller sets the teams right after making the stadium, before any formation exists. The
// stadium's own sources are live only once its whole tree has had its creation hooks, so not yet
// in this field's own creation hook.
void Field::EnsureNavigation() {
    auto& navigation = GetScene().Service<Engine::NavWorld>();
    // The test lets both SetTeams and OnStart ask for the mesh; whichever runs first bakes it.
    if (!navigation.IsBaked()) navigation.Bake();
}

void Field::OnStart() { EnsureNavigation(); }

void Field::OnDestroy() {
    // The night and camera overlays are instantiated without a parent, so they do not belong to
    // the field's own tree and have to be removed here.
    DestroyOwned(_nightOverlay);
    DestroyOwned(_weatherParticles);
    DestroyOwned(_cameraOverlay);
}

// Null until SetField has made the set pieces, and also when a set piece has no such component.
// AttemptFlyby waits for the jets for this reason.
FieldJumbotron* Field::jumbotron() const { return _jumbotron.Get(); }
JetFormationFlyby* Field::jetFlyby() const { return _jetFlyby.Get(); }
CrowdHandler* Field::Crowd() const { return _crowd.Get(); }
GameMusicMixer* Field::MusicMixer() const { return _musicMixer.Get(); }
CelebratoryParticleEffects* Field::CelebrationEffects() const { return _celebrationEffects.Get(); }

// ---- markers and geometry ----

glm::vec3 Field::MarkerPosition(Engine::SceneObject* marker) const {
    // A missing marker counts as the field's own position. When both markers of a pair are
    // missing, the length between them is therefore zero, which the divisions below have to guard
    // against.
    return marker ? marker->GetTransform().Position() : GetTransform().Position();
}

glm::vec3 Field::fullFieldTopLeft() const { return MarkerPosition(_parts.fullFieldTopLeft); }
glm::vec3 Field::fullFieldBottomRight() const { return MarkerPosition(_parts.fullFieldBottomRight); }

// Only two opposite corners are marked, and the other two are put together from them, which
// assumes a field lined up with the world axes. With top left (-25, 0, 60) and bottom right (25,
// 0, -60), this corner is (25, 0, 60) and the bottom left one is (-25, 0, -60).
glm::vec3 Field::fullFieldTopRight() const {
    const glm::vec3 tl = fullFieldTopLeft();
    return {fullFieldBottomRight().x, tl.y, tl.z};
}

glm::vec3 Field::fullFieldBottomLeft() const {
    const glm::vec3 tl = fullFieldTopLeft();
    return {tl.x, tl.y, fullFieldBottomRight().z};
}

glm::vec3 Field::fullFieldTopMiddle() const { return (fullFieldTopLeft() + fullFieldTopRight()) * 0.5f; }
glm::vec3 Field::fullFieldBottomMiddle() const { return (fullFieldBottomLeft() + fullFieldBottomRight()) * 0.5f; }
// Averages the two middles, which are averages themselves, so the corners above give (0, 0, 0).
glm::vec3 Field::fullFieldMiddle() const { return (fullFieldTopMiddle() + fullFieldBottomMiddle()) * 0.5f; }
// Top and bottom lines are z values, left and right lines are x values. Lengths below are taken as
// top minus bottom and widths as right minus left, so swapped markers would turn them negative.
float Field::fullFieldTopEndzoneLinePosition() const { return fullFieldTopLeft().z; }
float Field::fullFieldBottomEndzoneLinePosition() const { return fullFieldBottomRight().z; }
float Field::fullFieldLeftEndzoneLinePosition() const { return fullFieldTopLeft().x; }
float Field::fullFieldRightEndzoneLinePosition() const { return fullFieldBottomRight().x; }
float Field::innerFieldTopEndzoneLinePosition() const { return MarkerPosition(_parts.innerFieldTopLeft).z; }
float Field::innerFieldBottomEndzoneLinePosition() const { return MarkerPosition(_parts.innerFieldBottomRight).z; }
glm::vec3 Field::topLeftStadiumBound() const { return MarkerPosition(_parts.stadiumBoundsTopLeft); }
glm::vec3 Field::bottomRightStadiumBound() const { return MarkerPosition(_parts.stadiumBoundsBottomRight); }

// The first number is the width along x, the second the depth along z from the outer line to the
// inner one: 60 and 50 give a depth of 10.
std::pair<float, float> Field::TopEndzoneWorldDimensions() const {
    return {fullFieldBottomRight().x - fullFieldTopLeft().x, fullFieldTopLeft().z - innerFieldTopEndzoneLinePosition()};
}

bool Field::IsWorldLocationWithinStadiumBounds(const glm::vec3& location) const {
    const glm::vec3 tl = topLeftStadiumBound();
    const glm::vec3 br = bottomRightStadiumBound();
    // Height is ignored, and a location exactly on a border counts as outside. With both bound
    // markers missing, the two corners coincide and no location is inside.
    return tl.x < location.x && location.x < br.x && br.z < location.z && location.z < tl.z;
}

// ---- conversions ----

float Field::InnerFieldToWorldLongitudePosition(float yards) const {
    // Yards count from the top line down: 0 gives the top line and INNER_FIELD_LENGTH the bottom
    // one. With the lines at z 50 and -50, a quarter of the length gives 25.
    return Lerp(innerFieldTopEndzoneLinePosition(), innerFieldBottomEndzoneLinePosition(), yards / INNER_FIELD_LENGTH);
}

float Field::InnerFieldRelativeToWorldLongitudePosition(float fraction) const {
    return Lerp(innerFieldTopEndzoneLinePosition(), innerFieldBottomEndzoneLinePosition(), fraction);
}

// The way back from InnerFieldToWorldLongitudePosition. With the lines at 50 and -50, z 25 gives
// (50 - 25) / 100, a quarter of INNER_FIELD_LENGTH. A z beyond either line is held at 0 or at the
// full length.
float Field::InnerWorldToFieldLongitudePosition(float worldZ) const {
    const float top = innerFieldTopEndzoneLinePosition();
    const float length = top - innerFieldBottomEndzoneLinePosition();
    if (length == 0.0f) return 0.0f;
    return Clamp01((top - worldZ) / length) * INNER_FIELD_LENGTH;
}

// A distance, not a position, so the fraction is not clamped: on a field 100 units long, 1.5 gives
// 150 and a negative fraction gives a negative distance.
float Field::InnerRelativeToWorldLongitudeDistance(float fraction) const {
    return (innerFieldTopEndzoneLinePosition() - innerFieldBottomEndzoneLinePosition()) * fraction;
}

// The result is a fraction of the inner field's length, not yards: 25 units on a field 100 long
// give 0.25. It undoes InnerRelativeToWorldLongitudeDistance.
float Field::WorldToFieldDistance(float worldLength) const {
    const float length = innerFieldTopEndzoneLinePosition() - innerFieldBottomEndzoneLinePosition();
    return length == 0.0f ? 0.0f : worldLength / length;
}

glm::vec3 Field::InnerFieldRelativeToWorldPosition(float lateral, float longitudinal) const {
    const glm::vec3 tl = MarkerPosition(_parts.innerFieldTopLeft);
    const glm::vec3 br = MarkerPosition(_parts.innerFieldBottomRight);
    // The longitudinal fraction runs from the bottom line up, the opposite of
    // InnerFieldRelativeToWorldLongitudePosition. With lines at 50 and -50, 0.25 gives z -25 here
    // and 25 there, so the two must not be mixed.
    return {Lerp(tl.x, br.x, lateral), tl.y, Lerp(br.z, tl.z, longitudinal)};
}

glm::vec3 Field::FullFieldToWorldPosition(float lateralYards, float longitudinalYards) const {
    // Height comes from the inner top left marker, though x and z are measured on the full field;
    // the relative version below does the same.
    return {FullFieldToWorldLatitudalPosition(lateralYards), MarkerPosition(_parts.innerFieldTopLeft).y,
            FullFieldToWorldLongitudePosition(longitudinalYards)};
}

float Field::FullFieldToWorldLatitudalPosition(float lateralYards) const {
    return Lerp(fullFieldLeftEndzoneLinePosition(), fullFieldRightEndzoneLinePosition(), lateralYards / FIELD_WIDTH);
}

float Field::FullFieldToWorldLongitudePosition(float longitudinalYards) const {
    // Yards count from the bottom line up here, while the inner field's yards count from the top.
    // With lines at 60 and -60, a quarter of FULL_FIELD_LENGTH gives -30.
    return Lerp(fullFieldBottomEndzoneLinePosition(), fullFieldTopEndzoneLinePosition(), longitudinalYards / FULL_FIELD_LENGTH);
}

float Field::FullFieldRelativeToWorldLongitudePosition(float fraction) const {
    // Measured from the top line down, so with lines at 60 and -60 a fraction of 0.25 gives 30,
    // where FullFieldRelativeToWorldPosition would give -30.
    return Lerp(fullFieldTopEndzoneLinePosition(), fullFieldBottomEndzoneLinePosition(), fraction);
}

float Field::FullRelativeToWorldLongitudeDistance(float fraction) const {
    // Not clamped, like its inner field counterpart, since a distance may be longer than the
    // field.
    return (fullFieldTopEndzoneLinePosition() - fullFieldBottomEndzoneLinePosition()) * fraction;
}

glm::vec3 Field::FullFieldRelativeToWorldPosition(float lateral, float longitudinal) const {
    return {Lerp(fullFieldLeftEndzoneLinePosition(), fullFieldRightEndzoneLinePosition(), lateral),
            MarkerPosition(_parts.innerFieldTopLeft).y,
            Lerp(fullFieldBottomEndzoneLinePosition(), fullFieldTopEndzoneLinePosition(), longitudinal)};
}

// ---- set-up and dressing ----

const Theme* Field::ActiveTheme() const {
    // Null when the controller, the theme manager or the active theme is missing, which callers
    // take as no theme. The pointer is borrowed, so they use it within a single call and do not
    // store it.
    const GameController* root = GameController::Instance();
    const Project::ThemeManager* themes = root ? root->ThemeManager() : nullptr;
    return themes ? themes->ActiveTheme().get() : nullptr;
}

// The names are copied before anything else because the steps below read them from the members,
// and SetField later does too. Calling this again dresses the stadium for the new teams.
void Field::SetTeams(std::string_view playerTeam, std::string_view opponentTeam) {
    _playerTeam = std::string(playerTeam);
    _opponentTeam = std::string(opponentTeam);
    EnsureNavigation();
    if (CelebratoryParticleEffects* effects = CelebrationEffects()) effects->SetTeamColor(_playerTeam);

    SetupCheerleaders();
    PaintEndZones();

    // Emptied first, so a second call does not list the same billboards twice.
    _billboards.clear();
    if (Engine::SceneObject* parent = _parts.billboardParent) {
        std::vector<Billboard*> billboards;
        parent->GetComponentsInChildren(billboards, true);
        for (Billboard* billboard : billboards) {
            _billboards.emplace_back(billboard);
            // Caught for each billboard, so one that throws stops neither the other billboards nor
            // the crowd set-up that follows.
            try {
                billboard->SetTeam(_playerTeam);
            } catch (const std::exception& error) {
                Engine::Log::Warning(std::string("[Field] a billboard could not be dressed: ") + error.what());
            }
        }
    }

    CrowdHandler* crowd = Crowd();
    if (crowd) crowd->SetTeamColor(_playerTeam);
    // Hand the loose members to the crowd segments. The walk goes over a copy of the children,
    // from the last, so it ends whatever the handler does with each one; a segment put under the
    // crowd parent by mistake is left where it is.
    if (Engine::SceneObject* parent = _parts.crowdParent; parent && crowd) {
        const std::vector<Engine::Transform*> members = parent->GetTransform().Children();
        const auto& segments = crowd->CrowdParents();
        for (auto it = members.rbegin(); it != members.rend(); ++it) {
            Engine::SceneObject& member = (*it)->GetSceneObject();
            // Segments are told apart by address, so a segment is recognised whatever it is
            // called.
            const bool isSegment = std::any_of(segments.begin(), segments.end(),
                                               [&](const Engine::Ref<Engine::SceneObject>& s) { return s.Get() == &member; });
            if (!isSegment) crowd->AddCrowdMember(member);
        }
    }
}

// Refs that no longer lead to a character are left out, so callers need no null test.
std::vector<Character*> Field::Cheerleaders() const {
    std::vector<Character*> live;
    for (const auto& cheerleader : _cheerleaders)
        if (Character* c = cheerleader.Get()) live.push_back(c);
    return live;
}

void Field::SetupCheerleaders() {
    // Cleared before the parent is tested, so a stadium without cheerleaders ends with an empty
    // list, not with an earlier one.
    _cheerleaders.clear();
    if (!_parts.cheerleaderParent) return;
    std::vector<Character*> found;
    _parts.cheerleaderParent->GetComponentsInChildren(found, true);
    for (Character* cheerleader : found) {
        _cheerleaders.emplace_back(cheerleader);
        cheerleader->SetupCharacter(_playerTeam, false, false);
        cheerleader->SetAnimationState(Character::AnimState::Idle);
    }
}

void Field::PaintEndZones() const {
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    // A missing zone, or a team without a record, keeps the colour it has; the other zone is still
    // painted.
    const auto paint = [data](Engine::Renderer* zone, const std::string& team) {
        const DataManager::TeamData* record = data ? data->GetTeamData(team) : nullptr;
        if (!zone || !record) return;
        if (const auto& material = zone->GetMaterial()) material->SetColor(Engine::Material::MAIN_COLOR, record->BackgroundColor.ToColor());
    };
    // The opponent's colour goes to the top end and the player's to the bottom, as the names were
    // given to SetTeams.
    paint(_parts.topEndZone, _opponentTeam);
    paint(_parts.bottomEndZone, _playerTeam);
}

// An empty path and a template that fails to load both give null, so SetField can fall back with
// one test. The new object is a child of the field.
Engine::SceneObject* Field::InstantiateChild(std::string_view path) {
    if (path.empty()) return nullptr;
    const auto source = Engine::Resources::Load<Engine::Template>(path);
    return source ? GetScene().Instantiate(source, &GetTransform()) : nullptr;
}

void Field::DestroyOwned(Engine::Ref<Engine::SceneObject>& instance) {
    if (Engine::SceneObject* live = instance.Get()) {
        // Gone from view at once; the object itself goes at the end of the frame.
        live->SetActive(false);
        GetScene().Destroy(live);
    }
    // Destruction waits for the end of the frame, so the ref is emptied now to keep later code in
    // the same frame from finding the old object. An empty ref may be passed as well.
    instance.Reset();
}

void Field::SetField() {
    const GameController* root = GameController::Instance();
    const DataManager* data = root ? root->DataManager() : nullptr;
    // Without a data manager the field is played as "Normal".
    const std::string selected = data ? data->GetSelectedField() : std::string("Normal");
    const Theme* theme = ActiveTheme();

    // Clears whatever weather an earlier call left. A field name that matches none of the three at
    // the end keeps this dry daylight state.
    SetWeatherConditions(false, false, false);

    // A second call replaces the set pieces instead of stacking another screen and fly-over.
    Engine::Ref<Engine::SceneObject> oldScreen = _jumbotron ? Engine::Ref<Engine::SceneObject>(&_jumbotron->GetSceneObject()) : nullptr;
    Engine::Ref<Engine::SceneObject> oldFlyby = _jetFlyby ? Engine::Ref<Engine::SceneObject>(&_jetFlyby->GetSceneObject()) : nullptr;
    // The old pieces go before the new ones are made, because the two members are overwritten
    // further down and nothing else here would still lead to them.
    DestroyOwned(oldScreen);
    DestroyOwned(oldFlyby);

    // The theme's sky over the stadium; without one the cameras clear to their own background.
    std::shared_ptr<const Engine::Material> sky;
    if (theme && !theme->skyBox.empty()) sky = Engine::Resources::Load<Engine::Material>(theme->skyBox);
    // Called with a null sky too, so a sky from an earlier theme does not stay.
    GetScene().Service<Engine::RenderService>().SetSkybox(std::move(sky));

    Engine::SceneObject* screen = theme ? InstantiateChild(theme->jumbotron) : nullptr;
    Engine::SceneObject* flyby = theme ? InstantiateChild(theme->jetFormation) : nullptr;
    // Each piece falls back by itself: a theme with its own screen but no jets gets that screen
    // and the standard jets.
    if (!screen) screen = InstantiateChild(AssetPaths::SetPieces::StandardJumbotron);
    if (!flyby) flyby = InstantiateChild(AssetPaths::SetPieces::StandardJetFormation);
    _jumbotron = screen ? screen->GetComponentInChildren<FieldJumbotron>(true) : nullptr;
    _jetFlyby = flyby ? flyby->GetComponentInChildren<JetFormationFlyby>(true) : nullptr;
    // The screen is new and knows no team yet, so SetTeams has to have run before for the name to
    // be filled.
    if (FieldJumbotron* live = jumbotron()) live->SetTeam(_playerTeam);

    if (selected == "Rain") {
        SetWeatherConditions(false, true, false);
    } else if (selected == "Snow") {
        SetWeatherConditions(false, false, true);
    } else if (selected == "Normal") {
        SetWeatherConditions(false, false, false);
    }
}

// Removes the earlier weather and night objects first, so calls replace each other and do not add
// up. When rain and snow are both asked for, snow decides the materials and the particles, though
// both flags are kept.
void Field::SetWeatherConditions(bool isNightTime, bool isRaining, bool isSnowing) {
    _isRaining = isRaining;
    _isSnowing = isSnowing;
    DestroyOwned(_weatherParticles);
    DestroyOwned(_nightOverlay);

    // The weather materials dress the field unless a theme paints it with textures of its own.
    const Theme* theme = ActiveTheme();
    // Only the theme's field texture is looked at, and it decides for the sidelines as well.
    const bool weatherMaterials = !theme || theme->fieldTexture.empty();
    if (weatherMaterials) {
        // The normal materials go on even when rain or snow follows. Since PutMaterial skips a
        // null material, a field without a snow material then shows the normal one and not what
        // the last weather left.
        PutMaterial(_parts.fieldSurface, _parts.fieldNormalMaterial);
        PutMaterial(_parts.sidelines, _parts.sidelineNormalMaterial);
    }
    // Made without a parent, unlike the particles below, so OnDestroy has to remove it.
    if (isNightTime && _parts.nightModeOverlayTemplate)
        _nightOverlay = GetScene().Instantiate(_parts.nightModeOverlayTemplate);

    Engine::TemplatePtr emitter;
    if (isSnowing) {
        if (weatherMaterials) {
            PutMaterial(_parts.fieldSurface, _parts.fieldSnowMaterial);
            PutMaterial(_parts.sidelines, _parts.sidelineSnowMaterial);
        }
        emitter = _parts.particleEmitterSnowTemplate;
    } else if (isRaining) {
        if (weatherMaterials) {
            PutMaterial(_parts.fieldSurface, _parts.fieldRainMaterial);
            PutMaterial(_parts.sidelines, _parts.sidelineRainMaterial);
        }
        emitter = _parts.particleEmitterRainTemplate;
    } else {
        return;
    }
    // Parented to the field, so the particles are placed relative to it.
    if (emitter) _weatherParticles = GetScene().Instantiate(emitter, &GetTransform());
}

void Field::SetThemeField() {
    const auto linesMaterial = _parts.fieldLines ? _parts.fieldLines->GetMaterial() : nullptr;
    // White takes away the tint of an earlier theme, and is what the lines keep when no theme is
    // active.
    if (linesMaterial) linesMaterial->SetColor(Engine::Material::MAIN_COLOR, Engine::Color::White());
    const Theme* theme = ActiveTheme();
    if (!theme) return;
    // Parts for which the theme names no texture keep what they have, because PutTexture skips an
    // empty path.
    PutTexture(_parts.fieldSurface, theme->fieldTexture);
    PutTexture(_parts.sidelines, theme->sidelineTexture);
    PutTexture(_parts.fieldNumbers, theme->fieldNumberTexture);
    PutTexture(_parts.fieldLines, theme->fieldPaintTexture);
    if (linesMaterial) linesMaterial->SetColor(Engine::Material::MAIN_COLOR, theme->fieldPaintColor);

    // The old overlay is removed before the new path is tried, so a theme without an overlay
    // leaves none.
    DestroyOwned(_fieldOverlay);
    _fieldOverlay = InstantiateChild(theme->fieldOverlayTemplate);
    DestroyOwned(_cameraOverlay);
    if (!theme->uiCameraOverlay.empty())
        if (const auto overlay = Engine::Resources::Load<Engine::Template>(theme->uiCameraOverlay))
            _cameraOverlay = GetScene().Instantiate(overlay);

    if (_parts.fieldBanners) _parts.fieldBanners->SetActive(!theme->hideFieldBanners);
    // A clear colour stands for one the theme does not set, and both must be set to replace the
    // team's colours. SetTeams gives the crowd its team colours again, so it has to come before
    // this.
    if (theme->crowdColorPrimary != Engine::Color::Clear() && theme->crowdColorSecondary != Engine::Color::Clear())
        if (CrowdHandler* crowd = Crowd()) crowd->SetTeamColor(theme->crowdColorPrimary, theme->crowdColorSecondary);
}

// The general skin list decides for all three groups: a theme with only referee skins returns
// false and changes nothing. True means the theme has stadium skins, not that each texture was
// loaded.
bool Field::SetThemeStadiumCharacters() {
    const Theme* theme = ActiveTheme();
    if (!theme || theme->skinTextures.empty()) return false;
    Engine::Random& random = GetScene().GetRandom().Stream(RANDOM_STREAM);
    // The groups draw in turn from one random stream, so a change in their order or in the number
    // of skin materials changes what later groups get.
    GiveRandomSkins(_parts.sidelineCharacters, theme->skinTextures, random);
    GiveRandomSkins(_parts.referees, theme->refereeSkinTextures, random);
    GiveRandomSkins(RenderersOf(Cheerleaders()), theme->cheerleaderSkinTextures, random);
    return true;
}

void Field::SetThemePlayerSkin(Character* player) {
    const Theme* theme = ActiveTheme();
    if (!theme || !player) return;
    // Any affiliation other than Home takes the defensive list. If the chosen list is empty, the
    // player's skin stays as it is.
    const auto& textures = player->teamAffiliation == Character::PlayerTeam::Home ? theme->offensiveTeamSkinTextures
                                                                                 : theme->defensiveTeamSkinTextures;
    GiveRandomSkins(RenderersOf({player}), textures, GetScene().GetRandom().Stream(RANDOM_STREAM));
}

void Field::SetupConferencePlayers(std::span<Character* const> players, Conference conference) {
    const bool ulmar = conference == Conference::Ulmar;
    // All players of the conference share this jersey, while each one's helmet comes from a team
    // drawn below, so the same team can come up more than once.
    const auto jersey = Engine::Resources::Load<Engine::Texture2D>(ulmar ? "Teams/Players/img_dif_player_PRO_Ulmar"
                                                                          : "Teams/Players/img_dif_player_PRO_Perrik");
    const GameController* root = GameController::Instance();
    const DataManager* data = root ? root->DataManager() : nullptr;
    if (!data) return;
    const std::vector<std::string>& teams = ulmar ? data->UlmarTeams() : data->PerrikTeams();
    // The draw below needs at least one team to index.
    if (teams.empty()) return;
    Engine::Random& random = GetScene().GetRandom().Stream(RANDOM_STREAM);
    for (Character* player : players) {
        if (!player) continue;
        const std::string& team = teams[static_cast<size_t>(random.Range(0, static_cast<int>(teams.size())))];
        // The pattern is not checked at compile time, which fmt::runtime makes explicit; a pattern
        // that does not fit its argument throws fmt::format_error when this line runs.
        const auto helmet = Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(Character::TeamTexturePath), team));
        player->SetupCharacter(helmet, jersey, nullptr);
    }
}

void Field::SetCrowdState(CrowdAnimation animationState, CrowdSound soundState) {
    if (CrowdHandler* crowd = Crowd()) crowd->SetCrowdAnimationAndSoundState(animationState, soundState);
    // Cheerleaders follow the crowd's state even in a stadium without a crowd handler. Any
    // animation other than Celebrate sends them back to idle.
    SetCheerleadersCelebrating(animationState == CrowdAnimation::Celebrate);
}

void Field::SetCheerleadersCelebrating(bool celebrating) {
    for (Character* cheerleader : Cheerleaders())
        cheerleader->SetAnimationState(celebrating ? Character::AnimState::Celebrate : Character::AnimState::Idle);
}

void Field::ToggleCelebratoryParticleEffects(bool desiredState) {
    CelebratoryParticleEffects* effects = CelebrationEffects();
    if (!effects) return;
    if (desiredState) {
        effects->StartCelebration();
    } else {
        effects->StopCelebration();
    }
}

void Field::DoConfettiBurst() {
    if (CelebratoryParticleEffects* effects = CelebrationEffects()) effects->DoConfettiBurst();
}

void Field::PlayMusic() {
    if (GameMusicMixer* mixer = MusicMixer()) mixer->Play();
}

void Field::StopMusic() {
    if (GameMusicMixer* mixer = MusicMixer()) mixer->Stop();
}

// ---- stadium screen and fly-over ----

void Field::StartIntro(Engine::Delegate<void()> onComplete) {
    // The jets are asked for first, but the delay lets the screen's intro begin at once;
    // AttemptFlyby does not block.
    AttemptFlyby(INTRO_FLYBY_DELAY);
    ShowJumbotronAvatar("Intro", JumbotronOverlayState::TeamIcon, INTRO_SECONDS);
    // Completion is reported by the screen alone, so without a screen onComplete is not kept.
    if (FieldJumbotron* screen = jumbotron(); screen && onComplete) screen->OnContentFinished += std::move(onComplete);
}

void Field::StartOutro(bool successful, Engine::Delegate<void()> onComplete, float startDelay) {
    // The delayed call leaves out startDelay and so uses its default, which must not be positive
    // or the outro would put itself off again each time. The lambda holds its own copy of
    // onComplete, because the parameter is gone once this method returns.
    if (startDelay > 0.0f) {
        // The completion joins the screen only when the outro shows, so content finishing during
        // the wait (an intro) does not end it.
        Engine::Invoke(*this, "StartOutro", [this, successful, onComplete] { StartOutro(successful, onComplete); }, startDelay);
        return;
    }
    FieldJumbotron* screen = jumbotron();
    // The how-to-play pictures may still be up when no one ever skipped them (a game without an
    // intro fly-through starts at once); the end of the game must not wait behind them.
    if (screen) screen->ReleaseTutorialHold();
    if (successful) {
        ShowJumbotronAvatar("OutroPositive", JumbotronOverlayState::GreatJob, OUTRO_SECONDS);
    } else {
        ShowJumbotronAvatar("OutroNegative", JumbotronOverlayState::TryAgain, OUTRO_SECONDS);
    }
    if (screen && onComplete) screen->OnContentFinished += std::move(onComplete);
}

// Like the other Show methods below, this passes the request to the screen and does nothing
// without one, so it may be called before SetField.
void Field::ShowJumbotronAvatar(std::string_view eventName, JumbotronOverlayState overlayState, float exitTime) {
    if (FieldJumbotron* screen = jumbotron()) screen->PlayAvatarAnimation(eventName, overlayState, exitTime);
}

void Field::ShowJumbotronVideo(std::string_view vidName, JumbotronOverlayState overlayState, float exitTime) {
    if (FieldJumbotron* screen = jumbotron()) screen->PlayVideo(vidName, overlayState, exitTime);
}

void Field::ShowJumbotronImage(std::string_view filePath, JumbotronOverlayState overlayState, float exitTime) {
    if (FieldJumbotron* screen = jumbotron()) screen->ShowImage(filePath, overlayState, exitTime);
}

void Field::ShowJumbotronImageSequence(std::span<const std::string> files, JumbotronOverlayState overlayState,
                                       float exitTime) {
    if (FieldJumbotron* screen = jumbotron()) screen->ShowImageSequence(files, overlayState, exitTime);
}

// A separate overload is needed because a span of string_view cannot be viewed as a span of
// string; callers with fixed names need not build strings.
void Field::ShowJumbotronImageSequence(std::span<const std::string_view> files, JumbotronOverlayState overlayState,
                                       float exitTime) {
    if (FieldJumbotron* screen = jumbotron()) screen->ShowImageSequence(files, overlayState, exitTime);
}

void Field::AttemptFlyby(float startDelay) {
    // When the jets exist they keep the delay themselves. Otherwise the routine below waits for
    // SetField to make them.
    if (JetFormationFlyby* flyby = jetFlyby()) {
        flyby->StartFlyby(startDelay);
        return;
    }
    Engine::StartRoutine(*this, DelayedFlyby(startDelay), "DelayedFlyby");
}

Engine::Routine Field::DelayedFlyby(float startDelay) {
    float remaining = startDelay;
    // Looks for the jets every 0.05 seconds until they appear or the delay is used up. With a
    // delay of 2 and jets found after ten waits, 1.5 seconds remain to be passed on. A delay of
    // zero or less skips the loop, leaving a single look.
    while (remaining > 0.0f && !jetFlyby()) {
        co_await Engine::WaitSeconds(0.05);
        remaining -= 0.05f;
    }
    // The last step can take the remainder just below zero, so it is raised to 0; a long remainder
    // is cut to 10 seconds, so 14 becomes 10. If no jets have appeared by now, there is no
    // fly-over.
    if (JetFormationFlyby* flyby = jetFlyby()) flyby->StartFlyby(std::clamp(remaining, 0.0f, 10.0f));
}

} // namespace Zorvex::Project
