#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Atlas;
struct AtlasRegion;
class Batch;
class TextLayout;

struct Paint {
    Color tint;
    bool grey = false;
    bool additive = false;  // Adds light to what lies beneath instead of covering it.
};

// May recolour or split the quads of a letter just before they are drawn.
using MeshEffect = std::function<void(Mesh&)>;

// Draws one frame, back to front. `toCanvas` always takes the given positions to canvas pixels. Pictures and letters
// share an atlas, so only a change of the clip costs a draw call. Valid during the draw only: never keep one.
class Painter {
public:
    Painter(Batch& batch, Atlas& atlas);

    // A null sprite paints plain colour.
    void Draw(const Sprite* sprite, Box area, const Affine& toCanvas, const Paint& paint = {});
    void Draw(const Sprite* sprite, const Mesh& mesh, const Affine& toCanvas, const Paint& paint = {});
    // Aligns the text within `area` as its style says. It may overflow.
    void Draw(const TextLayout& text, Box area, const Affine& toCanvas, const Paint& paint = {},
              const MeshEffect& effect = {});

    // What is drawn from here to EndKept may be shown from a picture of an earlier frame, when it would come out the
    // same. It then replaces all beneath it, so it goes first in a frame.
    void BeginKept();
    void EndKept();

    // Until the matching PopClip, draws only inside this canvas rectangle and those pushed before.
    void PushClip(Box canvasArea);
    void PopClip();

private:
    void DrawLetters(const TextLayout& text, Box area, const Affine& toCanvas, const Paint& paint,
                     const MeshEffect& effect, bool outlines);
    // Narrows the placed quads that show the whole picture to the parts of it that show.
    void KeepShownParts(const AtlasRegion& region);
    // Moves quads to the canvas, into `placed`, leaving out those that the clip hides. False when none is left.
    bool Place(std::span<const Quad> quads, const Affine& toCanvas);

    Batch& batch;
    Atlas& atlas;
    std::vector<Box> clips;
    std::vector<Quad> placed, shown;
    Mesh scratch;
};

}  // namespace engine
