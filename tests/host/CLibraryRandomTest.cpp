// The desktop C library's generator, rebuilt for builds on other C libraries (the browser):
// it must draw exactly what this machine's rand() draws.

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/CLibraryRandom.h"

namespace {

TEST(CLibraryRandom, DrawsWhatTheDesktopCLibraryDraws) {
    struct Case {
        const char* name;
        bool seeded;
        unsigned seed;
    };
    // Unseeded (the game never seeds it), and seeds that exercise the seeding's edges.
    const Case cases[] = {{"unseeded", false, 0},
                          {"seed 0", true, 0},
                          {"seed 1", true, 1},
                          {"seed 42", true, 42},
                          {"seed 2^31-1", true, 2147483647u},
                          {"seed 2^32-1", true, 4294967295u}};
    for (const Case& c : cases) {
        host::CLibraryRandom ours;
        if (c.seeded) {
            ours.seed(c.seed);
            std::srand(c.seed);
        } else {
            std::srand(1);  // what an unseeded C library starts from
        }
        // Well past the 34-value ring and the index wrap at 34000.
        for (int i = 0; i < 100000; ++i) {
            const int expected = std::rand();
            const int drawn = ours.next();
            ASSERT_EQ(drawn, expected) << c.name << ", draw " << i;
        }
    }
    std::srand(1);
}

TEST(CLibraryRandom, FirstDrawsOfAnUnseededGenerator) {
    host::CLibraryRandom r;  // the sequence every unseeded run of the game sees
    EXPECT_EQ(r.next(), 1804289383);
    EXPECT_EQ(r.next(), 846930886);
    EXPECT_EQ(r.next(), 1681692777);
}

}  // namespace
