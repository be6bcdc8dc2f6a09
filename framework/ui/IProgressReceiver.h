#pragma once

namespace Zorvex::Tandrel {

// Implemented by components of a loading view that show load progress (0 to 1).
class IProgressReceiver {
public:
    virtual void SetProgress(float progress) = 0;

protected:
    IProgressReceiver() = default;
    IProgressReceiver(const IProgressReceiver&) = default;
    IProgressReceiver& operator=(const IProgressReceiver&) = default;
    virtual ~IProgressReceiver() = default;
};

} // namespace Zorvex::Tandrel
