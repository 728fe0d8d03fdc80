#pragma once
// The scene parts the hero cards share: the detail panel and the
// before-and-after card both place the hero's 3D model under their model
// holder, fill their four equipment-efficiency slots and their skill lines by
// these rules.

#include <array>
#include <string>

#include "data/CharInvenData.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class EquipSlot_Percent;
class InGUICharSortingController;

class HeroCardParts {
public:
    HeroCardParts() = delete;

    static constexpr const char* kFallbackModel = "Ch10_Gray";
    static constexpr const char* kUILayer = "Vesk";

    using EquipSlots = std::array<EquipSlot_Percent*, CharInvenData::kOptionSlots>;

    // Replaces what stands under the holder with the model of the hero's row
    // ("Ch10_Gray" when no resource has that name): everything below the
    // model on the UI layer, the model itself on the holder's layer, at zero
    // position, no rotation and scale one.  The placed model, or null.
    static engine::SceneObject* ShowModel(InGUICharSortingController* holder, const CharInvenData& hero);
    // The same for a model resource by name (a dress, another player's hero).
    static engine::SceneObject* ShowModel(engine::SceneObject* holder, const std::string& modelName);
    // Drops the model under the holder.
    static void RemoveModel(InGUICharSortingController* holder);
    // Slot s shows the player's owned top step of the hero class's slot s
    // with the hero's efficiency; nothing when the first slot is absent.
    static void FillEquipSlots(const EquipSlots& slots, CharInvenData& hero);
    // The chosen skill's name, damage line and icon.  A row without a skill
    // (entry 3 of its skill indexes -1) or a chosen slot without a skill row
    // leaves the widgets as they are; false then.
    static bool FillSkill(const CharInvenData& hero, float attack, widgets::Label* name, widgets::Label* explain,
                          widgets::Sprite* icon);
    // Builds a model holder under the parent.
    static InGUICharSortingController* BuildModelHolder(engine::SceneObject& parent);
    // Builds four efficiency slots under the parent.
    static EquipSlots BuildEquipSlots(engine::SceneObject& parent);
};

}  // namespace game
