#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Zorvex::Project {

class Field;

// The route book of the pass plays: each route play is three receiver routes drawn from the line of
// scrimmage. In route-book form a point is (lateral yards from the field's middle, yards downfield,
// 0); the first point is where the receiver lines up, the others are the way-points he runs to.
// GenerateRoutes lays a play out on the field in world points.
class ThrowingRoutes {
public:
    enum class Play {
        LongPlay_1 = 0,
        LongPlay_2 = 1,
        LongPlay_3 = 2,
        LongPlay_4 = 3,
        LongPlay_5 = 4,
        LongPlay_6 = 5,
        LongPlay_7 = 6,
        LongPlay_8 = 7,
        ShortPlay_3 = 8,
        ShortPlay_4 = 9,
        ShortPlay_9 = 10,
        ShortPlay_11 = 11,
    };
    static constexpr int PLAY_COUNT = 12;

    static constexpr float ENDZONE_LENGTH = 10.0f;
    static constexpr float FULL_FIELD_LENGTH = 120.0f;
    static constexpr float INNER_FIELD_LENGTH = 100.0f;
    static constexpr float HALF_FIELD_WIDTH = 22.5f;
    static constexpr int TOTAL_ROUTES = 3;

    using Route = std::vector<glm::vec3>;

    // Receiver 1, 2 and 3, in this order.
    std::vector<Route> routes;

    ThrowingRoutes(Route route1, Route route2, Route route3);

    // The play's three routes in world points on the field for a line of scrimmage at `startPoint`
    // (yards to the goal line being attacked); nothing without a field. The field is passed rather
    // than remembered class-wide, so no game can lay routes out on a stadium that is gone.
    static std::optional<ThrowingRoutes> GenerateRoutes(const Field* field, Play play, int startPoint);

    // The play's routes in route-book form.
    static ThrowingRoutes RouteBook(Play play);
    // A route-book point as full-field yards (lateral 0..45, longitudinal 0..120 from the back line
    // of the attacking side's own end zone), clamped to the field.
    static glm::vec2 FullFieldYards(const glm::vec3& routeBookPoint, int startPoint);

    // The twelve generators, one per play.
    static ThrowingRoutes LongPass_1();
    static ThrowingRoutes LongPass_2();
    static ThrowingRoutes LongPass_3();
    static ThrowingRoutes LongPass_4();
    static ThrowingRoutes LongPass_5();
    static ThrowingRoutes LongPass_6();
    static ThrowingRoutes LongPass_7();
    static ThrowingRoutes LongPass_8();
    static ThrowingRoutes ShortPass_3();
    static ThrowingRoutes ShortPass_4();
    static ThrowingRoutes ShortPass_9();
    static ThrowingRoutes ShortPass_11();
};

} // namespace Zorvex::Project
