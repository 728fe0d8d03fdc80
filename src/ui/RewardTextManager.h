#pragma once
// Floating notices: short texts that float up over the screen and fade out
// (gains of gold, rubies, tickets, password chests, experience, materials, and
// any text a feature passes).  Notices never wait for each other: each takes
// the lowest free lane of 200 (lane i at height -40 x i under the notice root),
// which stays taken for 3 s, and runs its own 3.5 s life (see RewardText).
// Lines are pooled: a new line is copied from the template only when every
// line of the pool is in use, and no line is ever destroyed.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "text/Format.h"

namespace engine {
class SceneObject;
}

namespace game {

class RewardText;

class RewardTextManager : public engine::Component {
public:
    static constexpr int kMainPanelId = 7300;
    static constexpr int kDamageShowRootId = 7301;
    static constexpr int kRewardTextPrefabId = 7399;
    static constexpr int kLaneCount = 200;
    static constexpr float kLaneSeconds = 3;

    bool m_InitGUI = false;
    engine::SceneObject* m_MainPanel = nullptr;         // the notice layer
    engine::SceneObject* m_DamageShowRoot = nullptr;    // the lines live below it
    engine::SceneObject* m_RewardTextPrefab = nullptr;  // the template line, hidden
    std::vector<RewardText*> m_RewardTextList;           // the pool, in creation order
    // Seconds each lane stays taken.  Lanes are taken only through
    // GetEmptyDamageSpaceIndex, which keeps m_TakenLaneEnd: the run-down walks
    // no further, so a lane set above 0 from outside would never run down.
    std::array<float, kLaneCount> m_fDamageSpaceCoolTime{};
    std::string m_NoticeText;  // the ready-made notices are formatted here, keeping its room

    // Binds the notice layer, the root and the template by id (once).
    void InitGUI();

    void AddRewardText(std::string_view text);
    // Ready-made notices; each shows nothing unless its count is above 0.
    void AddGold(int count);
    void AddRuby(int count);
    void AddTicket(int count);
    void AddPWChest(int count);
    void AddExp(int count);
    // "{grade}성 {name} x{count}" for a material row that exists and a count other than 0.
    void AddMITItem(int materialIndex, int count);
    // Frees every line of the pool.
    void Clear();

    // The first free line of the pool, marked in use; when all are in use a
    // copy of the template under the notice root, appended to the pool.
    RewardText* GetEmptyRewardText();
    // The lowest free lane, now taken for 3 s; 0 without touching any lane
    // when all are taken.
    int GetEmptyDamageSpaceIndex();
    // Runs the lane times down by the frame time, not below 0.  Only the lanes
    // up to the highest taken one can be above 0, so the walk stops there.
    void UpdateEmptyDamageSpaceCoolTime();

    // The lane times run down after the frame's updates.
    void LateUpdate() override { UpdateEmptyDamageSpaceCoolTime(); }

    // A ready-made notice: formatted into m_NoticeText, then shown.
    template <class... Args>
    void AddFormattedRewardText(std::string_view format, const Args&... args) {
        text::FormatInto(m_NoticeText, format, args...);
        AddRewardText(m_NoticeText);
    }

    // Builds the notice widgets under the parent: the layer (7300) with the
    // root (7301) and the hidden template line (7399).  Returns the layer.
    static engine::SceneObject* BuildWidgets(engine::SceneObject& parent);

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &RewardTextManager::InitGUI))

private:
    // A new line for the pool: a copy of the template, or without one a line
    // built in place.
    RewardText* MakeLine();

    // Every lane from this index on is at 0.
    std::size_t m_TakenLaneEnd = 0;
};

}  // namespace game
