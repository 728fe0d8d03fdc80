#pragma once
// What the my-clan and my-union tabs draw alike: the point gauge (progress
// within the current hundred) and the held-azit block (name, level and daily
// gold of the AZT row, or the empty block).

#include <array>
#include <cstdint>
#include <string>

#include "engine/SceneObject.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class GroupInfoDrawing {
public:
    GroupInfoDrawing() = delete;

    struct AzitBlock {
        widgets::Label* name = nullptr;
        widgets::Label* level = nullptr;
        widgets::Label* rewardGold = nullptr;
        std::array<engine::SceneObject*, 2> groups{};  // 0 an azit held, 1 none
    };

    // Gauge at (points mod 100) / 100 and the label "{0}/100"; a negative total
    // draws its progress from 0 rather than a negative gauge.
    static void DrawPointGauge(widgets::Slider* gauge, widgets::Label* label, std::int32_t points);
    // The block of AZT row haveAzitIndex; -1 or a row the tables lack shows the empty group.
    static void DrawAzitBlock(const AzitBlock& block, int haveAzitIndex);
    // "없음" for -1, else the row's name in the selected language (unchanged
    // when the tables lack the row).
    static void DrawHeldAzitName(widgets::Label* label, int haveAzitIndex);

    // What a clan or union list row shows.
    struct ListRow {
        int ranking;           // from 0; shown from 1
        std::string name;      // already markup, from the union/clan name rule
        bool own;              // the player's own group: yellow
        std::int32_t level;
        std::int32_t haveAzitIndex;
        std::int32_t memberCnt;
        std::int32_t maxMemberCnt;
        std::string masterNickName;
        std::int32_t lastConnectTime;
        std::string createDay;
    };
    // Rank, name, "Lv.{0}", the held azit "Lv.{0} {1}" (empty for -1), members,
    // the master "{0} ({1})" with the last connection (yellow for the player),
    // and the creation day.
    static void DrawListRow(widgets::Label* const (&labels)[7], const ListRow& row);
};

}  // namespace game
