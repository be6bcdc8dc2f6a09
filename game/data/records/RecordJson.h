#pragma once

#include "engine/core/Color.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/JsonExtensions.h"
#include "game/data/records/DateText.h"
#include "game/data/records/Guid.h"
#include "game/data/records/RecordJsonError.h"
#include "game/data/records/UnknownMembers.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Zorvex::Project {

// One JSON member of a record: its name and the field it fills. `check` may refuse a value that
// has the right kind but is not allowed (it throws RecordJsonError with an empty path). `alias` is
// a second name the member is also read under (never written); `name` counts when both are given.
template <class T, class F>
struct JsonMember {
    std::string_view name;
    F T::*field;
    void (*check)(const F&) = nullptr;
    std::string_view alias = {};
};

// A record read from and written to JSON through the members listed by its static JsonMembers().
template <class T>
concept JsonRecord = requires { T::JsonMembers(); };

// The JSON mapping shared by the league records: members by their listed names, a value of the
// wrong kind or an unknown enumeration name is an error naming the member, a member left out keeps
// the field's value. An unknown member is ignored: it goes to `unknown` for the file's reader to
// report once, or is warned about on the spot when there is no collector. Texts may be null (read
// as empty); GUIDs and dates are texts; enumerations are written by name; colours are objects of
// 8-bit channels {"r", "g", "b", "a"}.
class RecordJson {
public:
    RecordJson() = delete;

    template <class J, JsonRecord T>
    static void Read(const J& json, T& record, UnknownMembers* unknown = nullptr) {
        if (!json.is_object()) throw RecordJsonError("", "expected an object");
        constexpr auto members = T::JsonMembers();
        for (const auto& item : json.items()) {
            const std::string& key = item.key();
            const bool known = std::apply(
                [&](const auto&... m) { return ((m.name == key || (!m.alias.empty() && m.alias == key)) || ...); },
                members);
            if (!known) UnknownMembers::Note(unknown, key);
        }
        std::apply([&](const auto&... m) { (ReadMember(json, record, m, unknown), ...); }, members);
    }


    template <class J, JsonRecord T>
    static void Write(J& json, const T& record) {
        json = J::object();
        std::apply([&](const auto&... m) { ((WriteValue(json[std::string(m.name)], record.*(m.field))), ...); },
                   T::JsonMembers());
    }

    template <class J, class F>
    static void ReadValue(const J& value, F& field, UnknownMembers* unknown = nullptr) {
        if constexpr (std::is_same_v<F, std::string>) {
            if (value.is_null()) {
                field.clear();
            } else {
                if (!value.is_string()) throw RecordJsonError("", "expected a text");
                field = value.template get<std::string>();
            }
        } else if constexpr (std::is_same_v<F, bool>) {
            if (!value.is_boolean()) throw RecordJsonError("", "expected true or false");
            field = value.template get<bool>();
        } else if constexpr (std::is_same_v<F, int32_t>) {
            field = ReadInt32(value);
        } else if constexpr (std::is_same_v<F, Guid>) {
            const std::string text = ReadText(value, "expected an identifier text");
            if (text.empty()) {
                field = Guid();
            } else {
                const auto parsed = Guid::TryParse(text);
                if (!parsed) throw RecordJsonError("", "'" + text + "' is not an identifier");
                field = *parsed;
            }
        } else if constexpr (std::is_same_v<F, DateText::LocalDateTime>) {
            const std::string text = ReadText(value, "expected a date text");
            const auto parsed = DateText::ParseDateTime(text);
            if (!parsed) throw RecordJsonError("", "'" + text + "' is not a date");
            field = *parsed;
        } else if constexpr (std::is_same_v<F, Engine::Color32>) {
            field = ReadColor(value, unknown);
        } else if constexpr (Tandrel::DescribedEnum<F>) {
            const std::string text = ReadText(value, "expected a name");
            if (!Tandrel::EnumUtils::TryParse(text, false, field)) throw RecordJsonError("", "unknown name '" + text + "'");
        } else if constexpr (JsonRecord<F>) {
            Read(value, field, unknown);
        } else if constexpr (IsVector<F>::value) {
            if (!value.is_array()) throw RecordJsonError("", "expected an array");
            F items(value.size());
            for (size_t i = 0; i < items.size(); ++i) {
                const std::string index = "[" + std::to_string(i) + "]";
                const UnknownMembers::Scope within(unknown, index);
                try {
                    ReadValue(value[i], items[i], unknown);
                } catch (const RecordJsonError& error) {
                    throw error.Within(index);
                }
            }
            field = std::move(items);
        } else {
            static_assert(sizeof(F) == 0, "no JSON mapping for this field type");
        }
    }

    template <class J, class F>
    static void WriteValue(J& json, const F& field) {
        if constexpr (std::is_same_v<F, Guid>) {
            json = field.ToString();
        } else if constexpr (std::is_same_v<F, DateText::LocalDateTime>) {
            json = DateText::FormatDateTime(field);
        } else if constexpr (std::is_same_v<F, Engine::Color32>) {
            json = J{{"r", field.r}, {"g", field.g}, {"b", field.b}, {"a", field.a}};
        } else if constexpr (Tandrel::DescribedEnum<F>) {
            const auto name = Tandrel::EnumUtils::GetName(field);
            if (name) {
                json = std::string(*name);
            } else {
                json = static_cast<std::underlying_type_t<F>>(field);
            }
        } else if constexpr (JsonRecord<F>) {
            Write(json, field);
        } else if constexpr (IsVector<F>::value) {
            json = J::array();
            for (const auto& item : field) {
                J element;
                WriteValue(element, item);
                json.push_back(std::move(element));
            }
        } else {
            json = field;
        }
    }

private:
    template <class V>
    struct IsVector : std::false_type {};
    template <class V, class A>
    struct IsVector<std::vector<V, A>> : std::true_type {};

    template <class J, class T, class F>
    static void ReadMember(const J& json, T& record, const JsonMember<T, F>& member, UnknownMembers* unknown) {
        std::string_view name = member.name;
        auto found = json.find(std::string(name));
        if (found == json.end() && !member.alias.empty()) {
            name = member.alias;
            found = json.find(std::string(name));
        }
        if (found == json.end()) return;
        const UnknownMembers::Scope within(unknown, name);
        try {
            F value = record.*(member.field);
            ReadValue(*found, value, unknown);
            if (member.check) member.check(value);
            record.*(member.field) = std::move(value);
        } catch (const RecordJsonError& error) {
            throw error.Within(name);
        }
    }

    template <class J>
    static std::string ReadText(const J& value, const char* problem) {
        if (value.is_null()) return {};
        if (!value.is_string()) throw RecordJsonError("", problem);
        return value.template get<std::string>();
    }

    // {"r", "g", "b", "a"}, each 0 to 255; a channel left out is 0.
    template <class J>
    static Engine::Color32 ReadColor(const J& value, UnknownMembers* unknown) {
        if (!value.is_object()) throw RecordJsonError("", "expected a colour object");
        Engine::Color32 color(0, 0, 0, 0);
        for (const auto& item : value.items()) {
            const std::string& key = item.key();
            uint8_t* channel = key == "r" ? &color.r : key == "g" ? &color.g : key == "b" ? &color.b : key == "a" ? &color.a : nullptr;
            if (!channel) {
                UnknownMembers::Note(unknown, key);
                continue;
            }
            int32_t number = 0;
            try {
                number = ReadInt32(item.value());
            } catch (const RecordJsonError& error) {
                throw error.Within(key);
            }
            if (number < 0 || number > 255) throw RecordJsonError(key, "a channel is 0 to 255");
            *channel = static_cast<uint8_t>(number);
        }
        return color;
    }

    template <class J>
    static int32_t ReadInt32(const J& value) {
        if (!value.is_number_integer()) throw RecordJsonError("", "expected a whole number");
        const auto number = Tandrel::JsonExtensions::ToInteger<int32_t>(value);
        if (!number) throw RecordJsonError("", "the number does not fit 32 bits");
        return *number;
    }
};

// Found by the JSON library through argument-dependent lookup.
template <class BasicJsonType, JsonRecord T>
void from_json(const BasicJsonType& json, T& record) {
    RecordJson::Read(json, record);
}
template <class BasicJsonType, JsonRecord T>
void to_json(BasicJsonType& json, const T& record) {
    RecordJson::Write(json, record);
}

} // namespace Zorvex::Project

namespace Zorvex::Vimble {

using Project::JsonMember;
using Project::JsonRecord;

template <class BasicJsonType, JsonRecord T>
void from_json(const BasicJsonType& json, T& record) {
    Project::RecordJson::Read(json, record);
}
template <class BasicJsonType, JsonRecord T>
void to_json(BasicJsonType& json, const T& record) {
    Project::RecordJson::Write(json, record);
}

} // namespace Zorvex::Vimble
