#include "game/core/field/templates/FieldTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void FieldTemplates::Register(Engine::ResourceStore& store) {
    (void)store;
}

} // namespace Zorvex::Project
