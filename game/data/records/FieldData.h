#pragma once

#include "game/data/constants/ThemeType.h"

#include <string>
#include <utility>

namespace Zorvex::Project {

// One playable field: the abbreviation stored as the selected field, its display name, its
// pictures (resource paths) and the theme that dresses it.
class FieldData {
public:
    FieldData(std::string abbr, std::string name, std::string fieldImage, std::string fieldIcon, ThemeType timedTheme)
        : _abbr(std::move(abbr)),
          _name(std::move(name)),
          _fieldImage(std::move(fieldImage)),
          _fieldIcon(std::move(fieldIcon)),
          _theme(timedTheme) {}

    const std::string& Abbr() const { return _abbr; }
    void SetAbbr(std::string abbr) { _abbr = std::move(abbr); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& FieldImage() const { return _fieldImage; }
    void SetFieldImage(std::string fieldImage) { _fieldImage = std::move(fieldImage); }
    const std::string& FieldIcon() const { return _fieldIcon; }
    void SetFieldIcon(std::string fieldIcon) { _fieldIcon = std::move(fieldIcon); }
    ThemeType Theme() const { return _theme; }

private:
    std::string _abbr;
    std::string _name;
    std::string _fieldImage;
    std::string _fieldIcon;
    ThemeType _theme;
};

} // namespace Zorvex::Project
