/*
 * Checks that shared texts are kept unchanged and in order, empty and non-ASCII ones included,
 * until Clear empties the record.
 */
#include "platform/ShareSheet.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ShareSheetTest, RecordsEverySharedTextInOrder) {
    ShareSheet sheet;
    sheet.Share("first invitation");
    sheet.Share("");
    sheet.Share("친구코드 = 42");
    EXPECT_EQ(sheet.shared(), (std::vector<std::string>{"first invitation", "", "친구코드 = 42"}));
    sheet.Clear();
    EXPECT_TRUE(sheet.shared().empty());
}

}  // namespace
}  // namespace platform
