#pragma once

#include <concepts>
#include <string_view>

namespace Zorvex::Project {

// One stored column of a record: its name in the table and the field it holds.
template <class T, class F>
struct TableColumn {
    std::string_view name;
    F T::*field;
    bool primaryKey = false;
};

// A record stored in the local database: a row of the table `TableName` (the record type's name)
// with the columns listed by its static TableColumns(). Fields without a column are not stored.
template <class T>
concept TableRecord = requires {
    { T::TableName } -> std::convertible_to<std::string_view>;
    T::TableColumns();
};

} // namespace Zorvex::Project

namespace Zorvex::Vimble {
using Project::TableColumn;
using Project::TableRecord;
} // namespace Zorvex::Vimble
