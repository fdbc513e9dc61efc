#pragma once

#include "Classes/Design.h"

namespace brisquel {

/// While it lives, the window is as large as the device's screen, as a phone's is, so that frames for the window are
/// drawn at the device's size.
class DeviceWindow {
public:
    explicit DeviceWindow(PixelSize device);
    DeviceWindow(const DeviceWindow&) = delete;
    DeviceWindow& operator=(const DeviceWindow&) = delete;
    ~DeviceWindow();

private:
    PixelSize before_;
};

}  // namespace brisquel
