/*
 * Runs the screen on which a hero turns into the form given by EvolvedIndex, on top of the shared
 * flow of HeroGrowthWindow. OpenWindow fills a separate preview record before it hands the target
 * to the base, and IsCandidate decides which heroes may be consumed. A tap sends the target with
 * the chosen material, and RES_chardefaultgradeup then writes the new row index to the album and
 * the inventory.
 */
#include "heroes/CharDefaultGradeUpWindow.h"

#include <optional>

#include "activities/AchievementListWindow.h"
#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "heroes/BeforeChar.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

// The 1 stands where CharEnchantWindow puts kMaterialCount, so one hero is consumed per evolution.
const HeroGrowthWindow::Shape CharDefaultGradeUpWindow::kShape = {
    10500, 10502, 10505, 10506, 10507, 10508, 10530, 10531, 10533, 10534, 10540, 1, 10599,
    InnCharListSlotOpenType::DefaultGradeUpList, InnCharListSlotOpenType::DefaultGradeUpresources, 1.0f,
    0, 0, 0, 0};

engine::SceneObject* CharDefaultGradeUpWindow::BuildWidgets(engine::SceneObject& windowObject) {
    return BuildShape(windowObject, kShape, "CharDefaultGradeUpPanel");
}

// Row 170 gives 210 and 215 gives 219, while 174 gives -1, which OpenWindow turns back into 174.
int CharDefaultGradeUpWindow::EvolvedIndex(int heroIndex) {
    if (heroIndex >= 168 && heroIndex <= 173) return heroIndex + 40;
    if (heroIndex >= 214 && heroIndex <= 217) return heroIndex + 4;
    return -1;
}

// The material must share the target's index, so a target of index 170 does not accept a 171. A
// hero without a table row is turned down before its default grade is read.
bool CharDefaultGradeUpWindow::IsCandidate(const CharInvenData& hero) const {
    return m_TargetCharInvenData && hero.pCHT && hero.pCHT->m_DefaultGrade == kMaterialDefaultGrade &&
           hero.m_CharIndex == m_TargetCharInvenData->m_CharIndex;
}

void CharDefaultGradeUpWindow::OpenWindow(Record target) {
    if (!target) return;
    // The preview keeps the hero's experience, grade, options and runes, without stat points or skill slot.
    auto preview = std::make_shared<CharInvenData>();
    const int evolved = EvolvedIndex(target->m_CharIndex);
    preview->m_CharIndex = evolved >= 0 ? evolved : target->m_CharIndex;
    preview->m_UniqueIndex = target->m_UniqueIndex;
    preview->m_CurExp = target->m_CurExp;
    preview->m_CurGrade = target->m_CurGrade;
    preview->m_BuffIndex = target->m_BuffIndex;
    preview->m_BuffValue = target->m_BuffValue;
    preview->m_RuneIndexes = target->m_RuneIndexes;
    preview->m_CurBP = target->m_CurBP;
    preview->m_isLock = target->m_isLock;
    // Looked up by the preview's own index, as the target's pCHT belongs to the row before the
    // evolution.
    preview->pCHT = Main::m_GameTableManager ? Main::m_GameTableManager->Find_CHT_Table(preview->m_CharIndex) : nullptr;
    m_PreviewCharInvenData = preview;
    // The target is moved away here, so reads of it have to stand above this line. The after slot
    // is set afterwards, so that the preview replaces whatever the base has drawn there.
    OpenOnTarget(std::move(target));
    if (m_AfterCharSlot) m_AfterCharSlot->SetData(*m_PreviewCharInvenData);
    UpdateResourceCharList();
}

void CharDefaultGradeUpWindow::UpdateResourceCharList() {
    HeroGrowthWindow::UpdateResourceCharList();
    if (m_AfterCharSlot && m_TargetCharInvenData)
        m_AfterCharSlot->UpdateGrade(m_TargetCharInvenData->m_CurGrade == 7 ? 1 : 0);
    if (m_EnchantPriceLabel) m_EnchantPriceLabel->SetText(text::Format("{0:N0}", kPrice));
    SetButtonEnabled(m_EnchantButton, !m_ResourceCharList.empty() && HasGold(kPrice));
}

void CharDefaultGradeUpWindow::ClickEnchantBtn() { StartTask(REQ_chardefaultgradeup()); }

engine::Task CharDefaultGradeUpWindow::REQ_chardefaultgradeup() {
    if (!m_TargetCharInvenData) return engine::Task();
    const int target = m_TargetCharInvenData->m_UniqueIndex;
    const std::string materials = GetResourceCharUniqueIndexString();
    // Both values are copied into the callback, so the request names the heroes chosen at the tap
    // even if the selection changes before the keys are built.
    std::function<void(RequestDictionary&)> keys = [target, materials](RequestDictionary& dictionary) {
        dictionary.Add("TargetCharUniqueIndex", target);
        dictionary.Add("ResourceCharUniqueIndex", materials);
        if (AchievementListWindow* achievements = Main::m_AchievementListWindow)
            dictionary.Add("NewAchievementState", achievements->CreateAchievementString());
    };
    return SendGrowthRequest("chardefaultgradeup", materials, std::move(keys));
}

namespace {

struct EvolutionAnswer {
    int target = 0;
    int heroIndex = 0;
    std::int64_t total = 0;
};

}  // namespace

std::string CharDefaultGradeUpWindow::RES_chardefaultgradeup(const std::string& _Result, const std::string& _text) {
    return ApplyPaidAnswer<EvolutionAnswer>(
        _Result, _text, "chardefaultgradeup", false,
        [](AnswerRecord& record, EvolutionAnswer& answer) {
            // Column 2 is the index of the evolved row. With no table manager there is nothing to
            // check it against, and the record passes.
            answer.heroIndex = record.Int(2);
            // A row the tables do not hold is refused.
            return Main::m_GameTableManager == nullptr || Main::m_GameTableManager->Find_CHT_Table(answer.heroIndex);
        },
        [](const EvolutionAnswer& answer) {
            if (CharacterManager* heroes = Main::m_CharacterManager) {
                heroes->UpdateCharAlbum(answer.heroIndex);
                heroes->UpdateCharIndexInvenChar(answer.target, answer.heroIndex);
            }
            return true;
        });
}

}  // namespace game
