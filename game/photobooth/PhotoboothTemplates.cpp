/*
 * Registers the photo booth's templates by passing the same store to the registrars of its four
 * steps: start, capture, stickers and complete. A new step needs its own call here.
 */
#include "game/photobooth/PhotoboothTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/photobooth/start/templates/PhotoboothStartTemplates.h"
#include "game/photobooth/capture/templates/PhotoboothCaptureTemplates.h"
#include "game/photobooth/stickers/templates/PhotoboothStickersTemplates.h"
#include "game/photobooth/complete/templates/PhotoboothCompleteTemplates.h"

namespace Zorvex::Project {

void PhotoboothTemplates::Register(Engine::ResourceStore& store) {
    PhotoboothStartTemplates::Register(store);
    PhotoboothCaptureTemplates::Register(store);
    PhotoboothStickersTemplates::Register(store);
    PhotoboothCompleteTemplates::Register(store);
}

} // namespace Zorvex::Project
