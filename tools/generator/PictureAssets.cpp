/*
 * Draws the game's still pictures and adds a table row for each: tutorial steps, weekly challenge
 * pictures, field icons and images, touchdown-dance icons, photo-booth stickers and the winter
 * theme's textures. AddPictureAssets walks its lists and hands each path and draw function to the
 * local png helper, so painting and PNG encoding wait until the row's function is called. That
 * happens after AddPictureAssets has returned, so whatever a draw function uses must be copied
 * into it or outlive it. The random details are seeded from a title, an id or a fixed word.
 */
#include "framework/utils/EnumTraits.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "tools/generator/Art.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"
#include "tools/generator/Font.h"
#include "tools/generator/Random.h"

#include <fmt/format.h>

#include <cctype>
#include <span>
#include <string>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;
using Symbol = Art::Symbol;
using Tutorial = AssetConstants::Tutorial;

namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Ink{30, 34, 48, 255};
constexpr Color32 Grass{58, 150, 64, 255};
constexpr Color32 GrassStripe{66, 163, 72, 255};
constexpr Color32 Gold{246, 196, 48, 255};

// "FrozenTeammateFireball" -> "Frozen Teammate Fireball"
std::string Words(std::string_view id) {
    std::string out;
    for (size_t i = 0; i < id.size(); ++i) {
        // A space goes in just where a capital follows a lower-case letter, so runs of capitals
        // stay joined: "TheFieldIsGlue" becomes "The Field Is Glue", but "TDPass" stays whole. The
        // casts matter because isupper and islower are undefined for negative char values.
        if (i > 0 && std::isupper(static_cast<unsigned char>(id[i])) &&
            std::islower(static_cast<unsigned char>(id[i - 1])))
            out += ' ';
        out += id[i];
    }
    return out;
}

// One tutorial's texts and output paths. The number of pictures decides how many steps are drawn,
// and each step reads the caption with the same index, so pictures must hold no more than three
// paths. A game with two captions leaves the third empty.
struct TutorialGame {
    std::span<const std::string_view> pictures;
    std::string_view title;
    Symbol symbol;
    std::string_view captions[3];
};

// A how-to-play picture: a field with the move drawn on it, the step number and its caption
// written across the bottom.
Canvas TutorialPicture(const Font& font, const TutorialGame& game, size_t step) {
    Canvas canvas(1024, 768);
    Art::DrawField(canvas, Grass, GrassStripe, WithAlpha(White, 200));
    // Seeded by title and zero-based step ("Kicking0", "Kicking1"), so each step gets its own
    // layout and drawing it again repeats that layout.
    Random random(fmt::format("{}{}", game.title, step));
    // A runner, a ball and the path the player's finger draws.
    const Point from{200 + random.Next() * 150, 420 + random.Next() * 80};
    // The ranges keep the path running up and to the right: it starts at x 200 to 350, y 420 to
    // 500 and ends at x 650 to 850, y 180 to 300, above the caption plate that begins at y 560.
    const Point to{650 + random.Next() * 200, 180 + random.Next() * 120};
    // Stepping by two leaves gaps and makes a dashed line: the dashes cover 0 to 0.1, 0.2 to 0.3
    // and so on up to 0.8 to 0.9 of the way, which leaves the last tenth clear before the play
    // symbol.
    for (int i = 0; i < 10; i += 2) {
        const float a = i / 10.0f, b = (i + 1) / 10.0f;
        canvas.Line({from.x + (to.x - from.x) * a, from.y + (to.y - from.y) * a},
                    {from.x + (to.x - from.x) * b, from.y + (to.y - from.y) * b}, 14, Gold);
    }
    Art::DrawSymbol(canvas, Symbol::Play, to.x, to.y, 60, Gold);
    canvas.FillCircle(from.x, from.y, 46, {22, 92, 196, 255});
    canvas.Ring(from.x, from.y, 46, 8, White);
    Art::DrawSymbol(canvas, game.symbol, from.x + 90, from.y - 70, 80, White);
    canvas.FillRoundedRect(24, 24, 420, 110, 30, WithAlpha(Ink, 220));
    // The text sits at the middle of its plate, (24 + 420) / 2 = 222 and (24 + 110) / 2 = 67.
    // Steps count from zero in the code and from one on the picture.
    font.DrawCentred(canvas, fmt::format("{} {}", game.title, step + 1), 222, 67, 50, 370, {White, 0, {}});
    canvas.FillRoundedRect(24, 560, 1000, 744, 36, WithAlpha(Ink, 225));
    font.DrawWrapped(canvas, game.captions[step], 512, 652, 56, 920, {White, 0, {}});
    return canvas;
}

// Paints one weekly challenge's picture, large (1024 by 512) or as a 256-pixel square. Positions
// and sizes are fractions of the canvas, so one set of drawing steps serves both shapes.
Canvas WeeklyPicture(const Font& font, std::string_view id, bool thumbnail) {
    // Both sizes seed from the same id and draw their numbers in the same sequence, so the
    // thumbnail shares the large picture's base colour.
    Random random(id);
    // Next stays below 1, so the channels stay under 190, 160 and 240 and fit a byte. Leaving them
    // short of full brightness keeps the white title readable.
    const Color32 base{static_cast<uint8_t>(40 + random.Next() * 150), static_cast<uint8_t>(40 + random.Next() * 120),
                       static_cast<uint8_t>(90 + random.Next() * 150), 255};
    const int w = thumbnail ? 256 : 1024, h = thumbnail ? 256 : 512;
    Canvas canvas(w, h);
    canvas.VerticalGradient(Mix(base, White, 0.25f), Mix(base, {0, 0, 0, 255}, 0.4f));
    for (int i = 0; i < 14; ++i)
        Art::DrawSymbol(canvas, Symbol::Star, random.Next() * w, random.Next() * h, (0.04f + random.Next() * 0.08f) * h,
                        WithAlpha(White, 60));
    Art::DrawSymbol(canvas, Symbol::Ball, w * 0.5f, h * 0.38f, h * 0.4f, {150, 80, 40, 255});
    font.DrawWrapped(canvas, Words(id), w * 0.5f, h * 0.76f, h * (thumbnail ? 0.14f : 0.13f), w * 0.9f,
                     {White, h * 0.012f, Ink});
    return canvas;
}

// How one field theme looks: the output paths of its icon and image, the word painted on both, and
// the three colours they share.
struct FieldLook {
    std::string_view icon, image, name;
    Color32 grass, stripe, lines;
};

Canvas FieldIcon(const Font& font, const FieldLook& look) {
    Canvas canvas(256, 256);
    // The whole plate is filled in the line colour first; the grass panel, inset by 12 pixels,
    // then leaves a rim of it showing.
    canvas.FillRoundedRect(8, 8, 248, 248, 40, look.lines);
    canvas.FillRoundedRect(20, 20, 236, 236, 30, look.grass);
    // Five stripes of 24 pixels, one every 48: the first covers x 20 to 44 and the last 212 to
    // 236, ending at the panel's edge. They run from y 60 to 196 so their square ends stay clear
    // of the panel's rounded corners.
    for (int i = 0; i < 5; ++i) canvas.FillRect(20 + i * 48.0f, 60, 44 + i * 48.0f, 196, look.stripe);
    font.DrawCentred(canvas, look.name, 128, 128, 44, 200, {White, 3, Ink});
    return canvas;
}

Canvas FieldImage(const Font& font, const FieldLook& look) {
    Canvas canvas(640, 400);
    Art::DrawField(canvas, look.grass, look.stripe, look.lines);
    font.DrawCentred(canvas, look.name, 320, 200, 72, 560, {White, 4, Ink});
    return canvas;
}

} // namespace

void AddPictureAssets(std::vector<Asset>& table, const Context& context) {
    // Turns a function that returns a Canvas into a table row. The row owns the draw function,
    // while the reference to table is used just during this call.
    auto png = [&table](std::string path, std::function<Canvas()> draw) {
        table.push_back({std::move(path), ".png", [draw = std::move(draw)] { return draw().Png(); }});
    };
    // The draw functions copy this pointer, not the font, so the context's font must stay alive
    // until the last of them has run.
    const Font* font = &context.font;

    // Static because the draw functions keep references to these elements and run after this
    // function has returned; an ordinary local array would be gone by then.
    static const TutorialGame tutorials[] = {
        {Tutorial::KickingImages, "Kicking", Symbol::Ball,
         {"Swipe up through the ball to kick it.", "Curve your swipe to bend the kick between the posts!"}},
        {Tutorial::RunningImages, "Running", Symbol::Bolt,
         {"Drag the joystick to run with the ball.", "Dodge the tacklers and reach the end zone!"}},
        {Tutorial::ThrowingImages, "Throwing", Symbol::Arrow,
         {"Tap a receiver to throw the ball to them.", "Throw when your receiver is open!"}},
        {Tutorial::InterceptionImages, "Interception", Symbol::Shield,
         {"Watch where the ball is going.", "Tap to jump in front of the pass and catch it!"}},
        {Tutorial::CatchingImages, "Catching", Symbol::Check,
         {"Move under the ball as it flies.", "Tap when it reaches you to make the catch!"}},
        {Tutorial::ThrowingAccuracyImages, "Accuracy", Symbol::Star,
         {"Aim at the targets on the field.", "Hit the middle of a target for the most points!"}},
        {Tutorial::GhostRushImages, "Ghost Rush", Symbol::Eye,
         {"Run for the end zone through the ghosts.", "Grab a boost to rush past them!"}},
        {Tutorial::FrozenTeammateFireballImages, "Frozen Teammate Fireball", Symbol::Flame,
         {"Your teammates are frozen in ice.", "Throw fireballs to melt the ice.", "Free them all before time runs out!"}},
        {Tutorial::SnowballFightImages, "Snowball Fight", Symbol::Star,
         {"Tap a defender to throw a snowball.", "Clear the way for your runner!"}},
        {Tutorial::FlamingFootballMayhem, "Flaming Football Mayhem", Symbol::Flame,
         {"Dodge the flaming footballs.", "Pick up coins while you run!"}},
        {Tutorial::QuickPassingImages, "Quick Passing", Symbol::Arrow,
         {"Throw to the receiver with the ring.", "Be quick: the clock is running!"}},
        {Tutorial::UprightImages, "Uprights", Symbol::Ball,
         {"The uprights move from side to side.", "Kick when they line up with the ball!"}},
        {Tutorial::InvisibleDefense, "Invisible Defense", Symbol::Eye,
         {"The defenders cannot be seen.", "Use the radar to find them and run around them!"}},
        {Tutorial::GiantKnockdown, "Giant Knockdown", Symbol::Trophy,
         {"A giant blocks the field.", "Hit the giant with the ball to knock it down!"}},
        {Tutorial::TheFieldIsGlue, "The Field Is Glue", Symbol::Lock,
         {"Sticky patches slow you down.", "Find a clear path to the end zone!"}},
        {Tutorial::ConveyorBelts, "Conveyor Belts", Symbol::Bars,
         {"The belts carry you across the field.", "Use them to get past the defense!"}},
        {Tutorial::MovingEndZones, "Moving End Zones", Symbol::Arrow,
         {"The end zone keeps moving.", "Score while it is close to you!"}},
        {Tutorial::RunningbackBodyguard, "Runningback Bodyguard", Symbol::Shield,
         {"Protect your runner from the tacklers.", "Block them so the runner can score!"}},
    };
    for (const TutorialGame& game : tutorials)
        for (size_t step = 0; step < game.pictures.size(); ++step)
            png(std::string(game.pictures[step]), [font, &game, step] { return TutorialPicture(*font, game, step); });

    // The weekly games' pictures, named after their ids as the weekly files expect.
    for (const auto& member : Tandrel::EnumTraits<WeeklyChallengeID>::Members) {
        // Max gets no pictures; without this skip a "Max_Image" and a "Max_Thumb" would join the
        // table.
        if (member.value == WeeklyChallengeID::Max) continue;
        const std::string id(member.name);
        // The id is captured by value because the local string dies at the end of this pass,
        // before the picture is drawn.
        png(fmt::format("WeeklyChallenges/Images/{}_Image", id), [font, id] { return WeeklyPicture(*font, id, false); });
        png(fmt::format("WeeklyChallenges/Images/{}_Thumb", id), [font, id] { return WeeklyPicture(*font, id, true); });
    }

    using FieldIcons = AssetPaths::UI::Fields::Icons;
    using FieldImages = AssetPaths::UI::Fields::Images;
    // Static for the same reason as the tutorials: both draw functions of a theme hold a reference
    // to its element.
    static const FieldLook fields[] = {
        {FieldIcons::Normal, FieldImages::Normal, "Classic", Grass, GrassStripe, White},
        {FieldIcons::Halloween, FieldImages::Halloween, "Spooky", {70, 40, 90, 255}, {90, 50, 110, 255}, {250, 140, 30, 255}},
        {FieldIcons::Thanksgiving, FieldImages::Thanksgiving, "Harvest", {150, 100, 40, 255}, {170, 115, 50, 255}, {255, 230, 180, 255}},
        {FieldIcons::FutureFootball, FieldImages::FutureFootball, "Future", {20, 30, 70, 255}, {30, 45, 95, 255}, {80, 240, 255, 255}},
        {FieldIcons::WinterWonderland, FieldImages::WinterWonderland, "Winter", {215, 235, 245, 255}, {195, 222, 238, 255}, {60, 120, 180, 255}},
        {FieldIcons::Quintar, FieldImages::Quintar, "Quintar", {160, 40, 50, 255}, {180, 50, 60, 255}, {255, 210, 80, 255}},
        {FieldIcons::Velmorra, FieldImages::Velmorra, "Velmorra", {30, 110, 110, 255}, {40, 130, 128, 255}, {240, 250, 210, 255}},
    };
    for (const FieldLook& look : fields) {
        png(std::string(look.icon), [font, &look] { return FieldIcon(*font, look); });
        png(std::string(look.image), [font, &look] { return FieldImage(*font, look); });
    }

    // Touchdown-dance icons: the base name plus each move's number and name.
    for (const char* move : {"001_Crane", "002_CameraThrow", "003_Balance", "004_Windmill", "005_Splits", "006_Spike",
                             "007_Celebrate", "008_Hammer", "009_Dab", "010_Guitar"}) {
        // Dropping four characters removes the number and its underscore, so "002_CameraThrow" is
        // labelled "Camera Throw", while the output path keeps the full name.
        const std::string label = Words(std::string_view(move).substr(4));
        png(std::string("UI/DanceCreator/KorvoPlenzTovarin_UI_TDCelebration_Icon") + move, [font, label] {
            Canvas canvas(256, 256);
            Art::DrawLabelledDisc(canvas, *font, label, {22, 92, 196, 255}, Gold, Symbol::Star);
            return canvas;
        });
    }

    // Photo-booth stickers that belong to no club.
    for (const std::string_view path : AssetPaths::PhotoboothItems::GenericItems) {
        // With no slash in the path, rfind gives npos, and adding one wraps it to 0, so the whole
        // path becomes the label.
        std::string label(path.substr(path.rfind('/') + 1));
        // Each prefix is tried once in this order, so "c_Hat_Cone" loses both "c_" and "Hat_". The
        // size check keeps a name that is nothing but a prefix from becoming empty.
        for (const char* prefix : {"c_", "Glasses_", "Hat_"})
            if (label.starts_with(prefix) && label.size() > std::string_view(prefix).size()) label.erase(0, std::string_view(prefix).size());
        // The last word names the thing ("..._Thunderstick"); a trailing number does not.
        while (!label.empty() && (std::isdigit(static_cast<unsigned char>(label.back())) || label.back() == '_'))
            label.pop_back();
        // Keeps what follows the last underscore, or the whole label if there is none:
        // "Party_Cone_02" has already lost "_02" and ends as "Cone". Trimming the number has to
        // come first, or the label would be "02".
        label = label.substr(label.rfind('_') == std::string::npos ? 0 : label.rfind('_') + 1);
        png(std::string(path), [font, label] {
            Canvas canvas(256, 256);
            Art::DrawLabelledDisc(canvas, *font, label, {240, 240, 245, 255}, {22, 92, 196, 255}, Symbol::Star);
            return canvas;
        });
    }

    // The winter field theme's textures (FieldThemes/WinterWonderland.json names them).
    const Color32 snow{232, 244, 250, 255}, ice{150, 200, 230, 255};
    png("FieldThemes/WinterWonderland/TopBar", [] {
        Canvas canvas(1024, 128);
        canvas.VerticalGradient({221, 241, 250, 255}, {127, 185, 217, 255});
        // The odd and even stars alternate between y 54 and y 74, which gives a zigzag row around
        // the middle of the bar.
        for (int i = 0; i < 24; ++i) Art::DrawSymbol(canvas, Symbol::Star, 22 + i * 44.0f, 64 + (i % 2) * 20.0f - 10, 18, WithAlpha(White, 160));
        return canvas;
    });
    // The colour is a local of this function, so it is copied into the draw function.
    png("FieldThemes/WinterWonderland/Field", [snow] {
        Canvas canvas(512, 512);
        Art::DrawField(canvas, snow, {218, 236, 246, 255}, {120, 170, 210, 255});
        return canvas;
    });
    png("FieldThemes/WinterWonderland/Sideline", [snow, ice] {
        Canvas canvas(256, 256, ice);
        // The fixed seed makes each drawing start from the same state, so the flakes do not move
        // between redraws.
        Random random("Sideline");
        for (int i = 0; i < 80; ++i) canvas.FillCircle(random.Next() * 256, random.Next() * 256, 2 + random.Next() * 5, snow);
        return canvas;
    });
    png("FieldThemes/WinterWonderland/FieldNumbers", [font] {
        Canvas canvas(1024, 128);
        // Paints 10, 20, 30, 40 and 50 in five cells about 205 pixels wide (1024 / 5), centred at
        // x 102, 307, 512, 717 and 922. Anything that cuts a number out of this strip depends on
        // that spacing.
        for (int i = 0; i < 5; ++i)
            font->DrawCentred(canvas, std::to_string((i + 1) * 10), 102 + i * 205.0f, 64, 100, 190, {White, 0, {}});
        return canvas;
    });
    png("FieldThemes/WinterWonderland/FieldPaint", [font] {
        Canvas canvas(512, 512);
        canvas.Ring(256, 256, 200, 24, White);
        Art::DrawSymbol(canvas, Symbol::Star, 256, 200, 180, White);
        font->DrawCentred(canvas, "KORVO", 256, 350, 90, 340, {White, 0, {}});
        return canvas;
    });
    // Crowd, cheerleader and referee skins: jackets in winter colours over a skin tone.
    const std::pair<const char*, Color32> skins[] = {
        {"Crowd_Winter_01", {200, 40, 50, 255}}, {"Crowd_Winter_02", {40, 90, 180, 255}},
        {"Crowd_Winter_03", {40, 140, 80, 255}}, {"Cheer_Winter_01", {240, 240, 250, 255}},
        {"Cheer_Winter_02", {120, 200, 235, 255}}, {"Referee_Winter_01", {30, 30, 30, 255}},
    };
    // This array is not static, so the jacket colour and the referee flag are copied into each
    // draw function instead of being held by reference.
    for (const auto& [name, jacket] : skins) {
        // The name alone decides who gets stripes, so a new referee skin has to start with
        // "Referee".
        const bool referee = std::string_view(name).starts_with("Referee");
        png(std::string("FieldThemes/WinterWonderland/Skins/") + name, [jacket, referee] {
            Canvas canvas(256, 256, {225, 185, 150, 255});
            // The jacket covers everything from y 64 down and the hat everything above y 40, so
            // the skin tone shows in the band between them.
            canvas.FillRect(0, 64, 256, 256, jacket);
            // White bars 16 pixels wide every 32 leave equal bars of the dark jacket: white from x
            // 0 to 16, dark from 16 to 32, and so on.
            if (referee)
                for (int i = 0; i < 8; ++i) canvas.FillRect(i * 32.0f, 64, i * 32.0f + 16, 256, White);
            canvas.FillRect(0, 0, 256, 40, {250, 250, 250, 255});  // a woolly hat
            return canvas;
        });
    }
}

namespace {
const AssetFamily registered{"Picture", &AddPictureAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
