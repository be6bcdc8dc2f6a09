/*
 * Holds the route shapes as fixed yard tables and lays a chosen one out on a field. A play value
 * picks a generator, which builds a fresh set of three routes. Each point is then shifted from
 * yards around the line of scrimmage to yards on the full field, and the field turns those into
 * world points.
 */
#include "game/games/throwing/routes/ThrowingRoutes.h"

#include "game/core/field/Field.h"

#include <algorithm>
#include <utility>

namespace Zorvex::Project {

namespace {

using Route = ThrowingRoutes::Route;

// Lets the tables below be written as plain (lateral, downfield) pairs. Each pair gets z = 0, and
// the argument order fixes which receiver runs which route.
ThrowingRoutes Book(std::initializer_list<glm::vec2> r1, std::initializer_list<glm::vec2> r2,
                    std::initializer_list<glm::vec2> r3) {
    auto route = [](std::initializer_list<glm::vec2> points) {
        Route out;
        out.reserve(points.size());
        for (const glm::vec2& p : points) out.emplace_back(p.x, p.y, 0.0f);
        return out;
    };
    return ThrowingRoutes(route(r1), route(r2), route(r3));
}

} // namespace

// The routes are taken by value and moved in, so temporaries reach the list without their points
// being copied.
ThrowingRoutes::ThrowingRoutes(Route route1, Route route2, Route route3) {
    routes.reserve(TOTAL_ROUTES);
    routes.push_back(std::move(route1));
    routes.push_back(std::move(route2));
    routes.push_back(std::move(route3));
}

ThrowingRoutes ThrowingRoutes::LongPass_1() {
    return Book({{-8, 0}, {-8, 10}, {-15, 15}}, {{5, 0}, {5, 20}}, {{10, 0}, {10, 8}, {17.5f, 13}});
}
ThrowingRoutes ThrowingRoutes::LongPass_2() {
    return Book({{-13, 0}, {-13, 15}}, {{-7, 0}, {-7, 10}, {0, 15}, {10, 15}}, {{8, 0}, {8, 8}, {4, 12}, {-10, 16}});
}
ThrowingRoutes ThrowingRoutes::LongPass_3() {
    return Book({{-12, 0}, {-12, 10}, {-7, 15}, {5, 15}}, {{-5, 0}, {-5, 25}}, {{8, 0}, {8, 15}, {20, 25}});
}
ThrowingRoutes ThrowingRoutes::LongPass_4() {
    return Book({{-12, 0}, {-12, 25}}, {{5, 0}, {5, 10}, {17, 25}}, {{15, 0}, {12, 10}});
}
ThrowingRoutes ThrowingRoutes::LongPass_5() {
    return Book({{-12, 0}, {-12, 25}}, {{8, 0}, {8, 25}}, {{17.5f, 0}, {17.5f, 25}});
}
ThrowingRoutes ThrowingRoutes::LongPass_6() {
    return Book({{-15, 0}, {-15, 6}, {-10, 10}, {10, 10}}, {{-8, 0}, {-17.5f, 7}, {-17.5f, 25}},
                {{17, 0}, {13, 5}, {13, 20}, {5, 25}});
}
ThrowingRoutes ThrowingRoutes::LongPass_7() {
    return Book({{-10, 0}, {-10, 8}, {-6, 12}, {15, 12}}, {{5, 0}, {5, 10}, {20, 25}}, {{17, 0}, {17, 15}, {0, 30}});
}
ThrowingRoutes ThrowingRoutes::LongPass_8() {
    return Book({{-12, 0}, {-12, 6}, {-8, 10}, {15, 10}}, {{-7, 0}, {-7, 15}, {5.5f, 30}},
                {{5, 0}, {5, 15}, {17.5f, 30}});
}
ThrowingRoutes ThrowingRoutes::ShortPass_3() {
    return Book({{-10, 0}, {-10, 5}, {0, 10}}, {{8, 0}, {8, 3}, {4, 6}, {-5.5f, 6}}, {{10, 0}, {10, 8}, {17, 13}});
}
ThrowingRoutes ThrowingRoutes::ShortPass_4() {
    return Book({{-17, 0}, {-17, 8}, {-7, 12}}, {{-12.5f, 0}, {-12.5f, 5}, {-2.5f, 8}}, {{17, 0}, {17, 5}, {4, 10}});
}
ThrowingRoutes ThrowingRoutes::ShortPass_9() {
    return Book({{-12, 0}, {-5, 10}}, {{12.5f, 0}, {0, 10}}, {{17, 0}, {12, 15}});
}
ThrowingRoutes ThrowingRoutes::ShortPass_11() {
    return Book({{-12, 0}, {-12, 3}, {3, 12}}, {{-5, 0}, {-17.5f, 8}}, {{10, 0}, {20, 8}});
}

ThrowingRoutes ThrowingRoutes::RouteBook(Play play) {
    // In the order of the play values; every value has its generator.
    using Generator = ThrowingRoutes (*)();
    // The index is the enum value, not the number in the name: value 10, ShortPlay_9, has to find
    // ShortPass_9 in the eleventh place. A new play needs its enum value, its entry here and
    // PLAY_COUNT changed together.
    static constexpr std::array<Generator, PLAY_COUNT> generators = {
        &LongPass_1, &LongPass_2, &LongPass_3, &LongPass_4, &LongPass_5,  &LongPass_6,
        &LongPass_7, &LongPass_8, &ShortPass_3, &ShortPass_4, &ShortPass_9, &ShortPass_11,
    };
    // A value outside the enum falls back to the nearest end of the table instead of reading past
    // it.
    const int index = std::clamp(static_cast<int>(play), 0, PLAY_COUNT - 1);
    return generators[static_cast<size_t>(index)]();
}

// For example, the point (-8, 10) with 30 yards to go becomes lateral -8 + 22.5 = 14.5 and
// longitudinal 100 - 30 + 10 + 10 = 90.
glm::vec2 ThrowingRoutes::FullFieldYards(const glm::vec3& routeBookPoint, int startPoint) {
    // Moves the zero from the middle of the field to its edge. The book's points reach from -17.5
    // to 20, which gives 5 to 42.5 of the 45 yards.
    const float lateral = std::clamp(routeBookPoint.x + HALF_FIELD_WIDTH, 0.0f, 2.0f * HALF_FIELD_WIDTH);
    // Close to the goal a deep route would leave the field: with 5 yards to go, a point 25 yards
    // downfield comes to 130 and is held at 120, the far back line.
    const float longitudinal = std::clamp(INNER_FIELD_LENGTH - static_cast<float>(startPoint) + routeBookPoint.y +
                                              ENDZONE_LENGTH,
                                          0.0f, FULL_FIELD_LENGTH);
    return {lateral, longitudinal};
}

std::optional<ThrowingRoutes> ThrowingRoutes::GenerateRoutes(const Field* field, Play play, int startPoint) {
    if (!field) return std::nullopt;
    // This is a new copy on each call, so overwriting its points below leaves the book's tables
    // unchanged.
    ThrowingRoutes generated = RouteBook(play);
    for (Route& route : generated.routes) {
        for (glm::vec3& point : route) {
            const glm::vec2 yards = FullFieldYards(point, startPoint);
            // After this the point is in world space and must not go through FullFieldYards again.
            point = field->FullFieldToWorldPosition(yards.x, yards.y);
        }
    }
    return generated;
}

} // namespace Zorvex::Project
