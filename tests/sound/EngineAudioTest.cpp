// The engine's resource registry and its SFML sound classes (SFML opens its
// own OpenAL device, so these live apart from the sound bank's tests).
#include <gtest/gtest.h>

#include "Orvex-BGM.h"
#include "Orvex-ResourceManager.h"
#include "Orvex-Sound.h"

namespace {

// Ends in a slash so that a file name can be appended directly.
const std::string kSounds = std::string(QUORLS_RESOURCES_DIR) + "/SOUNDS/";

// Counts its live instances, to see what the manager deletes.
struct Probe : Orvex::Resource {
    // Shared by all probes, so a test sets it to zero before making its own.
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
};
int Probe::alive = 0;

// Follows ownership through the registry: a stored resource is deleted by the manager, a refused
// duplicate stays with the caller. The captured text is compared whole, so a call that should be
// silent is checked as well.
TEST(ResourceManager, RegistersFindsAndReleases) {
    Probe::alive = 0;
    Orvex::ResourceManager manager;
    Probe* first = new Probe;
    // A stack object: had the manager kept it, releasing would delete memory that did not come
    // from new.
    Probe second;  // refused below, so it stays ours
    testing::internal::CaptureStdout();
    // The first resource of a category creates it. The second "sprites" call therefore logs no
    // creation, and its refusal prints nothing.
    manager.internalAddResource(first, "ghost", "sprites");
    manager.internalAddResource(&second, "ghost", "sprites");
    manager.internalAddResource(new Probe, "tak", "sounds");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ResourceManager::internalLoad() -- The category \"sprites\" was created.\n"
              "ResourceManager::internalLoad() -- The category \"sounds\" was created.\n");
    EXPECT_EQ(manager.getResourceWithName("ghost", "sprites"), first) << "the first one is kept";
    EXPECT_TRUE(manager.categoryExists("sounds"));
    EXPECT_EQ(manager.getResourceInMapPointerWithName(
                  manager.getCategoryMapPointerWithName("sprites"), "x"),
              nullptr);

    // Lookups and releases that miss only log and change nothing. A missing category and a missing
    // name have different messages.
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.getResourceWithName("ghost", "rooms"), nullptr);
    EXPECT_EQ(manager.getResourceWithName("x", "sprites"), nullptr);
    manager.releaseResourceInCategoryWithName("x", "sprites");
    manager.releaseResourceInCategoryWithName("x", "rooms");
    manager.releaseAllResourcesInCategoryWithName("rooms");
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "ResourceManager::getResourceWithName() -- No category with the name \"rooms\" exists.\n"
        "ResourceManager::getResourceWithName() -- No resource with the name \"x\" exists in the "
        "category \"sprites\".\n"
        "ResourceManager::releaseResourceInCategoryWithName() -- No resource with the name \"x\" "
        "exists in the category \"sprites\".\n"
        "ResourceManager::releaseResourceInCategoryWithName() -- No category with the name "
        "\"rooms\" exists.\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName()) -- No category with the name "
        "\"rooms\" exists.\n");

    testing::internal::CaptureStdout();
    // Three probes were alive; deleting "ghost" leaves the refused one and "tak".
    manager.releaseResourceInCategoryWithName("ghost", "sprites");
    EXPECT_EQ(Probe::alive, 2);
    // The categories go in name order, "sounds" before "sprites", although "sprites" was made
    // first. "sprites" is empty by now but still exists, so it is logged and deleted too.
    manager.releaseAllResources();
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "ResourceManager::releaseResourceInCategoryWithName() -- The resource with the name "
        "\"ghost\" in the category \"sprites\" has been deleted.\n"
        "ResourceManager::releaseAllResources() -- Releasing all resources in all categories.\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- Releasing all resources in "
        "category \"sounds\".\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- Resource \"tak\" has been "
        "released.\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- All resources in category "
        "\"sounds\" have been released.\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- Category \"sounds\" has been "
        "deleted.\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- Releasing all resources in "
        "category \"sprites\".\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- All resources in category "
        "\"sprites\" have been released.\n"
        "ResourceManager::releaseAllResourcesInCategoryWithName() -- Category \"sprites\" has been "
        "deleted.\n"
        "ResourceManager::releaseAllResources() -- Complete.\n");
    EXPECT_EQ(Probe::alive, 1) << "only the refused one is left";
    EXPECT_FALSE(manager.categoryExists("sprites"));
}

// A sound owns a fixed set of voices, and each start takes the first free one. A start with none
// free is dropped rather than cutting off a running voice.
TEST(EngineSound, VoicesStartOnlyWhenFree) {
    struct Case {
        int asked;
        size_t made;
    };
    // A count of zero or less still makes one voice, so 0 and -4 both give 1 while 3 gives 3.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{3, 3}}) {
        Orvex::Sound sound;
        sound.load(kSounds + "eee.ogg", c.asked);
        EXPECT_EQ(sound.voices.size(), c.made) << c.asked;
    }
    Orvex::Sound sound;
    EXPECT_EQ(sound.volume, 24);
    sound.load(kSounds + "eee.ogg", 3);
    // Set before any voice starts; the loop below finds it on all three.
    sound.setVolume(60);
    // The order decides which voice does what: play takes the first, loop the second, the next
    // play the third. The looping checks below rely on it.
    sound.play();
    sound.loop();
    sound.play();
    sound.play();  // all three busy: nothing starts
    int playing = 0;
    for (sf::Sound& v : sound.voices) {
        playing += v.getStatus() == sf::Sound::Playing;
        EXPECT_NEAR(v.getVolume(), 60, 1e-3);
    }
    EXPECT_EQ(playing, 3);
    EXPECT_FALSE(sound.voices.front().getLoop());
    EXPECT_TRUE(std::next(sound.voices.begin())->getLoop());
    sound.stopAll();
    for (sf::Sound& v : sound.voices) EXPECT_EQ(v.getStatus(), sf::Sound::Stopped);

    // One capture spans two calls, since length() prints the duration it returns and the failed
    // load prints its error.
    testing::internal::CaptureStdout();
    EXPECT_EQ(sound.length(), 1300);
    Orvex::Sound missing;
    missing.load(kSounds + "none.ogg", 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Sound duration: 1300\nError in Orvex::Sound::load(): Could not find file named " +
                  kSounds + "none.ogg\n");
    // Two voices were asked for, but a failed load makes none.
    EXPECT_TRUE(missing.voices.empty());
}

// Music has a single voice, so play, loop and pause act on the same state, and play also turns
// looping off when it really starts the voice.
TEST(EngineBGM, OneVoiceKeptOnAFailedLoad) {
    Orvex::BGM bgm;
    EXPECT_EQ(bgm.volume, 100);
    EXPECT_FALSE(bgm.isPlaying());
    bgm.load(kSounds + "eee.ogg");
    bgm.setVolume(40);
    bgm.loop();
    EXPECT_TRUE(bgm.isPlaying());
    EXPECT_TRUE(bgm.voice.getLoop());
    EXPECT_NEAR(bgm.voice.getVolume(), 40, 1e-3);
    bgm.play();  // already playing: left alone, still looping
    EXPECT_TRUE(bgm.voice.getLoop());
    bgm.pause();
    EXPECT_FALSE(bgm.isPlaying());
    // Starting from pause counts as a fresh play, unlike the call above, so looping goes off.
    bgm.play();
    EXPECT_FALSE(bgm.voice.getLoop());
    bgm.stop();
    EXPECT_FALSE(bgm.isPlaying());

    testing::internal::CaptureStdout();
    bgm.load(kSounds + "none.ogg");
    // This message ends without a newline, unlike the one from Sound.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not find " + kSounds + "none.ogg");
    // The voice points into the object's own buffer, so a failed load must leave both that buffer
    // and the link to it intact.
    EXPECT_EQ(bgm.voice.getBuffer(), &bgm.data);
    EXPECT_EQ(bgm.length(), 1300) << "the previous track stays";
}

}  // namespace
