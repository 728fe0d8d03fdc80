/*
 * Sends the edited notice of the player's group and puts the answered text into the notice label
 * and the group record. The group's index and code are read once per edit and travel with the
 * request, and its intent is noted as it is sent, so the answer can be matched to the group shown.
 */
#include "social/GroupNoticePopup.h"

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/TypedText.h"
#include "social/SocialRequest.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game {

// Index and code are captured by value now, so the request names the group of the click even if it
// runs after the player has changed groups.
SendGuard::MakeRequest GroupNoticePopup::EditRequest(std::string text) {
    std::int32_t index = -1;
    std::int32_t code = 0;
    m_Config.readGroup(index, code);
    return [this, index, code, text = std::move(text)] { return SendNotice(index, code, text); };
}

engine::Task GroupNoticePopup::SendNotice(std::string text) { return EditRequest(std::move(text))(); }

engine::Task GroupNoticePopup::SendNotice(std::int32_t index, std::int32_t code, std::string text) {
    const Config& config = m_Config;
    return SocialRequest::Send(config.command, [this, &config, index, typed = std::move(text), code](RequestDictionary& keys) {
        // Noted while the keys are filled, under the same intent text that EditIntent builds.
        NoteSent(GroupIntent(index));
        keys.Add(config.indexKey, index);
        keys.Add("Message", typed);
        keys.Add(config.codeKey, code);
    });
}

std::string GroupNoticePopup::EditIntent() const {
    std::int32_t index = -1;
    std::int32_t code = 0;
    m_Config.readGroup(index, code);
    return GroupIntent(index);
}

std::string GroupNoticePopup::GroupIntent(std::int32_t index) const { return SendGuard::Intent(m_Config.command, index); }

std::string GroupNoticePopup::HandleNoticeAnswer(const std::string& result, const std::string& body) {
    const Config& config = m_Config;
    return HandleAnswer(
        result, body, 1,
        [this, &config](AnswerRecord& record) {
            // Checked before either write, so label and record change together or not at all.
            if (!AnswersShownTarget()) return;
            const std::string& notice = record.Text(0);
            if (Main::m_Vesk_IDManager != nullptr)
                if (auto* label = Main::m_Vesk_IDManager->FindInID<widgets::Label>(config.noticeLabelId))
                    label->SetText(TypedText::EscapeMarkup(notice));
            // Stored as typed, and escaped only for the label: the tab escapes the record's notice
            // at each redraw, so a stored escaped text would be escaped twice.
            config.storeNotice(notice);
        },
        kSuccessNumber, config.command);
}

}  // namespace game
