// The service that draws the game: into the window on each frame that is shown, and into memory when asked. It needs
// the graphics device only then.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

class Pipeline;

class Picture : public Tracked {
public:
    Picture();
    ~Picture() override;

    /// The game as it stands, at the size of the window's 16:9 part. Throws if there is no graphics driver.
    /// To keep it: Picture::Take().WritePng(file).
    static Bitmap Take();

private:
    void DrawToWindow();
    Pipeline& BeginPicture();

    std::unique_ptr<Pipeline> _pipeline;
};

} // namespace Engine
