#pragma once
// A camera: its pose is its object's world position and rotation; it looks along
// its local +z with +y up.  Projection:
//  - orthographic: the view is 2*orthographicSize high and aspect times that wide;
//  - perspective: fieldOfView is the vertical angle in degrees.
// Viewport points run from (0,0) bottom left to (1,1) top right, z being the
// distance in front of the camera; screen points are the same in pixels of the
// Screen (or of pixelWidth/pixelHeight when set).

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics.h"
#include "engine/SceneObjectPose.h"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    bool isMainCamera = false;  // the camera Main() answers
    int pixelWidth = 0;         // 0: the screen's
    int pixelHeight = 0;

    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the camera through a point (from the near plane for orthographic cameras).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Where a world point seen by one camera lies in the world of another that
    // shows the same viewport (a 3D point carried onto a UI layer).
    static Vector3 Reproject(const Vector3& world, const Camera& from, const Camera& to);

    // The first active camera marked isMainCamera, or null.
    static Camera* Main(Runtime& runtime);

    void Awake() override;
    ~Camera() override;

private:
    float width() const;
    float height() const;
    // WorldToViewportPoint's and ViewportToWorldPoint's work, inline in the
    // camera's source so that Reproject maps a point with no call.
    Vector3 ViewportPointOf(const Vector3& world) const;
    Vector3 WorldPointOf(const Vector3& viewport) const;
    // A world point in the camera's own axes, relative to the camera, and back.
    Vector3 InCameraAxes(const Vector3& world) const;
    Vector3 FromCameraAxes(const Vector3& local) const;
    // tan(fieldOfView / 2), kept with the bits of the angle it was worked out for.
    float TanHalfFieldOfView() const;
    mutable std::uint32_t m_tanHalfFieldOfViewOf = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
    mutable float m_tanHalfFieldOfView = std::numeric_limits<float>::quiet_NaN();
    mutable SceneObjectPose m_pose;  // of the camera's object
    mutable InverseEulerRotation m_viewTurn;  // from the world into the camera's own axes, where no pose is kept
    bool m_registered = false;
};

}  // namespace engine
