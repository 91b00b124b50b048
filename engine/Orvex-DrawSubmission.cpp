// The draw-submission listener (see Orvex-DrawSubmission.h).
#include "Orvex-DrawSubmission.h"

#include "Orvex-GL.h"
#include "Orvex-Renderer.h"

namespace Orvex {

void (*draw_submission_listener)(const char* what, const void* bytes, size_t size) = nullptr;

DrawPlace drawPlace(const VirtualRenderTarget& target) {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    DrawPlace place;
    place.x = target.x;
    place.y = target.y;
    place.width = target.width;
    place.height = target.height;
    place.virtualWidth = target.virtualWidth;
    place.virtualHeight = target.virtualHeight;
    place.texture = int(texture);
    return place;
}

}  // namespace Orvex
