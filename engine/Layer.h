#pragma once
// A full-screen node: its size is the design resolution and its position is its corner.

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();

    Layer() = default;

protected:
    bool init() override;
};

} // namespace engine
