/*
 * Draws one scored try and passes its digits on to the play window's wheels. RegisterPrefab lays
 * out the row, Awake binds its children by name, and SetData parses the result line through
 * ReadResultLine. The wheels are shared by all rows, so they keep the digits of whichever row was
 * drawn last.
 */
#include "activities/PasswordChestPalySlot.h"

#include <algorithm>
#include <vector>

#include "activities/PWChestPlayWindow.h"
#include "activities/PasswardChestPlayingbtn.h"
#include "activities/PasswordChestPalySlotNumber.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "engine/Resources.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "widgets/Label.h"

namespace game {

void PasswordChestPalySlot::RegisterPrefab(engine::Resources& resources) {
    // A second call leaves the registered prefab alone.
    if (resources.Exists(kRowPrefab)) return;
    resources.RegisterPrefab(kRowPrefab, [](engine::SceneObject& row) {
        row.CreateChild("CurMaxCnt")->AddComponent<widgets::Label>();
        for (int i = 0; i < kDigits; ++i) {
            engine::SceneObject* number = row.CreateChild("Number" + std::to_string(i));
            number->AddComponent<PasswordChestPalySlotNumber>();
            PasswordChestPalySlotNumber::BuildWidgets(*number);
        }
        row.AddComponent<PasswordChestPalySlot>();
    });
}

// The names must match those RegisterPrefab gives the children; one that is not found leaves its
// pointer null, and SetData skips it.
void PasswordChestPalySlot::Awake() {
    engine::SceneObject& row = gameObject();
    if (engine::SceneObject* label = row.Find("CurMaxCnt")) m_CurMaxCntLabel = label->GetComponent<widgets::Label>();
    for (int i = 0; i < kDigits; ++i)
        if (engine::SceneObject* number = row.Find("Number" + std::to_string(i)))
            m_PasswordChestPalySlotNumbers[i] = number->GetComponent<PasswordChestPalySlotNumber>();
}

bool PasswordChestPalySlot::ReadResultLine(const std::string& line, std::array<int, 2 * kDigits>& values) {
    std::vector<int> read;
    // The count is checked first, because the digit test below reads the first four entries.
    // States are not range-checked: one outside 0 to 2 leaves the row's colours unchanged and the
    // wheel unlocked.
    if (!CellParsers::DotSplit(read, line) || read.size() != values.size()) return false;
    if (!std::all_of(read.begin(), read.begin() + kDigits, [](int digit) { return digit >= 0 && digit <= 9; }))
        return false;
    std::copy(read.begin(), read.end(), values.begin());
    return true;
}

void PasswordChestPalySlot::SetData(int iCnt, const std::string& _State) {
    PWChestPlayWindow* play = Main::m_PWChestPlayWindow;
    std::array<int, 2 * kDigits> values{};
    // The play window keeps only lines that read; a stray one draws no digits.
    if (ReadResultLine(_State, values)) {
        // Digit i pairs with the state four places on: in "1,2,3,4,2,0,1,0" the first wheel is set
        // to 1 with state 2 and locks, while the second shows 2 with state 0 and stays free.
        for (int i = 0; i < kDigits; ++i) {
            if (m_PasswordChestPalySlotNumbers[i]) m_PasswordChestPalySlotNumbers[i]->Init(values[i], values[i + kDigits]);
            if (play && play->m_PasswardChestPlayingbtns[i])
                play->m_PasswardChestPlayingbtns[i]->SetLastState(values[i], values[i + kDigits]);
        }
    }
    if (m_CurMaxCntLabel) m_CurMaxCntLabel->SetText(text::Format("{0} / {1}", iCnt, play ? play->m_MaxTryCnt : 0));
}

}  // namespace game
