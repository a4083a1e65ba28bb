#include "tests/Support.h"

using testing_support::FormTest;

TEST_F(FormTest, WindowHasItsDesignedSize)
{
    EXPECT_EQ(form.Width(), 9075);
    EXPECT_EQ(form.Height(), 4740);
    EXPECT_EQ(form.width(), 605);
    EXPECT_EQ(form.height(), 316);
}
