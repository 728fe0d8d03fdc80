#include "core/Main.h"

namespace game {

void Main::RegisterInstances() {
#define GC_MAIN_REGISTER(Name) m_##Name = temp_##Name;
    GC_MAIN_REGISTERED_CLASSES(GC_MAIN_REGISTER)
#undef GC_MAIN_REGISTER
    m_Analytics = temp_Analytics;
    m_Vesk_IDManager = &m_IDManager;
}

void Main::ResetRegistry() {
#define GC_MAIN_RESET(Name) m_##Name = nullptr;
    GC_MAIN_REGISTERED_CLASSES(GC_MAIN_RESET)
#undef GC_MAIN_RESET
    m_Analytics = nullptr;
    m_Vesk_IDManager = nullptr;
    m_ServerTime = 0;
    m_LastCheckTime = engine::LocalDateTime{};
}

}  // namespace game
