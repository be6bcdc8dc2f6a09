#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/conveyorbelts/ConveyorBelt.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsChunkController.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsSegmentController.h"
#include "game/weekly/conveyorbelts/templates/ConveyorBeltsTemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace Zorvex::Project {

namespace {

using Paths = AssetPaths::Game::ConveyorBelts;

constexpr int Rows = 4;
constexpr int BeltsPerRow = 8;
// A chunk is 40 units along the field in four rows of 10; eight belts span the field's width.
constexpr float RowLength = 10.0f;
constexpr float BeltPitch = 8.75f;
// Square tiles, so a belt turned sideways still fits its place; the trigger stays clear of its
// neighbours' (trigger pairs between belts would cost a callback every physics step).
constexpr float TileSize = 8.4f;
constexpr float TriggerSize = 8.0f;
// From the turf to above a figure's ankles: a carried ball never reaches it.
constexpr float TriggerHeight = 0.5f;

std::shared_ptr<Engine::Material> BeltMaterial(const char* name, const std::shared_ptr<Engine::Texture2D>& arrows) {
    auto material = std::make_shared<Engine::Material>(name, "Unlit/Texture");
    material->SetColor(Engine::Material::MAIN_COLOR, Engine::Color::White());
    material->SetMainTexture(arrows);
    return material;
}

ConveyorBelt& Belt(Engine::Scene& scene, Engine::Transform& row, int k, const std::shared_ptr<Engine::Mesh>& tile,
                   const std::shared_ptr<Engine::Texture2D> (&arrows)[3]) {
    Engine::SceneObject& belt = scene.CreateObject("Belt" + std::to_string(k), &row);
    belt.GetTransform().SetLocalPosition({(static_cast<float>(k) - (BeltsPerRow - 1) / 2.0f) * BeltPitch, 0.0f, 0.0f});
    auto* trigger = belt.AddComponent<Engine::BoxCollider>();
    trigger->SetSize({TriggerSize, TriggerHeight, TriggerSize});
    trigger->SetCenter({0.0f, 0.1f + TriggerHeight / 2.0f, 0.0f});
    trigger->SetTrigger(true);
    // The surface faces back along the belt, so the arrows' texture scrolling forward in v moves
    // them the way the belt runs.
    Engine::SceneObject& surface = scene.CreateObject("Surface", &belt.GetTransform());
    surface.GetTransform().SetLocalPosition({0.0f, 0.04f, 0.0f});
    surface.GetTransform().SetLocalRotation(Engine::Math::Euler(0.0f, 180.0f, 0.0f));
    auto* renderer = surface.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(tile);
    auto* component = belt.AddComponent<ConveyorBelt>();
    auto up = BeltMaterial("BeltUp", arrows[0]);
    component->SetMaterials(up, BeltMaterial("BeltSide", arrows[1]), BeltMaterial("BeltBack", arrows[2]));
    renderer->SetSharedMaterial(up);
    return *component;
}

} // namespace

Engine::SceneObject& ConveyorBeltsTemplates::BuildChunk(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("ConveyorBeltChunk");
    const std::shared_ptr<Engine::Texture2D> arrows[3]{Engine::Resources::Load<Engine::Texture2D>(Paths::BeltUpTexture),
                                                       Engine::Resources::Load<Engine::Texture2D>(Paths::BeltSideTexture),
                                                       Engine::Resources::Load<Engine::Texture2D>(Paths::BeltBackTexture)};
    const std::shared_ptr<Engine::Mesh> tile = Engine::MeshPrimitives::Plane(TileSize, TileSize);
    std::vector<Engine::Ref<ConveyorBeltsSegmentController>> segments;
    for (int slot = 0; slot < Rows; ++slot) {
        // Slot 0 nearest the line of scrimmage.
        Engine::SceneObject& row = scene.CreateObject("Segment" + std::to_string(slot), &root.GetTransform());
        row.GetTransform().SetLocalPosition({0.0f, 0.0f, RowLength / 2.0f + RowLength * static_cast<float>(slot)});
        std::vector<Engine::Ref<ConveyorBelt>> belts;
        for (int k = 0; k < BeltsPerRow; ++k) belts.emplace_back(&Belt(scene, row.GetTransform(), k, tile, arrows));
        auto* segment = row.AddComponent<ConveyorBeltsSegmentController>();
        segment->SetBelts(std::move(belts));
        segments.emplace_back(segment);
    }
    root.AddComponent<ConveyorBeltsChunkController>()->SetSegments(std::move(segments));
    return root;
}

} // namespace Zorvex::Project
