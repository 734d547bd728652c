// Runs each test of another test program in a child process of its own, for tests that can run only once in a
// process. It stands in for every test of that program, so that filtering, shuffling, repeating and the report are
// the framework's own; the children run ahead, as many at a time as there are cores, and each test waits for its
// own child and fails with that child's output when the child did not pass.
//
// Besides the framework's flags: --jobs=N, how many children run at a time, and --timeout=SECONDS, for each child.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string program = SUNPETAL_CHILD_PROGRAM;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    double timeoutSeconds = 300;
};

struct Outcome {
    enum class Verdict { Passed, Skipped, Failed } verdict = Verdict::Failed;
    std::string reason;
    std::string output;
};

// A child that runs the program with these arguments, its output on a pipe, in a process group of its own. The
// framework's variables of the environment stay behind: they would shard, filter or write reports in the child too.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (char** variable = environ; *variable; ++variable) {
            if (std::strncmp(*variable, "GTEST_", 6) != 0) envp.push_back(*variable);
        }
        // Tells the program that it runs for the runner, and does not hand itself over to it.
        static char onePlay[] = SUNPETAL_ONE_PLAY "=1";
        envp.push_back(onePlay);
        envp.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            // Only calls that are safe after a fork in a program with threads.
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(127);
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(ends[1]);
        if (m_pid < 0) {
            close(ends[0]);
            throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
        }
        setpgid(m_pid, m_pid);  // Either side may come first.
        m_output = ends[0];
        fcntl(m_output, F_SETFL, O_NONBLOCK);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!m_exited) end();
        close(m_output);
    }

    int output() const { return m_output; }
    const std::string& text() const { return m_text; }
    bool exited() const { return m_exited; }
    int status() const { return m_status; }

    // Takes what has been written; answers false at the end of the output.
    bool read() {
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(m_output, buffer, sizeof buffer);
            if (count > 0) {
                m_text.append(buffer, static_cast<std::size_t>(count));
            } else if (count < 0 && errno == EINTR) {
                continue;
            } else {
                return count < 0 && errno == EAGAIN;
            }
        }
    }

    // Once the child has ended, what it started in its group ends too, so that nothing holds the pipe open. The
    // group is ended before the child is reaped, while its number cannot yet be another's.
    bool reap(bool wait = false) {
        siginfo_t info{};
        if (!m_exited && waitid(P_PID, m_pid, &info, WEXITED | WNOWAIT | (wait ? 0 : WNOHANG)) == 0 && info.si_pid) {
            end();
        }
        return m_exited;
    }

    void end() {
        kill(-m_pid, SIGKILL);
        while (waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {
        }
        m_exited = true;
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_text;
    bool m_exited = false;
    int m_status = 0;
};

// All that a command printed, for the list of tests.
std::string outputOf(const std::vector<std::string>& arguments) {
    Child child(arguments);
    while (child.read()) {
        pollfd entry{child.output(), POLLIN, 0};
        poll(&entry, 1, -1);
    }
    child.reap(true);
    if (!WIFEXITED(child.status()) || WEXITSTATUS(child.status()) != 0)
        throw std::runtime_error("Cannot list the tests of " + arguments[0] + ":\n" + child.text());
    return child.text();
}

struct Listed {
    std::string suite, name, typeParam, valueParam;
    std::string fullName() const { return suite + "." + name; }
};

// The framework's listing: a suite's name and a dot at the start of a line, its tests indented, each followed by
// its parameter after a hash.
std::vector<Listed> listTests(const std::string& program) {
    std::vector<Listed> tests;
    std::istringstream lines(outputOf({program, "--gtest_list_tests", "--gtest_also_run_disabled_tests"}));
    std::string suite, typeParam;
    const auto split = [](const std::string& line, std::string& param) {
        const std::size_t hash = line.find("  # ");
        param = hash == std::string::npos ? "" : line.substr(line.find('=', hash) + 2);
        return line.substr(0, hash);
    };
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("  ") && !suite.empty()) {
            Listed test{suite, "", typeParam, ""};
            test.name = split(line.substr(2), test.valueParam);
            tests.push_back(test);
        } else if (const std::string head = split(line, typeParam);
                   head.ends_with('.') && head.find(' ') == head.npos) {
            suite = head.substr(0, head.size() - 1);
        } else {
            suite.clear();
        }
    }
    return tests;
}

// Keeps `jobs` children running, the earliest asked-for first, and keeps what each of them printed.
class Pool {
public:
    explicit Pool(Options options) : m_options(std::move(options)) {}

    void start(std::vector<std::string> names) {
        stop();
        const std::lock_guard lock(m_mutex);
        m_queue.assign(names.begin(), names.end());
        m_outcomes.clear();
        m_stopping = false;
        m_thread = std::thread([this] { run(); });
    }

    // What is asked for and not yet begun begins next.
    Outcome await(const std::string& name) {
        std::unique_lock lock(m_mutex);
        if (const auto queued = std::ranges::find(m_queue, name); queued != m_queue.end()) {
            m_queue.erase(queued);
            m_queue.push_front(name);
        }
        m_changed.wait(lock, [&] { return m_outcomes.contains(name) || m_stopping; });
        if (!m_outcomes.contains(name)) return {.reason = "Not run"};
        return m_outcomes.at(name);
    }

    // Ends what runs and forgets what is queued.
    void stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
        }
        m_changed.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    ~Pool() { stop(); }

private:
    struct Running {
        std::string name;
        std::unique_ptr<Child> child;
        Clock::time_point deadline;
        bool timedOut = false;
        bool open = true;
    };

    void run() {
        std::vector<Running> running;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                if (m_stopping) break;
                while (static_cast<int>(running.size()) < m_options.jobs && !m_queue.empty()) {
                    const std::string name = m_queue.front();
                    m_queue.pop_front();
                    lock.unlock();
                    if (auto each = begin(name)) running.push_back(std::move(*each));
                    lock.lock();
                }
                if (running.empty() && m_queue.empty()) {
                    m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
                    continue;
                }
            }
            std::vector<pollfd> entries;
            for (const Running& each : running) {
                if (each.open) entries.push_back({each.child->output(), POLLIN, 0});
            }
            poll(entries.data(), entries.size(), 50);
            const auto now = Clock::now();
            for (Running& each : running) {
                if (each.open) each.open = each.child->read();
                if (!each.child->exited() && now > each.deadline) {
                    each.timedOut = true;
                    each.child->end();
                }
                if (each.child->reap() && !each.open) finish(each);
            }
            std::erase_if(running, [](const Running& each) { return !each.child; });
        }
    }

    std::optional<Running> begin(const std::string& name) {
        const auto limit = std::chrono::duration<double>(m_options.timeoutSeconds);
        try {
            return Running{name,
                           std::make_unique<Child>(std::vector<std::string>{m_options.program, "--gtest_filter=" + name,
                                                                            "--gtest_also_run_disabled_tests",
                                                                            "--gtest_color=no"}),
                           Clock::now() + std::chrono::duration_cast<Clock::duration>(limit)};
        } catch (const std::exception& error) {
            record(name, {.reason = error.what()});
            return std::nullopt;
        }
    }

    void finish(Running& each) {
        Outcome outcome{.output = each.child->text()};
        const int status = each.child->status();
        const auto said = [&](const char* verdict) {
            return outcome.output.find(std::string(verdict) + each.name + " (") != std::string::npos;
        };
        if (each.timedOut) {
            std::ostringstream reason;
            reason << "Timed out after " << m_options.timeoutSeconds << " s";
            outcome.reason = reason.str();
        } else if (WIFSIGNALED(status)) {
            outcome.reason = std::string("Ended by signal ") + strsignal(WTERMSIG(status));
        } else if (WEXITSTATUS(status) != 0) {
            outcome.reason = "Ended with status " + std::to_string(WEXITSTATUS(status));
        } else if (said("[       OK ] ")) {
            outcome.verdict = Outcome::Verdict::Passed;
        } else if (said("[  SKIPPED ] ")) {
            outcome.verdict = Outcome::Verdict::Skipped;
        } else {
            outcome.reason = "The child did not run the test";
        }
        record(each.name, std::move(outcome));
        each.child.reset();
    }

    void record(const std::string& name, Outcome outcome) {
        {
            const std::lock_guard lock(m_mutex);
            m_outcomes[name] = std::move(outcome);
        }
        m_changed.notify_all();
    }

    const Options m_options;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_queue;
    std::map<std::string, Outcome> m_outcomes;
    bool m_stopping = false;
    std::thread m_thread;
};

class InAChild : public testing::Test {
public:
    InAChild(Pool& pool, std::string name) : m_pool(pool), m_name(std::move(name)) {}

    void TestBody() override {
        const Outcome outcome = m_pool.await(m_name);
        if (outcome.verdict == Outcome::Verdict::Skipped) GTEST_SKIP();
        if (outcome.verdict == Outcome::Verdict::Failed) {
            ADD_FAILURE() << outcome.reason << ". What the child printed:\n" << outcome.output;
        }
    }

private:
    Pool& m_pool;
    const std::string m_name;
};

// Every round of tests, repeated or not, starts the children of the tests that it runs.
class Children : public testing::EmptyTestEventListener {
public:
    explicit Children(Pool& pool) : m_pool(pool) {}

    void OnTestIterationStart(const testing::UnitTest& tests, int) override {
        std::vector<std::string> names;
        for (int i = 0; i < tests.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *tests.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run()) names.push_back(std::string(test.test_suite_name()) + "." + test.name());
            }
        }
        m_pool.start(std::move(names));
    }

    void OnTestIterationEnd(const testing::UnitTest&, int) override { m_pool.stop(); }

private:
    Pool& m_pool;
};

bool parse(std::string_view argument, std::string_view flag, auto& value) {
    if (!argument.starts_with(flag)) return false;
    const std::string_view text = argument.substr(flag.size());
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        throw std::runtime_error("Not a positive number: " + std::string(argument));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    try {
        Options options;
        for (int i = 1; i < argc; ++i) {
            if (!parse(argv[i], "--jobs=", options.jobs) && !parse(argv[i], "--timeout=", options.timeoutSeconds))
                throw std::runtime_error(std::string("Unknown option: ") + argv[i]);
        }
        static Pool pool(options);
        for (const Listed& test : listTests(options.program)) {
            testing::RegisterTest(test.suite.c_str(), test.name.c_str(),
                                  test.typeParam.empty() ? nullptr : test.typeParam.c_str(),
                                  test.valueParam.empty() ? nullptr : test.valueParam.c_str(), __FILE__, __LINE__,
                                  [name = test.fullName()]() -> InAChild* { return new InAChild(pool, name); });
        }
        testing::UnitTest::GetInstance()->listeners().Append(new Children(pool));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    return RUN_ALL_TESTS();
}
