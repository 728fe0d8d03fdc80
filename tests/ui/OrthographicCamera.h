#pragma once
// Test support: the main camera of a UI test, orthographic, 1000 x 1000 pixels
// over 10 x 10 units centred on the world origin, so a screen pixel (x, y) sees
// the world point ((x - 500) / 100, (y - 500) / 100).

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game::uitest {

inline engine::Camera* AddOrthographicCamera(engine::Runtime& runtime) {
    engine::SceneObject* cameraObject = runtime.CreateObject("Camera");
    cameraObject->transform().localPosition = engine::Vector3(0, 0, -10);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->pixelWidth = 1000;
    camera->pixelHeight = 1000;
    camera->isMainCamera = true;
    return camera;
}

}  // namespace game::uitest
