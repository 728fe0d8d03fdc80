#pragma once
// Placeholder of INNWindowManager until the hero collection and growth feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace widgets {
class Label;
}

namespace game {

class CharInvenData;
class LobbyCharSlot;

class INNWindowManager : public engine::Component {
public:
    std::string RES_ExpandInn(const std::string& _Result, const std::string& _text);
    std::string RES_ChangeSelectedChar(const std::string& _Result, const std::string& _text);
    std::string RES_setcharlock(const std::string& _Result, const std::string& _text);
    engine::Task REQ_ExpandInn();

    // The deck cost label, "{0} / {1}" (cost / limit), written by CharacterManager::SetCharacter.
    widgets::Label* m_DeckCostLabel = nullptr;
    // Redraws the four party cards, then refreshes the battle rating.
    void UpdateCharSlot();

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
    void UnFocusAllSlot();
    void SetCurSelectedCharUniqueIndex(int uniqueIndex);
    void UpdateCharInfo(std::shared_ptr<CharInvenData> hero);
    void ClickChangeCharBtn(LobbyCharSlot* slot);
};

}  // namespace game
