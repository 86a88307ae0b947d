/*
 * Limits the drawing of its children to a stencil's rectangle while a render texture is active.
 * The stencil is held outside the child list, so this code passes the enter, transition and exit
 * calls on to it. visit turns the stencil's world rectangle into a clip on the active texture,
 * draws through Node::visit and removes the clip again.
 */
#include "engine/ClippingNode.h"

#include "engine/DrawNode.h"
#include "engine/RenderTexture.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = new ClippingNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == _stencil.get())
        return;
    // Exit comes before the assignment, which may drop the last reference to the old stencil.
    if (_stencil && isRunning())
        _stencil->onExit();
    _stencil = stencil;
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

Rect ClippingNode::getStencilWorldRect() const
{
    if (!_stencil)
        return Rect();
    const auto* drawNode = dynamic_cast<const DrawNode*>(_stencil.get());
    const Rect local = drawNode ? drawNode->getPrimitivesBounds() : Rect(Vec2(), _stencil->getContentSize());
    // Stencil to this node, then this node to world: an unscaled stencil shifted by (10, 0) in a
    // node at world (100, 50) starts at (110, 50).
    return _stencil->getNodeToParentTransform().concat(getNodeToWorldTransform()).applyRect(local);
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (_stencil)
        _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_stencil)
        _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExit()
{
    if (_stencil)
        _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit()
{
    RenderTexture* target = RenderTexture::getActive();
    if (!isVisible() || !target || !_stencil) {
        // Inside a render texture, no stencil means nothing shows unless inverted.
        if (_stencil || _inverted || !target)
            Node::visit();
        return;
    }
    target->pushClip(getStencilWorldRect(), _inverted);
    Node::visit();
    target->popClip();
}

} // namespace engine
