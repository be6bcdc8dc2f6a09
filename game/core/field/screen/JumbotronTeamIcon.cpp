/*
 * Puts the team picture on a single image, and keeps the picture already there when the new one is
 * null or no image is set.
 */
#include "game/core/field/screen/JumbotronTeamIcon.h"

#include "engine/image/Sprite.h"
#include "engine/ui/Image.h"

namespace Zorvex::Project {

void JumbotronTeamIcon::SetImage(Engine::Image* image) { _image = image; }
Engine::Image* JumbotronTeamIcon::IconImage() const { return _image.Get(); }

void JumbotronTeamIcon::UpdateIcon(std::shared_ptr<Engine::Sprite> picture) {
    if (!picture) return;
    if (Engine::Image* image = _image.Get()) image->SetSprite(std::move(picture));
}

} // namespace Zorvex::Project
