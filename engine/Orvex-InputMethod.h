// Orvex::InputMethod: base of every input device. A device is enabled by
// initialize() and disabled by deinitialize(); a disabled device ignores
// events and its queries answer false.
#pragma once

namespace Orvex {

class InputMethod {
public:
    InputMethod() {}
    virtual ~InputMethod() { initialized = false; }

    virtual void update();
    virtual void initialize();
    virtual void deinitialize();
    virtual bool isInitialized() { return initialized; }

protected:
    bool initialized = false;
};

}  // namespace Orvex
