#pragma once
// A node whose children show only inside (or, inverted, outside) a stencil
// node. The stencil is not a child: it is placed as if it were one, and
// enters and leaves the scene with the clipping node.
//
// In a render texture the children are clipped to the stencil's bounding box
// (a draw node's primitives, else its content rect); the alpha threshold is
// kept for callers and not applied per pixel.

#include "engine/Node.h"
#include "engine/RefPtr.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    [[nodiscard]] Node* getStencil() const { return _stencil.get(); }
    void setStencil(Node* stencil);
    /// Stencil pixels with alpha above this (0..1) clip; 1 uses the stencil's whole shape.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    [[nodiscard]] float getAlphaThreshold() const { return _alphaThreshold; }
    /// When on, children show outside the stencil instead of inside.
    void setInverted(bool inverted) { _inverted = inverted; }
    [[nodiscard]] bool isInverted() const { return _inverted; }
    [[nodiscard]] bool hasContent() const { return getChildrenCount() > 0; }

    /// The stencil's clip rectangle in world space.
    [[nodiscard]] Rect getStencilWorldRect() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void visit() override;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

} // namespace engine
