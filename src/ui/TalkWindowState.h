#pragma once
// The values of the talk window's current step, and the script language that
// sets them.  A script line holds one key and its value as key=value; a line is
// recognised by containing a key's name anywhere in it (case-sensitive), and
// its value is the line with every "key=" of that key removed.  A line is
// tested against every key in the order below and applied for each it holds:
//   charindex      speaker: talk-speaker row index (-1: none)
//   charstate      kept, no visible effect
//   charside       kept; the window always uses face holder 1
//   loadanifile    a resource to load under the talk panel
//   setaniname     the animation state the loaded object cross-fades to
//   mustNeedAction the step's pass action and its count, "action^count"
//   SetMask        no effect
//   SetPieceType   no effect
//   speech         the speech; this line ends the step
// A number that does not read as a decimal integer leaves its value unchanged,
// and so does a "mustNeedAction" without an action and a count.

#include <string>
#include <string_view>

namespace game {

class TalkWindowState {
public:
    static constexpr const char* kMouseClick = "mouseclick";
    static constexpr const char* kNormalPiece = "normalpiece";
    static constexpr const char* kSettingEnd = "settingend";

    int m_CharIndex = 0;
    int m_CharSide = 0;
    int m_CharState = 0;
    std::string m_CharName;
    std::string m_Speech;
    std::string m_LoadFileName;
    std::string m_SetAniName;
    std::string m_CurTalkPassActionString = kMouseClick;
    int m_CurTalkPassActionRequireCnt = 1;

    // Clears the speaker, side, state, name and speech; the rest is kept.
    void Reset();
    // The pass action of a fresh step: a tap.
    void ResetPassAction();
    // Applies one script line; true when it holds "speech" (the step ends).
    bool ApplyScriptLine(std::string_view line);
};

}  // namespace game
