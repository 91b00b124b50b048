// Two copies of the real game in one private network namespace, each in its
// own game folder (tests/exchange/ExchangeCopy.cpp): the sharing app of one
// sends and the console of the other receives with DATA RECV, and the other
// way round (DATA SEND to the app's RECV). After the receiving side saves,
// its o_o.ini and readme.ini hold the sender's switches, name, map
// position, numbers and progress values.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "exchange/RecordFixture.h"
#include "harness/TestNetwork.h"
#include "harness/MakeTempFolder.h"

namespace {

std::string networkError;

pid_t start(const std::string& role, const std::string& code, const std::string& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(EXCHANGE_COPY_PATH, EXCHANGE_COPY_PATH, role.c_str(), code.c_str(), dir.c_str(),
              (char*)nullptr);
        _exit(127);
    }
    return pid;
}

// The copy's exit status, or -1 when it had to be stopped after the limit.
int finish(pid_t pid, std::chrono::steady_clock::time_point until) {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        usleep(20000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TwoCopies : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        networkError = testnet::enterPrivateNetwork("10.77.0.1/24", "");
    }
    void SetUp() override {
        ASSERT_EQ(networkError, "") << "no private test network";
        root = harness::makeTempFolder("exchange-copies");
        ASSERT_NE(root, "");
        std::filesystem::create_directories(root + "/sender");
        std::filesystem::create_directories(root + "/receiver");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void exchange(const std::string& senderRole, const std::string& receiverRole,
                  const std::string& code) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        const pid_t receiver = start(receiverRole, code, root + "/receiver");
        const pid_t sender = start(senderRole, code, root + "/sender");
        const int receiverStatus = finish(receiver, until);
        const int senderStatus = finish(sender, until);
        EXPECT_EQ(senderStatus, 0) << senderRole << " log:\n" << file(root + "/sender/log.txt");
        EXPECT_EQ(receiverStatus, 0) << receiverRole << " log:\n"
                                     << file(root + "/receiver/log.txt");

        const exchangetest::RecordState sent = exchangetest::senderState();
        const std::string cart = file(root + "/receiver/o_o.ini");
        const std::string numbers = file(root + "/receiver/readme.ini");
        for (const std::string& line : sent.cartridgeLines())
            EXPECT_NE(cart.find(line), std::string::npos) << receiverRole << ": " << line << "in\n"
                                                          << cart;
        for (const std::string& line : sent.progressLines())
            EXPECT_NE(numbers.find(line), std::string::npos) << receiverRole << ": " << line;
        EXPECT_EQ(cart, file(root + "/sender/o_o.ini"));
        EXPECT_EQ(numbers, file(root + "/sender/readme.ini"));
    }

    std::string root;
};

TEST_F(TwoCopies, TheAppSendsAndTheConsoleReceives) {
    exchange("app-send", "terminal-recv", "4321");
}

TEST_F(TwoCopies, TheConsoleSendsAndTheAppReceives) {
    exchange("terminal-send", "app-recv", "0246");
}

}  // namespace
