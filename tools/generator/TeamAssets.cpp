/*
 * Queues the pictures drawn for each club, from badges and challenge tiles to player textures and
 * photobooth items, plus two all-star jerseys and three plain skins. AddTeamAssets only works out
 * paths and stores closures; a picture is drawn and encoded as PNG when its entry's closure is
 * called. The closures keep pointers to the context and its clubs, so both must stay alive and in
 * place until the last entry has been produced. The helpers above it turn club colours and item
 * patterns into the canvases and labels those closures use.
 */
#include "game/data/constants/AssetPaths.h"
#include "tools/generator/Art.h"
#include "tools/generator/AssetTable.h"
#include "tools/generator/Canvas.h"
#include "tools/generator/Club.h"
#include "tools/generator/Font.h"
#include "tools/generator/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace Zorvex::Project::AssetGen {

using Engine::Color32;
using TeamAsset = AssetPaths::Team::Asset;

namespace {

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Gold{242, 186, 48, 255};

std::string Upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

Color32 Darker(Color32 c, float amount) { return Mix(c, {0, 0, 0, 255}, amount); }

Canvas Badge(const Context& context, const Club& club, int size, bool onColor) {
    Canvas canvas(size, size);
    // Centred at 0.96 of the canvas size, so a 512 picture gets a badge of 491.52 and keeps a thin
    // margin.
    Art::DrawBadge(canvas, context.font, club, size / 2.0f, size / 2.0f, size * 0.96f, onColor);
    return canvas;
}

Canvas TextLogo(const Context& context, const Club& club) {
    Canvas canvas(512, 128);
    context.font.DrawCentred(canvas, Upper(club.nickName), 256, 64, 84, 488, {club.background, 5, club.accent});
    return canvas;
}

Canvas Tiled(const Club& club) {
    Canvas canvas(256, 256, club.background);
    // The diagonals are 64 apart and 64 divides 256, so stripes leaving one edge meet those
    // entering at the opposite edge when tiles are repeated. Starting at -4 is needed to reach the
    // top left corner: that line runs from (-256, 256) to (0, 0).
    for (int i = -4; i < 8; ++i)
        canvas.Line({i * 64.0f, 256}, {i * 64.0f + 256, 0}, 14, WithAlpha(club.accent, 150));
    return canvas;
}

Canvas ChallengeTile(const Context& context, const Club& club, bool postSeason) {
    Canvas canvas(768, 384);
    canvas.VerticalGradient(club.background, Darker(club.background, 0.45f));
    for (int i = 0; i < 6; ++i)
        canvas.Line({i * 165.0f - 75, 384}, {i * 165.0f + 150, 0}, 30, WithAlpha(club.accent, 70));
    // The 288 badge sits flush right (480 + 288 = 768) and centred in height (48 + 288 + 48 =
    // 384). Copying it pixel by pixel lets its alpha be cut to a third, 255 becoming 85, so it
    // stays a faint backdrop.
    Canvas badge = Badge(context, club, 288, false);
    for (int y = 0; y < 288; ++y)
        for (int x = 0; x < 288; ++x) canvas.Blend(480 + x, 48 + y, WithAlpha(badge.At(x, y), badge.At(x, y).a / 3));
    // The gold bars come after the stripes so that they cover the stripe ends at both edges.
    if (postSeason) {
        canvas.FillRect(0, 0, 768, 18, Gold);
        canvas.FillRect(0, 366, 768, 384, Gold);
    }
    context.font.DrawCentred(canvas, Upper(club.city), 248, 150, 48, 420, {White, 2, Darker(club.background, 0.6f)});
    context.font.DrawCentred(canvas, Upper(club.nickName), 248, 225, 60, 420, {ContrastOn(club.accent), 3, club.accent});
    return canvas;
}

// The atlas a player figure's materials sample: jersey body and sleeves on the left, helmet on the
// right, trousers along the bottom. The shapes of later issues' meshes map onto these regions.
Canvas PlayerTexture(const Context& context, Color32 jersey, Color32 trim, std::string_view number) {
    Canvas canvas(256, 256, jersey);
    // Later fills cover earlier ones, so the order matters: the trim belt has to follow the
    // trousers. The helmet stops at 176, where the trousers begin, and leaves them whole.
    canvas.FillRect(0, 176, 256, 256, Mix(trim, White, 0.6f));               // trousers
    canvas.FillRect(0, 196, 256, 206, trim);
    canvas.FillRect(0, 60, 128, 72, trim);                                    // sleeve stripes
    canvas.FillRect(0, 80, 128, 88, White);
    canvas.FillRect(128, 0, 256, 176, Darker(jersey, 0.15f));                // helmet
    canvas.FillRect(184, 0, 200, 176, trim);
    canvas.FillRect(202, 0, 206, 176, White);
    context.font.DrawCentred(canvas, number, 64, 130, 70, 110, {White, 3, trim});
    return canvas;
}

Canvas SkinTexture(Color32 tone, std::string_view seed) {
    Canvas canvas(128, 128, tone);
    // The blotches depend on the seed alone, so the same tone and seed give the same skin on every
    // run.
    Random random(seed);
    for (int i = 0; i < 60; ++i)
        canvas.FillCircle(random.Next() * 128, random.Next() * 128, 3 + random.Next() * 6,
                          WithAlpha(Mix(tone, {0, 0, 0, 255}, 0.12f), 60));
    return canvas;
}

std::string_view ItemLabel(std::string_view pattern) {
    // "Avatar/thumbs/{0}_Bucket_Hat" -> "Bucket_Hat"; wall items keep their last word.
    const size_t brace = pattern.find("{0}_");
    // Skips the four characters of "{0}_". A pattern without them comes back whole, folders
    // included. The result is a view into the argument and must not outlive it.
    return brace == std::string_view::npos ? pattern : pattern.substr(brace + 4);
}

// The first match wins and case counts, so the order of the tests decides for a name holding two
// of these words.
Art::Symbol ItemSymbol(std::string_view label) {
    if (label.find("Flag") != std::string_view::npos) return Art::Symbol::Bars;
    if (label.find("football") != std::string_view::npos) return Art::Symbol::Ball;
    if (label.find("Logo") != std::string_view::npos) return Art::Symbol::Shield;
    if (label.find("Fngr") != std::string_view::npos) return Art::Symbol::Arrow;
    return Art::Symbol::Star;
}

std::string Spaced(std::string_view label) {
    std::string text(label);
    std::replace(text.begin(), text.end(), '_', ' ');
    return Upper(text);
}

} // namespace

void AddTeamAssets(std::vector<Asset>& table, const Context& context) {
    // The drawing function is moved into the entry's closure, so nothing is drawn while the table
    // is being filled.
    auto png = [&table](std::string path, std::function<Canvas()> draw) {
        table.push_back({std::move(path), ".png", [draw = std::move(draw)] { return draw().Png(); }});
    };
    // A [=] capture of a reference copies the whole object, so the context and each club are
    // captured as pointers instead.
    const Context* ctx = &context;
    for (const Club& club : context.clubs) {
        const Club* c = &club;
        const std::string& abbr = club.abbreviation;
        auto team = [&](TeamAsset kind) { return AssetPaths::Team::GetPathForTeamAsset(abbr, kind); };
        png(team(TeamAsset::Logo), [=] { return Badge(*ctx, *c, 512, false); });
        png(fmt::format("Teams/LargeLogosOnColor/{}", abbr), [=] { return Badge(*ctx, *c, 256, true); });
        png(team(TeamAsset::SmallLogo), [=] { return Badge(*ctx, *c, 128, false); });
        // The same white silhouette as the monochrome logo below, with its alpha scaled to 0.3.
        png(team(TeamAsset::GhostedLogo), [=] {
            Canvas canvas = Badge(*ctx, *c, 256, false);
            canvas.Tint(White);
            canvas.ScaleAlpha(0.3f);
            return canvas;
        });
        png(team(TeamAsset::Monochrome), [=] {
            Canvas canvas = Badge(*ctx, *c, 256, false);
            canvas.Tint(White);
            return canvas;
        });
        png(fmt::format("Teams/TextLogos/{}", abbr), [=] { return TextLogo(*ctx, *c); });
        png(team(TeamAsset::Tiled), [=] { return Tiled(*c); });
        png(team(TeamAsset::LiveChallengeTile), [=] { return ChallengeTile(*ctx, *c, false); });
        png(team(TeamAsset::PostSeasonLiveChallengeTile), [=] { return ChallengeTile(*ctx, *c, true); });
        // The product is reduced before 10 is added, which keeps numbers between 10 and 98 for
        // indexes from zero up: index 13 gives 91 % 89 = 2, so 12.
        const std::string number = std::to_string(10 + club.index * 7 % 89);
        png(fmt::format("Teams/Players/img_dif_player_{}", abbr),
            [=] { return PlayerTexture(*ctx, c->background, c->accent, number); });
        // The same figure and number with the club's two colours swapped.
        png(fmt::format("Teams/Players/Bizarro/img_dif_player_bizarro_{}", abbr),
            [=] { return PlayerTexture(*ctx, c->accent, c->background, number); });
        png(fmt::format("Teams/Players/Bizarro/img_dif_player_bizarro_skin_{}", abbr),
            [=] { return SkinTexture(Mix({120, 200, 110, 255}, c->accent, 0.3f), c->abbreviation); });
        for (const std::string_view pattern : AssetPaths::PhotoboothItems::TeamItems) {
            const std::string label = Spaced(ItemLabel(pattern));
            // The symbol is looked up in the raw pattern, since the label is already in capitals
            // and would match none of the mixed-case words.
            const Art::Symbol symbol = ItemSymbol(pattern);
            // The pattern is not a compile-time constant, hence fmt::runtime; a malformed one
            // throws here, while the table is filled, not when the picture is drawn.
            png(fmt::format(fmt::runtime(pattern), abbr), [=] {
                Canvas canvas(128, 128);
                Art::DrawLabelledDisc(canvas, ctx->font, label, c->background, c->accent, symbol);
                return canvas;
            });
        }
    }
    // The all-star jerseys of the two conferences, and the three skins figures are dressed in.
    png("Teams/Players/img_dif_player_PRO_Ulmar", [=] { return PlayerTexture(*ctx, {200, 40, 45, 255}, White, "1"); });
    png("Teams/Players/img_dif_player_PRO_Perrik", [=] { return PlayerTexture(*ctx, {30, 70, 170, 255}, White, "2"); });
    png("Teams/Players/img_dif_skinWhite", [] { return SkinTexture({241, 204, 176, 255}, "White"); });
    png("Teams/Players/img_dif_skinBrown", [] { return SkinTexture({176, 120, 82, 255}, "Brown"); });
    png("Teams/Players/img_dif_skinBlack", [] { return SkinTexture({96, 62, 42, 255}, "Black"); });
}

namespace {
// Nothing in this file reads the object; constructing it at static initialization is what hands
// over the family's name and function.
const AssetFamily registered{"Team", &AddTeamAssets};
} // namespace

} // namespace Zorvex::Project::AssetGen
