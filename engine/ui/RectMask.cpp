#include "engine/ui/RectMask.h"

namespace engine {
P38_REGISTER_COMPONENT(RectMask);
}  // namespace engine
