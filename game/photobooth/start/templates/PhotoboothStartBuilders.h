#pragma once

#include <memory>

namespace Engine {
class Scene;
class SceneObject;
class Sprite;
}

// Builders of this folder's templates, each in the source named after its template, and the
// placeholder pictures they show (made here: plain shapes, no art).
namespace Zorvex::Project::PhotoboothStartBuilders {

Engine::SceneObject& BuildPhotoboothScreen(Engine::Scene& scene);
Engine::SceneObject& BuildPortraitBackgroundScreen(Engine::Scene& scene);

// The start screen's backdrop: a portrait wash, lighter at the top.
std::shared_ptr<Engine::Sprite> BackdropPicture();
// An empty photo card's picture: a framed camera shape, 9:16 for phones and 3:4 for tablets.
std::shared_ptr<Engine::Sprite> PlaceholderPicture(int width, int height);

} // namespace Zorvex::Project::PhotoboothStartBuilders
