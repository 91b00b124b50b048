// Program and scene lifecycle: request-then-switch, ignored repeats, the
// last request wins, and the log lines (pointers as hex addresses).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "Orvex-Program.h"
#include "Orvex-Scene.h"

namespace {

// The journal lives outside the scenes so that a scene's deletion can still be read after the
// object is gone.
std::vector<std::string> journal;

// Each lifecycle call adds one line made of the scene's name and the call, so a test can compare
// the exact order across two scenes. The destructor writes too, which shows when the program frees
// a scene and whether it does.
struct RecordingScene : Orvex::Scene {
    std::string name;
    explicit RecordingScene(std::string n) : name(std::move(n)) {}
    ~RecordingScene() override { journal.push_back(name + ".deleted"); }
    void begin() override { journal.push_back(name + ".begin"); }
    void update() override { journal.push_back(name + ".update"); }
    void render() override { journal.push_back(name + ".render"); }
    void end() override { journal.push_back(name + ".end"); }
};

// The log prints addresses in upper-case hex without a 0x prefix or padding, and this must build
// the same text.
std::string hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIXPTR, reinterpret_cast<uintptr_t>(p));
    return text;
}

// The journal has to be cleared before each test because the deletes in TearDown write into it
// after the previous test's last check.
struct Lifecycle : ::testing::Test {
    Orvex::Program program;
    void SetUp() override { journal.clear(); }
    // The program never frees the scene it ends with (the game's last scene
    // lasts until the process ends); the test does, and a request still
    // pending too.
    void TearDown() override {
        Orvex::Scene* current = program.getScene();
        Orvex::Scene* next = program.getNextScene();
        // After a switch the next scene still points to the current one, so deleting both without
        // this comparison would free the same scene twice. With no scene at all both are null and
        // delete does nothing.
        if (next != current) delete next;
        delete current;
    }
};

}  // namespace

// setScene only stores the request; the program has no current scene until update runs. That
// update begins the new scene and updates it in the same call, so a scene gets its first update
// without waiting a frame. The request pointer is not cleared by the switch.
TEST_F(Lifecycle, RequestBecomesCurrentAtTheNextUpdate) {
    auto* a = new RecordingScene("a");
    testing::internal::CaptureStdout();
    program.setScene(a);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "setScene(" + hex(a) + ")\nHOORAY WE SET IT. " + hex(a) + "\n");
    EXPECT_EQ(program.getScene(), nullptr);
    EXPECT_TRUE(journal.empty());

    testing::internal::CaptureStdout();
    program.update();
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "program::update()\na new scene has been set\n"
              "old scene terminated. new scene has taken its place.\nscene::update()\n");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.begin", "a.update"}));
    EXPECT_EQ(program.getScene(), a);
    EXPECT_EQ(program.getNextScene(), a);
    program.render();
    EXPECT_EQ(journal.back(), "a.render");
}

// The old scene is ended and freed before the new one begins, so begin cannot rely on anything the
// old scene owned. The constructor of b, however, has already run while a was alive.
TEST_F(Lifecycle, ReplacedSceneEndsAndIsDeletedBeforeTheNewOneBegins) {
    program.setScene(new RecordingScene("a"));
    program.update();
    journal.clear();
    program.setScene(new RecordingScene("b"));
    program.update();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.end", "a.deleted", "b.begin", "b.update"}));
}

// A request that is replaced before the next update is neither begun nor freed by the program, so
// it still belongs to the caller.
TEST_F(Lifecycle, OnlyTheLastRequestCounts) {
    auto* superseded = new RecordingScene("first");
    program.setScene(superseded);
    program.setScene(new RecordingScene("second"));
    program.update();
    EXPECT_EQ(journal, (std::vector<std::string>{"second.begin", "second.update"}));
    delete superseded;  // never taken over by the program
}

// Asking for the scene that already runs logs the first line only and changes nothing, so it does
// not cancel the pending switch to b. The pointer a is dangling after the update, which is why its
// address is printed and compared before that.
TEST_F(Lifecycle, RequestingTheCurrentSceneIsIgnoredEvenWhileAnotherIsPending) {
    auto* a = new RecordingScene("a");
    program.setScene(a);
    program.update();
    auto* b = new RecordingScene("b");
    program.setScene(b);
    testing::internal::CaptureStdout();
    program.setScene(a);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "setScene(" + hex(a) + ")\n");
    journal.clear();
    program.update();
    EXPECT_EQ(program.getScene(), b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.end", "a.deleted", "b.begin", "b.update"}));
}

// A null request is a real switch: a is ended and deleted and nothing takes its place. The second
// update finds no new request and only complains. DAMNIT has no line break, so the next log line
// continues right behind it.
TEST_F(Lifecycle, NullSceneLeavesTheProgramEmptyAndUpdatesSayDamnit) {
    program.setScene(new RecordingScene("a"));
    program.update();
    program.setScene(nullptr);
    testing::internal::CaptureStdout();
    program.update();
    program.update();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "program::update()\na new scene has been set\nDAMNITprogram::update()\nDAMNIT");
    EXPECT_EQ(program.getScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.begin", "a.update", "a.end", "a.deleted"}));
    program.render();  // nothing to render, no failure
}

// Seven calls give six lines, because the base update of a scene logs nothing; its begin reports
// itself as Scene::start(). The scene is on the stack and is not handed to setScene, so TearDown
// does not try to delete it.
TEST_F(Lifecycle, BaseOperationsLogThatTheyWereNotOverridden) {
    Orvex::Scene scene(&program);
    EXPECT_EQ(scene.getProgram(), &program);
    testing::internal::CaptureStdout();
    program.begin();
    program.end();
    program.background();
    scene.begin();
    scene.update();
    scene.end();
    scene.onClose();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Program::begin() -- This method must be overridden by a child class.\n"
              "Program::end() -- This method must be overridden by a child class.\n"
              "Program::background() -- This method only called on mobile.\n"
              "Scene::start() -- This method should be overridden by a child class.\n"
              "Scene::end() -- This method should be overridden by a child class.\n"
              "Scene::onClose() -- This method should be overridden by a child class.\n");
    EXPECT_EQ(program.getAssignedFrameRate(), 30);
    program.setAssignedFrameRate(60);  // no window yet: only stored
    EXPECT_EQ(program.getAssignedFrameRate(), 60);
}
