/*
 * Checks Orvel::MatrixDynamic: new matrices are zero and row-major, at(x, y) addresses y * width +
 * x, resize keeps the leading elements in storage order and zeroes new ones, and an empty matrix
 * has a null data pointer.
 */
#include "filter/MatrixDynamic.h"

#include <gtest/gtest.h>

namespace {

TEST(MatrixDynamic, CreatedZeroRowMajor)
{
    Orvel::MatrixDynamic<float> m(3, 2);
    EXPECT_EQ(m.width(), 3);
    EXPECT_EQ(m.height(), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.data()[i], 0.0f);
    m.at(2, 1) = 5.0f;
    // Element (2, 1) of a 3-wide matrix is at index 1 * 3 + 2 = 5.
    EXPECT_EQ(m.data()[5], 5.0f);
}

TEST(MatrixDynamic, Resize)
{
    Orvel::MatrixDynamic<unsigned char> m(4, 4);
    for (int i = 0; i < 16; ++i)
        m.data()[i] = static_cast<unsigned char>(i + 1);

    m.resize(4, 4);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.data()[i], i + 1);

    m.resize(2, 3); // keeps the first six in storage order
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.data()[i], i + 1);
    // The size grows from six elements to 2 x 5 = 10, so indices 6 to 9 are the new zeros.
    m.resize(5, 2); // new elements are zero
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(m.data()[i], 0);

    m.resize(0, 0);
    // Resizing to nothing and default construction both leave no storage.
    EXPECT_EQ(m.data(), nullptr);
    EXPECT_EQ(Orvel::MatrixDynamic<float>().data(), nullptr);
}

} // namespace
