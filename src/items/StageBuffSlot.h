#pragma once
// One line of the buff panel: the buff's icon, its time left ("hh : mm") and,
// for the clan, union and raid banners, the percentage the server gave.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct MaterialItemTable;

class StageBuffSlot : public engine::Component {
public:
    static StageBuffSlot* Build(engine::SceneObject& lineObject);

    void SetData(const MaterialItemTable& _pMIT, double _EndTime);
    void UpdateLeftTimeLabel(double _EndTime);
    // "{0:00} : {1:00}" of the whole hours and minutes left (hours above 99 in full).
    static std::string LeftTimeText(double endTime, double serverTime) {
        return TextOfMinutesLeft(MinutesLeft(endTime, serverTime));
    }
    // The whole minutes left, truncated toward zero: the hours and the minutes
    // shown both follow from them.
    static std::int64_t MinutesLeft(double endTime, double serverTime);
    static std::string TextOfMinutesLeft(std::int64_t minutesLeft);

    engine::SceneObject* m_Root = nullptr;
    widgets::Sprite* m_BuffImageSprite = nullptr;
    widgets::Label* m_LeftTimeLabel = nullptr;
    widgets::Label* m_BuffPercent = nullptr;
    // The minutes the time label shows; it is written again only when they change.
    std::optional<std::int64_t> m_ShownMinutesLeft;
};

}  // namespace game
