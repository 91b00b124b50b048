// A suite's one game in a network namespace of its own (TestNetwork.h): the
// network made first, then the real program launched and ticked onto the
// desktop. When the network cannot be made, every test fails saying why.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "QUORLSSSprogram.h"
#include "harness/Harness.h"
#include "harness/TestNetwork.h"

namespace testnet {

class GameInPrivateNetwork : public ::testing::Test {
protected:
    // Makes the suite's network with v0 at `addressV0`; answers whether it
    // is there, so that a suite can add to it before startGame().
    static bool enterNetwork(const std::string& addressV0) {
        networkError = enterPrivateNetwork(addressV0, "");
        return networkError.empty();
    }
    static void startGame() {
        h = new harness::Harness(&ORVEXFRAMEWORK_GETPROGRAM);
        h->launch();
        h->tick(6);
    }
    static void TearDownTestSuite() {
        delete h;
        h = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(networkError, "") << "no private test network";
        ASSERT_NE(h, nullptr);
    }

    static std::string file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string cartridge() { return file(h->root() + "/dat/o_o.ini"); }
    static std::string progress() { return file(h->gameFolder() + "/readme.ini"); }

    static inline harness::Harness* h = nullptr;
    static inline std::string networkError;
};

}  // namespace testnet
