/*
 * Checks that SplitFields splits the text followed by the filler on commas, keeping empty fields.
 */
#include "store/text.h"

#include <gtest/gtest.h>

namespace nuboteru {
namespace {

TEST(SplitFieldsTest, TheFillerMakesMissingFieldsExist) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(SplitFields("2", ",1,1,1,1"), (Fields{"2", "1", "1", "1", "1"}));
    EXPECT_EQ(SplitFields("", ",1,1,1,1"), (Fields{"", "1", "1", "1", "1"}));
    EXPECT_EQ(SplitFields("Taro", ",,,"), (Fields{"Taro", "", "", ""}));
    EXPECT_EQ(SplitFields("a,,b", ""), (Fields{"a", "", "b"}));
    // Five given fields plus the filler's four give nine: the filler is added after, not laid
    // over.
    EXPECT_EQ(SplitFields("0,0,7,0,0", ",1,1,1,1").size(), 9u);
}

}  // namespace
}  // namespace nuboteru
