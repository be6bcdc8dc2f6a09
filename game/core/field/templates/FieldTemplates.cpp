/*
 * Ties the asset paths of the field and its set pieces to the functions that build them in a
 * scene, so that other code can ask for them by path.
 */
#include "game/core/field/templates/FieldTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/core/field/templates/Field.h"
#include "game/core/field/templates/FlyBy_Standard.h"
#include "game/core/field/templates/JumbotronVIPRoom.h"
#include "game/core/field/templates/Jumbotron_Standard.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void FieldTemplates::Register(Engine::ResourceStore& store) {
    using UI::Build::RegisterIfMissing;
    RegisterIfMissing(store, AssetPaths::Game::General::Field, &FieldTemplateBuilders::BuildField);
    RegisterIfMissing(store, AssetPaths::SetPieces::StandardJumbotron, &FieldTemplateBuilders::BuildJumbotronStandard);
    RegisterIfMissing(store, AssetPaths::SetPieces::StandardJetFormation, &FieldTemplateBuilders::BuildFlyByStandard);
    // The standard jumbotron loads this template by the same path constant, so the two must stay
    // in step.
    RegisterIfMissing(store, AssetPaths::SetPieces::JumbotronVIPRoom, &FieldTemplateBuilders::BuildJumbotronVIPRoom);
}

} // namespace Zorvex::Project
