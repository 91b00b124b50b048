// The draw-submission listener (see Orvex-DrawSubmission.h).
#include "Orvex-DrawSubmission.h"

namespace Orvex {

void (*draw_submission_listener)(const char* what, const void* bytes, size_t size) = nullptr;

}  // namespace Orvex
