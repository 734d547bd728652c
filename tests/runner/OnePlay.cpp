// The main of the played tests. A process can hold only one JVM and one game, so it runs one test: CTest starts it
// once for each test that it discovered. A run that would play more than once is refused before anything plays.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace {

class OnePlayOnly : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& tests, int iteration) override {
        if (tests.test_to_run_count() <= 1 && iteration == 0) return;
        std::fprintf(stderr,
                     "A process plays only once, and this run would play %d tests %s: choose one with "
                     "--gtest_filter, or run them with ctest\n",
                     tests.test_to_run_count(), iteration == 0 ? "once" : "again");
        std::exit(2);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OnePlayOnly);
    return RUN_ALL_TESTS();
}
