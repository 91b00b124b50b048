// Orvex::Sound (see Orvex-Sound.h).
#include "Orvex-Sound.h"

#include <algorithm>
#include <cstdio>

namespace Orvex {

Sound::Sound() : volume(24) {}

Sound::~Sound() {
    voices.clear();  // before the data they play
}

// When the file can't be read, no voices are added. Each successful call appends its voices to
// those already in the list.
void Sound::load(const std::string& path, int count) {
    if (!data.loadFromFile(path)) {
        std::printf("Error in Orvex::Sound::load(): Could not find file named %s\n", path.c_str());
        return;
    }
    // A count of 0 or below still gives one voice.
    for (int i = 0; i < std::max(count, 1); ++i) voices.emplace_back(data);
}

// Takes the first voice that isn't playing, so a paused one counts as free. When all are busy the
// request is dropped.
void Sound::start(bool looping) {
    for (sf::Sound& voice : voices) {
        if (voice.getStatus() == sf::Sound::Playing) continue;
        voice.setLoop(looping);
        voice.setVolume(float(volume));
        voice.play();
        return;
    }
}

void Sound::play() { start(false); }
void Sound::loop() { start(true); }

void Sound::stopAll() {
    for (sf::Sound& voice : voices) voice.stop();
}

int Sound::length() {
    const int ms = int(data.getDuration().asMilliseconds());
    std::printf("Sound duration: %i\n", ms);
    return ms;
}

// Heard from the next start(); voices already playing keep their level.
void Sound::setVolume(int v) { volume = v; }

}  // namespace Orvex
