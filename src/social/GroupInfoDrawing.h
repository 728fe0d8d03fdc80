#pragma once
// What the my-clan and my-union tabs draw alike: the point gauge (progress
// within the current hundred) and the held-azit block (name, level and daily
// gold of the AZT row, or the empty block).

#include <array>
#include <cstdint>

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
};

}  // namespace game
