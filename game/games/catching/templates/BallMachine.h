#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::Templates {

// "Games/Catching/BallMachine": a ball machine (`Jug`) made of primitives: a wheeled stand with a
// quarterback on it, a launcher barrel that turns toward each shot with its launch point at the
// muzzle, and the landing-target template ("Games/Catching/LandingTarget").
Engine::SceneObject& BuildBallMachine(Engine::Scene& scene);

} // namespace Zorvex::Project::Templates
