/*
 * Builds a teammate template: a player figure, four hidden blocks of ice parented to it, and the
 * FrozenTeammate component that receives them.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammate.h"
#include "game/weekly/frozenteammatefireball/templates/FrozenTeammateFireballTemplates.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshPrimitives.h"
#include "game/core/players/Player.h"
#include "game/core/players/templates/Player.h"
#include "game/powers/effects/templates/EffectsBuild.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace Zorvex::Project {

Engine::SceneObject& FrozenTeammateFireballTemplates::BuildFrozenTeammate(Engine::Scene& scene) {
    Player& figure = Templates::BuildPlayerFigure<Player>(scene, "FrozenTeammate");
    Engine::SceneObject& root = figure.GetSceneObject();
    // Four blocks of ice round the figure, from the whole man (Full) down to his boots (OneQuarter):
    // each hit takes a block away and shows the next smaller one.
    struct Block {
        glm::vec3 size;
        float alpha;
    };
    // Smallest first, so index 0 is the boots and index 3 the whole man; SetFrozenCubes gets the
    // blocks in this same order.
    static constexpr std::array<Block, FrozenTeammate::CUBE_COUNT> Blocks{{
        {{1.7f, 0.7f, 1.7f}, 0.55f}, {{1.9f, 1.4f, 1.9f}, 0.6f}, {{2.1f, 2.2f, 2.1f}, 0.65f}, {{2.3f, 2.9f, 2.3f}, 0.7f}}};
    std::array<Engine::SceneObject*, FrozenTeammate::CUBE_COUNT> cubes{};
    for (size_t i = 0; i < Blocks.size(); ++i) {
        Engine::SceneObject& cube = scene.CreateObject("FrozenCube" + std::to_string(i), &root.GetTransform());
        const Block& block = Blocks[i];
        // Raising the main box by half its height puts its base at the figure's feet. The second
        // box makes a lump on one side: for the largest block it is centred at x 0.966 and reaches
        // about 1.48, past the face at 1.15.
        auto mesh = Engine::MeshPrimitives::Merge(
            {{Engine::MeshPrimitives::Box(block.size), glm::translate(glm::mat4(1.0f), {0.0f, block.size.y / 2.0f, 0.0f})},
             {Engine::MeshPrimitives::Box(block.size * glm::vec3(0.45f, 0.35f, 0.5f)),
              glm::translate(glm::mat4(1.0f), {block.size.x * 0.42f, block.size.y * 0.7f, block.size.z * 0.2f})}},
            "IceBlock");
        EffectsBuild::AddMesh(cube, std::move(mesh),
                              EffectsBuild::Glow("FrozenCube", Engine::Color(0.68f, 0.9f, 1.0f, block.alpha)));
        // Every block starts hidden, so the bare figure shows no ice until one is switched on.
        cube.SetActive(false);
        cubes[i] = &cube;
    }
    root.AddComponent<FrozenTeammate>()->SetFrozenCubes(cubes);
    return root;
}

} // namespace Zorvex::Project
