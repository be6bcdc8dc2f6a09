/*
 * Draws the interface's pictures: power buttons, plain buttons and panels, icons, coins, home
 * tiles, arcade games, the loading curtain, countdown and stamps. AddInterfaceAssets only appends
 * table entries, each a path, an extension and a callable; the drawing and the PNG encoding happen
 * when that callable is run. The callables therefore hold copies of their parameters, except for
 * the font, which they reach by pointer and which must still exist by then. Within a picture
 * shapes are layered from back to front, so the order of the calls matters.
 */
#include "game/data/constants/AssetPaths.h"
#include "tools/generator/Art.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"
#include "tools/generator/Font.h"

#include <functional>
#include <string>
#include <utility>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;
using Symbol = Art::Symbol;
using Icons = AssetPaths::Game::SuperPowersIcons;

namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Ink{30, 34, 48, 255};
constexpr Color32 Brand{22, 92, 196, 255};    // the game's own blue
constexpr Color32 Orange{246, 140, 30, 255};
constexpr Color32 Gold{246, 196, 48, 255};
constexpr Color32 Red{214, 48, 49, 255};

enum class PowerState { Enabled, Pressed, Disabled };

// A round power button: the power's colour when it can be used, darker and smaller while held,
// grey and faint when it cannot.
Canvas PowerIcon(Symbol symbol, Color32 colour, PowerState state) {
    Canvas canvas(256, 256);
    const bool disabled = state == PowerState::Disabled;
    // Each radius and the symbol's size take this factor around a fixed centre, so the pressed
    // button keeps its proportions: the rim goes from 118 to about 108.6.
    const float scale = state == PowerState::Pressed ? 0.92f : 1.0f;
    const Color32 plate = disabled ? Color32{130, 130, 138, 255}
                                   : state == PowerState::Pressed ? Mix(colour, {0, 0, 0, 255}, 0.25f) : colour;
    // The shadow has the rim's size but sits 4 pixels lower, so only a sliver shows below the
    // button.
    canvas.FillCircle(128, 132, 118 * scale, {0, 0, 0, 70});
    canvas.FillCircle(128, 128, 118 * scale, White);
    canvas.FillCircle(128, 128, 106 * scale, plate);
    Art::DrawSymbol(canvas, symbol, 128, 128, 130 * scale, disabled ? Color32{210, 210, 214, 255} : White);
    // This has to come last: it fades the finished picture as a whole, shadow and symbol included.
    if (disabled) canvas.ScaleAlpha(0.6f);
    return canvas;
}

// The fill drawn over a power button as it charges: a plain disc the image fills radially.
Canvas PowerFill(Color32 colour) {
    Canvas canvas(256, 256);
    // Radius 106 is that of the coloured plate in PowerIcon at full scale, so the fill leaves the
    // white rim uncovered. Change the two together.
    canvas.FillCircle(128, 128, 106, WithAlpha(colour, 170));
    return canvas;
}

// A white button the templates tint with their face colour: a body a shade below white, so a
// lighter band can catch the light at the top, over a darker bottom edge.
Canvas Button(float width, float height, bool dim = false) {
    Canvas canvas(static_cast<int>(width), static_cast<int>(height));
    // A height of 160 gives a radius of 72, which makes the 160 by 160 button almost a circle.
    const float r = height * 0.45f;
    canvas.FillRoundedRect(0, 8, width, height, r, dim ? Color32{120, 120, 124, 255} : Color32{150, 150, 156, 255});
    // The face stops 8 pixels above the bottom while the darker shape behind starts 8 pixels down,
    // so the dark one shows only as a lower edge.
    canvas.FillRoundedRect(0, 0, width, height - 8, r, dim ? Color32{170, 170, 174, 255} : Color32{236, 236, 240, 255});
    if (!dim) canvas.FillRoundedRect(10, 6, width - 10, height * 0.46f, r * 0.7f, White);
    return canvas;
}

Canvas IconSprite(Symbol symbol, Color32 colour) {
    Canvas canvas(128, 128);
    Art::DrawSymbol(canvas, symbol, 64, 64, 104, colour);
    return canvas;
}

// A home tile's picture, 384 square: a rounded scene the tile's title sits below.
Canvas TilePicture(Color32 sky, Color32 ground, const std::function<void(Canvas&)>& draw) {
    // `draw` runs before this returns, on top of the frame, sky and ground. It gets the whole
    // canvas, so each scene has to keep to the inner area from 20 to 364 by its own coordinates.
    Canvas canvas(384, 384);
    canvas.FillRoundedRect(8, 14, 376, 384, 48, {0, 0, 0, 70});
    canvas.FillRoundedRect(8, 8, 376, 376, 48, White);
    canvas.FillRoundedRect(20, 20, 364, 364, 38, sky);
    canvas.FillRoundedRect(20, 250, 364, 364, 38, ground);
    // Squares off the upper corners of the rounded ground, whose radius of 38 ends at y = 288, so
    // the horizon runs straight while the bottom corners stay round.
    canvas.FillRect(20, 250, 364, 300, ground);
    draw(canvas);
    return canvas;
}

Canvas MyRoomPicture() {
    return TilePicture({120, 170, 230, 255}, {170, 110, 60, 255}, [](Canvas& c) {
        c.FillRoundedRect(60, 60, 170, 150, 8, White);  // a framed star on the wall
        c.FillRoundedRect(68, 68, 162, 142, 6, {40, 70, 140, 255});
        Art::DrawSymbol(c, Symbol::Star, 115, 105, 60, Gold);
        Art::DrawSymbol(c, Symbol::Trophy, 290, 120, 110, Gold);  // a trophy on a shelf
        c.FillRect(230, 178, 350, 190, {110, 70, 40, 255});
        // The back goes first, then the arms, then the seat, which overlaps each arm by 20 pixels.
        c.FillRoundedRect(70, 210, 330, 300, 30, {214, 60, 60, 255});  // the couch
        c.FillRoundedRect(50, 240, 110, 320, 24, {190, 45, 45, 255});
        c.FillRoundedRect(290, 240, 350, 320, 24, {190, 45, 45, 255});
        c.FillRoundedRect(90, 260, 310, 320, 20, {235, 85, 80, 255});
    });
}

Canvas PlayNowPicture() {
    return TilePicture({90, 170, 240, 255}, {40, 150, 70, 255}, [](Canvas& c) {
        // Stripes 30 wide every 60 pixels, the last from 320 to 350; the darker ground shows
        // between them.
        for (int i = 0; i < 6; ++i) c.FillRect(20.0f + i * 60, 250, 50.0f + i * 60, 364, {50, 165, 80, 255});
        c.Line({20, 300}, {364, 300}, 5, White);
        // The posts are drawn before the ball so that the ball stands in front.
        Art::DrawSymbol(c, Symbol::Posts, 270, 150, 190, {250, 220, 60, 255});
        Art::DrawSymbol(c, Symbol::Ball, 130, 250, 170, {150, 80, 40, 255});
    });
}

Canvas PhotoModePicture() {
    return TilePicture({250, 190, 90, 255}, {230, 120, 60, 255}, [](Canvas& c) {
        c.FillRoundedRect(200, 70, 340, 200, 10, White);  // a snapshot behind the camera
        c.FillRoundedRect(212, 82, 328, 170, 6, {90, 170, 240, 255});
        c.FillCircle(270, 126, 24, Gold);
        Art::DrawSymbol(c, Symbol::Camera, 170, 230, 240, Ink);
        Art::DrawSymbol(c, Symbol::Star, 320, 270, 50, White);
    });
}

Canvas WeeklyPicture() {
    return TilePicture({130, 90, 210, 255}, {80, 50, 150, 255}, [](Canvas& c) {
        c.FillRoundedRect(90, 80, 294, 300, 18, White);  // a calendar page
        c.FillRoundedRect(90, 80, 294, 140, 18, {214, 48, 49, 255});
        // Squares the lower corners of the red header, so that it meets the white page in a
        // straight line.
        c.FillRect(90, 120, 294, 140, {214, 48, 49, 255});
        // Twelve day cells of 32 by 30. The last one spans 246 to 278 across and 246 to 276 down,
        // inside the page's 294 by 300, and is partly hidden by the trophy drawn next.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                c.FillRoundedRect(108.0f + col * 46, 158.0f + row * 44, 140.0f + col * 46, 188.0f + row * 44, 5,
                                  {210, 210, 220, 255});
        Art::DrawSymbol(c, Symbol::Trophy, 280, 270, 120, Gold);
    });
}

// An arcade game's picture: the game's own colour on a white-rimmed disc, its symbol in white.
Canvas GamePicture(Symbol symbol, Color32 colour) {
    Canvas canvas(256, 256);
    canvas.FillCircle(128, 134, 118, {0, 0, 0, 70});
    canvas.FillCircle(128, 128, 118, White);
    canvas.FillCircle(128, 128, 104, colour);
    // A faint highlight in the upper part: it spans y 26 to 166, within the coloured disc's 24 to
    // 232, so it never touches the rim.
    canvas.FillCircle(128, 96, 70, WithAlpha(White, 28));
    Art::DrawSymbol(canvas, symbol, 128, 128, 130, White);
    return canvas;
}

// Draws onto a canvas it is given, so that coins can be stacked. All measures follow `r`: at 56
// the darker edge shows about 4.5 pixels below, the ring has radius 43.7 and the letter may be 67
// wide.
void Coin(Canvas& canvas, const Font& font, float cx, float cy, float r) {
    canvas.FillCircle(cx, cy + r * 0.08f, r, Mix(Gold, {120, 70, 0, 255}, 0.6f));
    canvas.FillCircle(cx, cy, r, Gold);
    canvas.Ring(cx, cy, r * 0.78f, r * 0.08f, Mix(Gold, {150, 90, 0, 255}, 0.5f));
    font.DrawCentred(canvas, "K", cx, cy, r * 1.0f, r * 1.2f, {Mix(Gold, {150, 90, 0, 255}, 0.6f), 0, {}});
}

// One half of the loading curtain: stripes of the game's colours, shaded towards the inner edge
// where the two halves meet over the logo.
Canvas CurtainHalf(bool left) {
    Canvas canvas(1024, 1536, Brand);
    // Eight periods of 128 fill the 1024 pixels exactly. Each 48 pixel stripe has 40 pixels on
    // either side, so the spacing carries on where the halves meet.
    for (int i = 0; i < 8; ++i)
        canvas.FillRect(i * 128.0f + 40, 0, i * 128.0f + 88, 1536, Mix(Brand, White, 0.12f));
    for (int x = 0; x < 1024; ++x) {
        // Runs from 0 at the outer edge to 1 at the inner one. Squaring it below keeps the outer
        // part clear: halfway across the shade is 0.35 * 0.25, about 0.09, against 0.35 at the
        // join.
        const float towardsInside = left ? x / 1023.0f : 1 - x / 1023.0f;
        for (int y = 0; y < 1536; y += 1) canvas.Blend(x, y, {0, 0, 40, 255}, 0.35f * towardsInside * towardsInside);
    }
    // The orange band lies on the inner edge, 1000 to 1024 on the left half and 0 to 24 on the
    // right. It is drawn after the shading so that it keeps its full colour.
    const float edge = left ? 1000.0f : 0.0f;
    canvas.FillRect(edge, 0, edge + 24, 1536, Orange);
    return canvas;
}

Canvas CurtainLogo(const Font& font) {
    Canvas canvas(640, 640);
    canvas.FillCircle(320, 320, 300, White);
    canvas.FillCircle(320, 320, 276, Orange);
    canvas.FillCircle(320, 320, 250, Brand);
    Art::DrawSymbol(canvas, Symbol::Ball, 320, 230, 240, {150, 80, 40, 255});
    // The width limits follow the blue disc of radius 250: it is about 494 wide at y = 360 and 414
    // at y = 460, so 440 and 400 keep the letters inside. The ball is drawn earlier so that the
    // words lie over it.
    font.DrawCentred(canvas, "KORVO", 320, 360, 120, 440, {White, 6, Ink});
    font.DrawCentred(canvas, "FOOTBALL", 320, 460, 70, 400, {Gold, 4, Ink});
    return canvas;
}

Canvas BigWord(const Font& font, std::string_view word, int width, int height, Color32 fill, Color32 outline) {
    Canvas canvas(width, height);
    // Sizes follow the picture: a height of 384 gives letters of 307 and an outline of 19.2. The
    // outline comes on top of the width limit, so at 640 wide a full line takes 588.8 + 38.4 =
    // 627.2 pixels.
    font.DrawCentred(canvas, word, width / 2.0f, height / 2.0f, height * 0.8f, width * 0.92f,
                     {fill, height * 0.05f, outline});
    return canvas;
}

Canvas Stamp(const Font& font, std::string_view words, Color32 fill) {
    Canvas canvas(1024, 320);
    canvas.FillRoundedRect(16, 16, 1008, 304, 60, White);
    canvas.FillRoundedRect(32, 32, 992, 288, 48, fill);
    // The limit of 900 plus 8 pixels of outline on each side stays within the 960 wide coloured
    // field.
    font.DrawCentred(canvas, words, 512, 160, 170, 900, {White, 8, Ink});
    return canvas;
}

} // namespace

void AddInterfaceAssets(std::vector<Asset>& table, const Context& context) {
    // The helper refers to `table` and is used only during this call; what goes into the entry is
    // the path and `draw`, both moved in.
    auto png = [&table](std::string path, std::function<Canvas()> draw) {
        table.push_back({std::move(path), ".png", [draw = std::move(draw)] { return draw().Png(); }});
    };
    // Only the pointer is copied into the entries, so the context's font has to outlive the last
    // drawing, not just this call.
    const Font* font = &context.font;

    // Power buttons in their states. Fire's pressed picture is its enabled one (the table names the
    // same file for both).
    struct Power {
        std::string_view normal, pressed, disabled;
        Symbol symbol;
        Color32 colour;
    };
    const Power powers[] = {
        {Icons::FireIconNormal, Icons::FireIconPressed, Icons::FireIconDisabled, Symbol::Flame, Orange},
        {Icons::StealthIconNormal, Icons::StealthIconPressed, Icons::StealthIconDisabled, Symbol::Eye, {120, 60, 190, 255}},
        {Icons::SpeedIconNormal, Icons::SpeedIconPressed, Icons::SpeedIconDisabled, Symbol::Bolt, {30, 170, 220, 255}},
        {Icons::InvisibleDefenseIconNormal, Icons::InvisibleDefenseIconPressed, Icons::InvisibleDefenseIconDisabled,
         Symbol::Shield, {40, 170, 90, 255}},
    };
    // `[p]` copies the whole Power, so the entries do not depend on the local array once the
    // function returns.
    for (const Power& p : powers) {
        png(std::string(p.normal), [p] { return PowerIcon(p.symbol, p.colour, PowerState::Enabled); });
        // A shared path gets one entry, the enabled picture; a second one would name the same file
        // with different contents.
        if (p.pressed != p.normal)
            png(std::string(p.pressed), [p] { return PowerIcon(p.symbol, p.colour, PowerState::Pressed); });
        png(std::string(p.disabled), [p] { return PowerIcon(p.symbol, p.colour, PowerState::Disabled); });
    }
    // The fills repeat the colours of the Orange and Speed rows above by hand, so a new colour
    // there has to be entered here too.
    png(std::string(Icons::FireFillSprite), [] { return PowerFill(Orange); });
    png(std::string(Icons::SpeedFillSprite), [] { return PowerFill({30, 170, 220, 255}); });

    // General pieces the screens' templates may set.
    using Ui = AssetPaths::Interface;
    png(std::string(Ui::Button), [] { return Button(512, 160); });
    png(std::string(Ui::ButtonRound), [] { return Button(160, 160); });
    png(std::string(Ui::ButtonDim), [] { return Button(512, 160, true); });
    png(std::string(Ui::Panel), [] {
        Canvas canvas(256, 256);
        canvas.FillRoundedRect(0, 0, 256, 256, 40, White);
        return canvas;
    });
    png(std::string(Ui::PanelDark), [] {
        Canvas canvas(256, 256);
        canvas.FillRoundedRect(0, 0, 256, 256, 40, WithAlpha(Ink, 220));
        return canvas;
    });
    const std::pair<const char*, Symbol> icons[] = {
        {"Back", Symbol::Arrow},   {"Close", Symbol::Cross}, {"Settings", Symbol::Gear},   {"Menu", Symbol::Bars},
        {"Play", Symbol::Play},    {"Lock", Symbol::Lock},   {"Star", Symbol::Star},       {"Trophy", Symbol::Trophy},
        {"Check", Symbol::Check},  {"Ball", Symbol::Ball},   {"Bolt", Symbol::Bolt},       {"Music", Symbol::Note},
        {"Sound", Symbol::Speaker}, {"Camera", Symbol::Camera}, {"Gift", Symbol::Gift},    {"Team", Symbol::Shirt},
    };
    // The name completes the path and need not match the symbol: "Back" becomes
    // UI/Sprites/Icon_Back and shows Symbol::Arrow. The icons are white on a clear ground.
    for (const auto& [name, symbol] : icons)
        png(std::string("UI/Sprites/Icon_") + name, [symbol] { return IconSprite(symbol, White); });
    png("UI/Sprites/Coin", [font] {
        Canvas canvas(128, 128);
        Coin(canvas, *font, 64, 60, 56);
        return canvas;
    });
    png("UI/Sprites/Coin_Stack", [font] {
        Canvas canvas(256, 256);
        // The coins overlap, and the last one, highest in the picture, lies in front of the other
        // two.
        Coin(canvas, *font, 90, 150, 70);
        Coin(canvas, *font, 170, 130, 70);
        Coin(canvas, *font, 128, 90, 70);
        return canvas;
    });
    png(std::string(Ui::TileMyRoom), [] { return MyRoomPicture(); });
    png(std::string(Ui::TilePlayNow), [] { return PlayNowPicture(); });
    png(std::string(Ui::TilePhotoMode), [] { return PhotoModePicture(); });
    png(std::string(Ui::TileWeekly), [] { return WeeklyPicture(); });
    // The arcade's games in ChallengeType order, in the colours their game-over modal wears.
    const std::pair<Symbol, Color32> games[] = {
        {Symbol::Posts, {0, 191, 105, 255}},   {Symbol::Ball, {253, 77, 81, 255}},  {Symbol::Bolt, {2, 134, 189, 255}},
        {Symbol::Play, Brand},                 {Symbol::Target, {219, 56, 141, 255}}, {Symbol::Hands, {89, 119, 252, 255}},
        {Symbol::Shield, {48, 194, 195, 255}},
    };
    // Paths and pictures are paired by position alone, so both lists must keep the same order. The
    // bound is the length of Ui::Games, which must not exceed the seven entries of `games`; a new
    // game needs its row there first.
    for (size_t i = 0; i < Ui::Games.size(); ++i)
        png(std::string(Ui::Games[i]), [game = games[i]] { return GamePicture(game.first, game.second); });
    png("UI/Sprites/Curtain_Left", [] { return CurtainHalf(true); });
    png("UI/Sprites/Curtain_Right", [] { return CurtainHalf(false); });
    png("UI/Sprites/Curtain_Logo", [font] { return CurtainLogo(*font); });
    // `n` is captured as a bare pointer, which stays valid because it points to a string literal.
    for (const char* n : {"3", "2", "1"})
        png(std::string("UI/Sprites/Countdown_") + n, [font, n] { return BigWord(*font, n, 384, 384, Gold, Ink); });
    png("UI/Sprites/Countdown_Go", [font] { return BigWord(*font, "GO!", 640, 384, {90, 220, 90, 255}, Ink); });
    png("UI/Sprites/Stamp_TimesUp", [font] { return Stamp(*font, "TIME'S UP!", Orange); });
    png("UI/Sprites/Stamp_GameOver", [font] { return Stamp(*font, "GAME OVER", Red); });
}

namespace {
// Nothing above calls AddInterfaceAssets directly; it is handed over here as a function pointer
// under the family's name.
const AssetFamily registered{"Interface", &AddInterfaceAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
