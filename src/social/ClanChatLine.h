#pragma once
// The view of one chat line: its message label and, on the line template, a
// ban button.  The recycling list binds it to an item through UpdateData; the
// live ticker fills its one line with SetData.

#include "social/ChatData.h"
#include "widgets/LineView.h"

namespace widgets {
class Label;
}

namespace game {

class ClanChatLine : public widgets::LineView {
public:
    widgets::Label* m_MessageLabel = nullptr;
    ChatDataPtr m_pClanChatData;

    // An ItemCellData shows its line; any other item (or none) leaves the view as it was.
    void UpdateData(widgets::CellData* data) override;
    void SetData(ChatDataPtr chat);
    // Asks to ban the sender of the line shown from chat (a box of kind BanChat);
    // nothing on a notice line or a line without a sender id.
    void ClickBanBtn();

    static constexpr const char* kPrefabName = "ClanChatLine";
    static constexpr int kBanChatNumber = 106;  // the confirmation, {0} = the line

    // The prefab builder: this view on the object, a message label child and a
    // ban button child whose click runs ClickBanBtn.
    static void BuildLine(engine::SceneObject& object);
    // A line made from the prefab (registered on first use) under the parent,
    // carrying the UI id (the template row of a board, or the ticker's line).
    static engine::SceneObject* BuildTemplate(engine::SceneObject& parent, int uiId);

    GC_MESSAGES(widgets::LineView, engine::Method("ClickBanBtn", &ClanChatLine::ClickBanBtn))
};

}  // namespace game
