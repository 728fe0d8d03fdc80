/*
 * Turns script lines into the fields of the current talk step. Lines come in one at a time; each
 * overwrites just the fields it names, and the speech line returns true to mark the step complete.
 * Values persist from line to line and step to step until Reset or ResetPassAction, which cover
 * separate fields.
 */
#include "ui/TalkWindowState.h"

#include <vector>

#include "text/Parse.h"
#include "text/Split.h"

namespace game {

namespace {

constexpr std::string_view kCharIndex = "charindex";
constexpr std::string_view kCharState = "charstate";
constexpr std::string_view kCharSide = "charside";
constexpr std::string_view kLoadAniFile = "loadanifile";
constexpr std::string_view kSetAniName = "setaniname";
constexpr std::string_view kMustNeedAction = "mustNeedAction";
constexpr std::string_view kSpeech = "speech";

// The line with every "key=" removed.
std::string ValueOf(std::string_view line, std::string_view key) {
    // With key "charindex", "charindex=12" becomes "12". Anything else on the line stays in the
    // result, so "charindex=12 charside=1" gives "12 charside=1", which is no number.
    std::string assignment(key);
    assignment += '=';
    return text::Replace(line, assignment, "");
}

void ReadNumber(std::string_view line, std::string_view key, int& destination) {
    // Parsed into a local first, so a failed parse cannot touch the destination.
    int value = 0;
    if (text::TryParse(ValueOf(line, key), value)) destination = value;
}

}  // namespace

void TalkWindowState::Reset() {
    m_CharIndex = 0;
    m_CharSide = 0;
    m_CharState = 0;
    m_CharName.clear();
    m_Speech.clear();
}

void TalkWindowState::ResetPassAction() {
    m_CurTalkPassActionString = kMouseClick;
    m_CurTalkPassActionRequireCnt = 1;
}

bool TalkWindowState::ApplyScriptLine(std::string_view line) {
    if (text::Contains(line, kCharIndex)) ReadNumber(line, kCharIndex, m_CharIndex);
    if (text::Contains(line, kCharState)) ReadNumber(line, kCharState, m_CharState);
    if (text::Contains(line, kCharSide)) ReadNumber(line, kCharSide, m_CharSide);
    if (text::Contains(line, kLoadAniFile)) m_LoadFileName = ValueOf(line, kLoadAniFile);
    if (text::Contains(line, kSetAniName)) m_SetAniName = ValueOf(line, kSetAniName);
    if (text::Contains(line, kMustNeedAction)) {
        const std::vector<std::string> parts = text::Split(ValueOf(line, kMustNeedAction), '^');
        // "mustNeedAction=mouseclick^3" splits into "mouseclick" and "3". The count is parsed
        // before either field is written, so action and count change together or not at all.
        int count = 0;
        if (parts.size() >= 2 && text::TryParse(parts[1], count)) {
            m_CurTalkPassActionString = parts[0];
            m_CurTalkPassActionRequireCnt = count;
        }
    }
    // "SetMask" and "SetPieceType" are read by nothing.
    if (text::Contains(line, kSpeech)) {
        // Tested last, so other keys on the same line are applied before the return.
        m_Speech = ValueOf(line, kSpeech);
        return true;
    }
    return false;
}

}  // namespace game
