/*
 * Creates a canvas before each test and turns finger movements into calls on the Input service,
 * each followed by a Step so that its effect can be checked on the next line.
 */
#pragma once

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/UiBuilder.h"
#include "support/EngineTest.h"

namespace engine {

// An empty canvas to build on, and a finger.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    void SetUp() override {
        EngineTest::SetUp();
        canvas = Scene::Create("Canvas").Add<Canvas>();
    }
    UiBuilder Root() const { return Builder(canvas->Object()); }

    void Press(Vec2 point) {
        Service<Input>().Press(point);
        Step();
    }
    void MoveTo(Vec2 point) {
        Service<Input>().Move(point);
        Step();
    }
    void Release() {
        // The finger lifts where it last was, so a release after Pull happens at the end of the
        // pull.
        Service<Input>().Release(Service<Input>().PointerPosition());
        Step();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    // Leaves the finger down.
    void Pull(Vec2 from, Vec2 by) {
        Press(from);
        // Ten even moves with a Step after each let widgets see a drag and not one jump: a pull of
        // {0, 300} goes 30 at a time.
        for (int i = 1; i <= 10; ++i) MoveTo(from + by * (i / 10.0f));
    }

    static void ExpectBox(const UiBuilder& widget, Vec2 min, Vec2 max) {
        const Box box = widget.Get<Rect>().CanvasBox();
        EXPECT_LT(Distance(box.min, min) + Distance(box.max, max), 0.01f)
            << widget.Object().name << ": " << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y;
    }

    Handle<Canvas> canvas;
};

}  // namespace engine
