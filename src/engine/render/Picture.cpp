#include "engine/render/Picture.h"

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Pipeline.h"
#include "platform/Memory.h"

namespace Engine {

Picture::Picture() {
    FrameLoop::On(Phase::Draw).Connect(*this, &Picture::DrawToWindow);
}

Picture::~Picture() = default;

Bitmap Picture::Take() {
    const glm::ivec2 size = Screen::Viewport().Size();
    Texture target(size.x, size.y);
    Service<Picture>().BeginPicture().Draw(Surface::Of(target), target.Whole());
    Platform::GraphicsDevice& device = Application::Current().Window().Graphics();
    Bitmap bitmap{size.x, size.y, device.Read(target.AsTarget(device))};
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

void Picture::DrawToWindow() {
    const Platform::Window& window = Application::Current().Window();
    if (!window.HasSurface())
        return;
    const glm::ivec2 whole = window.PixelSize();
    const Rect viewport = Screen::Viewport();
    const glm::ivec2 topLeft(viewport.min.x, static_cast<float>(whole.y) - viewport.max.y);
    const glm::ivec2 size = viewport.Size();
    BeginPicture().Draw({nullptr, {0, 0, whole.x, whole.y}}, {topLeft.x, topLeft.y, size.x, size.y});
}

Pipeline& Picture::BeginPicture() {
    Platform::Window& window = Application::Current().Window();
    // The device deletes what was dropped as its frame begins. Idle pictures leave before that, so that a frame which
    // decodes the pictures of a scene that has come back never holds them beside those it replaces.
    const bool released = Texture::ReleaseIdle(Time::RealNow());
    window.Graphics().BeginFrame(window.PixelSize().y);
    if (released) // The driver keeps smaller pictures on the heap, which would otherwise keep their pages.
        Platform::ReturnFreeMemory();
    if (!_pipeline)
        _pipeline = std::make_unique<Pipeline>(window.Graphics());
    return *_pipeline;
}

} // namespace Engine
