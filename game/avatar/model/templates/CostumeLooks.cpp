#include "game/avatar/model/templates/CostumeFigure.h"

#include "engine/render/MeshPrimitives.h"

#include <array>
#include <functional>

namespace Zorvex::Project::Templates {

namespace {

using Engine::MeshPrimitives;
using F = CostumeFigure;

// The figure faces -z: "front" pieces sit at negative z, "back" pieces at positive z.
constexpr float Front = -1.0f;

auto Box(float x, float y, float z) { return MeshPrimitives::Box({x, y, z}); }
auto Ball(float r) { return MeshPrimitives::Sphere(r, 14); }
auto Tube(float r, float h) { return MeshPrimitives::Cylinder(r, h, 16); }
auto Stick(float r, float h) { return MeshPrimitives::Capsule(r, h, 10); }

const Paint Black = Fixed(30, 30, 36);
const Paint White = Fixed(245, 245, 240);
const Paint Grey = Fixed(150, 155, 160);
const Paint Wood = Fixed(130, 84, 46);
const Paint Gold = Fixed(240, 196, 60);
const Paint Red = Fixed(214, 40, 40);

// A cap over the top of the head with a peak to the front (or the back).
void Cap(F& f, Paint crown, Paint peak, bool backwards = false) {
    f.Add(Ball(F::HeadRadius + 0.03f), At({0, F::HeadY + 0.1f, 0}, {}, {1, 0.62f, 1}), crown);
    const float side = backwards ? -Front : Front;
    f.Add(Box(0.34f, 0.04f, 0.24f), At({0, F::HeadY + 0.12f, side * 0.38f}), peak);
}

// Team jersey: shoulder pads and a stripe round each sleeve.
void Generic(F& f) {
    f.sleeves = TeamSecondary;
    f.skirt = true;
    f.Add(Box(0.78f, 0.12f, 0.4f), At({0, 1.13f, 0}), TeamSecondary);
}

// Super fan: a tall striped top hat and a scarf.
void Fan1(F& f) {
    f.Add(Tube(0.4f, 0.03f), At({0, F::HeadY + 0.3f, 0}), TeamPrimary);
    f.Add(Tube(0.26f, 0.42f), At({0, F::HeadY + 0.52f, 0}), TeamPrimary);
    f.Add(Tube(0.265f, 0.1f), At({0, F::HeadY + 0.4f, 0}), TeamSecondary);
    f.Add(Tube(0.17f, 0.1f), At({0, 1.2f, 0}, {}, {1.3f, 1, 1.2f}), TeamSecondary);
    f.Add(Box(0.12f, 0.36f, 0.05f), At({0.12f, 1.0f, Front * 0.2f}), TeamSecondary);
}

// Face-paint fan: painted stripes on both cheeks and a beanie with a pom-pom.
void Fan2(F& f) {
    f.shirt = TeamSecondary;
    f.sleeves = TeamSecondary;
    f.trousers = TeamPrimary;
    f.skirt = true;
    for (const float x : {-0.15f, 0.15f})
        f.Add(Box(0.07f, 0.18f, 0.04f), At({x, F::HeadY - 0.05f, Front * 0.355f}, {0, 0, x * 60}), TeamPrimary);
    f.Add(Ball(F::HeadRadius + 0.025f), At({0, F::HeadY + 0.12f, 0}, {}, {1, 0.6f, 1}), TeamPrimary);
    f.Add(Ball(0.1f), At({0, F::HeadY + 0.36f, 0}), TeamSecondary);
}

// Foam-finger fan: a huge foam hand on the right arm, pointing up.
void Fan3(F& f) {
    f.Add(Box(0.24f, 0.3f, 0.14f), At({F::HandX + 0.02f, F::HandY + 0.28f, 0}), TeamSecondary);
    f.Add(Stick(0.06f, 0.42f), At({F::HandX + 0.06f, F::HandY + 0.6f, 0}), TeamSecondary);
    f.Add(Box(0.06f, 0.2f, 0.05f), At({F::HandX - 0.06f, F::HandY + 0.2f, 0}), TeamPrimary);
}

// Firefighter: the red helmet with its brim and badge, a dark coat with yellow bands.
void Firefighter(F& f) {
    f.shirt = Fixed(70, 62, 48);
    f.sleeves = Fixed(70, 62, 48);
    f.trousers = Fixed(70, 62, 48);
    f.Add(Ball(F::HeadRadius + 0.04f), At({0, F::HeadY + 0.12f, 0}, {}, {1, 0.7f, 1.05f}), Red);
    f.Add(Tube(0.5f, 0.03f), At({0, F::HeadY + 0.1f, 0.05f}, {}, {1, 1, 1.2f}), Red);
    f.Add(Box(0.16f, 0.16f, 0.03f), At({0, F::HeadY + 0.3f, Front * 0.36f}), Gold);
    for (const float y : {0.75f, 1.0f}) f.Add(Box(0.6f, 0.05f, 0.38f), At({0, y, 0}), Fixed(250, 220, 40));
}

// Lumberjack: a red shirt, a beanie in team colours, and an axe slung across the back.
void Lumberjack(F& f) {
    f.shirt = Fixed(190, 40, 36);
    f.sleeves = Fixed(190, 40, 36);
    f.trousers = Fixed(60, 80, 130);
    f.Add(Ball(F::HeadRadius + 0.03f), At({0, F::HeadY + 0.12f, 0}, {}, {1, 0.62f, 1}), TeamPrimary);
    f.Add(Tube(F::HeadRadius + 0.035f, 0.08f), At({0, F::HeadY + 0.06f, 0}), TeamSecondary);
    f.Add(Stick(0.035f, 0.9f), At({0, 0.95f, 0.22f}, {0, 0, 35}), Wood);
    f.Add(Box(0.22f, 0.14f, 0.04f), At({0.26f, 1.3f, 0.23f}, {0, 0, 35}), Grey);
    if (!f.girl) f.Add(Ball(0.22f), At({0, F::HeadY - 0.2f, Front * 0.2f}, {}, {1.1f, 0.7f, 0.6f}), HairPaint);
}

// Secret agent: black suit, white shirt front with a tie in team colours, dark glasses.
void SecretAgent(F& f) {
    f.shirt = Black;
    f.sleeves = Black;
    f.trousers = Black;
    f.logo = false;
    f.Add(Box(0.18f, 0.4f, 0.02f), At({0, 0.95f, Front * 0.172f}), White);
    f.Add(Box(0.07f, 0.32f, 0.02f), At({0, 0.95f, Front * 0.185f}), TeamPrimary);
    f.Add(Box(0.46f, 0.1f, 0.06f), At({0, F::HeadY + 0.06f, Front * 0.36f}), Black);
}

// Street artist: a backwards cap, a spray can in hand and paint splashes on the shirt.
void StreetArtist(F& f) {
    f.shirt = White;
    f.trousers = Fixed(70, 90, 140);
    Cap(f, TeamPrimary, TeamSecondary, true);
    f.Add(Tube(0.06f, 0.22f), At({F::HandX, F::HandY + 0.06f, Front * 0.08f}), TeamSecondary);
    f.Add(Ball(0.07f), At({-0.16f, 1.02f, Front * 0.16f}, {}, {1, 1, 0.3f}), TeamSecondary);
    f.Add(Ball(0.05f), At({0.18f, 0.75f, Front * 0.16f}, {}, {1, 1, 0.3f}), Fixed(250, 80, 180));
}

// Barbecue buddy: a tall chef's hat, an apron in team colours and a spatula.
void BBQBud(F& f) {
    f.shirt = White;
    f.sleeves = White;
    f.Add(Tube(0.25f, 0.3f), At({0, F::HeadY + 0.42f, 0}), White);
    f.Add(Ball(0.3f), At({0, F::HeadY + 0.6f, 0}, {}, {1, 0.6f, 1}), White);
    f.Add(Box(0.46f, 0.62f, 0.03f), At({0, 0.78f, Front * 0.175f}), TeamPrimary);
    f.Add(Stick(0.025f, 0.4f), At({F::HandX, F::HandY + 0.18f, Front * 0.05f}), Wood);
    f.Add(Box(0.12f, 0.14f, 0.02f), At({F::HandX, F::HandY + 0.44f, Front * 0.05f}), Grey);
}

// Snowboarder: a beanie with goggles pushed up and a board on the back.
void Snowboarder(F& f) {
    f.trousers = Fixed(240, 130, 30);
    f.Add(Ball(F::HeadRadius + 0.03f), At({0, F::HeadY + 0.12f, 0}, {}, {1, 0.62f, 1}), TeamSecondary);
    f.Add(Tube(F::HeadRadius + 0.04f, 0.07f), At({0, F::HeadY + 0.16f, 0}), Black);
    f.Add(Box(0.36f, 0.12f, 0.06f), At({0, F::HeadY + 0.16f, Front * 0.36f}), Fixed(90, 200, 250));
    f.Add(Stick(0.16f, 1.5f), At({0, 0.95f, 0.24f}, {}, {1, 1, 0.15f}), TeamPrimary);
}

// Ninja: black suit and hood, a headband in team colours and a sword on the back.
void Ninja(F& f) {
    f.shirt = Black;
    f.sleeves = Black;
    f.trousers = Black;
    f.hair = false;
    f.textLogo = true;
    f.Add(Ball(F::HeadRadius + 0.03f), At({0, F::HeadY + 0.04f, 0.05f}, {}, {1.02f, 1.02f, 0.92f}), Black);
    f.Add(Tube(F::HeadRadius + 0.04f, 0.08f), At({0, F::HeadY + 0.17f, 0}), TeamPrimary);
    f.Add(Box(0.06f, 0.24f, 0.03f), At({0.1f, F::HeadY + 0.04f, 0.36f}, {0, 0, -20}), TeamPrimary);
    f.Add(Box(0.07f, 0.9f, 0.03f), At({0, 1.05f, 0.22f}, {0, 0, -30}), Grey);
    f.Add(Box(0.18f, 0.04f, 0.05f), At({-0.2f, 1.38f, 0.22f}, {0, 0, -30}), Black);
}

// Vampire: the tall collar and a cape, dark outside and red within.
void Vampire(F& f) {
    f.shirt = Black;
    f.sleeves = Black;
    f.trousers = Black;
    f.Add(Box(0.8f, 1.0f, 0.04f), At({0, 0.68f, 0.22f}), Black);
    f.Add(Box(0.76f, 0.96f, 0.02f), At({0, 0.68f, 0.195f}), Fixed(170, 20, 30));
    f.Add(Box(0.7f, 0.36f, 0.04f), At({0, 1.28f, 0.14f}, {-25, 0, 0}), Fixed(170, 20, 30));
    f.Add(Box(0.2f, 0.3f, 0.02f), At({0, 1.0f, Front * 0.175f}), TeamPrimary);
}

// Frankenstein's monster: the flat-topped head, bolts in the neck and a patched jacket.
void Frankenstein(F& f) {
    f.shirt = Fixed(60, 70, 60);
    f.sleeves = Fixed(60, 70, 60);
    f.trousers = Fixed(40, 40, 50);
    f.hair = false;
    f.Add(Box(0.66f, 0.2f, 0.6f), At({0, F::HeadY + 0.26f, 0.02f}), Fixed(25, 25, 25));
    for (const float x : {-0.2f, 0.2f}) f.Add(Tube(0.04f, 0.16f), At({x * 1.2f, 1.22f, 0}, {0, 0, 90}), Grey);
    f.Add(Box(0.16f, 0.16f, 0.02f), At({0.14f, 0.8f, Front * 0.175f}), TeamPrimary);
}

// Mummy: wrapped from head to foot in bandages.
void Mummy(F& f) {
    f.shirt = Fixed(225, 215, 190);
    f.sleeves = Fixed(225, 215, 190);
    f.trousers = Fixed(225, 215, 190);
    f.shoes = Fixed(200, 190, 165);
    f.hair = false;
    f.logo = false;
    for (int i = 0; i < 5; ++i)
        f.Add(Box(0.6f, 0.04f, 0.38f), At({0, 0.7f + 0.1f * static_cast<float>(i), 0}, {0, 0, i % 2 ? 8.0f : -8.0f}), Fixed(190, 178, 150));
    f.Add(Ball(F::HeadRadius + 0.02f), At({0, F::HeadY + 0.14f, 0.03f}, {}, {1, 0.55f, 1}), Fixed(225, 215, 190));
    f.Add(Box(0.74f, 0.05f, 0.05f), At({0, F::HeadY - 0.22f, Front * 0.26f}, {0, 0, 10}), Fixed(190, 178, 150));
}

// Skeleton: a black suit painted with white bones.
void Skeleton(F& f) {
    f.shirt = Black;
    f.sleeves = Black;
    f.trousers = Black;
    f.logo = false;
    f.Add(Box(0.06f, 0.46f, 0.02f), At({0, 0.9f, Front * 0.175f}), White);
    for (int i = 0; i < 4; ++i) f.Add(Box(0.38f, 0.035f, 0.02f), At({0, 0.76f + 0.1f * static_cast<float>(i), Front * 0.178f}), White);
    for (const float x : {-0.13f, 0.13f}) f.Add(Box(0.05f, 0.5f, 0.02f), At({x, 0.32f, Front * 0.115f}), White);
    f.hair = false;
    f.Add(Ball(F::HeadRadius + 0.02f), At({0, F::HeadY + 0.1f, 0.04f}, {}, {1, 0.7f, 1}), Fixed(20, 20, 24));
}

// Black cat: pointed ears, whiskers and a long tail.
void BlackCat(F& f) {
    f.shirt = Black;
    f.sleeves = Black;
    f.trousers = Black;
    f.skirt = true;
    f.logo = false;
    f.hair = false;
    f.Add(Ball(F::HeadRadius + 0.025f), At({0, F::HeadY + 0.1f, 0.04f}, {}, {1.02f, 0.75f, 1}), Black);
    for (const float x : {-0.2f, 0.2f}) {
        f.Add(Cone(0.1f, 0.24f), At({x, F::HeadY + 0.33f, 0}, {0, 0, -x * 80}), Black);
        f.Add(Box(0.18f, 0.015f, 0.01f), At({x * 1.1f, F::HeadY - 0.06f, Front * 0.36f}), White);
    }
    f.Add(Stick(0.05f, 0.8f), At({0.1f, 0.62f, 0.3f}, {50, 0, -20}), Black);
}

// Witch: the pointed hat with a wide brim and a broom.
void Witch(F& f) {
    f.shirt = Fixed(80, 40, 120);
    f.sleeves = Fixed(80, 40, 120);
    f.trousers = Fixed(40, 30, 60);
    f.skirt = true;
    f.logo = false;
    f.Add(Tube(0.52f, 0.03f), At({0, F::HeadY + 0.24f, 0}), Fixed(40, 30, 60));
    f.Add(Cone(0.28f, 0.62f), At({0, F::HeadY + 0.55f, 0.03f}, {8, 0, 0}), Fixed(40, 30, 60));
    f.Add(Tube(0.285f, 0.06f), At({0, F::HeadY + 0.29f, 0}), Fixed(120, 220, 80));
    f.Add(Stick(0.03f, 1.3f), At({F::HandX + 0.02f, 0.7f, 0}, {20, 0, 0}), Wood);
    f.Add(Cone(0.14f, 0.3f), At({F::HandX + 0.02f, 0.12f, Front * 0.2f}, {20, 0, 0}), Gold);
}

// Lobster: red all over, with big claws and feelers.
void Lobster(F& f) {
    f.shirt = Fixed(220, 60, 40);
    f.sleeves = Fixed(220, 60, 40);
    f.trousers = Fixed(200, 50, 34);
    f.logo = false;
    f.hair = false;
    f.Add(Ball(F::HeadRadius + 0.03f), At({0, F::HeadY + 0.08f, 0.06f}, {}, {1.02f, 0.9f, 0.95f}), Fixed(220, 60, 40));
    for (const float x : {-1.0f, 1.0f}) {
        f.Add(Ball(0.16f), At({x * (F::HandX + 0.04f), F::HandY + 0.04f, Front * 0.05f}, {}, {0.8f, 1.2f, 0.8f}), Fixed(230, 70, 46));
        f.Add(Stick(0.02f, 0.5f), At({x * 0.1f, F::HeadY + 0.45f, 0}, {0, 0, -x * 20}), Fixed(200, 50, 34));
    }
}

// Quintar explorer: a pith helmet, a satchel strap and a backpack.
void Quintar(F& f) {
    f.shirt = Fixed(190, 170, 120);
    f.sleeves = Fixed(190, 170, 120);
    f.trousers = Fixed(120, 100, 70);
    f.Add(Ball(F::HeadRadius + 0.06f), At({0, F::HeadY + 0.16f, 0}, {}, {1, 0.6f, 1}), Fixed(225, 210, 160));
    f.Add(Tube(0.5f, 0.025f), At({0, F::HeadY + 0.1f, 0}), Fixed(225, 210, 160));
    f.Add(Box(0.46f, 0.5f, 0.2f), At({0, 0.95f, 0.27f}), Fixed(110, 80, 50));
    f.Add(Box(0.06f, 0.62f, 0.38f), At({0, 0.95f, 0}, {0, 0, 35}), Wood);
}

// Velmorra voyager: a space helmet ring with a feeler, and a jet pack.
void Velmorra(F& f) {
    f.shirt = Fixed(230, 235, 245);
    f.sleeves = Fixed(230, 235, 245);
    f.trousers = Fixed(200, 205, 220);
    f.logo = false;
    f.Add(Tube(0.3f, 0.08f), At({0, 1.18f, 0}), Grey);
    f.Add(Ball(F::HeadRadius + 0.04f), At({0, F::HeadY + 0.16f, 0.04f}, {}, {1.02f, 0.62f, 1}), Fixed(120, 200, 255));
    f.Add(Stick(0.02f, 0.34f), At({0.14f, F::HeadY + 0.42f, 0}), Grey);
    f.Add(Ball(0.05f), At({0.14f, F::HeadY + 0.6f, 0}), Fixed(255, 80, 200));
    for (const float x : {-0.12f, 0.12f}) f.Add(Tube(0.1f, 0.5f), At({x, 0.95f, 0.27f}), Grey);
}

// Solbrit instructor: sun visor, whistle on a cord, and a clipboard.
void SolbritInstructor(F& f) {
    f.shirt = Fixed(250, 200, 60);
    f.sleeves = Fixed(250, 200, 60);
    f.trousers = Fixed(40, 60, 100);
    f.logo = false;
    f.Add(Tube(F::HeadRadius + 0.035f, 0.08f), At({0, F::HeadY + 0.14f, 0}), White);
    f.Add(Box(0.36f, 0.03f, 0.26f), At({0, F::HeadY + 0.12f, Front * 0.4f}), Fixed(255, 120, 40));
    f.Add(Tube(0.04f, 0.1f), At({0, 1.0f, Front * 0.19f}, {90, 0, 0}), Grey);
    f.Add(Box(0.3f, 0.4f, 0.03f), At({-F::HandX, F::HandY + 0.15f, Front * 0.1f}, {-20, 0, 0}), Wood);
}

// Mirovell mystic: a long robe with a starry turban and a glowing orb.
void Mirovell(F& f) {
    f.shirt = Fixed(40, 50, 120);
    f.sleeves = Fixed(40, 50, 120);
    f.trousers = Fixed(40, 50, 120);
    f.logo = false;
    f.Add(Cone(0.36f, 0.8f), At({0, 0.42f, 0}), Fixed(40, 50, 120));
    f.Add(Ball(F::HeadRadius + 0.06f), At({0, F::HeadY + 0.18f, 0}, {}, {1, 0.7f, 1}), Fixed(110, 40, 150));
    f.Add(Ball(0.06f), At({0, F::HeadY + 0.2f, Front * 0.38f}), Gold);
    f.Add(Ball(0.12f), At({F::HandX, F::HandY + 0.12f, Front * 0.12f}), Fixed(140, 230, 255));
}

struct Look {
    std::string_view outfitTemplate;
    void (*dress)(F&);
};

// One look per outfit of the database.
constexpr std::array Looks{
    Look{"Generic", Generic},         Look{"Fan1", Fan1},
    Look{"Fan2", Fan2},               Look{"Fan3", Fan3},
    Look{"Firefighter", Firefighter}, Look{"Lumberjack", Lumberjack},
    Look{"SecretAgent", SecretAgent}, Look{"StreetArtist", StreetArtist},
    Look{"BBQBud", BBQBud},           Look{"Snowboarder", Snowboarder},
    Look{"Ninja", Ninja},             Look{"Vampire", Vampire},
    Look{"Frankenstein", Frankenstein}, Look{"Mummy", Mummy},
    Look{"Skeleton", Skeleton},       Look{"BlackCat", BlackCat},
    Look{"Witch", Witch},             Look{"Lobster", Lobster},
    Look{"Quintar", Quintar},         Look{"Velmorra", Velmorra},
    Look{"SolbritInstructor", SolbritInstructor}, Look{"Mirovell", Mirovell},
};

} // namespace

bool DressCostume(std::string_view outfitTemplate, CostumeFigure& figure) {
    for (const Look& look : Looks)
        if (look.outfitTemplate == outfitTemplate) {
            look.dress(figure);
            return true;
        }
    return false;
}

} // namespace Zorvex::Project::Templates

namespace Zorvex::Project::Templates {

std::vector<std::string_view> CostumeTemplateNames() {
    std::vector<std::string_view> names;
    for (const Look& look : Looks) names.push_back(look.outfitTemplate);
    return names;
}

} // namespace Zorvex::Project::Templates
