/*
 * Supplies the ranking list's row: a prefab with three named labels and the component that fills
 * them.
 */
#include "stage/InfinityRankingRow.h"

#include "core/TypedText.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

namespace {

widgets::Label* ChildLabel(engine::SceneObject& row, const char* name) {
    engine::SceneObject* child = row.Find(name);
    return child != nullptr ? child->GetComponent<widgets::Label>() : nullptr;
}

}  // namespace

void InfinityRankingRow::RegisterPrefab(engine::Resources& resources) {
    // The prefab is registered once per resource store, so the window's widgets may be built
    // again.
    if (resources.Exists(kRowPrefab)) return;
    resources.RegisterPrefab(kRowPrefab, [](engine::SceneObject& row) {
        // The labels are created before the component whose Awake looks them up, under the same
        // three names.
        for (const char* name : {"Rank", "NickName", "Point"}) row.CreateChild(name)->AddComponent<widgets::Label>();
        row.AddComponent<InfinityRankingRow>();
    });
}

void InfinityRankingRow::Awake() {
    m_RankLabel = ChildLabel(gameObject(), "Rank");
    m_NickNameLabel = ChildLabel(gameObject(), "NickName");
    m_PointLabel = ChildLabel(gameObject(), "Point");
}

void InfinityRankingRow::SetData(int ranking, const std::string& nickname, std::int64_t points) {
    if (m_RankLabel) m_RankLabel->SetText(text::Format("{0}", ranking));
    // Escaping makes a nickname appear as typed instead of being read as label markup.
    if (m_NickNameLabel) m_NickNameLabel->SetText(TypedText::EscapeMarkup(nickname));
    if (m_PointLabel) m_PointLabel->SetText(text::Format("{0:N0}", points));
}

}  // namespace game
