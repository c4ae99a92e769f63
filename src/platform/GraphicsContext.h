// Where a graphics device draws, and the error that the device and its contexts throw. A window's context and the
// offscreen one implement it; the device owns the context it is given.
#pragma once

#include <stdexcept>

namespace Platform {

/// No driver, a shader that does not compile, a texture that is too large.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a device draws: a window's context, or an offscreen one.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    virtual void MakeCurrent() = 0;
};

} // namespace Platform
