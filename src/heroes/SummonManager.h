#pragma once
// Placeholder of SummonManager until the hero collection and growth feature is built: it answers
// the commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class SummonManager : public engine::Component {
public:
    std::string RES_StartSummon(const std::string& _Result, const std::string& _text);
    std::string RES_SkipSummon(const std::string& _Result, const std::string& _text);
    std::string RES_Summon(const std::string& _Result, const std::string& _text);
    std::string RES_InstantSummon(const std::string& _Result, const std::string& _text);

    void InitServerData(int _iSummonStoneGrade, int _iSummonStartTime);

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
    void SummonEffectOn();
    void ClickArriveBtn();
};

}  // namespace game
