/*
 * In the Cameras phase, moves the virtual cameras, picks the live one and blends the real camera
 * towards it.
 */
#include "engine/render/camera/CameraRig.h"

#include "engine/base/Frame.h"
#include "engine/base/Time.h"

namespace engine {

void CameraRig::OnCreate() {
    Frame::On(Phase::Cameras, {this, &CameraRig::Direct});
}

void CameraRig::Direct() {
    Handle<VirtualCamera> best = live;
    for (const Handle<VirtualCamera>& candidate : virtualCameras) {
        if (!candidate) continue;
        candidate->Move(Time::Delta());
        if (!best || candidate->priority > best->priority) best = candidate;
    }
    if (!best || !camera) return;
    if (best != live) {
        // Without a live camera, at the start or after Cut, there is no glide.
        blendLeft = live ? blendSeconds : 0;
        startPosition = camera->Position();
        startHalfHeight = camera->halfHeight;
        live = best;
    }
    blendLeft -= Time::Delta();
    // Falls from 1 to 0: with 0.25 of 0.5 seconds left, it is halfway.
    const float away = IsBlending() ? glm::smoothstep(0.0f, blendSeconds, blendLeft) : 0;
    camera->Object().SetPosition(Lerp(live->Position(), startPosition, away));
    camera->halfHeight = Lerp(live->halfHeight, startHalfHeight, away);
}

}  // namespace engine
