// A picture that a camera draws into and an interface image shows. The scene gives its size in screen points, that of
// the image; the texture follows the window, so that it has as many pixels as it is shown with and no more. The camera
// that names it draws only while it is live, and it lets its texture go when it is no longer live, so a hidden view
// costs neither time nor memory. The target owns its texture.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class RenderTarget : public Component {
public:
    /// At the window's present scale, made anew when that changes. Never null.
    const std::shared_ptr<Texture>& Picture();
    /// The size that Picture() will have, in pixels.
    glm::ivec2 PixelSize() const;

    Vec2 size{1920, 1080}; ///< In screen points.

protected:
    /// The camera draws the whole picture anew in the first frame that shows it again.
    void OnDisable() override { _picture.reset(); }

private:
    std::shared_ptr<Texture> _picture;

    REFLECT(RenderTarget, (), size);
};

} // namespace Engine
