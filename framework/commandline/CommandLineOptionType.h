/*
 * Lists the kinds of value an option can take and pairs each with its text name through
 * EnumTraits.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>

namespace Zorvex::Tandrel::CommandLine {

enum class CommandLineOptionType { Integer = 0, Boolean = 1, Float = 2, String = 3, File = 4, Directory = 5, Flag = 6 };

} // namespace Zorvex::Tandrel::CommandLine

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<CommandLine::CommandLineOptionType> {
    using T = CommandLine::CommandLineOptionType;
    // One entry per enumerator: a new kind needs a pair here, an array size above 7, and its own
    // case in CommandLineParser::ReadValue, whose switch has no default.
    static constexpr std::array<EnumMember<T>, 7> Members{{{T::Integer, "Integer"},
                                                           {T::Boolean, "Boolean"},
                                                           {T::Float, "Float"},
                                                           {T::String, "String"},
                                                           {T::File, "File"},
                                                           {T::Directory, "Directory"},
                                                           {T::Flag, "Flag"}}};
};

} // namespace Zorvex::Tandrel
