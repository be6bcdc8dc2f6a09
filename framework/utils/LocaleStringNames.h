/*
 * Holds nothing but compile-time string views over literals. Static constexpr members are
 * implicitly inline, so the header can be included in several sources without a separate
 * definition and there is no initialisation order to mind.
 */
#pragma once

#include <string_view>

namespace Zorvex::Tandrel {

// Key names of localised date and countdown texts.
struct LocaleStringNames {
    static constexpr std::string_view KEY = "key";

    // The suffixes run from 0 to 11, so a month counted from 1 to 12 has to be lowered by one
    // first: there is no month_12.
    static constexpr std::string_view MONTH_0 = "month_0";
    static constexpr std::string_view MONTH_1 = "month_1";
    static constexpr std::string_view MONTH_2 = "month_2";
    static constexpr std::string_view MONTH_3 = "month_3";
    static constexpr std::string_view MONTH_4 = "month_4";
    static constexpr std::string_view MONTH_5 = "month_5";
    static constexpr std::string_view MONTH_6 = "month_6";
    static constexpr std::string_view MONTH_7 = "month_7";
    static constexpr std::string_view MONTH_8 = "month_8";
    static constexpr std::string_view MONTH_9 = "month_9";
    static constexpr std::string_view MONTH_10 = "month_10";
    static constexpr std::string_view MONTH_11 = "month_11";

    // The suffixes run from 0 to 6. The key alone does not say which day is 0, so callers must
    // number days the way the texts do.
    static constexpr std::string_view DAYOFWEEK_0 = "dayofweek_0";
    static constexpr std::string_view DAYOFWEEK_1 = "dayofweek_1";
    static constexpr std::string_view DAYOFWEEK_2 = "dayofweek_2";
    static constexpr std::string_view DAYOFWEEK_3 = "dayofweek_3";
    static constexpr std::string_view DAYOFWEEK_4 = "dayofweek_4";
    static constexpr std::string_view DAYOFWEEK_5 = "dayofweek_5";
    static constexpr std::string_view DAYOFWEEK_6 = "dayofweek_6";

    static constexpr std::string_view NEXTRACEDATE = "nextracedate";
    static constexpr std::string_view DAYS = "days";
    static constexpr std::string_view HOURS = "hours";
    static constexpr std::string_view MINUTES = "minutes";
    static constexpr std::string_view SECONDS = "seconds";
};

} // namespace Zorvex::Tandrel
