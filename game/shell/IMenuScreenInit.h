#pragma once

namespace Zorvex::Project {

// A menu screen that the menu mode sets up right after pushing it (the photo booth's root screen).
class IMenuScreenInit {
public:
    virtual ~IMenuScreenInit() = default;
    virtual void Init() = 0;

protected:
    IMenuScreenInit() = default;
    IMenuScreenInit(const IMenuScreenInit&) = default;
    IMenuScreenInit& operator=(const IMenuScreenInit&) = default;
};

} // namespace Zorvex::Project
