#pragma once
// The root of a tree the director runs.

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();

    Scene() = default;

protected:
    bool init() override;
};

} // namespace engine
