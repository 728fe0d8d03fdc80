/*
 * Turns the local hour into sky colour, town fade and day object visibility. Start copies the hour
 * table into the members that Redraw reads, so it has to run before the first redraw; InitGUI
 * finds the widgets and sets the first hour, and Update does nothing before that. Update compares
 * the target hour with the shown hour and calls Redraw while they differ or when a redraw is
 * forced. The shown hour only runs forward, passing from 23 to 0.
 */
#include "core/SkyManager.h"

#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Texture.h"

namespace game {

namespace {

// One row of the hour table, whose position is its hour. Leaving a row out would shift the later
// hours and leave the last one zeroed, which is black without stars.
struct SkyHour {
    std::uint8_t r, g, b, starAlpha;
};

// Hour: sky colour (red, green, blue; alpha 255) and star visibility.
constexpr std::array<SkyHour, SkyManager::kHours> kSkyHours{{
    {53, 53, 53, 255},    {53, 53, 53, 255},    {53, 53, 53, 255},    {10, 10, 10, 255},
    {62, 31, 56, 225},    {112, 45, 80, 200},   {191, 82, 138, 175},  {255, 156, 207, 80},
    {255, 202, 230, 40},  {255, 255, 255, 20},  {255, 255, 255, 10},  {255, 255, 255, 5},
    {255, 255, 255, 0},   {255, 255, 255, 5},   {255, 255, 255, 7},   {255, 255, 255, 15},
    {255, 255, 255, 30},  {255, 154, 181, 100}, {255, 122, 158, 125}, {251, 92, 135, 150},
    {148, 75, 134, 175},  {53, 53, 53, 200},    {53, 53, 53, 225},    {53, 53, 53, 255},
}};

std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t) {
    // Worked out in float because the difference can be negative: from 122 to 92 at t 0.05 gives
    // 120.5, stored as 120. The clamp keeps the cast within 8 bits.
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

void SkyManager::Start() {
    for (int hour = 0; hour < kHours; ++hour) {
        const SkyHour& entry = kSkyHours[static_cast<std::size_t>(hour)];
        m_TimeColor[static_cast<std::size_t>(hour)] = Color32{entry.r, entry.g, entry.b, 255};
        m_StarTimeColor[static_cast<std::size_t>(hour)] = Color32{255, 255, 255, entry.starAlpha};
    }
}

engine::LocalDateTime SkyManager::LocalNow() const { return runtime().clock().LocalNow(); }

void SkyManager::InitGUI() {
    if (m_InitGUI) return;
    m_InitGUI = true;
    // Without the ID manager the pointers stay null, and Redraw tests each one it uses. The hour
    // is set either way.
    if (Vesk_IDManager* ids = Main::m_Vesk_IDManager) {
        m_SkyBGSprite = ids->FindInID<widgets::Sprite>(kSkyBGSpriteId);
        m_TownNightTexture = ids->FindInID<widgets::Texture>(kTownNightTextureId);
        m_CurDayLabel = ids->FindInID<widgets::Label>(kCurDayLabelId);
        m_CloudSprite = ids->FindInID<engine::Renderer>(kCloudSpriteId);
        m_TownDayTexture = ids->FindInID<widgets::Texture>(kTownDayTextureId);
        m_DayObjRoot = ids->FindObjectInID(kDayObjRootId);
        m_ShowRoot = ids->FindObjectInID(kShowRootId);
    }
    const engine::LocalDateTime now = LocalNow();
    SetCurTime(now.hour);
    m_LastCheckTime = now;
}

// Moves target and shown hour together, so the sky jumps instead of gliding. The two are then
// equal for an hour in range, and only m_UpdateOnce makes Update draw the change.
void SkyManager::SetCurTime(int hour) {
    m_fTargetTime = static_cast<float>(hour);
    // Kept within 0..23 also for a negative hour, so the tables are always read in range.
    m_fCurTime = static_cast<float>((hour % kHours + kHours) % kHours);
    m_UpdateOnce = true;
}

// Gives the target, not the hour on screen, cut to a whole number: 18.5 gives 18. It is not
// wrapped, so AddCurTime can bring it to 24 or more.
int SkyManager::GetCurTime() const { return static_cast<int>(m_fTargetTime); }

void SkyManager::UpdateClicntTimeSky() {
    const engine::LocalDateTime now = LocalNow();
    // 18:30 becomes 18.5. The shown hour is left alone and glides there through Update.
    m_fTargetTime = static_cast<float>(now.hour) + static_cast<float>(now.minute) / 60.0f;
}

Color32 SkyManager::Lerp(const Color32& from, const Color32& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t),
            LerpChannel(from.a, to.a, t)};
}

void SkyManager::Update() {
    if (!m_InitGUI) return;
    const float deltaTime = runtime().time().deltaTime;
    m_UpdateTime -= deltaTime;
    if (m_UpdateTime < 0) {
        m_UpdateTime = kClockRereadSeconds;
        const engine::LocalDateTime now = LocalNow();
        // Sets the whole hour, so a target from AddCurTime or UpdateClicntTimeSky lasts only until
        // the next re-read.
        SetCurTime(now.hour);
        m_LastCheckTime = now;
        m_UpdateOnce = true;
    }
    // AddCurTime may push the target past a day; 25.5 is compared as 1.5.
    const float target = std::fmod(m_fTargetTime, static_cast<float>(kHours));
    // The tolerance of 0.1 is wider than the longest step of 0.05, so the shown hour cannot step
    // over its target and run another day.
    if (std::fabs(target - m_fCurTime) > 0.1f || m_UpdateOnce) Redraw(deltaTime);
}

void SkyManager::Redraw(float deltaTime) {
    m_UpdateOnce = false;
    // One second of frame time moves the sky by one hour, and the cap keeps a slow frame from
    // making a visible jump.
    m_fCurTime += std::min(deltaTime, kMaxHourStep);
    if (m_fCurTime >= kHours) m_fCurTime = 0;
    const int from = std::clamp(static_cast<int>(m_fCurTime), 0, kHours - 1);
    // Rounds up to the next table entry, while a whole hour stays on its own: 18.0 gives 18 and
    // 18.05 gives 19. From 23.5 it gives 24, which wraps to 0, so the last hour blends into
    // midnight.
    int to = static_cast<int>(m_fCurTime + 0.99999f);
    if (to >= kHours) to = 0;
    const float t = m_fCurTime - static_cast<float>(from);

    const engine::Color sky = ToColor(Lerp(m_TimeColor[static_cast<std::size_t>(from)],
                                           m_TimeColor[static_cast<std::size_t>(to)], t));
    if (m_SkyBGSprite != nullptr) m_SkyBGSprite->SetColor(sky);
    if (m_CloudSprite != nullptr) m_CloudSprite->material().SetColor(sky);

    const float starAlpha = ToColor(Lerp(m_StarTimeColor[static_cast<std::size_t>(from)],
                                         m_StarTimeColor[static_cast<std::size_t>(to)], t))
                                .a;
    // The day town is opaque at hour 12, where star visibility is 0, and fully faded at midnight,
    // where it is 255.
    if (m_TownDayTexture != nullptr) m_TownDayTexture->SetAlpha(1 - starAlpha);
    if (m_DayObjRoot != nullptr) m_DayObjRoot->SetActive(starAlpha < kDayObjMaxStarAlpha);
}

// InitGUI looks these ids up a single time, so the widgets have to exist before it runs.
void SkyManager::BuildWidgets(engine::SceneObject& skyObject) {
    WindowWidgets::Widget<widgets::Sprite>(skyObject, "SkyBG", kSkyBGSpriteId);
    WindowWidgets::Widget<widgets::Texture>(skyObject, "TownNight", kTownNightTextureId);
    WindowWidgets::Widget<widgets::Label>(skyObject, "CurDayLabel", kCurDayLabelId);
    WindowWidgets::Widget<engine::Renderer>(skyObject, "Cloud", kCloudSpriteId);
    WindowWidgets::Widget<widgets::Texture>(skyObject, "TownDay", kTownDayTextureId);
    WindowWidgets::Element(skyObject, "DayObjRoot", kDayObjRootId);
    WindowWidgets::Element(skyObject, "ShowRoot", kShowRootId);
}

}  // namespace game
