#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct Mesh;

// Recolours or splits the quads of the graphic on its object, each time they are drawn. A text hands over one letter
// at a time.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace engine
