#include "engine/BlendFunc.h"

namespace engine {

// The usual GL factor values, so a caller can compare against what it knows.
const BlendFunc BlendFunc::DISABLE{1, 0};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};

} // namespace engine
