// The guarded controls of these windows, as rows of the one intent table.

#include "core/IntentRows.h"

namespace game::intenttest {

std::vector<IntentRow> UnionIntentRows() { return {}; }

}  // namespace game::intenttest
