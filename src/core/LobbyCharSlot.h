#pragma once
// A party hero card: the hero's grade frame, class icon, level, face, name,
// stars, battle point and 3D model, with a talk balloon.  The lobby has four
// (UI ids 6170 to 6173, party slots 0 to 3); the inn reuses the class for its
// four party slots, where a tap chooses the hero instead of opening its card.
//
// The model is the resource named by the hero row's model name, or
// "Ch10_Gray" when there is no such resource, on the layer "Lobby" (lobby
// cards) or "Vesk" (UI).

#include <memory>
#include <string>

#include "core/InnCharListSlotOpenType.h"
#include "core/LobbyTalkingModel.h"
#include "data/CharInvenData.h"

namespace widgets {
class Button;
}

namespace game {

class CharStarController;

class LobbyCharSlot : public LobbyTalkingModel {
public:
    using Record = std::shared_ptr<CharInvenData>;

    static constexpr const char* kFallbackModelName = "Ch10_Gray";
    static constexpr const char* kEmptyGradeFrame = "box_1grade";

    bool m_isUse = false;        // not used by the card
    bool m_FloowCamera = false;  // follows its 3D model on screen every frame
    bool m_isLobby_Layer = false;  // the model's layer: "Lobby" when true, "Vesk" when false
    InnCharListSlotOpenType m_InnCharListSlotOpenType = InnCharListSlotOpenType::SelectedCharSlot;
    Record m_pCharInvenData;     // the hero shown, or none

    // Set with the scene.
    widgets::Label* m_LevelLabel = nullptr;
    widgets::Sprite* m_CharSprite = nullptr;
    widgets::Label* m_CharNameLabel = nullptr;
    CharStarController* m_CharStarController = nullptr;
    engine::SceneObject* m_ShowRoot = nullptr;  // the filled look
    engine::SceneObject* m_HideRoot = nullptr;  // the empty look
    engine::SceneObject* m_FocusObj = nullptr;  // focus marker (inn)
    widgets::Button* m_ChangeBtn = nullptr;     // party change button (inn)
    engine::SceneObject* m_UseMarkObj = nullptr;  // in-party mark, with click action Inven
    int m_CharSlotIndex = 0;                    // party slot 0 to 3
    widgets::Label* m_ChangeBtnLabel = nullptr;
    widgets::Label* m_UpgradeCntLabel = nullptr;  // always shown empty
    widgets::Label* m_BattlePointLabel = nullptr;  // not written by the card
    widgets::Sprite* m_ArmyTypeIcon = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_EnchantOptionLabel = nullptr;  // the battle point "{0:N0}"
    widgets::Sprite* m_MatchSprite = nullptr;        // optional
    widgets::Sprite* m_GradeSprite = nullptr;        // optional

    // Hides a showing balloon, keeps the record (null: empty card) and redraws.
    void SetData(Record record);
    void UpdateWindow();
    // Replaces the 3D model.
    void SetCharImage();
    void SetOpenType(InnCharListSlotOpenType type) { m_InnCharListSlotOpenType = type; }
    // The card's tap: the hero card window (Lobby) or the inn's choice (SelectedCharSlot).
    void ClickChar();
    // The change button's tap: the inn moves its chosen hero into this card's slot.
    void ClickChangeBtn();
    // A line in the balloon after the delay, for 2 seconds.
    void SetTalk(const std::string& text, float delay) { StartTalk(text, delay); }
    // Removes the 3D model.
    void CloseWindow() { RemoveModel(); }

    // The class icon sprite of a hero class; null for a value outside the classes.
    static const char* ArmyTypeIconName(int armyType);

    // Builds a card on the object: the component, its tap, the filled and the
    // empty look, the grade frame, the inn's focus marker and change button,
    // the model root and the hidden balloon.  A lobby card puts its model on
    // the layer "Lobby", an inn card on "Vesk".
    static LobbyCharSlot* BuildWidgets(engine::SceneObject& cardObject, bool lobbyCard);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickChar", &LobbyCharSlot::ClickChar),
                engine::Method("ClickChangeBtn", &LobbyCharSlot::ClickChangeBtn),
                engine::Method("UpdateWindow", &LobbyCharSlot::UpdateWindow),
                engine::Method("CloseWindow", &LobbyCharSlot::CloseWindow))

protected:
    bool FollowsModel() const override { return m_FloowCamera; }

private:
    void ShowEmpty();
};

}  // namespace game
