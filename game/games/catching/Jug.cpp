/*
 * Runs one ball machine through its shots: aim, mark, count down, fire, land, reload. LaunchBall
 * picks a landing point, places the target and schedules the throw so that delay and flight
 * together fill the countdown. The trajectory's event then ends the shot in OnDestinationReached,
 * which reports the landing and starts the reload. _ballOut marks a shot in progress and gates
 * launching, tinting and landing, while _canShoot is for whoever triggers the shots. Initialize
 * has to run before a launch, and after the launch position and the target template are set,
 * because it makes the ball and the target from them.
 */
#include "game/games/catching/Jug.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routines.h"
#include "game/core/field/Field.h"
#include "game/core/players/Quarterback.h"
#include "game/core/props/Ball.h"
#include "game/core/props/LandingTarget.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/constants/Conference.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Zorvex::Project {

namespace {

// Two hex digits starting at `at` become 0 to 255, so "8D" gives 8 * 16 + 13 = 141. Text that ends
// too early gives 0, and a character that is not a hex digit counts as the digit 0.
int HexByte(std::string_view text, size_t at) {
    if (at + 2 > text.size()) return 0;
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
        value = value * 16 + digit;
    }
    return value;
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

} // namespace

Engine::Color Jug::HexToRGB(std::string_view text) {
    std::string cleaned;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#') continue;
        if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            ++i;
            continue;
        }
        cleaned.push_back(text[i]);
    }
    // Alpha is read only when exactly eight digits remain: "00FF0C8D" gives red 0, green 1, blue
    // 12/255 and alpha 141/255, about 0.55.
    const float alpha = cleaned.size() == 8 ? static_cast<float>(HexByte(cleaned, 6)) / 255.0f : 1.0f;
    return {static_cast<float>(HexByte(cleaned, 0)) / 255.0f, static_cast<float>(HexByte(cleaned, 2)) / 255.0f,
            static_cast<float>(HexByte(cleaned, 4)) / 255.0f, alpha};
}

Jug::Jug() = default;
Jug::~Jug() = default;

void Jug::SetLaunchPosition(Engine::Transform* launchPosition) { _launchPosition = launchPosition; }
void Jug::SetLauncher(Engine::Transform* launcher) { _jugLauncher = launcher; }
void Jug::SetQuarterback(Quarterback* quarterback) { _qb = quarterback; }
Engine::Transform* Jug::LaunchPosition() const { return _launchPosition.Get(); }
Engine::Transform* Jug::Launcher() const { return _jugLauncher.Get(); }
Quarterback* Jug::GetQuarterback() const { return _qb.Get(); }
Ball* Jug::CurrentBall() const { return _ballOut ? _ball.Get() : nullptr; }
LandingTarget* Jug::CurrentTarget() const { return _ballOut ? _target.Get() : nullptr; }

Engine::Random& Jug::OwnRandom() const { return GetScene().GetRandom().Stream(RandomStream); }

void Jug::OnStart() { GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f)); }

void Jug::Initialize(Field* field, Engine::TemplatePtr ball, float startingLine, Engine::Transform* player,
                     std::string team) {
    _field = field;
    _ballTemplate = std::move(ball);
    _startingLine = startingLine;
    _player = player;
    _team = std::move(team);
    _initialized = true;
    _targets.clear();
    _lColor1 = HexToRGB(GreenText);
    _lColor2 = HexToRGB(YellowText);
    _lColor3 = HexToRGB(RedText);
    if (Quarterback* qb = _qb.Get()) qb->SetAnimationState(Character::AnimState::Idle);
    DressQuarterback();
    MakePooledPieces();
}

void Jug::DressQuarterback() {
    Quarterback* qb = _qb.Get();
    if (!qb || _team.empty()) return;
    qb->SetupCharacter(_team, true, false);
    GameController* root = GameController::Instance();
    const DataManager* data = root ? root->DataManager() : nullptr;
    const Conference conference = data ? data->GetTeamConference(_team) : Conference::None;
    // A conference other than Perrik, None included, falls back to the Ulmar jersey, so a missing
    // game controller or data manager still yields one.
    const std::string_view allStars = conference == Conference::Perrik ? AllStarJerseyPerrik : AllStarJerseyUlmar;
    const auto texture = [](std::string_view name) {
        return Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(Character::TeamTexturePath), name));
    };
    qb->SetupCharacter(texture(_team), texture(allStars), nullptr);
}

void Jug::MakePooledPieces() {
    Engine::Transform* launch = _launchPosition.Get();
    if (!_ball && _ballTemplate && launch) {
        if (Engine::SceneObject* object = GetScene().Instantiate(_ballTemplate, launch)) {
            object->SetActive(false);
            _ball = object->GetComponent<Ball>();
            const glm::vec3 at = launch->Position();
            // Start and end are the same point and the flight time is 0: this is a placeholder
            // that LaunchBall re-aims through Retarget for each shot, so the landing handler is
            // added just once.
            _path = std::make_shared<ObjectTrajectory>(object, at, at, ObjectTrajectory::PASS_APEX_HEIGHT, 0.0f);
            _path->OnDestinationReached.Add({this, &Jug::OnDestinationReached});
            if (Ball* b = _ball.Get()) b->SetTrajectory(_path);
        }
    }
    if (!_target && _landingTargetTemplate) {
        if (Engine::SceneObject* object = GetScene().Instantiate(_landingTargetTemplate, &GetTransform())) {
            object->SetActive(false);
            _target = object->GetComponent<LandingTarget>();
        }
    }
    if (!_ball) Engine::Log::Warning("[Jug]Initialize- No ball to shoot");
    if (!_target) Engine::Log::Warning("[Jug]Initialize- No landing target to mark the shots with");
}

void Jug::LaunchBall() {
    Engine::Transform* launch = _launchPosition.Get();
    Ball* ball = _ball.Get();
    // A missing ball or launch position, or no Initialize yet, makes the call do nothing.
    // _canShoot is not tested here; StartCycle checks it before calling.
    if (_ballOut || !launch || !ball || !_initialized) return;
    Engine::SceneObject& ballObject = ball->GetSceneObject();
    Engine::Transform& b = ballObject.GetTransform();
    // Back under the muzzle with a neutral local pose, so the ball moves along with the launcher
    // while it is being aimed.
    b.SetParent(launch, false);
    b.SetLocalPosition(glm::vec3(0.0f));
    b.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    b.SetLocalScale(glm::vec3(1.0f));
    ballObject.SetActive(true);
    _ballOut = true;

    // Turned before the flight is measured: the ball leaves from where the muzzle then points.
    AimAtRandomPoint();
    const float flightTime = SetRandomTrajectory();
    _path->Retarget(b.Position(), _landingPoint, ObjectTrajectory::PASS_APEX_HEIGHT, flightTime);
    // Zero matches no band, so the first tint is applied even if the previous shot ended on the
    // same colour. The tint also needs _ballOut, set above, because CurrentTarget answers null
    // without it.
    _shownColor = 0;
    SetTargetColor();
    if (!_launch.IsEmpty()) Engine::StopRoutine(_launch);
    _launch = Engine::StartRoutine(*this, DelayedLaunch(_launchDelay), "DelayedLaunch");
    _canShoot = false;
}

void Jug::AimAtRandomPoint() {
    const Field* field = _field.Get();
    const glm::vec3 fieldBottomLeft = field ? field->fullFieldBottomLeft() : glm::vec3(-35.625f, 0.0f, -90.0f);
    _boxTopRight = field ? field->fullFieldTopRight() : glm::vec3(35.625f, 0.0f, 90.0f);
    // With a starting line of 30 and the fallback field, the box runs from z 40 to 90, and the
    // margin in FindRandomPosition narrows the draws to 42 to 88.
    _boxBottomLeft = glm::vec3(fieldBottomLeft.x, fieldBottomLeft.y, _startingLine + BOX_START);
    _landingPoint = FindRandomPosition(_boxBottomLeft, _boxTopRight, TARGET_HEIGHT, true);
    // The launcher points up its arc, at the top of the flight above the landing point.
    if (Engine::Transform* launcher = _jugLauncher.Get()) {
        const glm::vec3 aim(_landingPoint.x, ObjectTrajectory::PASS_APEX_HEIGHT, _landingPoint.z);
        if (aim != launcher->Position()) launcher->LookAt(aim);
    }
}

float Jug::SetRandomTrajectory() {
    LandingTarget* target = _target.Get();
    Engine::Random& random = OwnRandom();
    // Both draws are made even without a target, so the machine's random stream advances the same
    // way for each shot.
    const float moves = random.Value01();
    const auto size = static_cast<LandingTarget::Size>(random.Range(0, 3));
    if (target) {
        Engine::SceneObject& object = target->GetSceneObject();
        object.GetTransform().SetPosition(_landingPoint);
        object.GetTransform().SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        object.SetActive(true);
        _targets.clear();
        _targets.emplace_back(target);
        target->Initialize(size);
    }

    const Engine::Transform* launch = _launchPosition.Get();
    const float flightTime = ObjectTrajectory::PassFlightTime(launch ? glm::distance(launch->Position(), _landingPoint) : 0.0f);
    _timeToHit = _hitTimer = CountdownFor(_difficulty);
    // At difficulty 15 the countdown is 4.25 - 1 = 3.25 s; a 2 s flight leaves a delay of 1.25 s,
    // so the ball lands as the countdown ends. A flight longer than the countdown makes the delay
    // negative, which DelayedLaunch raises to 0.
    _launchDelay = _timeToHit - flightTime;
    if (target && moves >= 0.5f) {
        // A moving target starts at a second point, drawn without regard to the running back,
        // while the ball still flies to _landingPoint.
        target->GetTransform().SetPosition(FindRandomPosition(_boxBottomLeft, _boxTopRight, TARGET_HEIGHT, false));
        target->StartMovement(_landingPoint, _launchDelay * TARGET_MOVEMENT_SCALE);
    }
    return flightTime;
}

glm::vec3 Jug::FindRandomPosition(const glm::vec3& bottomLeft, const glm::vec3& topRight, float y, bool nearPlayer) {
    // The corners may come in either order, and a box too small for its margins collapses to its
    // low edge instead of giving a reversed range.
    const float lowX = std::min(bottomLeft.x, topRight.x) + BOX_MARGIN;
    const float highX = std::max(bottomLeft.x, topRight.x) - BOX_MARGIN;
    const float lowZ = std::min(bottomLeft.z, topRight.z) + BOX_MARGIN;
    const float highZ = std::max(bottomLeft.z, topRight.z) - BOX_MARGIN;
    Engine::Random& random = GetScene().GetRandom().Default();
    const Engine::Transform* player = nearPlayer ? _player.Get() : nullptr;
    const int draws = player ? MaxPositionDraws : 1;
    for (int i = 0; i < draws; ++i) {
        const glm::vec3 point(random.Range(lowX, std::max(lowX, highX)), y, random.Range(lowZ, std::max(lowZ, highZ)));
        if (!player || FlatDistance(point, player->Position()) < _playerRange) return point;
    }
    // The running back stands far from every draw: the point of the box nearest to him.
    const glm::vec3 back = player->Position();
    // Clamping keeps the point inside the box, which may put it beyond _playerRange when he stands
    // well outside.
    return {std::clamp(back.x, lowX, std::max(lowX, highX)), y, std::clamp(back.z, lowZ, std::max(lowZ, highZ))};
}

Engine::Routine Jug::DelayedLaunch(float seconds) {
    // A flight longer than the countdown fires on the next frame.
    co_await Engine::WaitSeconds(std::max(0.0f, seconds));
    _launch = {};
    Ball* ball = _ball.Get();
    // Cleanup may have cleared _ballOut during the wait, in which case nothing is fired.
    if (!ball || !_ballOut) co_return;
    if (Quarterback* qb = _qb.Get()) qb->SetAnimationState(Character::AnimState::Throw);
    ball->ToggleParticleTrail(TrailColor::Blue);
    ball->StartMotion();
    Engine::Transform& b = ball->GetTransform();
    // Looking at a point at the ball's own height keeps the turn level, and the quarter turn that
    // follows is about the ball's own up axis.
    const glm::vec3 flat(_landingPoint.x, b.Position().y, _landingPoint.z);
    if (flat != b.Position()) b.LookAt(flat);
    b.Rotate(Engine::Math::Up, 90.0f, Engine::Space::Self);
}

Engine::Routine Jug::ReloadLauncher(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    _reload = {};
    _canShoot = true;
}

// Polls instead of waiting for the reload. At difficulty 0, a shot loaded at 0 s lands at about
// 4.25 s and is reloaded at 5.25 s, so the next one comes with the poll at 6 s. The loop has no
// exit of its own: StopMachine ends it.
Engine::Routine Jug::StartCycle() {
    while (true) {
        if (_canShoot) LaunchBall();
        co_await Engine::WaitSeconds(CYCLE_SECONDS);
    }
}

void Jug::StartMachine() {
    if (!_initialized || Engine::IsRunning(_cycle)) return;
    _cycle = Engine::StartRoutine(*this, StartCycle(), "StartCycle");
}

void Jug::StopMachine() {
    if (!_cycle.IsEmpty()) Engine::StopRoutine(_cycle);
    _cycle = {};
}

// The timer drives the tint alone; the landing itself comes from the trajectory's event, which
// also sets the timer to 0.
void Jug::OnUpdate() {
    if (_hitTimer <= 0.0f) return;
    _hitTimer -= Engine::Time::DeltaTime();
    SetTargetColor();
}

void Jug::SetTargetColor() {
    LandingTarget* target = CurrentTarget();
    if (!target) return;
    const float left = _timeToHit > 0.0f ? _hitTimer / _timeToHit : 0.0f;
    // Of a 4.25 s countdown, green lasts until about 2.8 s remain, yellow until about 1.4 s, and
    // red to the end.
    const int band = left <= 0.33f ? 3 : left <= 0.66f ? 2 : 1;
    if (band == _shownColor) return;
    _shownColor = band;
    target->SetColor(band == 3 ? _lColor3 : band == 2 ? _lColor2 : _lColor1);
}

void Jug::OnDestinationReached(Engine::SceneObject* /*ballObject*/) {
    if (!_ballOut) return;
    if (!IsDestroyRequested()) _reload = Engine::StartRoutine(*this, ReloadLauncher(RELOAD_SECONDS), "ReloadLauncher");
    Ball* ball = _ball.Get();
    const glm::vec3 landed = ball ? ball->GetTransform().Position() : _landingPoint;
    LandingTarget* target = _target.Get();
    _ballOut = false;
    _hitTimer = 0.0f;
    if (ball) {
        ball->DeactivateParticleTrails();
        ball->GetSceneObject().SetActive(false);
    }
    // Without a target there is neither a radius nor a point value, so the landing is not
    // reported, though the reload has already started.
    if (!target) return;
    target->StopMovement();
    const int points = target->GetPointValue();
    const float radius = target->maxDistance();
    _targets.clear();
    target->GetSceneObject().SetActive(false);
    // Raised last, with the shot's state already cleared: a listener finds IsBallOut false and no
    // current target.
    OnBallReachedDestination.Raise(landed, radius, points);
}

void Jug::Cleanup() {
    StopMachine();
    if (Ball* ball = _ball.Get()) ball->StopMotion();
    // Unsubscribing and clearing _ballOut keep a shot in progress from being reported, and a
    // DelayedLaunch still waiting then fires nothing.
    if (_path) _path->OnDestinationReached.Remove({this, &Jug::OnDestinationReached});
    _ballOut = false;
    _hitTimer = 0.0f;
    _targets.clear();
    // The ball and the target are the machine's own pieces: they go with it.
    GetScene().Destroy(&GetSceneObject());
}

} // namespace Zorvex::Project
