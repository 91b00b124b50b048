// The draw-submission listener (see Orvex-DrawSubmission.h).
#include "Orvex-DrawSubmission.h"

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"

namespace Orvex {

void (*draw_submission_listener)(const char* what, const void* bytes, size_t size) = nullptr;

DrawPlace drawPlace(const VirtualRenderTarget& target) {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    return DrawPlace{target.x,           target.y,
                     target.width,       target.height,
                     target.virtualWidth, target.virtualHeight,
                     int(texture)};
}

}  // namespace Orvex
