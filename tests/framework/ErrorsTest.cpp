/*
 * Checks that the errors return the text or parameter name they were constructed with.
 */
#include "framework/Errors.h"

#include <gtest/gtest.h>

using namespace Zorvex::Tandrel;

TEST(Errors, CarryTheirTexts) {
    EXPECT_STREQ(InvalidOperationError("Cannot do that.").what(), "Cannot do that.");
    const ArgumentNullError e("callback");
    EXPECT_EQ(e.ParameterName(), "callback");
    EXPECT_STREQ(e.what(), "callback");
}
