#pragma once
// One pooled row of the material quest list: the quest's material, name with
// the gathered count, story with its stage, ruby reward, and the take and
// claim buttons.  The row's widgets are created and bound by its prefab
// builder, so every clone of the template row carries its own.

#include "engine/Component.h"
#include "engine/Message.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
}

namespace game {

struct QuestTable;

class QuestListSlot : public engine::Component {
public:
    static constexpr const char* kPrefabName = "QuestListSlot";

    static void BuildRow(engine::SceneObject& row);

    void SetData(QuestTable* _pQST);
    void UpdateWindow();
    void ClickGetQuestBtn();
    void ClickGetRewardBtn();

    bool m_isUse = false;
    // The object of the row's material item slot.
    engine::SceneObject* m_MITSlot = nullptr;
    widgets::Label* m_QuestNameLabel = nullptr;
    widgets::Label* m_QuestStoryLabel = nullptr;
    widgets::Label* m_RewardRubyCntLabel = nullptr;
    engine::SceneObject* m_GetQuestBtnObj = nullptr;
    engine::SceneObject* m_GetRewardBtnObj = nullptr;
    QuestTable* m_pQST = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickGetQuestBtn", &QuestListSlot::ClickGetQuestBtn),
                engine::Method("ClickGetRewardBtn", &QuestListSlot::ClickGetRewardBtn))
};

}  // namespace game
