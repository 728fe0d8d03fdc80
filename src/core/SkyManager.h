#pragma once
// The lobby sky, coloured by the device's local hour (UI ids 8001 to 8007).
// Each whole hour has a sky colour and a star visibility; the shown hour is
// interpolated between two table entries.  The sky sprite and the cloud
// renderer take the sky colour, the day town fades out as the stars come out,
// and the day objects show while the stars are faint (alpha below 0.2, about
// 08:00 to 16:59).  The clock is read at InitGUI and re-read every 60 seconds.

#include <array>

#include "data/Color32.h"
#include "engine/Clock.h"
#include "engine/Component.h"

namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
namespace widgets {
class Label;
class Sprite;
class Texture;
}  // namespace widgets

namespace game {

class SkyManager : public engine::Component {
public:
    static constexpr int kSkyBGSpriteId = 8001;
    static constexpr int kTownNightTextureId = 8002;
    static constexpr int kCurDayLabelId = 8003;
    static constexpr int kCloudSpriteId = 8004;
    static constexpr int kTownDayTextureId = 8005;
    static constexpr int kDayObjRootId = 8006;
    static constexpr int kShowRootId = 8007;
    static constexpr int kHours = 24;
    static constexpr float kClockRereadSeconds = 60;
    // The longest step of the shown hour in one frame.
    static constexpr float kMaxHourStep = 0.05f;
    // Star visibility under which the day objects show.
    static constexpr float kDayObjMaxStarAlpha = 0.2f;

    float m_fTargetTime = 0;  // the hour of day to show (0 to 24)
    engine::LocalDateTime m_LastCheckTime;
    float m_fCurTime = 0;  // the hour of day shown
    std::array<Color32, kHours> m_TimeColor{};      // sky colour of each whole hour
    std::array<Color32, kHours> m_StarTimeColor{};  // white, the star visibility as alpha
    widgets::Sprite* m_SkyBGSprite = nullptr;
    engine::Renderer* m_CloudSprite = nullptr;
    widgets::Texture* m_TownNightTexture = nullptr;  // not changed by code
    widgets::Texture* m_TownDayTexture = nullptr;
    widgets::Label* m_CurDayLabel = nullptr;  // not written
    bool m_LobbySkyBGUpdate = false;          // not used
    bool m_InitGUI = false;
    bool m_UpdateOnce = false;  // forces one redraw
    engine::SceneObject* m_DayObjRoot = nullptr;
    engine::SceneObject* m_ShowRoot = nullptr;  // not changed by code
    float m_UpdateTime = kClockRereadSeconds;   // seconds until the next clock re-read

    // Fills the two tables.
    void Start() override;
    // Once: finds the widgets and shows the current local hour.
    void InitGUI();
    void SetCurTime(int hour);
    int GetCurTime() const;
    void AddCurTime(float hours) { m_fTargetTime += hours; }
    // The target becomes the local hour with its minutes.
    void UpdateClicntTimeSky();
    void UpdateCurDayLabel() {}

    // The sky step.
    void Update() override;

    // Per-channel interpolation of 8-bit colours, each channel truncated.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);

    // Builds the sky's widgets under the object: the sky sprite (8001), the
    // night and day town textures (8002, 8005), the day label (8003), the
    // clouds (8004), the day objects (8006) and the show root (8007).
    static void BuildWidgets(engine::SceneObject& skyObject);

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &SkyManager::InitGUI),
                engine::Method("UpdateClicntTimeSky", &SkyManager::UpdateClicntTimeSky))

private:
    void Redraw(float deltaTime);
    engine::LocalDateTime LocalNow() const;
};

}  // namespace game
