#pragma once
// A blending mode, remembered for callers that set one; nothing here draws
// with it (render textures composite with plain alpha).

namespace engine {

struct BlendFunc {
    unsigned int src = 1;      // one
    unsigned int dst = 0x0303; // one minus source alpha

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

} // namespace engine
