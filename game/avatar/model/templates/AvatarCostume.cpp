/*
 * Builds a costumed avatar figure from merged primitive meshes. DressCostume first sets the
 * paints, flags and extra pieces of a CostumeFigure, and StandardPieces then turns those settings
 * into body pieces, so dressing has to come first. The combined list is split by paint into skin,
 * hair, the shirt's paint and one trim for each paint left over, and Part merges each group into
 * one renderer. Shade ties the parts in avatar colours to AvatarPartShading, with trims naming the
 * outfit's renderer as their source.
 */
#include "game/avatar/model/templates/AvatarModelBuilders.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/avatar/model/AvatarFigureMotion.h"
#include "game/avatar/model/AvatarPartShading.h"
#include "game/avatar/model/templates/CostumeFigure.h"
#include "game/data/constants/AssetPaths.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>

namespace Zorvex::Project::Templates {

// The stretch acts first, along the mesh's own axes, then the turn, then the move. In another
// order a turned piece would be skewed by its stretch, or its middle would miss the given
// position.
glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees, const glm::vec3& stretch) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Engine::Math::Euler(degrees)) *
           glm::scale(glm::mat4(1.0f), stretch);
}

std::shared_ptr<Engine::Mesh> Cone(float radius, float height, int segments) {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;
    const float half = height * 0.5f;
    // Rise of the side's normal for each unit outwards: radius 0.34 and height 0.5 give 0.68. The
    // height is a divisor, so it must not be zero.
    const float slope = radius / height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
        const glm::vec3 p0(radius * std::cos(a0), -half, radius * std::sin(a0));
        const glm::vec3 p1(radius * std::cos(a1), -half, radius * std::sin(a1));
        const glm::vec3 n0 = glm::normalize(glm::vec3(std::cos(a0), slope, std::sin(a0)));
        const glm::vec3 n1 = glm::normalize(glm::vec3(std::cos(a1), slope, std::sin(a1)));
        // Each slice adds six corners of its own, because side and bottom need different normals
        // at the same rim points. So base runs 0, 6, 12 and on, and 16 slices make 96 corners.
        const auto base = static_cast<uint32_t>(vertices.size());
        // Side, then the matching slice of the bottom.
        vertices.insert(vertices.end(), {p0, {0, half, 0}, p1, p0, p1, {0, -half, 0}});
        normals.insert(normals.end(), {n0, glm::normalize(n0 + n1), n1, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}});
        uv.insert(uv.end(), {{0, 0}, {0.5f, 1}, {1, 0}, {0, 0}, {1, 0}, {0.5f, 0.5f}});
        // Both triangles run the same way round: the cross product of their edges points into the
        // cone, against the stored normals. Reversing one alone would make side and bottom face
        // opposite ways.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 3, base + 5, base + 4});
    }
    auto mesh = std::make_shared<Engine::Mesh>("Cone");
    mesh->Set(std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
    return mesh;
}

namespace {

using Engine::MeshPrimitives;
using F = CostumeFigure;
using Piece = CostumeFigure::Piece;
constexpr float Front = -1.0f;

// The look's colours before an owner dresses the avatar.
constexpr Engine::Color DefaultTeam1{0.22f, 0.36f, 0.78f, 1};
constexpr Engine::Color DefaultTeam2{0.92f, 0.92f, 0.95f, 1};
constexpr Engine::Color DefaultHair{115 / 255.0f, 68 / 255.0f, 42 / 255.0f, 1};
constexpr Engine::Color DefaultSkin{1.0f, 227 / 255.0f, 190 / 255.0f, 1};

// Each call makes a new material, so recolouring one part leaves the others alone. All four avatar
// colours get a starting value, whichever one the part shows.
std::shared_ptr<Engine::Material> PartMaterial(const std::string& name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name, "Avatar");
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    material->SetMainTexture(nullptr);
    material->SetColor("_TeamColor1", DefaultTeam1);
    material->SetColor("_TeamColor2", DefaultTeam2);
    material->SetColor("_HairColor", DefaultHair);
    material->SetColor("_SkinTone", DefaultSkin);
    return material;
}

std::shared_ptr<Engine::Material> TrimMaterial(const std::string& name, const Engine::Color& color) {
    auto material = std::make_shared<Engine::Material>(name, "Standard");
    material->SetColor(Engine::Material::MAIN_COLOR, color);
    material->SetMainTexture(nullptr);
    return material;
}

// A mesh whose picture is laid flat over it from the front: u across, v up, over [-r, r].
std::shared_ptr<Engine::Mesh> FrontMapped(const std::shared_ptr<Engine::Mesh>& mesh, float r) {
    std::vector<glm::vec2> uv;
    uv.reserve(mesh->Vertices().size());
    // With r = 0.13, x = -0.13 gives u = 0 and x = 0.13 gives u = 1. Depth is ignored, so the back
    // of a solid mesh repeats the picture on its front.
    for (const glm::vec3& v : mesh->Vertices()) uv.emplace_back(0.5f + v.x / (2 * r), 0.5f + v.y / (2 * r));
    auto mapped = std::make_shared<Engine::Mesh>(mesh->Name());
    mapped->Set(mesh->Vertices(), mesh->Normals(), std::move(uv), mesh->Triangles());
    return mapped;
}

Engine::MeshRenderer& Part(Engine::Scene& scene, const char* name, Engine::Transform& parent, std::vector<MeshPrimitives::Part> parts,
                           std::shared_ptr<Engine::Material> material) {
    Engine::SceneObject& object = scene.CreateObject(name, &parent);
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(MeshPrimitives::Merge(parts, name));
    renderer->SetSharedMaterial(std::move(material));
    return *renderer;
}

std::vector<Piece> StandardPieces(const F& f) {
    std::vector<Piece> pieces;
    const auto add = [&](std::shared_ptr<const Engine::Mesh> mesh, const glm::mat4& at, Paint paint) { pieces.push_back({std::move(mesh), at, paint}); };
    const float shoulders = f.girl ? 0.5f : 0.56f;
    add(MeshPrimitives::Sphere(F::HeadRadius, 20), At({0, F::HeadY, 0}), SkinPaint);
    add(MeshPrimitives::Cylinder(0.09f, 0.14f, 12), At({0, 1.18f, 0}), SkinPaint);
    add(MeshPrimitives::Box({shoulders, 0.5f, 0.34f}), At({0, F::ChestY, 0}), f.shirt);
    // Mirrors arm, hand, leg and shoe about x = 0. The arm follows the chest's width: x = 0.36 for
    // a boy (0.56 / 2 + 0.08) and 0.33 for a girl.
    for (const float side : {-1.0f, 1.0f}) {
        add(MeshPrimitives::Capsule(0.085f, 0.5f, 10), At({side * (shoulders / 2 + 0.08f), F::ChestY - 0.02f, 0}, {0, 0, side * 12}), f.sleeves);
        add(MeshPrimitives::Sphere(0.09f, 10), At({side * F::HandX, F::HandY, 0}), SkinPaint);
        add(MeshPrimitives::Capsule(0.11f, 0.62f, 10), At({side * 0.13f, 0.33f, 0}), f.trousers);
        add(MeshPrimitives::Box({0.2f, 0.12f, 0.3f}), At({side * 0.13f, 0.06f, Front * 0.04f}), f.shoes);
    }
    // The cone spans y = 0.35 to 0.85, so its tip is hidden inside the chest box, which starts at
    // 0.65.
    if (f.girl && f.skirt) add(Cone(0.34f, 0.5f), At({0, 0.6f, 0}, {}, {1, 1, 0.8f}), f.trousers);
    if (f.hair) {
        // A boy's short crop; a girl's longer hair down the back and two bunches.
        add(MeshPrimitives::Sphere(F::HeadRadius + 0.02f, 18), At({0, F::HeadY + 0.13f, 0.04f}, {}, {1.02f, 0.7f, 1.0f}), HairPaint);
        if (f.girl) {
            add(MeshPrimitives::Box({0.6f, 0.5f, 0.18f}), At({0, F::HeadY - 0.1f, 0.22f}), HairPaint);
            for (const float side : {-1.0f, 1.0f})
                add(MeshPrimitives::Sphere(0.13f, 12), At({side * 0.37f, F::HeadY - 0.02f, 0.08f}, {}, {0.8f, 1.2f, 0.8f}), HairPaint);
        }
    }
    // The brows also keep the Hair group from being empty when no hair is built. Their front at z
    // = -0.36 clears the face disc, which reaches -0.35.
    if (!f.hair) {
        // Under a hood the hair colour still shows, in the eyebrows.
        for (const float side : {-1.0f, 1.0f})
            add(MeshPrimitives::Box({0.085f, 0.024f, 0.02f}), At({side * 0.085f, F::HeadY + 0.085f, Front * 0.35f}, {0, 0, side * -8}), HairPaint);
    }
    if (f.girl && !f.hair) {
        // Under a hood or a mask the girl still shows: a bow at the side of the head.
        for (const float side : {-1.0f, 1.0f})
            add(MeshPrimitives::Box({0.13f, 0.12f, 0.05f}), At({0.36f + side * 0.08f, F::HeadY + 0.22f, 0}, {0, 0, side * 20}), TeamSecondary);
        add(MeshPrimitives::Sphere(0.045f, 8), At({0.36f, F::HeadY + 0.22f, 0}), TeamSecondary);
    }
    return pieces;
}

Engine::Color ColorOf(Paint paint) {
    switch (paint.tone) {
    case Tone::Team1: return DefaultTeam1;
    case Tone::Team2: return DefaultTeam2;
    case Tone::Skin: return DefaultSkin;
    case Tone::Hair: return DefaultHair;
    case Tone::Fixed: break;
    }
    return paint.color.ToColor();
}

// The shading of a piece painted with one of the avatar's colours; none for a fixed colour.
std::optional<AvatarPartShading::Shade> ShadeOf(Tone tone) {
    switch (tone) {
    case Tone::Team1: return AvatarPartShading::Shade::TeamColor1;
    case Tone::Team2: return AvatarPartShading::Shade::TeamColor2;
    case Tone::Skin: return AvatarPartShading::Shade::SkinTone;
    case Tone::Hair: return AvatarPartShading::Shade::HairColor;
    case Tone::Fixed: break;
    }
    return std::nullopt;
}

void Shade(Engine::Renderer& renderer, Paint paint, Engine::Renderer* source) {
    // A fixed paint gets no component, so nothing here ties its colour to the avatar.
    if (const auto shade = ShadeOf(paint.tone)) renderer.GetSceneObject().AddComponent<AvatarPartShading>()->Configure(*shade, source);
}

} // namespace

Engine::SceneObject& BuildAvatarCostume(Engine::Scene& scene, std::string_view outfitTemplate, bool girl) {
    CostumeFigure figure(girl);
    // A template without a look leaves the figure at its defaults, team colours with hair and a
    // logo, and the costume is built from those.
    DressCostume(outfitTemplate, figure);

    Engine::SceneObject& root = scene.CreateObject(fmt::format("{}_{}", outfitTemplate, girl ? "Girl" : "Boy"));
    Engine::Transform& r = root.GetTransform();
    // The controller comes from the avatar when it puts the costume on.
    root.AddComponent<Engine::Animator>();
    root.AddComponent<AvatarFigureMotion>();

    std::vector<Piece> pieces = StandardPieces(figure);
    pieces.insert(pieces.end(), figure.extras.begin(), figure.extras.end());
    // As long as the shirt is not painted as skin or hair, the tests passed in below do not
    // overlap, and each piece lands in one renderer.
    const auto gather = [&](auto&& keep) {
        std::vector<MeshPrimitives::Part> parts;
        for (const Piece& piece : pieces)
            if (keep(piece.paint)) parts.push_back({piece.mesh, piece.placement});
        return parts;
    };

    Engine::MeshRenderer& skin = Part(scene, "Skin", r, gather([](Paint p) { return p.tone == Tone::Skin; }), PartMaterial("AvatarSkin", DefaultSkin));
    Shade(skin, SkinPaint, nullptr);
    Engine::MeshRenderer& hair = Part(scene, "Hair", r, gather([](Paint p) { return p.tone == Tone::Hair; }), PartMaterial("AvatarHair", DefaultHair));
    Shade(hair, HairPaint, nullptr);

    // The outfit: everything in the shirt's paint; every other paint a trim below it, coloured from
    // the outfit's material.
    auto outfitMaterial = PartMaterial("AvatarOutfit", ColorOf(figure.shirt));
    outfitMaterial->SetTexture("_LogoTex", nullptr);
    outfitMaterial->SetFloat("_UseLogoTexture", 0.0f);
    outfitMaterial->SetFloat("_UseAltLogoTexture", figure.textLogo ? 1.0f : 0.0f);
    // Paints compare by tone and colour, so sleeves or trousers in the shirt's paint join this
    // mesh. A Firefighter's coat, sleeves and trousers are all (70, 62, 48) and become one part.
    Engine::MeshRenderer& outfit = Part(scene, "Outfit", r, gather([&](Paint p) { return p == figure.shirt; }), outfitMaterial);
    Shade(outfit, figure.shirt, nullptr);
    // Collects each remaining paint once, in order of first appearance, standard pieces before the
    // look's extras. For Ninja, Trim1 is the shoes, while Trim2 is a girl's bow but a boy's
    // headband, so a trim's number does not stand for a fixed item.
    std::vector<Paint> trims;
    for (const Piece& piece : pieces)
        if (piece.paint.tone != Tone::Skin && piece.paint.tone != Tone::Hair && piece.paint != figure.shirt &&
            std::ranges::find(trims, piece.paint) == trims.end())
            trims.push_back(piece.paint);
    for (size_t i = 0; i < trims.size(); ++i) {
        const Paint paint = trims[i];
        const std::string name = fmt::format("Trim{}", i + 1);
        Engine::MeshRenderer& trim = Part(scene, name.c_str(), outfit.GetTransform(), gather([&](Paint p) { return p == paint; }),
                                          TrimMaterial("AvatarTrim", ColorOf(paint)));
        Shade(trim, paint, &outfit);
    }
    if (figure.logo) {
        // The plane lies flat: stood up to face the front first, then the picture laid over it.
        const auto board = FrontMapped(MeshPrimitives::Merge({{MeshPrimitives::Plane(0.26f, 0.26f), At({}, {-90, 0, 0})}}), 0.13f);
        Engine::MeshRenderer& logo = Part(scene, "Logo", outfit.GetTransform(), {{board, glm::mat4(1.0f)}},
                                          TrimMaterial("AvatarLogo", Engine::Color::White()));
        // Blended, so the badge's clear corners show the shirt.
        logo.GetSharedMaterial()->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
        // The chest box is 0.34 deep, so its front is at z = -0.17; the badge sits 0.005 ahead of
        // it to keep the two surfaces from sharing a depth.
        logo.GetTransform().SetLocalPosition({0, F::ChestY + 0.02f, Front * 0.175f});
        logo.SetEnabled(false);
        logo.GetSceneObject().AddComponent<AvatarPartShading>()->Configure(AvatarPartShading::Shade::Logo, &outfit);
    }

    // The face: a flattened disc on the front of the head showing one cell of the expression atlas.
    auto faceMaterial = PartMaterial("AvatarFace", DefaultSkin);
    faceMaterial->SetTexture("_FaceTex", Engine::Resources::Load<Engine::Texture2D>(AssetPaths::AvatarModel::ExpressionAtlas));
    // Scale and offset pick one cell of a four by four atlas: u runs from 0 to 0.25 and v from
    // 0.75 to 1, so the middle of the face samples (0.125, 0.875).
    faceMaterial->SetTextureScale("_FaceTex", {0.25f, 0.25f});
    faceMaterial->SetTextureOffset("_FaceTex", {0.0f, 0.75f});
    // The picture is mapped on the round sphere before the stretch flattens it to a half depth of
    // 0.1. Centred at z = -0.25, the disc reaches -0.35, just past the head's radius of 0.34.
    Engine::MeshRenderer& face = Part(scene, "Face", r,
                                      {{FrontMapped(MeshPrimitives::Sphere(0.25f, 20), 0.25f), At({0, F::HeadY - 0.03f, Front * 0.25f}, {}, {1, 1, 0.4f})}},
                                      faceMaterial);
    // Shade has to run first: it adds the component that the next line fetches, and does so only
    // because this paint is not a fixed one.
    Shade(face, {Tone::Skin}, nullptr);
    face.GetSceneObject().GetComponent<AvatarPartShading>()->Configure(AvatarPartShading::Shade::Face);
    return root;
}

} // namespace Zorvex::Project::Templates
