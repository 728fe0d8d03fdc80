#pragma once
// The card of the three friend windows: one other-player record (or the
// player's own) with nickname, clan and union, greeting, last connect time,
// battle rating and the selected heroes, and the card buttons its window's row
// template wires (greeting edit, mail, remove, accept, request).

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "social/FriendData.h"

namespace engine {
class Resources;
class SceneObject;
}  // namespace engine
namespace widgets {
class Label;
}  // namespace widgets

namespace game {

class CharInvenData;
class InnCharListSlot;

class FriendListSlot : public engine::Component {
public:
    static constexpr int kHeroSlots = 4;

    // The buttons a row template carries.
    enum ButtonSet { FriendRow, SearchRow, RequestRow };
    static constexpr const char* kFriendRowPrefab = "FriendListSlot";
    static constexpr const char* kSearchRowPrefab = "SearchFriendListSlot";
    static constexpr const char* kRequestRowPrefab = "OtherFriendListSlot";
    // Registers the three row templates' prefabs (once).
    static void RegisterPrefabs(engine::Resources& resources);

    void Awake() override;
    void SetData(FriendData _Data);

    void ClickMessageEdit();
    void ClickMessageBtn();
    void ClickAbandonBtn();
    void ClickAddFriendBtn();
    void ClickRequestFriendBtn();
    void ClickVisitBtn() {}
    void ClickGiftBtn() {}


    bool m_isUse = false;
    FriendData m_pFriendData;
    widgets::Label* m_FriendNameLabel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_LastConnectDayLabel = nullptr;
    widgets::Label* m_BattleRatingLabel = nullptr;
    widgets::Label* m_MessageLabel = nullptr;
    widgets::Label* m_HeroCnt = nullptr;
    std::array<InnCharListSlot*, kHeroSlots> m_FriendMasterCharSlot{};
    // The hero each position shows (null: nothing shown there).
    std::array<std::shared_ptr<CharInvenData>, kHeroSlots> m_ShownHeroes{};
    engine::SceneObject* m_MessageEditObjRoot = nullptr;
    engine::SceneObject* m_FriendOutObjRoot = nullptr;

    GC_MESSAGES(engine::Component,
                engine::Method("ClickMessageEdit", &FriendListSlot::ClickMessageEdit),
                engine::Method("ClickMessageBtn", &FriendListSlot::ClickMessageBtn),
                engine::Method("ClickAbandonBtn", &FriendListSlot::ClickAbandonBtn),
                engine::Method("ClickAddFriendBtn", &FriendListSlot::ClickAddFriendBtn),
                engine::Method("ClickRequestFriendBtn", &FriendListSlot::ClickRequestFriendBtn),
                engine::Method("ClickVisitBtn", &FriendListSlot::ClickVisitBtn),
                engine::Method("ClickGiftBtn", &FriendListSlot::ClickGiftBtn))

private:
    static void BuildRow(engine::SceneObject& row, ButtonSet buttons);
    void ShowHeroes();
};

}  // namespace game
