/*
 * Picks a renderer's sprite name once, at start, from the stored language index; a language
 * changed later does not reach a picture already started.
 */
#include "core/IntroTextChangeLanguage.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "engine/Renderer.h"

namespace game {

void IntroTextChangeLanguage::Start() {
    if (pSP == nullptr || Main::m_UserData == nullptr) return;
    switch (Main::m_UserData->m_SelectedLanguageIndex) {
        case 0: pSP->spriteName = m_Sprite_Kor; break;
        case 1: pSP->spriteName = m_Sprite_Eng; break;
        case 2: pSP->spriteName = m_Sprite_Jap; break;
        default: break;
    }
}

}  // namespace game
