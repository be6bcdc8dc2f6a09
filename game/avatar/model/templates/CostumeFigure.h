#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Zorvex::Project::Templates {

// What a piece of a costume is painted with: one of the avatar's colours, or a fixed colour.
enum class Tone : uint8_t { Team1, Team2, Skin, Hair, Fixed };

struct Paint {
    Tone tone = Tone::Team1;
    Engine::Color32 color{255, 255, 255, 255};  // Fixed only
    friend bool operator==(const Paint&, const Paint&) = default;
};

inline constexpr Paint TeamPrimary{Tone::Team1};
inline constexpr Paint TeamSecondary{Tone::Team2};
inline constexpr Paint SkinPaint{Tone::Skin};
inline constexpr Paint HairPaint{Tone::Hair};
constexpr Paint Fixed(uint8_t r, uint8_t g, uint8_t b) { return {Tone::Fixed, {r, g, b, 255}}; }

// Placement of a piece: where its middle goes, then a turn in degrees (x, y, z) and a stretch.
glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f), const glm::vec3& stretch = glm::vec3(1.0f));
// A cone along y, its tip up, `height` from base to tip.
std::shared_ptr<Engine::Mesh> Cone(float radius, float height, int segments = 16);

// The placeholder figure a costume is made of: a child about 1.8 units tall, feet at y = 0, facing
// -z (towards a camera that looks down +z). A look sets the paints of the standard parts and adds
// its own pieces; the builder groups them into the model's "Skin", "Hair", "Outfit" and "Face".
struct CostumeFigure {
    // Sizes the looks place their pieces by.
    static constexpr float HeadY = 1.42f;
    static constexpr float HeadRadius = 0.34f;
    static constexpr float ChestY = 0.9f;
    static constexpr float HandY = 0.62f;
    static constexpr float HandX = 0.42f;

    explicit CostumeFigure(bool isGirl) : girl(isGirl) {}

    bool girl;
    Paint shirt = TeamPrimary;  // torso: the outfit's own colour
    Paint sleeves = TeamPrimary;
    Paint trousers = TeamSecondary;
    Paint shoes = Fixed(40, 40, 48);
    bool hair = true;
    bool skirt = false;       // girls only
    bool textLogo = false;    // the outfit shows the team's text logo
    bool logo = true;         // a place for the logo on the chest

    struct Piece {
        std::shared_ptr<const Engine::Mesh> mesh;
        glm::mat4 placement;
        Paint paint;
    };
    std::vector<Piece> extras;

    void Add(std::shared_ptr<const Engine::Mesh> mesh, const glm::mat4& placement, Paint paint) {
        extras.push_back({std::move(mesh), placement, paint});
    }
};

// Dresses the figure as the outfit template's look; false for a template without one.
bool DressCostume(std::string_view outfitTemplate, CostumeFigure& figure);

} // namespace Zorvex::Project::Templates

namespace Zorvex::Project::Templates {

// The outfit templates that have a look, in the database's order.
std::vector<std::string_view> CostumeTemplateNames();

} // namespace Zorvex::Project::Templates
