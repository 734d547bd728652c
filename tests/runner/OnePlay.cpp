// The main of the played tests. A process can play only once, so a run that the runner did not start for a single
// test is handed, with its arguments, to the runner, which starts this program again for each test it selects.

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (!std::getenv(SUNPETAL_ONE_PLAY)) {
        std::vector<char*> arguments(argv, argv + argc + 1);
        arguments[0] = const_cast<char*>(SUNPETAL_RUNNER_PROGRAM);
        execv(arguments[0], arguments.data());
        std::perror(SUNPETAL_RUNNER_PROGRAM);
        return 127;
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
