#pragma once
// What the battle shows on the battle screen (StageWindowManager): the raid
// damage total, the intro tip, the obtained-item slot, the MP gauge and its
// visibility.  Each call reaches the hub's screen and does nothing without one.

#include <string>

namespace game {

struct MaterialItemTable;

class BattleScreenLink {
public:
    BattleScreenLink() = delete;

    // Whether the battle screen is shown (the MP charge runs only then).
    static bool isVisible();
    static void UpdateRaidDamageLabel(long long _Total);
    static void ShowIntroTip(int _Index);
    static void ShowObtainItem(MaterialItemTable* _pMIT);
    static void SetMPGauge(float _Value, const std::string& _Text);
};

}  // namespace game
