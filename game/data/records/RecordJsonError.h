#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Zorvex::Project {

// A JSON record that does not match its type: a value of the wrong kind, an unknown enumeration
// name, a value its reader refuses. The message names the member by its path
// ("korvoDriveData.yards"). Unknown members are no error (see UnknownMembers).
class RecordJsonError : public std::runtime_error {
public:
    RecordJsonError(std::string path, std::string problem);

    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }
    // The same error seen from the object that holds `member`.
    RecordJsonError Within(std::string_view member) const;

private:
    static std::string Describe(const std::string& path, const std::string& problem);

    std::string _path;
    std::string _problem;
};

} // namespace Zorvex::Project
