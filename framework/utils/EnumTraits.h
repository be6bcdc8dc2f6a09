#pragma once

#include <string_view>
#include <type_traits>

namespace Zorvex::Tandrel {

// One named member of an enumeration.
template <class T>
struct EnumMember {
    T value;
    std::string_view name;
};

// Describes the members of an enumeration for EnumUtils. Specialise it next to the enumeration:
//
//   template <> struct EnumTraits<Gender> {
//       static constexpr std::array<EnumMember<Gender>, 3> Members{{
//           {Gender::Generic, "Generic"}, {Gender::Girl, "Girl"}, {Gender::Boy, "Boy"}}};
//   };
//
// Members are listed in declaration order; two names may share a value.
template <class T>
struct EnumTraits;

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires { EnumTraits<T>::Members; };

} // namespace Zorvex::Tandrel
