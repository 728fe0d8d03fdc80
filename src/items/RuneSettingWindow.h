#pragma once
// Placeholder of RuneSettingWindow until the equipment, runes, materials and shop feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"

namespace game {

struct RuneTable;

class RuneSettingWindow : public engine::Component {
public:
    std::string RES_SettingRune(const std::string& _Result, const std::string& _text);
    std::string RES_RemoveRune(const std::string& _Result, const std::string& _text);
    std::string RES_RuneSlotUnLock(const std::string& _Result, const std::string& _text);
    void ClickRuneSettingBtn(RuneTable* _RNT);
    void ClickRuneRemoveBtn(RuneTable* _RNT, int _SlotIndex);
    void ClickRuneSlotUnLockBtn(int _SlotIndex);
};

}  // namespace game
