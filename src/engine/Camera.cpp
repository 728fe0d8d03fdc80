/*
 * Maps points between world, viewport and screen space. A world point is turned into the camera's
 * own axes, then divided by the view's width and height at its depth; the way back multiplies by
 * the same extents, so both directions must change together. Screen conversions are the viewport
 * ones scaled by the pixel size, and rays are built on the viewport mapping. The runtime lists the
 * camera from Awake until its destructor.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// A side of the camera's image: its own pixel size when set, else the screen's.
int SideOf(int ownPixels, int screenPixels) { return ownPixels > 0 ? ownPixels : screenPixels; }
}

void Camera::Awake() {
    runtime().AddCamera(this);
    m_registered = true;
}

Camera::~Camera() {
    if (m_registered) runtime().RemoveCamera(this);
}

Camera* Camera::Main(Runtime& runtime) {
    // With several marked cameras the runtime's list order decides; one being destroyed is passed
    // over.
    for (Camera* c : runtime.cameras())
        if (c->isMainCamera && c->isActiveAndEnabled() && !c->isBeingDestroyed()) return c;
    return nullptr;
}

float Camera::width() const { return static_cast<float>(SideOf(pixelWidth, runtime().screen().width())); }

float Camera::height() const { return static_cast<float>(SideOf(pixelHeight, runtime().screen().height())); }

// One look-up of the screen for both sides (points are mapped many times a frame).
float Camera::aspect() const {
    const Screen& screen = runtime().screen();
    const float h = static_cast<float>(SideOf(pixelHeight, screen.height()));
    // A zero height gives 1, which avoids dividing by zero.
    return h > 0 ? static_cast<float>(SideOf(pixelWidth, screen.width())) / h : 1.0f;
}

// Worked out again only when the field of view changes (points are mapped
// many times a frame).
float Camera::TanHalfFieldOfView() const {
    const std::uint32_t angleBits = std::bit_cast<std::uint32_t>(fieldOfView);
    // Bits are compared because the cache starts as NaN, which no ordinary angle matches, so the
    // first call computes. A float comparison would also never settle on a NaN angle.
    if (angleBits != m_tanHalfFieldOfViewOf) {
        m_tanHalfFieldOfViewOf = angleBits;
        m_tanHalfFieldOfView = std::tan(fieldOfView * 0.5f * kDegToRad);
    }
    return m_tanHalfFieldOfView;
}

inline Vector3 Camera::ViewportPointOf(const Vector3& world) const {
    const Vector3 local = InCameraAxes(world);
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // Keeps the divisions below off zero for points level with the camera. Negative depths
        // stay negative, so points behind it come out mirrored, with z telling them apart.
        float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        halfH = z * TanHalfFieldOfView();
    }
    halfW = halfH * aspect();
    // With orthographicSize 5 and aspect 2, halfW is 10, so a point 5 to the right lands at x =
    // 0.5 + 5 / 20 = 0.75.
    return {0.5f + local.x / (2 * halfW), 0.5f + local.y / (2 * halfH), local.z};
}

inline Vector3 Camera::WorldPointOf(const Vector3& v) const {
    // In perspective the view widens with depth, so v.z must hold the wanted distance; at 0 every
    // viewport point falls on the camera's position.
    float halfH = orthographic ? orthographicSize : v.z * TanHalfFieldOfView();
    float halfW = halfH * aspect();
    return FromCameraAxes({(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z});
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const { return ViewportPointOf(world); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const { return WorldPointOf(v); }

// What o.InverseTransformDirection gives for the point's offset from the
// camera: from the kept pose of the camera's object while its chain stands,
// else from the transforms, with the camera's own turn kept.
inline Vector3 Camera::InCameraAxes(const Vector3& world) const {
    const SceneObject& o = gameObject();
    if (m_pose.Follow(o)) return m_pose.InverseTransformDirection(world - m_pose.worldPosition());
    const Vector3 offset = world - o.worldPosition();
    // The parent chain is undone first, then the camera's own rotation: the reverse of the order
    // in which they apply.
    const Vector3 inParent = o.parent() ? o.parent()->InverseTransformDirection(offset) : offset;
    return m_viewTurn.Apply(o.transform().localEulerAngles, inParent);
}

inline Vector3 Camera::FromCameraAxes(const Vector3& local) const {
    const SceneObject& o = gameObject();
    if (m_pose.Follow(o)) return m_pose.worldPosition() + m_pose.TransformDirection(local);
    return o.worldPosition() + o.TransformDirection(local);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const { return {s.x / width(), s.y / height(), s.z}; }

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const { return {v.x * width(), v.y * height(), v.z}; }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::Reproject(const Vector3& world, const Camera& from, const Camera& to) {
    // The viewport z carries over too: a point 10 in front of one camera ends 10 in front of the
    // other.
    return to.WorldPointOf(from.ViewportPointOf(world));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const SceneObject& o = gameObject();
    if (orthographic) {
        Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
        // Orthographic rays are parallel, so the viewport point moves the origin and leaves the
        // direction alone.
        return {origin, o.TransformDirection({0, 0, 1})};
    }
    Vector3 origin = o.worldPosition();
    // Any positive depth gives the same direction; 1 is simply convenient before normalizing.
    return {origin, (ViewportToWorldPoint({v.x, v.y, 1}) - origin).Normalized()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
